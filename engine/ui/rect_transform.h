#pragma once
// The layout rectangle of a UI object. It owns anchors, pivot, anchored position and size, and drives
// the object's Transform: the local position is the pivot's place in the parent's rectangle. Rotation
// and scale stay on the Transform. Whoever moves the Transform directly (a tween, a re-parent that keeps
// the world position) is picked up: the anchored position is derived back from it.
#include "engine/core/object.h"

namespace engine {

class Camera;

class RectTransform : public Cloneable<RectTransform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (x, y of its lower-left corner relative to the pivot).
    Rect rect() const;
    Vector2 size() const { Rect r = rect(); return {r.width, r.height}; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    void GetLocalCorners(Vector3 out[4]) const;

    // Sets the size along an axis keeping the current anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to a parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    RectTransform* parentRect() const;
    void Awake() override;

    // Re-applies the layout to this object and every RectTransform below it (after the parent changed).
    void ApplyTree();

private:
    Vector2 AnchorReference() const;
    void Sync() const;     // picks up a Transform moved from outside
    void SyncTree() const;  // the same for the subtree, before a change that moves it
    void Apply();
    template <typename F>
    void Change(F&& mutate);

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_;
    mutable Vector2 written_;
    mutable const Transform* writtenParent_ = nullptr;
    mutable bool hasWritten_ = false;
    mutable const Transform* cachedParent_ = nullptr;  // parentRect() look-up cache
    mutable Ref<RectTransform> cachedParentRect_;
};

struct RectTransformUtility {
    // Screen point (logical units, y up) to a point in `rt`'s local space; false when the point does not
    // reach the rectangle's plane. `camera` is unused for overlay canvases.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine
