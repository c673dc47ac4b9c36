#pragma once
// A new player's save on the game's own tables, with the server clock set by the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/datetime.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/save_test_support.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_manager.h"
#include "game/tools/utils.h"

namespace shop_test {

using namespace Tolmek_HotFix;

class ShopTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        runtime->CreateScene("Test");
        ConfigManager::SetTextLoader(
            ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
        bool loaded = false;
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        Configs::Init();
        SetNow(engine::DateTime(2026, 6, 1, 12, 0, 0));
        Fresh();
    }
    // A new player's document (the shop record is filled by its first load).
    void Fresh() {
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
    }
    // The server clock reads `wall` (China wall-clock time) from now on.
    void SetNow(const engine::DateTime& wall) {
        SimulationTimer::loginTime = static_cast<int64_t>(Utils::ConverDateTimeToTimeStamp(wall));
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        SimulationTimer::instance()->SyncGameTime();
        Utils::SetRealTimeSource([] { return static_cast<double>(SimulationTimer::RealTimeStamp()); });
    }
    static double Stamp(const engine::DateTime& wall) { return Utils::ConverDateTimeToTimeStamp(wall); }
    static int64_t Diamonds() { return ItemManager::instance()->diamondItem()->count.Get(); }
    static int64_t Count(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static ShopData& Shop() { return ShopManager::instance()->shopData(); }
};

}  // namespace shop_test
