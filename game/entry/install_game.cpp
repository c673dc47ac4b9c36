/*
 * Registers builders and templates under names, so that the game root, the main scene and the
 * screens can be created later on request. InstallGame only registers: BuildMainScene and
 * BuildGameRoot are handed over as functions and run when their name is asked for. It therefore
 * has to run before the shell starts loading.
 */
#include "game/entry/install_game.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/builder.h"
#include "game/decoration/decoration_templates.h"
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

void BuildMainScene(engine::Scene&) {
    engine::GameObject* camObj = engine::GameObject::Create(MainSceneLayout::kMainCamera);
    camObj->tag = "MainCamera";
    camObj->transform()->localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 6.4f;

    engine::GameObject* floor2Cam = engine::GameObject::Create(CameraManager::kFloor2Camera);
    floor2Cam->transform()->localPosition = {0, 20, -10};
    // Starts disabled, which leaves the main camera as the one enabled by this builder. It stands
    // at the same height, 20, as the second floor's root below, 10 units in front of it.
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


}  // namespace

void InstallGame() {
    RestaurantMap::Install();
    engine::Templates::Register(GameEntry::kTemplate, BuildGameRoot);
    // The same text as SceneManager::kMainScene, the key the loading sequence asks for; renaming
    // one alone breaks the match.
    engine::SceneManager::Register("MainScene", BuildMainScene);
    MainUI::RegisterTemplate();
    RegisterDecorationScreens();
    BulletinUI::RegisterTemplate();
    RewardUI::RegisterTemplate();
    RegisterDialogTemplates();
    RegisterSettingTemplates();
    AddMiniProgramUI::RegisterTemplate();
    RegisterItemRowTemplates();
    RegisterUIManagerTemplate();
}

}  // namespace Tolmek_HotFix
