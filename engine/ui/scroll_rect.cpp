/*
 * Moves a content rectangle inside a view by drag, wheel, leftover velocity or a normalized
 * position. Content and view are both measured in the view's local space, and CalculateOffset
 * turns the two boxes into the shift that closes a gap at an edge. Position changes pass through
 * SetContentAnchoredPosition, which drops axes that do not scroll. The drag and wheel handlers
 * only move the content; LateUpdate then applies spring or inertia, samples the drag velocity and
 * reports the move. That order matters, because the velocity is measured from the last reported
 * position.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// Eases a pull past the edge so that it approaches viewSize but never reaches it, keeping the sign
// of the pull. With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring step: `exp` approximates e^-x with a polynomial, so a long frame still
// converges instead of blowing up. `velocity` carries over between calls and must be kept by the
// caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // A step that would pass the target lands on it with zero velocity, so the spring does not
    // swing to the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = view()->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Boxes the content's four world corners in view space, so a scaled or rotated content still
// yields an axis-aligned box. Without content the bounds are all zero.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (auto& w : corners) {
        Vector3 p = v->transform()->InverseTransformPoint(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized around its pivot, so it does not drift.
    Bounds vb = ViewBounds();
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float cs = axis == 0 ? b.max.x - b.min.x : b.max.y - b.min.y;
        float vs = axis == 0 ? vb.max.x - vb.min.x : vb.max.y - vb.min.y;
        // With a view 100 high, content 40 high and pivot y 1, the missing 60 all goes below: the
        // top edge stays and min.y drops by 60.
        if (cs < vs) {
            float grow = vs - cs;
            float p = axis == 0 ? pivot.x : pivot.y;
            if (axis == 0) {
                b.min.x -= grow * p;
                b.max.x += grow * (1 - p);
            } else {
                b.min.y -= grow * p;
                b.max.y += grow * (1 - p);
            }
        }
    }
    return b;
}

// Returns the shift that brings the content back to the edge after a move by `delta`, or zero
// where there is no gap or the axis does not scroll. For a view from 0 to 100 and content from 20
// to 320, minOffset is -20, so offset.x is -20. ContentBounds is at least view-sized, so a gap can
// open at only one end of an axis.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds cb = ContentBounds(), vb = ViewBounds();
    if (horizontal) {
        float mn = cb.min.x + delta.x, mx = cb.max.x + delta.x;
        float maxOffset = vb.max.x - mx, minOffset = vb.min.x - mn;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        float mn = cb.min.y + delta.y, mx = cb.max.y + delta.y;
        float maxOffset = vb.max.y - mx, minOffset = vb.min.y - mn;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0;
    Bounds cb = ContentBounds(), vb = ViewBounds();
    float cmin = axis == 0 ? cb.min.x : cb.min.y, vmin = axis == 0 ? vb.min.x : vb.min.y;
    float csize = axis == 0 ? cb.size().x : cb.size().y, vsize = axis == 0 ? vb.size().x : vb.size().y;
    // Nothing is hidden here, and the division below would be by about zero, so the answer is just
    // one end or the other.
    if (csize <= vsize + 1e-3f) return vmin > cmin + 1e-3f ? 1.0f : 0.0f;
    // Content 300 long with its min 50 before the view's min, in a view of 100, gives 50 / 200 =
    // 0.25.
    return (vmin - cmin) / (csize - vsize);
}

// Inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's min 50 before the view's
// min. Values outside 0 to 1 are not clamped, and a non-finite one is ignored. Listeners run
// before this returns.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(value)) return;
    Bounds cb = ContentBounds(), vb = ViewBounds();
    float cmin = axis == 0 ? cb.min.x : cb.min.y, vmin = axis == 0 ? vb.min.x : vb.min.y;
    float hidden = (axis == 0 ? cb.size().x - vb.size().x : cb.size().y - vb.size().y);
    float targetMin = vmin - value * hidden;
    float shift = targetMin - cmin;
    if (std::fabs(shift) < 1e-4f) return;
    Vector2 p = c->anchoredPosition();
    (axis == 0 ? p.x : p.y) += shift;
    SetContentAnchoredPosition(p);
    NotifyIfMoved();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // The baseline is taken before the first move; otherwise NotifyIfMoved would adopt the moved
    // position as its start and that move would go unreported.
    if (!hasPrev_) {
        prevPosition_ = cur;
        hasPrev_ = true;
    }
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (std::fabs(p.x - cur.x) > 1e-4f || std::fabs(p.y - cur.y) > 1e-4f) c->SetAnchoredPosition(p);
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    if (!hasPrev_) {
        prevPosition_ = p;
        hasPrev_ = true;
        return;
    }
    // Smaller moves leave prevPosition_ alone, so slow drift adds up until it is large enough to
    // report.
    if (std::fabs(p.x - prevPosition_.x) > 1e-4f || std::fabs(p.y - prevPosition_.y) > 1e-4f) {
        // Stored before the listeners run, so one that scrolls again is compared with this
        // position and does not report the same move twice.
        prevPosition_ = p;
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::Start() {
    if (RectTransform* c = content.get(); c && !hasPrev_) {
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    // If the pointer cannot be mapped into the view, the drag does not begin and later OnDrag
    // calls do nothing.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view(), e.position, e.pressEventCamera(), local)) return;
    pointerStartLocal_ = local;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view(), e.position, e.pressEventCamera(), local)) return;
    // Measured from the start of the drag rather than from the last event, so rubber-band easing
    // does not accumulate and undoes itself as the pointer comes back.
    Vector2 pos = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
    // This puts the content at the edge; the elastic case below then gives back an eased part of
    // the overshoot. Pulled 100 past the edge of a 100 view, it rests about 35 past it.
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Bounds vb = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.size().x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.size().y);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // The velocity is kept, so LateUpdate carries the content on from here.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel up moves the content down
    // A one-axis view also follows the wheel's other axis when that one is stronger, so a sideways
    // wheel can scroll a vertical list.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 pos = content->anchoredPosition() + delta * (scrollSensitivity * 20);
    pos += CalculateOffset(pos - content->anchoredPosition());  // the wheel never stretches past the edge
    SetContentAnchoredPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Runtime::Current().unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // No spring or inertia while dragging, as they would pull the content away from the pointer. A
    // zero dt is skipped because nothing can move in it.
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0) && dt > 0) {
        Vector2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity.x : velocity.y;
            float& p = axis == 0 ? pos.x : pos.y;
            float off = axis == 0 ? offset.x : offset.y;
            // Past the edge the spring takes over from inertia on that axis and starts from the
            // current velocity, so a fling runs on into the stretch smoothly.
            if (movementType == MovementType::Elastic && off != 0) {
                float target = p + off;
                p = SmoothDamp(p, target, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second. Speeds under 1 are cut to zero so
                // that the motion ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 o = CalculateOffset(pos - c->anchoredPosition());
            pos += o;
        }
        SetContentAnchoredPosition(pos);
    }
    // Must run before NotifyIfMoved, which overwrites prevPosition_. Blending by dt * 10 smooths
    // out jitter: a 0.02 s frame takes 20% of the new speed.
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    NotifyIfMoved();
}

}  // namespace engine
