#pragma once
// A screen test of the live-ops screens: the screen manager, the sample tables, a player at store
// level 2 with the items the screens grant and charge, and presses of the screens' buttons.
#include <gtest/gtest.h>

#include "game/configs/config_manager.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/ui/button_ext.h"
#include "game/ui/reward/reward_ui.h"
#include "tests/game/restaurant/sample_map_support.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

class LiveopsScreenTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Manager();
        ASSERT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        SetGuideStep("200");
        for (const char* id : {"1001", "1002", "1003", "1004", "3001", "3002", "5001", "5002", "18010"})
            PlayerData::data().gameItems.push_back(GameItemBase::CreateNew(id, 0));
        PlayerData::data().sensitiveData->sceneLevel = 2;
        SimulationTimer::ServerDate = engine::DateTime(2026, 7, 1, 12, 0, 0);
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        RewardUI::RegisterTemplate();
        Frames(20);
    }
    void TearDown() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
        UITest::TearDown();
    }
    void Press(ButtonExt* b) {
        ASSERT_NE(b, nullptr);
        Frames(15);  // past the debounce of the last press
        b->OnClicked();
        Frames(1);
    }
    template <typename T>
    void Press(const engine::Ref<T>& b) {
        Press(b.get());
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& c) {
        if constexpr (std::is_same_v<T, engine::GameObject>) return c && c->activeInHierarchy();
        else return Shown(c.get());
    }
    static int64_t Held(const char* id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static void Give(const char* id, int64_t n) { ItemManager::instance()->GetItemData(id)->Add(n); }
    // Closes the reward screen the last grant opened (its close runs the grant's callback).
    void CloseReward() {
        if (UIBase* r = UIManager::GetShowInstance(RewardUI::kName)) r->Close();
        Frames(40);
    }
};

}  // namespace Tolmek_HotFix::testing
