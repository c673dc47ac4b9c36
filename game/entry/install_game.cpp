#include "game/entry/install_game.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/builder.h"
#include "game/data/save_links.h"
#include "game/entry/game_entry.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/camera_manager.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

using engine::Color;
using engine::Vector3;

// The restaurant's point groups; characters walk between these.
const char* const kPointGroups[] = {"BirthPoints", "DestroyPoints", "StandQueuePoints", "WaiterPoints",
                                    "CasherPoint", "CasherPatrolPoint"};
// One locator per decoration area of the sample tables, where the area sits on the map.
struct AreaPlace {
    const char* id;
    Vector3 at;
};
const AreaPlace kAreas[] = {{"101", {0, -0.6f, 0}}, {"102", {-2.3f, -2.0f, 0}}, {"103", {2.3f, -2.0f, 0}},
                            {"104", {-2.3f, 0.6f, 0}}, {"105", {0, -4.4f, 0}}};
// The sample decorations: template name and the sprite it shows.
struct SampleDecoration {
    const char* templateName;
    const char* sprite;
};
const SampleDecoration kDecorations[] = {
    {"Dec_D10101", "hallDining_table1_1"}, {"Dec_D10102", "hallDining_table1_2"}, {"Dec_D10201", "hall_dec1_1"},
    {"Dec_D10202", "hall_dec2_1"},         {"Dec_D10301", "hall_dec3_1"},         {"Dec_D10302", "hall_dec3_2"},
    {"Dec_D20101", "room1_table_1"},       {"Dec_D20201", "room1_dec_1"},         {"Dec_D30101", "room2_table_1"},
    {"Dec_D41001", "room3_table_1"},       {"Dec_D50101", "yard_table_1"}};

engine::GameObject* Piece(const char* name, engine::Transform* parent, Vector3 pos, float w, float h, Color c,
                          int order) {
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    g->transform()->localPosition = pos;
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Placeholder(name, w, h);
    r->color = c;
    r->sortingOrder = order;
    return g;
}

void BuildMainScene(engine::Scene&) {
    engine::GameObject* camObj = engine::GameObject::Create(MainSceneLayout::kMainCamera);
    camObj->tag = "MainCamera";
    camObj->transform()->localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 6.4f;

    engine::GameObject* floor2Cam = engine::GameObject::Create(CameraManager::kFloor2Camera);
    floor2Cam->transform()->localPosition = {0, 20, -10};
    floor2Cam->AddComponent<engine::Camera>()->SetEnabled(false);

    engine::GameObject* map = engine::GameObject::Create(MainSceneLayout::kMapRoot);
    engine::Transform* m = map->transform();
    Piece("outside_floor_1", m, {0, -4.4f, 0}, 720, 300, Color::FromBytes(170, 200, 150), 0);
    Piece("hall_wall_1", m, {0, 3.2f, 0}, 720, 380, Color::FromBytes(236, 214, 180), 0);
    Piece("hall_floor_1", m, {0, -0.6f, 0}, 720, 500, Color::FromBytes(205, 160, 115), 0);
    Piece("kitchen_table_1", m, {-2.2f, 2.0f, 0}, 260, 90, Color::FromBytes(150, 150, 160), 1);
    Piece("cash_table_1", m, {2.4f, 1.6f, 0}, 160, 90, Color::FromBytes(160, 110, 70), 1);
    Piece("outside_door_1", m, {0, -2.6f, 0}, 140, 60, Color::FromBytes(120, 80, 50), 1);

    engine::GameObject* points = engine::GameObject::Create("MapPoints", m);
    for (int g = 0; g < 6; ++g) {
        engine::GameObject* group = engine::GameObject::Create(kPointGroups[g], points->transform());
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* p = engine::GameObject::Create(std::to_string(i), group->transform());
            p->transform()->localPosition = {-1.5f + 3.0f * static_cast<float>(i), -3.5f + static_cast<float>(g), 0};
        }
    }
    // The points the camera is sent to when a feature jumps to a part of the hall.
    engine::GameObject* decGroup = engine::GameObject::Create("DecorationGroup", points->transform());
    engine::GameObject::Create("hall_floor", decGroup->transform())->transform()->localPosition = {0, -0.6f, 0};
    engine::GameObject::Create("hall_dec3", decGroup->transform())->transform()->localPosition = {2.3f, -2.0f, 0};
    engine::GameObject* decorations = engine::GameObject::Create("DecorationRoot", m);
    for (const auto& area : kAreas) {
        engine::GameObject* locator = engine::GameObject::Create(area.id, decorations->transform());
        locator->transform()->localPosition = area.at;
        locator->SetActive(false);
    }

    engine::GameObject* floor2 = engine::GameObject::Create(MainSceneLayout::kFloor2Root);
    floor2->transform()->localPosition = {0, 20, 0};
}

engine::GameObject* BuildGameRoot(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("GameRoot", parent);
    root->AddComponent<GameEntry>();
    return root;
}


// The sample content's scene templates: the lock sign of an area not yet open, and the decorations.
void RegisterSampleTemplates() {
    for (const auto& area : kAreas)
        engine::Templates::Register(std::string("Area_") + area.id, [](engine::Transform* parent) {
            return Piece("area_lock", parent, {0, 0, 0}, 200, 80, Color{0.2f, 0.2f, 0.2f, 0.6f}, 3);
        });
    for (const auto& d : kDecorations) {
        std::string sprite = d.sprite;
        engine::Templates::Register(d.templateName, [sprite](engine::Transform* parent) {
            return Piece(sprite.c_str(), parent, {0, 0, 0}, 120, 80, Color::FromBytes(230, 190, 120), 2);
        });
    }
}

}  // namespace

void InstallGame() {
    // A new player's starting strength goes through the item registry.
    SaveLinks::addStrength = [](int64_t count) {
        ItemManager::instance()->AddStrength(eStrengthSource::None, static_cast<int32_t>(count));
    };
    RegisterSampleTemplates();
    engine::Templates::Register(GameEntry::kTemplate, BuildGameRoot);
    engine::SceneManager::Register("MainScene", BuildMainScene);
    MainUI::RegisterTemplate();
    RegisterItemRowTemplates();
    RegisterUIManagerTemplate();
}

}  // namespace Tolmek_HotFix
