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
#include "sample_map_support.h"
#include "game/core/test_support.h"

namespace customer_test {

using namespace Tolmek_HotFix;

class CustomerTest : public kitchen_test::FrameworkTest {
public:
    using kitchen_test::FrameworkTest::Frame;

    CustomerTest() { SetUpWorld(); }
    // A fresh world: every joined value reset, a new runtime, the scene built again.
    void Rebuild() {
        runtime.reset();
        engine::Resets::ResetAll();
        runtime = std::make_unique<engine::Runtime>();
        SetUpWorld();
    }
    void SetUpWorld() {
        EXPECT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        PlayerData::data().sensitiveData->guideStep = "125";
        map = restaurant_test::BuildSampleMap(*runtime);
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
        if (TableManager::instance)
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
    void Tap(ButtonExt* bubble, void (TablePanel::*click)(), Table* t);
    void TapOrder(Table* t);
    void ServeByHand(CustomerGroupController* g);
    // Every dish of the open hall orders done at once, as if the kitchen had finished them.
    void CookAll();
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
