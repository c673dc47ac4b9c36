#pragma once
// The scene camera of the restaurant and of the second floor: a target position the main camera eases
// towards every frame, one-finger (or mouse) drag, two-finger pinch (or wheel) zoom, and a clamp that
// keeps the visible area inside the map's corners.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/input.h"
#include "game/core/main_mono_base.h"

namespace engine {
class Camera;
}

namespace Tolmek_HotFix {

struct MapRect {
    engine::Vector2 min, max;
};

class CameraAdapterBase : public MainMonoBase {
public:
    static constexpr float kDragFactor = 0.03f;
    static constexpr float kPinchFactor = 0.03f;
    static constexpr float kWheelStep = 0.5f;  // size units per wheel notch

    engine::Ref<engine::GameObject> MinPos, MinExtPos, MaxPos, OriginPos;
    float MaxOrthographicSize = 15;
    float MinOrthographicSize = 8;
    float DefaultOrthographicSize = 9.6f;
    float CachedOrthographicSize = 9.6f;
    engine::Vector3 targetPos;
    float _moveSpeed_Click = 0.9f;
    float _moveSpeed_Drag = 0.9f;
    engine::Vector2 startPos, lastPos, curPos;
    engine::Vector3 offset;
    engine::Touch oldTouch1, oldTouch2;
    bool isClicking = false;
    bool _isDraging = false;
    bool isCanMove = true;
    bool enable = true;
    engine::Ref<engine::GameObject> minGo, maxGo;
    bool hasReset = false;
    MapRect limitRect;

    virtual void SetDefault();
    virtual void ResetCamera();
    virtual void ResetOrthographicSize();
    void SetDefalut();
    void UpdateCameraOrthographicSize(float size);
    void UpdatePosition(engine::Vector3 position);
    void UpdateTargetPosition(engine::Vector3 target, float moveSpeed = 0.9f);
    void UpdateTargetPositionForDrag(engine::Vector3 target, float moveSpeed = 0.9f);
    void ForceUpdateTargetPosition(engine::Vector3 target);
    void UpdateCameraPosition(bool smooth = true);
    void EnableMove(bool on) { isCanMove = on; }
    void EnableCamera();
    void DisableCamera();
    void OnBeginDrag(engine::Vector2 position);
    void OnEndDrag(engine::Vector2 position);
    void OnDrag(engine::Vector2 position);
    void DoScale(float delta);
    bool IsPointerOverUIObject(engine::Vector2 screenPosition) const;
    MapRect GetMapRect();
    engine::Vector3 ReposByMapRect(engine::Vector3 position);

    // The camera this adapter moves (the main camera).
    engine::Camera* camera() const;
    // One frame of input and easing; a deactivated adapter gets none.
    void DoUpdate() override;
    void Update() override { DoUpdate(); }

protected:
    void OnCreate() override;
};

class Floor2CameraAdapter : public CameraAdapterBase {
public:
    void SetDefault() override;
    void ResetOrthographicSize() override;
};

// Copies its target's world position after every frame.
class TransformFollower : public engine::Component {
public:
    engine::Transform* target() const { return target_ ? target_->transform() : nullptr; }
    void SetTarget(engine::Transform* t) { target_ = t ? t->gameObject() : nullptr; }
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> target_;
};

}  // namespace Tolmek_HotFix
