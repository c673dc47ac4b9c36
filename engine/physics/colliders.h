#pragma once
// Collider queries of the 2D world: world bounds of box colliders, a 3D box collider for obstacles,
// trigger zones (enter/exit between a trigger box and any other box, checked once per frame) and the
// mouse on scene colliders (press on a collider, drag while held, release anywhere, release over it).
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/bounds.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// World-space bounds of a 2D box collider (depth 0 at the object's z).
Bounds WorldBounds(const BoxCollider2D& box);

// A box in the object's local space; only its bounds and its enabled flag are read.
class BoxCollider : public Cloneable<BoxCollider> {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};
    bool isTrigger = false;
    Bounds bounds() const;
};

// Receives trigger contacts on its object: the other collider entered or left a trigger box of
// this object (or this object's box entered another's trigger).
struct ITrigger2DHandler {
    virtual ~ITrigger2DHandler() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

// The primary pointer on a scene collider of this object, seen through the main camera.
// UI in front does not stop these; a receiver that cares asks the event system itself.
struct IMouseHandler {
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}  // every frame while held after a press on this object
    virtual void OnMouseUp() {}    // released anywhere after a press on this object
    virtual void OnMouseUpAsButton() {}  // released over the object that was pressed
};

class Physics2D {
public:
    // Installs the per-frame trigger and mouse passes on the current runtime (once per runtime).
    static void EnsureHooked();
    // The trigger pass (the hook runs it after the per-frame hooks); tests may call it directly.
    static void UpdateTriggers();
    // The top-most enabled collider on an active object under a world point, or null.
    static BoxCollider2D* OverlapPoint(Vector2 world);
    // Every enabled collider on an active object of the current runtime.
    static std::vector<BoxCollider2D*> AllColliders();
};

}  // namespace engine
