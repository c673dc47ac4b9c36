/*
 * Computes a UI rectangle from anchors, pivot, size delta and anchored position, and writes the
 * pivot's place into the Transform's local x and y. Apply remembers the position and parent it
 * wrote; Sync compares them with the Transform to notice a move from outside and derives the
 * anchored position back. Changes of shape go through Change, which syncs the subtree, alters the
 * fields and then applies from this rectangle downwards. That order matters, because an outside
 * move can only be measured against the anchors and parent size it was made under.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/render/camera.h"

namespace engine {

namespace {
// Differences below 1e-4 count as equal, so float rounding is not taken for a move.
bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* p = gameObject() ? transform()->parent() : nullptr;
    if (!p) return nullptr;
    // The cache holds for one parent Transform. After a re-parent, or when the reference has gone
    // empty, the look-up runs again; a parent without a RectTransform is asked each time, so one
    // added later is found.
    if (p == cachedParent_)
        if (RectTransform* r = cachedParentRect_.get()) return r;
    RectTransform* r = p->gameObject()->GetComponent<RectTransform>();
    cachedParent_ = p;
    cachedParentRect_ = r;
    return r;
}

void RectTransform::Awake() {
    // A rectangle that a setter has already placed is left as it is.
    if (!hasWritten_) Apply();
}

Rect RectTransform::rect() const {
    // With the anchors together on both axes the parent's size drops out: no walk up the
    // parents for the many fixed-size widgets (raycasts ask this of every graphic under the pointer).
    Vector2 parentSize;
    bool stretches = anchorMax_.x != anchorMin_.x || anchorMax_.y != anchorMin_.y;
    if (auto* p = stretches ? parentRect() : nullptr) {
        Rect pr = p->rect();
        parentSize = {pr.width, pr.height};
    }
    // The parent's share plus sizeDelta: a parent 800 wide, anchors 0 to 1 and a delta of -20 give
    // 780, and with pivot 0.5 the left edge is at -390.
    Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's space where the anchored position is zero. Anchors that lie apart are
// blended by the pivot: with the parent's left at -400, width 800, anchors 0.25 and 0.75 and pivot
// 0, x is -400 + 800 * 0.25 = -200. Without a parent rectangle it is the origin.
Vector2 RectTransform::AnchorReference() const {
    Rect pr{};
    if (auto* p = parentRect()) pr = p->rect();
    Vector2 a{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() const {
    // Before the first Apply there is no written position to compare with, so nothing can count as
    // moved.
    if (!hasWritten_ || !gameObject()) return;
    const Transform* t = transform();
    Vector2 lp{t->localPosition.x, t->localPosition.y};
    if (t->parent() != writtenParent_) {
        // Re-parented: a kept local position keeps the anchored position; a kept world position
        // (a changed local one) means the object stays where it is on screen.
        if (!Near(lp, written_)) anchoredPosition_ = lp - AnchorReference();
        // Needed even when the local position is unchanged, since the new parent's rectangle gives
        // another reference point. It also records the new parent, so the next Sync does not see a
        // re-parent again.
        const_cast<RectTransform*>(this)->Apply();
        return;
    }
    if (!Near(lp, written_)) {
        // With the reference at -200, a tween that sets local x to -150 yields an anchored x of
        // 50.
        anchoredPosition_ = lp - AnchorReference();
        written_ = lp;
    }
}

// The walk ends at a child without a RectTransform; rectangles below such a child are not reached.
void RectTransform::SyncTree() const {
    Sync();
    for (auto& ch : transform()->Children())
        if (auto* rt = ch->GetComponent<RectTransform>()) rt->SyncTree();
}

void RectTransform::Apply() {
    if (!gameObject()) return;
    Transform* t = transform();
    Vector2 lp = AnchorReference() + anchoredPosition_;
    t->localPosition.x = lp.x;
    t->localPosition.y = lp.y;
    written_ = lp;
    writtenParent_ = t->parent();
    hasWritten_ = true;
}

void RectTransform::ApplyTree() {
    // Takes up an outside move that Apply would otherwise overwrite. When called from Change,
    // SyncTree has already done this under the old shape.
    Sync();
    Apply();
    for (auto& ch : transform()->Children())
        if (auto* rt = ch->GetComponent<RectTransform>()) rt->ApplyTree();
}

template <typename F>
void RectTransform::Change(F&& mutate) {
    // Must come before mutate(): afterwards the descendants' outside moves would be measured
    // against the new size and turned into wrong anchored positions.
    if (gameObject()) SyncTree();
    mutate();
    ShapeVersion::Bump();  // a rectangle's size, anchors or pivot changed
    if (!gameObject()) return;
    Apply();
    for (auto& ch : transform()->Children())
        if (auto* rt = ch->GetComponent<RectTransform>()) rt->ApplyTree();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, gameObject() ? transform()->localPosition.z : 0};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    // The test of hasWritten_ lets a first call through even if the value equals the stored one,
    // because the Transform has not been placed yet.
    if (hasWritten_ && v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Apply();  // children keep their place relative to this rectangle: nothing below moves locally
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    Change([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
    if (mn == anchorMin_ && mx == anchorMax_) return;
    Change([&] {
        anchorMin_ = mn;
        anchorMax_ = mx;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Change([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    // A tiny difference is stored without walking the subtree, but the version is still bumped if
    // the value is not exactly equal.
    if (Near(v, sizeDelta_)) {
        if (v != sizeDelta_) ShapeVersion::Bump();
        sizeDelta_ = v;
        return;
    }
    Change([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and
    // position 0, going from -50 to -30 gives off 20, size 80 and position 10, so the far corner
    // stays at 50.
    Vector2 off = v - offsetMin();
    Vector2 ap = anchoredPosition();
    Change([&] {
        sizeDelta_ = sizeDelta_ - off;
        anchoredPosition_ = ap + Vector2{off.x * (1 - pivot_.x), off.y * (1 - pivot_.y)};
    });
}
void RectTransform::SetOffsetMax(Vector2 v) {
    // The mirror case: the size grows by off and the position by the pivot's share. From 50 to 70
    // with size 100 and pivot 0.5, the size is 120, the position 10 and the lower corner still
    // -50.
    Vector2 off = v - offsetMax();
    Vector2 ap = anchoredPosition();
    Change([&] {
        sizeDelta_ = sizeDelta_ + off;
        anchoredPosition_ = ap + Vector2{off.x * pivot_.x, off.y * pivot_.y};
    });
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.height, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    Matrix4x4 m = transform()->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize;
    if (auto* p = parentRect()) parentSize = p->size();
    Vector2 sd = sizeDelta_;
    float ps = i == 0 ? parentSize.x : parentSize.y;
    // The anchors already supply ps * span, so the delta is the remainder: size 600 in a parent of
    // 800 with anchors 0 to 1 needs -200.
    float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    (i == 0 ? sd.x : sd.y) = size - ps * span;
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool end = edge == Edge::Right || edge == Edge::Top;
    float a = end ? 1.0f : 0.0f;
    Vector2 ap = anchoredPosition();
    {
        // Layout sets the same values frame after frame: nothing to move then.
        int i = horizontal ? 0 : 1;
        float p = i == 0 ? pivot_.x : pivot_.y;
        // The pivot's distance from the edge, negative when measured from the right or top. Inset
        // 10, size 100 and pivot 0.5 give 60 from the left and -60 from the right.
        float want = end ? -inset - size * (1 - p) : inset + size * p;
        float amin = i == 0 ? anchorMin_.x : anchorMin_.y, amax = i == 0 ? anchorMax_.x : anchorMax_.y;
        float sd = i == 0 ? sizeDelta_.x : sizeDelta_.y, cur = i == 0 ? ap.x : ap.y;
        if (amin == a && amax == a && std::fabs(sd - size) < 1e-4f && std::fabs(cur - want) < 1e-4f) return;
    }
    Change([&] {
        if (horizontal) {
            anchorMin_.x = anchorMax_.x = a;
            sizeDelta_.x = size;
            ap.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
        } else {
            anchorMin_.y = anchorMax_.y = a;
            sizeDelta_.y = size;
            ap.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
        }
        // The other axis goes back with the value read before the change, so only the chosen axis
        // moves.
        anchoredPosition_ = ap;
    });
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    if (!rt) return false;
    Vector3 world{screenPoint.x, screenPoint.y, 0};
    if (camera) world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    Vector3 local = rt->transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    // The out value has been written by now even if the result is false; only a null `rt` leaves
    // it untouched.
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screenPoint, camera, local)) return false;
    return rt->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    // Without a camera, world x and y are taken as screen coordinates directly.
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace engine
