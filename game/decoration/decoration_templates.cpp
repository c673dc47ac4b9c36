// The scene pieces of the sample content: a placeholder object for every decoration and every
// lock sign the tables name, and the tree of group locators the map carries. Each decoration
// stands on the map point of its slot, each sign on its area's point, each locator on its group's.
#include <functional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "game/configs/configs.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/decoration/decoration_templates.h"
#include "game/decoration/decoration_ui.h"
#include "game/decoration/store_ui.h"
#include "game/decoration/theme_suit_ui.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/scene_button.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kLocatorRise = 0.9f;
constexpr float kPictureWidth = 1.3f;  // world units across a decoration's picture

int Layer(const char* name) { return std::max(0, engine::LayerMask::NameToLayer(name)); }

GameObject* Panel(const std::string& name, Transform* parent, float w, float h, Color c, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->layer = Layer("Scene");
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Placeholder("", w * 100, h * 100);
    r->color = c;
    r->sortingOrder = order;
    return g;
}

// A world-space label of `w` x `h` world units, centred on its parent.
TextExt* Label(Transform* parent, const std::string& name, float w, float h, int fontSize, Color c, int order,
               float y = 0) {
    engine::ui::W canvas = engine::ui::RootCanvas(name, order, parent);
    canvas.go()->layer = Layer("SceneUI");
    canvas.Get<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvas.transform()->localPosition = {0, y, 0};
    canvas.Pos(0, y);
    canvas.transform()->localScale = {0.01f, 0.01f, 1};
    canvas.Size(w * 100, h * 100);
    engine::ui::W t = canvas.Node("Text").Anchor(engine::ui::StretchAll);
    auto* label = t.Add<TextExt>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = c;
    label->raycastTarget = false;  // scene labels must not take the taps meant for the scene button
    return label;
}

Vector3 PointOf(const char* group, const std::string& name) {
    MapPoints* points = MapManager::instance()->mapPoints.get();
    engine::Ref<GameObject>* g = points ? points->Group(group) : nullptr;
    Transform* p = g && *g ? (*g)->transform()->Find(name) : nullptr;
    if (!p) {
        engine::Debug::LogError(std::string("装饰点位丢失 ") + group + "/" + name);
        return {};
    }
    return p->position();
}

void SetLayerRecursive(GameObject* g, int layer) {
    g->layer = layer;
    for (const auto& c : g->transform()->Children()) SetLayerRecursive(c.get(), layer);
}

// A hue per id, so neighbouring pieces differ.
Color Tint(const std::string& id) {
    unsigned h = 2166136261u;
    for (char ch : id) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return Color::FromBytes(static_cast<uint8_t>(150 + h % 90), static_cast<uint8_t>(110 + (h >> 8) % 90),
                            static_cast<uint8_t>(70 + (h >> 16) % 90));
}

GameObject* BuildDecoration(const std::string& decorationId, Transform* parent) {
    const Configs::DecorationItemDataItem* row = Configs::Get_DecorationItemData(decorationId);
    GameObject* root = GameObject::Create(row ? row->template_ : decorationId, parent);
    root->SetActive(false);
    if (row) root->transform()->SetPosition(PointOf("DecorationGroup", row->decType));
    GameObject* body = Panel("Body", root->transform(), 1.4f, 0.8f, Tint(decorationId), 4);
    TextExt* name = Label(body->transform(), "Name", 1.4f, 0.8f, 22, Color::FromBytes(60, 36, 24), 5);
    name->text(row ? Configs::TranslateLanguage(row->name) : decorationId);
    // Its picture, where the content has one, stands in the scene instead of the named panel.
    if (engine::SpritePtr pic = row ? engine::SpriteLibrary::Find(row->pic) : nullptr; pic && !pic->isPlaceholder()) {
        auto* r = body->GetComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(row->pic, pic->texturePath, pic->rect, {0.5f, 0.5f}, pic->rect.width / kPictureWidth);
        r->color = Color::white();
        name->transform()->parent()->gameObject()->SetActive(false);
    }
    root->AddComponent<Breath>();
    auto* item = root->AddComponent<MapItem>();
    item->InitDefault();
    root->SetActive(true);
    return root;
}

