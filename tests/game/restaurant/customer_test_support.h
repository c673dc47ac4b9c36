#pragma once
// The restaurant map of the sample content with its tables and queue, the sample tables loaded, a
// starter recipe of every menu type owned, and the player's taps on the table bubbles.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/customer_group_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/rest_area_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "game/restaurant/table.h"
#include "game/restaurant/table_manager.h"
#include "shell/project_layers.h"
#include "game/core/test_support.h"

namespace customer_test {

using namespace Tolmek_HotFix;

class CustomerTest : public kitchen_test::FrameworkTest {
protected:
    CustomerTest() { SetUpWorld(); }
    // A fresh world: every joined value reset, a new runtime, the scene built again.
    void Rebuild() {
        runtime.reset();
        engine::Resets::ResetAll();
        runtime = std::make_unique<engine::Runtime>();
        SetUpWorld();
    }
    void SetUpWorld() {
        Tolmek_Main::ProjectLayers::Register();
        engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
        bool loaded = false;
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        EXPECT_TRUE(loaded);
        Configs::Init();
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        runtime->CreateScene("MainScene");
        RestaurantMap::Install();
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camObj->AddComponent<engine::Camera>();
        engine::GameObject::Create(MapManager::kFloor2Root);
        map = RestaurantMap::Build(nullptr);
        MapManager::instance()->LoadShop(nullptr);
        WireTables();
        // One recipe of every menu type (the first of each in the table).
        for (const char* id : {"R001", "R101", "R201", "R301", "R401", "R501"})
            if (RecipeItemData* r = RecipeManager::instance()->GetRecipeItemData(id)) r->isUnlock = true;
        Frame();
    }
    ~CustomerTest() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
    }

    void WireTables();

    std::vector<Table*> Tables() {
        std::vector<Table*> out;
        for (auto& t : TableManager::instance->tables)
            if (t) out.push_back(t.get());
        return out;
    }
    std::vector<QueueSeat*> QueueSeats() {
        std::vector<QueueSeat*> out;
        for (auto& s : RestAreaManager::instance->queueSeats)
            if (s) out.push_back(s.get());
        return out;
    }
    void LockAllTables();
    void UnlockTable(Table* t);

    // The player's taps.
    void TapOrder(Table* t);
    void ServeByHand(CustomerGroupController* g);
    void TapPayment(Table* t);
    void TapClean(Table* t);

    CustomerGroupController* Group(const char* id) {
        return CustomerGroupManager::instance()->CreateGroup(Configs::Get_CustomerGroup(id));
    }
    void Seconds(float s, float dt = 0.1f) {
        for (float t = 0; t < s - 1e-4f; t += dt) Frame(dt);
    }
    // Frames until `done` holds, at most `limit` seconds; true when it held.
    bool Until(const std::function<bool()>& done, float limit = 120, float dt = 0.1f) {
        for (float t = 0; t < limit; t += dt) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }
    int64_t Gold() { return PlayerData::data().GetGold(); }

    engine::GameObject* map = nullptr;
};

}  // namespace customer_test
