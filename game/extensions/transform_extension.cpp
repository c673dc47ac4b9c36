/*
 * Moves, scales, searches and prunes transform nodes, and accepts a null node throughout. World
 * position changes go through a getter and a setter, while local position, angles and scale are
 * written directly to the node's fields. Both name searches share one recursive walk and differ
 * only in the test they pass to it. Operations on children reach direct children only and run from
 * the last index to the first.
 */
#include "game/extensions/transform_extension.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/extensions/game_random.h"

namespace Tolmek_HotFix {

using engine::Transform;
using engine::Vector3;

namespace {
// Reads the world position, lets the callback edit the copy and writes the whole vector back, so
// the axes the callback leaves alone get the values just read. The callback runs before this
// returns, which is why callers may capture their arguments by reference.
template <typename F>
void WithPosition(Transform* t, F&& change) {
    if (!t) return;
    Vector3 p = t->position();
    change(p);
    t->SetPosition(p);
}

// Preorder search by name that tests the node itself before its children. A node whose object is
// not alive ends its branch, so live nodes below it are not found either; inactive nodes are still
// searched. With several matches, a deep one under the first child wins over a direct second
// child.
template <typename P>
Transform* FirstMatch(Transform* t, P&& matches) {
    if (!t || !t->gameObject()->IsAlive()) return nullptr;
    if (matches(t->gameObject()->name)) return t;
    for (const auto& child : t->Children())
        if (Transform* found = FirstMatch(child->transform(), matches)) return found;
    return nullptr;
}
}  // namespace

void TransformExtension::mSetPosition(Transform* t, float x, float y, float z) {
    if (t) t->SetPosition({x, y, z});
}
// Relative to the parent, unlike mSetPosition, which sets the world position; the two agree only
// when the parent's transform changes nothing.
void TransformExtension::mSetLocalPosition(Transform* t, float x, float y, float z) {
    if (t) t->localPosition = {x, y, z};
}
void TransformExtension::mSetScale(Transform* t, float x, float y, float z) {
    if (t) t->localScale = {x, y, z};
}
void TransformExtension::mSetPositionX(Transform* t, float v) { WithPosition(t, [v](Vector3& p) { p.x = v; }); }
void TransformExtension::mSetPositionY(Transform* t, float v) { WithPosition(t, [v](Vector3& p) { p.y = v; }); }
void TransformExtension::mSetPositionZ(Transform* t, float v) { WithPosition(t, [v](Vector3& p) { p.z = v; }); }
void TransformExtension::mSetLocalPositionX(Transform* t, float v) {
    if (t) t->localPosition.x = v;
}
void TransformExtension::mSetLocalPositionY(Transform* t, float v) {
    if (t) t->localPosition.y = v;
}
void TransformExtension::mSetLocalPositionZ(Transform* t, float v) {
    if (t) t->localPosition.z = v;
}
void TransformExtension::mSetLocalEulerAngleX(Transform* t, float v) {
    if (t) t->localEulerAngles.x = v;
}
void TransformExtension::mSetLocalEulerAngleY(Transform* t, float v) {
    if (t) t->localEulerAngles.y = v;
}
void TransformExtension::mSetLocalEulerAngleZ(Transform* t, float v) {
    if (t) t->localEulerAngles.z = v;
}
void TransformExtension::mSetScaleX(Transform* t, float v) {
    if (t) t->localScale.x = v;
}
void TransformExtension::mSetScaleY(Transform* t, float v) {
    if (t) t->localScale.y = v;
}
void TransformExtension::mSetScaleZ(Transform* t, float v) {
    if (t) t->localScale.z = v;
}
void TransformExtension::mAddPosition(Transform* t, float x, float y, float z) {
    WithPosition(t, [&](Vector3& p) { p = {p.x + x, p.y + y, p.z + z}; });
}
void TransformExtension::mAddLocalPosition(Transform* t, float x, float y, float z) {
    // The three sums are computed from the old values before the assignment. Starting at (1, 2,
    // 3), adding (1, 0, -1) gives (2, 2, 2).
    if (t) t->localPosition = {t->localPosition.x + x, t->localPosition.y + y, t->localPosition.z + z};
}
// Adds to the scale and does not multiply it: a scale of 2 with 0.5 added becomes 2.5.
void TransformExtension::mAddScale(Transform* t, float x, float y, float z) {
    if (t) t->localScale = {t->localScale.x + x, t->localScale.y + y, t->localScale.z + z};
}
void TransformExtension::mAddPositionX(Transform* t, float v) { WithPosition(t, [v](Vector3& p) { p.x += v; }); }
void TransformExtension::mAddPositionY(Transform* t, float v) { WithPosition(t, [v](Vector3& p) { p.y += v; }); }
void TransformExtension::mAddPositionZ(Transform* t, float v) { WithPosition(t, [v](Vector3& p) { p.z += v; }); }
void TransformExtension::mAddLocalPositionX(Transform* t, float v) {
    if (t) t->localPosition.x += v;
}
void TransformExtension::mAddLocalPositionY(Transform* t, float v) {
    if (t) t->localPosition.y += v;
}
void TransformExtension::mAddLocalPositionZ(Transform* t, float v) {
    if (t) t->localPosition.z += v;
}
void TransformExtension::mAddScaleX(Transform* t, float v) {
    if (t) t->localScale.x += v;
}
void TransformExtension::mAddScaleY(Transform* t, float v) {
    if (t) t->localScale.y += v;
}
void TransformExtension::mAddScaleZ(Transform* t, float v) {
    if (t) t->localScale.z += v;
}

void TransformExtension::mSetActive(Transform* t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

// A node without an animator is left untouched, its scale included, even when scaleOne is true.
void TransformExtension::mDisableAni(Transform* t, bool scaleOne) {
    auto* animator = t ? t->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    if (scaleOne) t->localScale = {1, 1, 1};
    animator->SetEnabled(false);
}

void TransformExtension::mRemoveChildren(Transform* t) {
    if (!t) return;
    // Detaching shortens the child list, so the walk goes backwards to keep the remaining indices
    // valid: three children are taken at 2, 1 and 0. A forward walk would skip the child that
    // moves into the freed index.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // Detached before Destroy, so childCount is already 0 when this method returns, and a
        // caller can add new children without counting the old ones.
        child->transform()->SetParent(nullptr);
        engine::Object::Destroy(child);
    }
}

void TransformExtension::mHideChildren(Transform* t) {
    if (!t) return;
    // Children stay attached and keep their indices; only their active flag changes, so childCount
    // is the same afterwards.
    for (int i = t->childCount() - 1; i >= 0; --i) t->GetChild(i)->gameObject()->SetActive(false);
}

// The whole name must be equal, including case. The view is used only during the call, so the
// caller's text need not outlive it.
Transform* TransformExtension::mFindChildRecursive(Transform* t, std::string_view name) {
    return FirstMatch(t, [name](const std::string& n) { return n == name; });
}

Transform* TransformExtension::mFindChildRecursiveLike(Transform* t, std::string_view text) {
    return FirstMatch(t, [text](const std::string& n) { return n.find(text) != std::string::npos; });
}

Transform* TransformExtension::mRandomChild(Transform* t) {
    if (!t || t->childCount() == 0) {
        engine::Debug::LogError("没有子节点");
        return nullptr;
    }
    // The upper bound is exclusive, so four children give an index from 0 to 3. A single child
    // still costs a draw, unlike ListExtension::mRandom, and inactive children can be picked.
    return t->GetChild(GameRandom::Range(0, t->childCount()));
}

// Climbs until a node has no parent; a node that is already a root returns itself.
Transform* TransformExtension::mGetParentRoot(Transform* t) {
    if (!t) return nullptr;
    while (t->parent()) t = t->parent();
    return t;
}

}  // namespace Tolmek_HotFix
