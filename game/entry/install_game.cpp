#include "game/entry/install_game.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/builder.h"
#include "game/entry/game_entry.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "game/ui/main/add_mini_program_ui.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/main/bulletin_ui.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

using engine::Color;
using engine::Vector3;

// The decoration areas of the sample tables (their locators are on the map).
const char* const kAreas[] = {"101", "102", "103", "104", "105"};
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

    // The restaurant map (its layout, points, grid, camera corners and characters).
    RestaurantMap::Build(nullptr);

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
        engine::Templates::Register(std::string("Area_") + area, [](engine::Transform* parent) {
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
    RegisterSampleTemplates();
    RestaurantMap::Install();
    engine::Templates::Register(GameEntry::kTemplate, BuildGameRoot);
    engine::SceneManager::Register("MainScene", BuildMainScene);
    MainUI::RegisterTemplate();
    BulletinUI::RegisterTemplate();
    RewardUI::RegisterTemplate();
    RegisterDialogTemplates();
    RegisterSettingTemplates();
    AddMiniProgramUI::RegisterTemplate();
    RegisterItemRowTemplates();
    RegisterUIManagerTemplate();
}

}  // namespace Tolmek_HotFix
