#pragma once
// The event system: once per frame (input phase) it reads the pointers, raycasts what is under each
// (UI first, top-most canvas and graphic first, then scene colliders through the cameras) and sends
// enter/exit, down, up, click, long press, drag (begin, move, end), drop and scroll to the first handler
// up the parent chain. Each pointer keeps its own press and drag: a drag belongs to the pointer that
// began it.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/events.h"
#include "engine/ui/input.h"

namespace engine {

class Camera;

// Lets a camera's scene colliders take pointer events.
class Physics2DRaycaster : public Cloneable<Physics2DRaycaster> {
public:
    int32_t eventMask = -1;
};

class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;
    float longPressTime = 0.5f;   // unscaled seconds held still
    float doubleClickTime = 0.3f;
    bool sendNavigationEvents = true;

    static EventSystem* current();

    // Every UI graphic (top-most first) and then every scene collider under `screenPoint`.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
        RaycastAll(data.position, results);
    }
    // True when the pointer (-1 the mouse) is over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // True when anything of the UI is under the point.
    bool IsPointerOverUI(Vector2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go, PointerEventData* data = nullptr);
    bool alreadySelecting() const { return selecting_; }

    // The event data of a pointer that is down or tracked (null otherwise).
    PointerEventData* GetPointerData(int pointerId);
    bool isDragging(int pointerId) const;

    // Runs one frame of pointer processing (the input-phase hook calls it). A pointer is raycast only
    // when it has input (pressed, held, released, moved, scrolled) or the objects or the UI under it
    // may have changed since its last raycast; otherwise nothing it would send can differ.
    void Process();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ProcessPointer(const PointerState& p);
    void ProcessPress(PointerEventData& d);
    void ProcessMoveAndDrag(PointerEventData& d);
    void ProcessLongPress(PointerEventData& d);
    void ProcessRelease(PointerEventData& d, bool isTouch);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
    void CancelPointer(PointerEventData& d);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    // What each pointer's last raycast saw: the shape count and the UI batches' version. A pointer
    // without input finds the same again while both stand still, so it is not cast anew.
    struct CastAt {
        uint64_t shape = 0, batches = 0;
    };
    std::map<int, CastAt> castAt_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    int hookId_ = 0;
    Runtime* hookRuntime_ = nullptr;
};

}  // namespace engine