GameObject* BuildLockSign(const std::string& areaId, Transform* parent) {
    GameObject* root = GameObject::Create("Area_" + areaId, parent);
    root->SetActive(false);
    root->layer = Layer("Scene");  // the camera must see it for taps
    root->transform()->SetPosition(PointOf("DecorationRoot", areaId));
    GameObject* board = Panel("Board", root->transform(), 2.6f, 1.1f, Color{0.16f, 0.12f, 0.1f, 0.85f}, 6);
    auto* adapter = root->AddComponent<DecorationAreaAdapter>();
    adapter->desc = Label(board->transform(), "Desc", 2.6f, 0.6f, 30, Color{1, 0.93f, 0.75f, 1}, 7, 0.2f);
    adapter->costText = Label(board->transform(), "Cost", 2.6f, 0.5f, 22, Color{1, 0.8f, 0.4f, 1}, 7, -0.25f);
    GameObject* dot = Panel("redPoint", root->transform(), 0.3f, 0.3f, Color{0.9f, 0.15f, 0.1f, 1}, 8);
    dot->transform()->localPosition = {1.2f, 0.45f, 0};
    adapter->redPoint = dot;
    root->AddComponent<engine::BoxCollider2D>()->size = {2.6f, 1.1f};
    adapter->UnlockButton = root->AddComponent<SceneButton>();
    // Its texts too: a lock sign stays readable in decoration mode, which hides the scene's bubbles.
    SetLayerRecursive(root, Layer("Scene"));
    root->SetActive(true);
    return root;
}

GameObject* BuildLocators(Transform* parent) {
    GameObject* root = GameObject::Create(DecorationManager::kLocatorRoot, parent);
    std::vector<std::string> groups;
    for (const auto& [key, row] : Configs::instance().DecorationItemData())
        if (std::find(groups.begin(), groups.end(), row.groupType) == groups.end()) groups.push_back(row.groupType);
    for (const std::string& g : groups) {
        GameObject* l = GameObject::Create("Locator_" + g, root->transform());
        l->SetActive(false);
        l->layer = Layer("SceneDecorationUI");
        // Above its group's point, so that the label leaves the decoration there in sight.
        l->transform()->SetPosition(PointOf("DecorationGroup", g) + Vector3{0, kLocatorRise, 0});
        GameObject* face = Panel("Face", l->transform(), 1.8f, 0.6f, Color{1, 0.97f, 0.88f, 0.9f}, 9);
        GameObject* selected = Panel("Selected", l->transform(), 1.9f, 0.7f, Color{1, 0.7f, 0.2f, 1}, 8);
        auto* locator = l->AddComponent<DecorationGroupLocator>();
        locator->groupType = g;
        locator->selectedLook = selected;
        locator->desc = Label(face->transform(), "Desc", 1.8f, 0.6f, 24, Color::FromBytes(73, 53, 51), 10);
        GameObject* dot = Panel("redPoint", l->transform(), 0.25f, 0.25f, Color{0.9f, 0.15f, 0.1f, 1}, 11);
        dot->transform()->localPosition = {0.85f, 0.28f, 0};
        locator->redPoint = dot;
        // Drawn only by the decoration camera, whatever the piece.
        SetLayerRecursive(l, Layer("SceneDecorationUI"));
        l->AddComponent<engine::BoxCollider2D>()->size = {1.8f, 0.6f};
        locator->DecorateButton = l->AddComponent<SceneButton>();
        l->SetActive(true);  // the locator hides itself when created
    }
    return root;
}

}  // namespace

void RegisterDecorationSceneTemplates() {
    if (!engine::Templates::Has(DecorationManager::kLocatorRoot))
        engine::Templates::Register(DecorationManager::kLocatorRoot, BuildLocators);
    for (const auto& [key, row] : Configs::instance().DecorationItemData()) {
        if (row.template_.empty() || engine::Templates::Has(row.template_)) continue;
        std::string id = key;
        engine::Templates::Register(row.template_, [id](Transform* parent) { return BuildDecoration(id, parent); });
    }
    for (const auto& [key, row] : Configs::instance().DecorationArea()) {
        if (row.template_.empty() || engine::Templates::Has(row.template_)) continue;
        std::string id = key;
        engine::Templates::Register(row.template_, [id](Transform* parent) { return BuildLockSign(id, parent); });
    }
}

void RegisterDecorationScreens() {
    StoreUI::RegisterTemplate();
    StoreUpgradeUI::RegisterTemplate();
    ImproveGuideUI::RegisterTemplate();
    ThemeSuitUI::RegisterTemplate();
    DecorationUI::RegisterTemplate();
}

}  // namespace Tolmek_HotFix
