/*
 * Pans and zooms the main camera over the restaurant from touch, mouse and wheel input, and holds
 * its view between the map's corner markers. Input and code requests write targetPos, and
 * UpdateCameraPosition carries the camera towards it, which DoUpdate does as its last step. The
 * allowed range depends on the zoom, so DoScale and ResetOrthographicSize clamp the target again
 * after changing the size. Adapters work on the same Camera::main() while keeping their own size
 * and target.
 */
#include "game/restaurant/camera_adapter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/global.h"
#include "game/decoration/decoration_manager.h"
#include "game/restaurant/camera_manager.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_hooks.h"

namespace Tolmek_HotFix {

namespace {
engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& g) {
    // A marker that is not set counts as the world origin.
    return g ? g->transform()->position() : engine::Vector3{};
}
}  // namespace

engine::Camera* CameraAdapterBase::camera() const { return engine::Camera::main(); }

void CameraAdapterBase::OnCreate() {
    MainMonoBase::OnCreate();
    SetDefault();
}

void CameraAdapterBase::SetDefault() {
    // The two objects mark the allowed camera range in debug runs; ReposByMapRect moves them.
    if (Global::OpenDebug) {
        minGo = engine::GameObject::Create("minGo", transform());
        maxGo = engine::GameObject::Create("maxGo", transform());
    }
    ResetCamera();
    CameraManager::instance()->CameraAdapter = this;
}

void Floor2CameraAdapter::SetDefault() {
    // Registers in its own slot of CameraManager and creates no debug markers, which is why
    // ReposByMapRect tests for them.
    ResetCamera();
    CameraManager::instance()->Floor2Camera = this;
}

void CameraAdapterBase::ResetCamera() {
    // Set before the work, so later calls leave the player's zoom and position alone.
    if (hasReset) return;
    hasReset = true;
    SetDefalut();
}

void CameraAdapterBase::SetDefalut() {
    UpdateCameraOrthographicSize(DefaultOrthographicSize);
    UpdatePosition(PositionOf(OriginPos));
}

void CameraAdapterBase::UpdateCameraOrthographicSize(float size) {
    if (engine::Camera* cam = camera()) cam->orthographicSize = size;
    // Stored even without a camera; the size calculations fall back on this value then.
    CachedOrthographicSize = size;
}

void CameraAdapterBase::UpdatePosition(engine::Vector3 position) {
    // Sets target and camera together, so no smoothing follows. The position is not clamped to the
    // map, unlike in the methods that go through ReposByMapRect.
    targetPos = {position.x, position.y, -10};
    if (engine::Camera* cam = camera()) cam->transform()->SetPosition(targetPos);
}

void CameraAdapterBase::UpdateTargetPosition(engine::Vector3 target, float moveSpeed) {
    targetPos = ReposByMapRect(target);
    _moveSpeed_Click = moveSpeed;
}

void CameraAdapterBase::UpdateTargetPositionForDrag(engine::Vector3 target, float moveSpeed) {
    targetPos = ReposByMapRect(target);
    _moveSpeed_Drag = moveSpeed;
}

void CameraAdapterBase::ForceUpdateTargetPosition(engine::Vector3 target) {
    targetPos = ReposByMapRect(target);
    UpdateCameraPosition(false);
}

void CameraAdapterBase::UpdateCameraPosition(bool smooth) {
    engine::Camera* cam = camera();
    if (!cam) return;
    if (!smooth) {
        cam->transform()->SetPosition(targetPos);
        return;
    }
    // Covers the fraction t of the remaining way on each call: at 0.9, a distance of 10 shrinks to
    // 1 and then to 0.1. Values of 1 and above arrive at once.
    float t = std::clamp(_isDraging ? _moveSpeed_Drag : _moveSpeed_Click, 0.0f, 1.0f);
    engine::Vector3 cur = cam->transform()->position();
    cam->transform()->SetPosition(cur + (targetPos - cur) * t);
}

