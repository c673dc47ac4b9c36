/*
 * Declares the scroll view's settings, its normalized position and the input handlers that drive
 * it. Input, code and LateUpdate share one content position and one velocity: a drag builds the
 * velocity up and LateUpdate spends it after release. Positions are normalized per axis, 0 with
 * the min edges of content and view aligned and 1 with the max edges aligned.
 */
#pragma once
// A scroll view: the content moves inside the viewport by drag, wheel or code; after a drag it keeps
// moving (inertia) and springs back inside the bounds (elastic) or stops at them (clamped).
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    // While this is null, the handlers and LateUpdate leave everything as it is.
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Smoothing time of the spring in seconds; smaller snaps back faster.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity left after one second of inertia.
    float decelerationRate = 0.135f;
    // One wheel unit moves the content by 20 times this.
    float scrollSensitivity = 1;
    Vector2 velocity;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    // The axes are set one after the other, so listeners may be called twice, first with only x
    // changed.
    void SetNormalizedPosition(Vector2 v) {
        SetHorizontalNormalizedPosition(v.x);
        SetVerticalNormalizedPosition(v.y);
    }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    // Stops content that is still coasting, so an earlier fling does not leak into the new drag.
    void OnInitializePotentialDrag(PointerEventData& e) override { velocity = {}; (void)e; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void Start() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* view() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalized(float v, int axis);
    void SetContentAnchoredPosition(Vector2 p);
    void NotifyIfMoved();

    bool dragging_ = false;
    // Pointer in view space and content position when the drag began; OnDrag works from this pair.
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    // Last position reported to listeners, meaningful only once hasPrev_ is set.
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
