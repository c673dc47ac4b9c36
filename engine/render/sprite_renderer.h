#pragma once
// Scene sprites and their hit shapes. Cameras draw sprite renderers ordered by sorting layer, then
// order in layer, then depth (farther first); the same order, reversed, picks the top-most hit.
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    SpritePtr sprite;
    Color color;
    bool flipX = false, flipY = false;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    bool grey = false;

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    // Sorting key: the layer's place among sorting layers, then order.
    int sortingLayerValue() const;
    // World-space corners (bottom-left, top-left, top-right, bottom-right) of the sprite's rect.
    void GetWorldCorners(Vector3 out[4]) const;
    Rect bounds() const;  // world AABB
};

// Groups a subtree of renderers under one sorting key (the group's), like one renderer.
class SortingGroup : public Cloneable<SortingGroup> {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;
};

// An axis-aligned box in the object's local space that takes pointer hits through the camera.
class BoxCollider2D : public Cloneable<BoxCollider2D> {
public:
    Vector2 size{1, 1};
    Vector2 offset;
    bool isTrigger = false;
    bool OverlapPoint(Vector2 world) const;
    // Joins and leaves the physics' roster of colliders (engine/physics).
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
