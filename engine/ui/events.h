#pragma once
// Pointer events and the handler interfaces a component implements to receive them. Events go to
// the first object up the parent chain that has a handler of the kind (ExecuteHierarchy).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class Graphic;
class Canvas;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;   // UI hits
    Canvas* canvas = nullptr;     // UI hits: the sorting canvas
    Camera* camera = nullptr;     // scene hits
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    float distance = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject != nullptr; }
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData {
public:
    int pointerId = -1;  // -1 the mouse, 0.. touches
    PointerButton button = PointerButton::Left;
    Vector2 position;       // logical screen units, y up
    Vector2 delta;          // since the last event of this pointer
    Vector2 pressPosition;
    double clickTime = 0;   // unscaled time of the last click
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool longPressed = false;
    double pressTime = 0;   // unscaled time of the press
    Vector2 scrollDelta;
    bool used = false;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;      // the object that took the press (a click handler, else down)
    Ref<GameObject> rawPointerPress;   // the object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;       // the drag handler; the drag belongs to this pointer
    Ref<GameObject> pointerLongPress;
    std::vector<GameObject*> hovered;

    const Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
    const Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Held still on the same object for the event system's long-press time; the click that would follow
// is dropped.
struct ILongPressHandler : virtual IEventSystemHandler {
    virtual void OnLongPress(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(PointerEventData* e) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(PointerEventData* e) = 0;
};

// Runs handlers. A handler that throws is logged and the dispatch goes on.
struct ExecuteEvents {
    template <typename H>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
        for (auto& c : go->Components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
    // Calls `fn` on every enabled handler of kind H on `go`; true when there was one.
    template <typename H, typename Fn>
    static bool Execute(GameObject* go, Fn&& fn) {
        if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (auto& c : go->Components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
        for (auto& h : handlers) {
            Component* c = h.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            try {
                fn(*dynamic_cast<H*>(c));
            } catch (...) {
                Debug::LogCurrentException("event handler on " + go->name);
            }
        }
        return !handlers.empty();
    }
    // The first object from `go` up the parent chain that has a handler of kind H.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }
    // Executes on the first handler up the chain; returns the object that handled it.
    template <typename H, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

// A list of listeners, as the widgets' change and click events. Listeners may be added or removed while
// the event runs; a listener that throws is logged and the rest still run.
template <typename... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;
    UIEvent() = default;
    // A copied widget starts without listeners: they were added in code for the original.
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    int AddListener(Fn fn) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) {
        auto copy = listeners_;
        for (auto& l : copy) {
            try {
                l.fn(args...);
            } catch (...) {
                Debug::LogCurrentException("event listener");
            }
        }
    }

private:
    struct Listener {
        int id;
        Fn fn;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
