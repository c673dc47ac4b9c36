#pragma once
// The sample content as the game loads it: its configuration tables, and the main scene's camera,
// second-floor root and restaurant map.
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "shell/project_layers.h"

namespace restaurant_test {

// Every table of content/Configs; false when loading did not finish.
inline bool LoadSampleTables() {
    Tolmek_Main::ProjectLayers::Register();
    engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";
    Tolmek_HotFix::Configs::ResetForTests();
    Tolmek_HotFix::ConfigManager::ResetForTests();
    Tolmek_HotFix::ConfigManager::SetTextLoader(
        Tolmek_HotFix::ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
    bool loaded = false;
    Tolmek_HotFix::ConfigManager::LoadAllConfigs([&] { loaded = true; });
    Tolmek_HotFix::Configs::Init();
    return loaded;
}

// The main scene with its camera and the sample map, its points known to the map manager; the map root.
inline engine::GameObject* BuildSampleMap(engine::Runtime& runtime) {
    runtime.CreateScene("MainScene");
    Tolmek_HotFix::RestaurantMap::Install();
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>();
    engine::GameObject::Create(Tolmek_HotFix::MapManager::kFloor2Root);
    engine::GameObject* map = Tolmek_HotFix::RestaurantMap::Build(nullptr);
    Tolmek_HotFix::MapManager::instance()->LoadShop(nullptr);
    return map;
}

}  // namespace restaurant_test
