#pragma once
// Shorthands over transform nodes: per-axis setters and adders, child removal and hiding, preorder
// searches by name or component (the node itself first), a random child and the root.
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Tolmek_HotFix {

class TransformExtension {
public:
    static void mSetPosition(engine::Transform* t, float x, float y, float z);
    static void mSetLocalPosition(engine::Transform* t, float x, float y, float z);
    static void mSetScale(engine::Transform* t, float x, float y, float z);
    static void mSetPositionX(engine::Transform* t, float v);
    static void mSetPositionY(engine::Transform* t, float v);
    static void mSetPositionZ(engine::Transform* t, float v);
    static void mSetLocalPositionX(engine::Transform* t, float v);
    static void mSetLocalPositionY(engine::Transform* t, float v);
    static void mSetLocalPositionZ(engine::Transform* t, float v);
    static void mSetLocalEulerAngleX(engine::Transform* t, float v);
    static void mSetLocalEulerAngleY(engine::Transform* t, float v);
    static void mSetLocalEulerAngleZ(engine::Transform* t, float v);
    static void mSetScaleX(engine::Transform* t, float v);
    static void mSetScaleY(engine::Transform* t, float v);
    static void mSetScaleZ(engine::Transform* t, float v);
    static void mAddPosition(engine::Transform* t, float x, float y, float z);
    static void mAddLocalPosition(engine::Transform* t, float x, float y, float z);
    static void mAddScale(engine::Transform* t, float x, float y, float z);
    static void mAddPositionX(engine::Transform* t, float v);
    static void mAddPositionY(engine::Transform* t, float v);
    static void mAddPositionZ(engine::Transform* t, float v);
    static void mAddLocalPositionX(engine::Transform* t, float v);
    static void mAddLocalPositionY(engine::Transform* t, float v);
    static void mAddLocalPositionZ(engine::Transform* t, float v);
    static void mAddScaleX(engine::Transform* t, float v);
    static void mAddScaleY(engine::Transform* t, float v);
    static void mAddScaleZ(engine::Transform* t, float v);

    static void mSetActive(engine::Transform* t, bool active);
    // With an animation state machine on the node: scale back to one (when asked), then switch it off.
    static void mDisableAni(engine::Transform* t, bool scaleOne = true);
    // Detaches every child at once (last first) and destroys it at the end of the frame.
    static void mRemoveChildren(engine::Transform* t);
    static void mHideChildren(engine::Transform* t);

    static engine::Transform* mFindChildRecursive(engine::Transform* t, std::string_view name);
    // A node matches when its name contains the text (the empty text matches the node itself).
    static engine::Transform* mFindChildRecursiveLike(engine::Transform* t, std::string_view text);
    // Null, with the error "没有子节点", for a node without children.
    static engine::Transform* mRandomChild(engine::Transform* t);
    static engine::Transform* mGetParentRoot(engine::Transform* t);

    // The first present component T in preorder, the node itself first.
    template <typename T>
    static T* mGetComponentRecursive(engine::Transform* t) {
        if (!t || !t->gameObject()->IsAlive()) return nullptr;
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
        for (const auto& child : t->Children())
            if (T* c = mGetComponentRecursive<T>(child->transform())) return c;
        return nullptr;
    }
    // Appends every present component T of the subtree in preorder, the node's own first.
    template <typename T>
    static void mGetComponentRecursive(engine::Transform* t, std::vector<T*>& result) {
        Collect<T>(t, result, true);
    }
    template <typename T>
    static std::vector<T*>& mGetComponentsRecursive(engine::Transform* t, std::vector<T*>& result,
                                                    bool includeSelf = true) {
        Collect<T>(t, result, includeSelf);
        return result;
    }
    template <typename T>
    static std::vector<T*> mGetComponentsRecursive(engine::Transform* t, bool includeSelf = true) {
        std::vector<T*> result;
        Collect<T>(t, result, includeSelf);
        return result;
    }

private:
    template <typename T>
    static void Collect(engine::Transform* t, std::vector<T*>& out, bool includeSelf) {
        if (!t || !t->gameObject()->IsAlive()) return;
        if (includeSelf)
            for (T* c : t->gameObject()->GetComponents<T>()) out.push_back(c);
        for (const auto& child : t->Children()) Collect<T>(child->transform(), out, true);
    }
};

}  // namespace Tolmek_HotFix
