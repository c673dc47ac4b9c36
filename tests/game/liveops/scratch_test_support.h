#pragma once
// The sample tables, a new save with its item list and scratch record at store level 3, and the
// scratch screens and the reward screen registered.
#include <string>

#include "game/data/player_data.h"
#include "game/extensions/game_random.h"
#include "game/liveops/scratch_manager.h"
#include "game/liveops/ui/scratch_ui.h"
#include "game/managers/item_manager.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/rows/row_templates.h"
#include "tests/game/liveops/task_test_support.h"

namespace Tolmek_HotFix::testing {

class ScratchTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        ItemManager::DeSerializeCloudData("");
        RegisterItemRowTemplates();
        RewardUI::RegisterTemplate();
        ScratchUI::RegisterTemplates();
        PlayerData::instance().SetSceneLevel(3);
        ScratchData::DeSerialize("", false);
        Frames(20);
    }
    void TearDown() override {
        GameRandom::ResetForTests();
        TaskTest::TearDown();
    }
    static ScratchManager* Scratch() { return ScratchManager::instance(); }
    static ScratchData& Record() { return *ScratchManager::scratchData(); }
    static int64_t Held(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static void Give(const std::string& id, int64_t n) { ItemManager::instance()->AddItem(eOtherSource::AD, id, n); }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    // A card of the given GuaReward rows and counts (the rest of the 25 cells: `fill`).
    static void UseCard(std::vector<ScratchItemData> cells, const ScratchItemData& fill) {
        while (cells.size() < ScratchManager::kCells) cells.push_back(fill);
        Record().scratchItemData = std::move(cells);
    }
};

}  // namespace Tolmek_HotFix::testing
