/*
 * Turns the input phase into pointer events for UI graphics and scene colliders. One system, the
 * current one, runs Process from a phase hook: it starts the input frame, brings the canvases up
 * to date, then handles the pointers one by one. Each handled pointer is cast with RaycastAll, and
 * its front hit drives press, drag, long press, release, hover and scroll in that order. What a
 * gesture needs between frames is kept in a PointerEventData per pointer id, so the press step
 * must run before the later ones can find their targets. Touches that leave the input list are
 * cancelled and their data dropped.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// Shared by the systems and may point at one that has died, so it is tested with IsAlive before it
// is used.
EventSystem* currentSystem = nullptr;

// Gives null for a null object and for a root, which is what ends the loops that climb the
// hierarchy.
GameObject* Parent(GameObject* g) {
    Transform* p = g ? g->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}
}  // namespace

// Keeps the cached system while it is alive; otherwise searches the running runtime and caches
// what it finds. The result is null when there is no runtime or no system in it.
EventSystem* EventSystem::current() {
    if (currentSystem && currentSystem->IsAlive()) return currentSystem;
    currentSystem = nullptr;
    if (auto* rt = Runtime::TryCurrent()) currentSystem = rt->FindObjectOfType<EventSystem>();
    return currentSystem;
}

// Every system that wakes adds a hook, but the test inside lets just the current, active one
// process, so one frame's input is not dispatched twice.
void EventSystem::Awake() {
    hookRuntime_ = &Runtime::Current();
    hookId_ = hookRuntime_->AddPhaseHook(Phase::Input, [this] {
        if (current() == this && isActiveAndEnabled()) Process();
    });
}

// Takes over only when the present system is missing, dead or inactive; a second system enabled
// beside a working one leaves it in charge.
void EventSystem::OnEnable() {
    if (!currentSystem || !currentSystem->IsAlive() || !currentSystem->isActiveAndEnabled()) currentSystem = this;
}

void EventSystem::OnDestroy() {
    // The stored runtime is compared with the running one before it is used, so a hook is not
    // removed through a pointer to a runtime that has been replaced.
    if (hookRuntime_ && Runtime::TryCurrent() == hookRuntime_) hookRuntime_->RemovePhaseHook(hookId_);
    if (currentSystem == this) currentSystem = nullptr;
}

// Fills results front to back: UI hits first, then collider hits camera by camera. Callers take
// the front element as the object under the pointer, so the order matters as much as the content.
void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    // UI: the top-most first, in the draw order walked backwards: the screens draw over the world-space
    // canvases whatever their sorting, so they are asked first.
    const std::vector<UIBatch>& batches = CurrentUIBatches();
    std::vector<const UIBatch*> order;
    order.reserve(batches.size());
    // Two passes over the reversed batches: first those without a camera, then those with one.
    // Batches drawn as screen A, world B, screen C are asked in the order C, A, B.
    for (bool world : {false, true})
        for (auto b = batches.rbegin(); b != batches.rend(); ++b)
            if ((b->map.camera != nullptr) == world) order.push_back(&*b);
    for (const UIBatch* b : order) {
        for (auto it = b->items.rbegin(); it != b->items.rend(); ++it) {
            const UIItem& item = *it;
            Graphic* g = item.graphic;
            if (!item.blocksRaycasts || !g->raycastTarget) continue;
            if (item.clipped && !item.clip.Contains(screenPoint)) continue;
            Vector3 world{screenPoint.x, screenPoint.y, 0};
            if (b->map.camera) world = b->map.camera->ScreenToWorldPoint(world);
            // The hit test works in the graphic's own space. The inverse matrix is cached in the
            // item, so later casts against the same batches don't compute it again.
            Vector3 l3 = item.inverse().MultiplyPoint(world);
            Vector2 local{l3.x, l3.y};
            if (!g->Raycast(local)) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.canvas = b->canvas;
            r.camera = const_cast<Camera*>(b->map.camera);
            r.sortingLayer = b->sortingLayerValue;
            r.sortingOrder = b->sortingOrder;
            r.depth = item.depth;
            r.screenPosition = screenPoint;
            r.worldPosition = world;
            results.push_back(r);
        }
    }
    // Scene objects through each camera that has a raycaster, the top camera first.
    auto cams = Camera::allCameras();
    std::vector<BoxCollider2D*> colliders;
    // The collider search is put off until a camera with an enabled raycaster turns up, then
    // shared by the cameras after it.
    bool collected = false;
    for (auto c = cams.rbegin(); c != cams.rend(); ++c) {
        Camera* cam = *c;
        if (cam->targetTexture) continue;
        auto* ray = cam->GetComponent<Physics2DRaycaster>();
        if (!ray || !ray->enabled()) continue;
        if (!collected) {
            colliders = Runtime::Current().FindObjectsOfType<BoxCollider2D>();
            collected = true;
        }
        Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        // Marks where this camera's hits begin. The sort below starts here, so UI hits and those
        // of cameras higher up stay in front whatever their sorting values.
        size_t first = results.size();
        for (auto* col : colliders) {
            int layer = col->gameObject()->layer;
            // The layer must be seen by the camera and have its bit set in the mask: layer 3
            // passes with a mask of 8, since 8 >> 3 is 1.
            if (!cam->SeesLayer(layer) || !((ray->eventMask >> layer) & 1)) continue;
            if (!col->OverlapPoint({world.x, world.y})) continue;
            RaycastResult r;
            r.gameObject = col->gameObject();
            r.camera = cam;
            if (auto* sr = col->GetComponentInParent<SpriteRenderer>()) {
                r.sortingLayer = SortingLayer::GetLayerValueFromName(SortingLayer::IDToName(sr->sortingLayerID));
                r.sortingOrder = sr->sortingOrder;
            }
            Vector3 p = col->transform()->position();
            // Depth along z from the camera: with the camera at z -10, a collider at 0 gets 10 and
            // one at 2 gets 12, so the first wins when the sorting is equal.
            r.distance = p.z - cam->transform()->position().z;
            r.screenPosition = screenPoint;
            r.worldPosition = {world.x, world.y, p.z};
            results.push_back(r);
        }
        // Higher layer value first, then higher order, then smaller distance. Full ties keep the
        // order in which the colliders were found.
        std::stable_sort(results.begin() + first, results.end(), [](const RaycastResult& a, const RaycastResult& b) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
            return a.distance < b.distance;
        });
    }
}

// Casts anew at any point, unlike IsPointerOverGameObject, which reads the pointer's last stored
// cast.
bool EventSystem::IsPointerOverUI(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return !hits.empty() && hits.front().graphic != nullptr;
}

// Only a hit on a graphic counts; a pointer over a scene collider gives false, as does an id that
// has no data yet.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    return it->second->pointerCurrentRaycast.graphic != nullptr;
}

PointerEventData* EventSystem::GetPointerData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

bool EventSystem::isDragging(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second->dragging;
}

void EventSystem::SetSelectedGameObject(GameObject* go, PointerEventData* data) {
    // Calls made by the select and deselect handlers themselves are ignored, which keeps them from
    // nesting. OnDeselect still sees the old selection, OnSelect already the new one.
    if (selecting_) return;
    if (go == selected_.get()) return;
    selecting_ = true;
    if (GameObject* old = selected_.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::Process() {
    Input::BeginFrame();
    Canvas::ForceUpdateCanvases();
    const auto pointers = Input::Pointers();  // a copy: handlers may queue more input
    for (const PointerState& p : pointers) ProcessPointer(p);
    // Touches that are gone (and a multi-touch switch that dropped some) end their presses and drags.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool present = false;
        for (auto& p : pointers)
            if (p.id == it->first) present = true;
        // Negative ids, such as the mouse's -1, keep their data when absent. A dropped touch also
        // loses its cast record, so a later touch with the same id starts fresh.
        if (!present && it->first >= 0) {
            CancelPointer(*it->second);
            castAt_.erase(it->first);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::ProcessPointer(const PointerState& p) {
    const bool scrolled = p.id == -1 && (Input::mouseScrollDelta().x != 0 || Input::mouseScrollDelta().y != 0);
    // The mouse is there once it moved, pressed or scrolled: until then (a headless run, a touch
    // screen) it points at nothing and is not cast.
    if (p.id == -1 && !pointers_.count(-1) && p.position == Vector2{} && !p.down && !p.pressedThisFrame &&
        !p.releasedThisFrame && !scrolled)
        return;
    auto& slot = pointers_[p.id];
    const bool fresh = !slot;
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        // The position is preset so that the first delta is zero rather than a jump from the
        // origin.
        slot->pointerId = p.id;
        slot->position = p.position;
    }
    PointerEventData& d = *slot;
    d.delta = p.position - d.position;
    d.position = p.position;
    d.used = false;

    // With nothing held, moved or scrolled, the last cast still stands as long as neither the
    // shapes nor the batches have changed, and the pointer is skipped.
    const bool input = fresh || p.pressedThisFrame || p.releasedThisFrame || p.down || d.delta.x != 0 ||
                       d.delta.y != 0 || scrolled || d.pointerPress || d.pointerDrag || d.pointerLongPress;
    CastAt& at = castAt_[p.id];
    if (!input && at.shape == ShapeVersion::Current() && at.batches == UIBatchesVersion()) return;

    std::vector<RaycastResult> hits;
    RaycastAll(d.position, hits);
    // Recorded after the cast, because the cast itself may rebuild the batches and raise their
    // version.
    at = {ShapeVersion::Current(), UIBatchesVersion()};
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = d.pointerCurrentRaycast.gameObject;
    bool isTouch = p.id >= 0;

    if (p.pressedThisFrame) {
        // Travel up to the press is not part of a drag; with the delta cleared, no OnDrag is sent
        // for it.
        d.delta = {};
        HandleEnterExit(d, over);
        ProcessPress(d);
    }
    // A press released within the same frame skips this step and goes straight to the release.
    if (!p.pressedThisFrame || p.down) {
        if (d.pointerPress || d.pointerDrag || d.pointerLongPress) ProcessMoveAndDrag(d);
    }
    if (p.down) ProcessLongPress(d);
    if (p.releasedThisFrame) ProcessRelease(d, isTouch);
    // Hover is frozen during a drag and catches up after the release has cleared the dragging
    // flag. A touch enters on press and exits on release instead.
    if (!isTouch && !d.dragging) HandleEnterExit(d, over);
    if (p.id == -1 && (Input::mouseScrollDelta().x != 0 || Input::mouseScrollDelta().y != 0)) {
        d.scrollDelta = Input::mouseScrollDelta();
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(d); });
    }
}

void EventSystem::ProcessPress(PointerEventData& d) {
    double now = Runtime::Current().unscaledTime();
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.longPressed = false;
    d.pressPosition = d.position;
    d.pressTime = now;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* go = d.pointerCurrentRaycast.gameObject;

    // Pressing elsewhere drops the selection; a selectable under the pointer takes it.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(go);
    if (selectable != selected_.get()) SetSelectedGameObject(selectable, &d);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        go, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not pointer-down still becomes the pressed one, or the
    // release could not match it for a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    // Counted from press to press on the same object. With doubleClickTime at 0.3, presses at 1.0,
    // 1.2 and 1.6 count 1, 2 and 1.
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < doubleClickTime) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.lastPress = pressed;
    d.rawPointerPress = go;
    d.pointerLongPress = ExecuteEvents::GetEventHandler<ILongPressHandler>(go);
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(go);
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessMoveAndDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    // Measured from the press position, not from the last frame, so slow movement adds up. With a
    // threshold of 10, going from (100,100) to (106,108) is exactly 10 and counts.
    bool beyond = Vector2::Distance(d.pressPosition, d.position) >= static_cast<float>(pixelDragThreshold);
    if (beyond) d.pointerLongPress = nullptr;  // moved away: no long press
    if (!drag) return;
    if (!d.dragging && (beyond || !d.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // The press turns into a drag: the pressed object is let go without a click.
        if (GameObject* press = d.pointerPress.get(); press && press != drag)
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // When the pressed object is also the dragged one it stays pressed and gets its
        // OnPointerUp at release; the cleared click flag below still rules out a click.
        if (d.pointerPress.get() != drag) {
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
        d.eligibleForClick = false;
    }
    if (d.dragging && (d.delta.x != 0 || d.delta.y != 0)) {
        // Fetched again because the handlers run above may have changed the drag target.
        if (GameObject* g = d.pointerDrag.get())
            ExecuteEvents::Execute<IDragHandler>(g, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::ProcessLongPress(PointerEventData& d) {
    GameObject* target = d.pointerLongPress.get();
    if (!target || d.longPressed || d.dragging) return;
    // The small margin absorbs rounding in the time difference: with longPressTime at 0.5, a hold
    // of 0.4999999 passes and one of 0.499 does not.
    if (Runtime::Current().unscaledTime() - d.pressTime + 1e-6 < longPressTime) return;
    // The pointer must still be over something that leads to the same handler.
    if (ExecuteEvents::GetEventHandler<ILongPressHandler>(d.pointerCurrentRaycast.gameObject) != target) return;
    d.longPressed = true;
    // A hold that fired as a long press must not also click when it is released.
    d.eligibleForClick = false;
    ExecuteEvents::Execute<ILongPressHandler>(target, [&](ILongPressHandler& h) { h.OnLongPress(d); });
}

// Order seen by handlers: pointer up, then click or drop, then end of drag. The drag target and
// flag are cleared last, so OnDrop and OnEndDrag can still read them.
void EventSystem::ProcessRelease(PointerEventData& d, bool isTouch) {
    GameObject* over = d.pointerCurrentRaycast.gameObject;
    if (GameObject* press = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the object under the release to lead to the same handler that was pressed, so
    // releasing over another child of one button still clicks it.
    if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.pointerDrag && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerLongPress = nullptr;
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    if (isTouch) HandleEnterExit(d, nullptr);
}

// Ends a gesture without click or drop. After a normal release the press and drag fields are
// already empty, so this sends nothing more for them.
void EventSystem::CancelPointer(PointerEventData& d) {
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    if (GameObject* press = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    d.pointerPress = nullptr;
    HandleEnterExit(d, nullptr);
}

// Moving from B under A to C, with A and C both under root, exits B and A and enters C; root is
// shared and hears nothing. With no common ancestor, both chains are notified up to their roots.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    GameObject* old = d.pointerEnter.get();
    if (old == newEnter) return;
    // Exit from the old chain up to the common ancestor, enter the new chain below it.
    std::vector<GameObject*> newChain;
    for (GameObject* g = newEnter; g; g = Parent(g)) newChain.push_back(g);
    GameObject* common = nullptr;
    for (GameObject* g = old; g; g = Parent(g)) {
        if (std::find(newChain.begin(), newChain.end(), g) != newChain.end()) {
            common = g;
            break;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
        d.hovered.erase(std::remove(d.hovered.begin(), d.hovered.end(), g), d.hovered.end());
    }
    // Set between the two halves: exit handlers still see the old object here, enter handlers the
    // new one.
    d.pointerEnter = newEnter;
    for (GameObject* g : newChain) {
        if (g == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
        d.hovered.push_back(g);
    }
}

}  // namespace engine