void CameraAdapterBase::ResetOrthographicSize() {
    // Puts this adapter's own size back on the shared camera, whose size another adapter may have
    // changed.
    UpdateCameraOrthographicSize(CachedOrthographicSize);
    targetPos = ReposByMapRect(targetPos);
    _moveSpeed_Click = 0.9f;
}

void Floor2CameraAdapter::ResetOrthographicSize() {
    // The base method applies the cached size, so writing it first makes this floor start at its
    // smallest size.
    CachedOrthographicSize = MinOrthographicSize;
    CameraAdapterBase::ResetOrthographicSize();
}

void CameraAdapterBase::EnableCamera() { gameObject()->SetActive(true); }

void CameraAdapterBase::DisableCamera() {
    // A press left over here would make the next DoUpdate drag from the old lastPos, and the view
    // would jump.
    isClicking = false;
    if (_isDraging) {
        _isDraging = false;
        curPos = engine::Input::PrimaryPosition();
    }
    gameObject()->SetActive(false);
}

void CameraAdapterBase::OnBeginDrag(engine::Vector2 position) {
    // With lastPos at the press point, the OnDrag that follows in the same frame has an offset of
    // zero.
    startPos = lastPos = curPos = position;
    _isDraging = true;
}

void CameraAdapterBase::OnEndDrag(engine::Vector2 position) {
    isClicking = false;
    _isDraging = false;
    curPos = position;
}

bool CameraAdapterBase::IsPointerOverUIObject(engine::Vector2 screenPosition) const {
    // While disabled, each point counts as covered by UI, so no drag starts and the wheel does
    // nothing.
    if (!enable) return true;
    return Utils::IsPointerOverUIObject(screenPosition);
}

MapRect CameraAdapterBase::GetMapRect() {
    engine::Camera* cam = camera();
    float s = cam ? cam->orthographicSize : CachedOrthographicSize;
    // orthographicSize is half the view's height, so h is half its width: size 5 on a 1000 by 2000
    // screen gives 2.5. A map from -10 to 10 then lets the centre move from -7.5 to 7.5.
    float h = s * static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    bool editor = DecorationManager::HasInstance() && DecorationManager::instance()->IsEditorMode;
    engine::Vector3 lo = PositionOf(editor ? MinExtPos : MinPos), hi = PositionOf(MaxPos);
    float minX = lo.x + h, maxX = hi.x - h;
    // On a map narrower than the view the limits cross. Both become the middle, which centres the
    // map and keeps the bounds in the order std::clamp requires.
    if (minX > maxX) minX = maxX = (minX + maxX) / 2;
    float minY = lo.y + s, maxY = hi.y - s;
    if (minY > maxY) minY = maxY = (minY + maxY) / 2;
    limitRect = {{minX, minY}, {maxX, maxY}};
    return limitRect;
}

engine::Vector3 CameraAdapterBase::ReposByMapRect(engine::Vector3 position) {
    MapRect r = GetMapRect();
    engine::Vector3 p{std::clamp(position.x, r.min.x, r.max.x), std::clamp(position.y, r.min.y, r.max.y), -10};
    if (Global::OpenDebug && minGo && maxGo) {
        minGo->transform()->SetPosition({r.min.x, r.min.y, 0});
        maxGo->transform()->SetPosition({r.max.x, r.max.y, 0});
    }
    return p;
}

void CameraAdapterBase::OnDrag(engine::Vector2 p) {
    offset = engine::Vector3(p - lastPos);
    engine::Camera* cam = camera();
    float size = cam ? cam->orthographicSize : CachedOrthographicSize;
    int rows = engine::Screen::height / 100;  // whole hundreds of pixels, as the drag speed is tuned
    // Size 5 on a screen 1080 high gives 10 rows and a factor of 0.5. Below 100 pixels the factor
    // is 0, which avoids dividing by zero.
    float k = rows > 0 ? size / static_cast<float>(rows) : 0;
    engine::Vector3 target{targetPos.x - offset.x * kDragFactor * k, targetPos.y - offset.y * kDragFactor * k, targetPos.z};
    targetPos = ReposByMapRect(target);
    curPos = lastPos = p;
    _moveSpeed_Drag = 0.9f;
}

