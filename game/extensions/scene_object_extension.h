#pragma once
// Shorthands over scene objects: recursive layer, tag and static flags, search by name (preorder,
// inactive objects included), typed component getters, get-or-add and removal of components.
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class RectTransform;
class Image;
class Button;
class Text;
class SpriteRenderer;
class Rigidbody;
class Rigidbody2D;
}  // namespace engine

namespace Tolmek_HotFix {

class SceneObjectExtension {
public:
    static void mSetLayerRecursive(engine::GameObject* go, int layer);
    static void mSetTagRecursive(engine::GameObject* go, const std::string& tag);
    static void mSetStatic(engine::GameObject* go, bool isStatic);
    // Direct children only; the object itself and deeper descendants are untouched.
    static void mSetActiveChild(engine::GameObject* go, bool active);
    // The first object named exactly `name`, the object itself first; null when none.
    static engine::GameObject* mFindObject(engine::GameObject* go, std::string_view name);

    static engine::RectTransform* mGetRectTransform(engine::GameObject* go);
    static engine::Image* mGetImage(engine::GameObject* go);
    static engine::Button* mGetButton(engine::GameObject* go);
    static engine::Text* mGetText(engine::GameObject* go);
    static engine::SpriteRenderer* mGetSpriteRenderer(engine::GameObject* go);
    static engine::Rigidbody* mGetRigidbody(engine::GameObject* go);
    static engine::Rigidbody2D* mGetRigidbody2D(engine::GameObject* go);
    // The first text label on the object or below it, inactive ones included.
    static engine::Text* mGetChildText(engine::GameObject* go);

    template <typename T>
    static T* mGetComponentOrAdd(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* t = go->GetComponent<T>()) return t;
        return go->AddComponent<T>();
    }
    // The object's component that implements T (an interface as a rule); null when none.
    template <typename T>
    static T* mGetIComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        for (const auto& c : go->Components())
            if (c->IsAlive())
                if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    static void mRemoveComponentIfExists(engine::GameObject* go) {
        if (T* t = go ? go->GetComponent<T>() : nullptr) engine::Object::Destroy(t);
    }
    template <typename T>
    static void mRemoveComponentsIfExists(engine::GameObject* go) {
        if (!go) return;
        for (T* t : go->GetComponents<T>()) engine::Object::Destroy(t);
    }
    template <typename T>
    static bool mEnableComponentIfExists(engine::GameObject* go, bool enable = true) {
        T* t = go ? go->GetComponent<T>() : nullptr;
        if (!t) return false;
        t->SetEnabled(enable);
        return true;
    }

private:
    static void mSetLayerInternal(engine::GameObject* go, int layer);
    static void mSetTagInternal(engine::GameObject* go, const std::string& tag);
};

}  // namespace Tolmek_HotFix
