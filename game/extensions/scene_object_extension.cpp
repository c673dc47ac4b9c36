/*
 * Reads and changes scene objects, either one object alone or its whole subtree, and accepts a
 * null object throughout. Layer, tag and static changes share one walk that visits the object and
 * then its live descendants. Searches use a second walk that ends at the first match. The
 * component getters look only at the given object, and no state is kept between calls.
 */
#include "game/extensions/scene_object_extension.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Tolmek_HotFix {

using engine::GameObject;

namespace {
// Visits an object before its descendants, with children in list order: A with children B and C,
// and D under B, gives A, B, D, C. A child that is not alive is skipped together with everything
// below it, while the starting object is checked only for null. Activity is not tested, so
// inactive objects are changed too.
template <typename F>
void Preorder(GameObject* go, F&& visit) {
    if (!go) return;
    visit(go);
    for (const auto& child : go->transform()->Children())
        if (child->IsAlive()) Preorder(child.get(), visit);
}

// Same order as Preorder, but liveness is tested on the starting object as well. A found object is
// handed straight up the recursion, so later siblings are not visited.
template <typename F>
GameObject* FirstInPreorder(GameObject* go, F&& match) {
    if (!go || !go->IsAlive()) return nullptr;
    if (match(go)) return go;
    for (const auto& child : go->transform()->Children())
        if (GameObject* found = FirstInPreorder(child.get(), match)) return found;
    return nullptr;
}
}  // namespace

void SceneObjectExtension::mSetLayerInternal(GameObject* go, int layer) {
    Preorder(go, [layer](GameObject* g) { g->layer = layer; });
}
void SceneObjectExtension::mSetTagInternal(GameObject* go, const std::string& tag) {
    Preorder(go, [&tag](GameObject* g) { g->tag = tag; });
}
void SceneObjectExtension::mSetLayerRecursive(GameObject* go, int layer) { mSetLayerInternal(go, layer); }
void SceneObjectExtension::mSetTagRecursive(GameObject* go, const std::string& tag) { mSetTagInternal(go, tag); }
void SceneObjectExtension::mSetStatic(GameObject* go, bool isStatic) {
    Preorder(go, [isStatic](GameObject* g) { g->isStatic = isStatic; });
}

void SceneObjectExtension::mSetActiveChild(GameObject* go, bool active) {
    if (!go) return;
    for (const auto& child : go->transform()->Children())
        if (child->IsAlive()) child->SetActive(active);
}

GameObject* SceneObjectExtension::mFindObject(GameObject* go, std::string_view name) {
    return FirstInPreorder(go, [name](GameObject* g) { return g->name == name; });
}

engine::RectTransform* SceneObjectExtension::mGetRectTransform(GameObject* go) {
    return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}
engine::Image* SceneObjectExtension::mGetImage(GameObject* go) { return go ? go->GetComponent<engine::Image>() : nullptr; }
engine::Button* SceneObjectExtension::mGetButton(GameObject* go) {
    return go ? go->GetComponent<engine::Button>() : nullptr;
}
engine::Text* SceneObjectExtension::mGetText(GameObject* go) { return go ? go->GetComponent<engine::Text>() : nullptr; }
engine::SpriteRenderer* SceneObjectExtension::mGetSpriteRenderer(GameObject* go) {
    return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}
engine::Rigidbody* SceneObjectExtension::mGetRigidbody(GameObject* go) {
    return go ? go->GetComponent<engine::Rigidbody>() : nullptr;
}
engine::Rigidbody2D* SceneObjectExtension::mGetRigidbody2D(GameObject* go) {
    return go ? go->GetComponent<engine::Rigidbody2D>() : nullptr;
}

// The walk yields the object that holds the label, not the label, so the component is fetched from
// that object again.
engine::Text* SceneObjectExtension::mGetChildText(GameObject* go) {
    GameObject* holder = FirstInPreorder(go, [](GameObject* g) { return g->GetComponent<engine::Text>() != nullptr; });
    return holder ? holder->GetComponent<engine::Text>() : nullptr;
}

}  // namespace Tolmek_HotFix