void CameraAdapterBase::DoScale(float delta) {
    engine::Camera* cam = camera();
    float size = cam ? cam->orthographicSize : CachedOrthographicSize;
    UpdateCameraOrthographicSize(std::clamp(size + delta, MinOrthographicSize, MaxOrthographicSize));
    // A larger view leaves less room to move, so the old target may now lie outside the range.
    targetPos = ReposByMapRect(targetPos);
    _moveSpeed_Click = 0.9f;
}

void CameraAdapterBase::DoUpdate() {
    using engine::Input;
    int touches = Input::touchCount();
    // A held mouse button is the one finger of a desktop.
    bool oneTouch = touches == 1 || (touches == 0 && Input::GetMouseButton(0));
    engine::Vector2 pos = Input::PrimaryPosition();
    if (oneTouch && isCanMove) {
        // Only a press that starts on the UI is refused; a drag under way goes on across it.
        if (!_isDraging && IsPointerOverUIObject(pos)) {
            if (isClicking) {
                isClicking = false;
                _isDraging = false;
                curPos = pos;
            }
            return;
        }
        // The drag begins once per press; isClicking then holds it until the release.
        if (!isClicking) OnBeginDrag(pos);
        isClicking = true;
    } else if (touches == 2 && isCanMove) {
        isClicking = false;
        engine::Touch t1 = Input::GetTouch(0), t2 = Input::GetTouch(1);
        // The second finger's landing gives the reference distance for the pinch.
        if (t2.phase == engine::TouchPhase::Began) {
            oldTouch1 = t1;
            oldTouch2 = t2;
            return;
        }
        // While the second finger rests, the stored touches stay, so the first finger's travel
        // counts on the next moved frame.
        if (t2.phase != engine::TouchPhase::Moved) return;
        float oldDistance = engine::Vector2::Distance(oldTouch1.position, oldTouch2.position);
        float newDistance = engine::Vector2::Distance(t1.position, t2.position);
        DoScale((oldDistance - newDistance) * kPinchFactor);
        oldTouch1 = t1;
        oldTouch2 = t2;
    }
    // The wheel stands in for the pinch on a desktop: away from the player zooms in.
    if (isCanMove && touches == 0) {
        float wheel = Input::mouseScrollDelta().y;
        if (wheel != 0 && !IsPointerOverUIObject(pos)) DoScale(-wheel * kWheelStep);
    }
    if (isClicking && isCanMove) OnDrag(pos);
    // Handled after OnDrag, so the movement of the last frame still reaches the target.
    if (Input::PrimaryReleasedThisFrame() && isCanMove) {
        if (isClicking) {
            _isDraging = false;
            curPos = pos;
        }
        isClicking = false;
    }
    UpdateCameraPosition(true);
}

void TransformFollower::LateUpdate() {
    // Copies the position alone; without a target the object stays where it is.
    if (engine::Transform* t = target()) transform()->SetPosition(t->position());
}

namespace {
// Feature jumps move the camera of the restaurant.
[[maybe_unused]] const bool kInstalled =
    (ApproachHooks::cameraFocus.Install([](engine::Vector3 p, float speed) { CameraManager::instance()->Focus(p, speed); }),
     ApproachHooks::cameraOriginPos.Install([]() -> std::optional<engine::Vector3> {
         // The adapter is looked up when the hook runs, not when it is installed at program start.
         // Without an adapter or an OriginPos the caller gets no position.
         CameraAdapterBase* a = CameraManager::instance()->CameraAdapter.get();
         if (!a || !a->OriginPos) return std::nullopt;
         return a->OriginPos->transform()->position();
     }),
     true);
}  // namespace

}  // namespace Tolmek_HotFix
