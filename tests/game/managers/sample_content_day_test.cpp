// A headless stretch of play on the sample tables: a new player is granted rewards of every kind,
// the real clock crosses midnight (UTC+8) with the process in another zone, the daily reset runs once,
// and the whole save brings everything back.
#include "items_test_support.h"

#include "game/configs/config_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/real_date_manager.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/staff/employee_manager.h"
#include "game/tools/utils.h"

namespace {

using namespace Tolmek_HotFix;

class SampleContentDay : public save_test::SaveTest {
protected:
    void SetUp() override {
        zone = std::make_unique<items_test::ScopedTimeZone>("PST8PDT");
        save_test::SaveTest::SetUp();
        items_test::LoadSampleTables();
        if (HasFatalFailure()) return;
        ItemManager::showRewardUI = [this](const RewardList& list, std::function<void()>) { shown.push_back(list); };
    }
    void TearDown() override {
        save_test::SaveTest::TearDown();
        zone.reset();
    }
    std::unique_ptr<items_test::ScopedTimeZone> zone;
    std::vector<RewardList> shown;
};

TEST_F(SampleContentDay, GrantsCrossMidnightAndSurviveTheSave) {
    CloudPlayerData fresh;
    PlayerData::SetNewLocalData(fresh);
    CloudPlayerData& doc = PlayerData::data();
    ASSERT_EQ(doc.gameItems.size(), Configs::instance().GameItem().size());
    ASSERT_EQ(MergeManager::mergeData()->mergeSlotDatas.size(), 42u);

    // The loading sequence's clock order.
    const auto login = static_cast<int64_t>(Utils::ConverDateTimeToTimeStamp(engine::DateTime(2026, 7, 1, 23, 59, 50)));
    SimulationTimer::loginTime = login;
    SimulationTimer::startTime = SimulationTimer::EngineNow();
    SimulationTimer::instance()->SyncGameTime();
    doc.sensitiveData->newOfflineTime = login - 3600'000;
    DaySpanManager::instance();
    SimulationTimer::instance()->Run();

    ItemManager& items = *ItemManager::instance();
    items.GetRewards(eOtherSource::Task,
                     std::vector<std::string>{"1001:100", "1002:5", "18023:2", "2801:1", "1301:1", "YG101_C2:1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(items.GetItemData("1001")->count.Get(), 100);
    int ownedRecipes = 0;
    for (const auto& r : RecipeManager::recipeData()->recipeItemDatas) ownedRecipes += r->isUnlock ? 1 : 0;
    EXPECT_EQ(ownedRecipes, 1);
    bool clothes = false;
    for (const auto& s : EmployeeManager::GetEmployeeData("YG101")->skins) clothes |= s.id == "YG101_C2" && s.unlock;
    EXPECT_TRUE(clothes);

    // Spend the day's ad uses, then cross midnight.
    doc.sensitiveData->offlineAD = 0;
    MergeManager::mergeData()->strengthADTime = 0;
    int resets = 0;
    RealDateManager::instance()->RegisterEvents_Day(RealDateManager::DayCallback([&] { ++resets; }));
    Run(15, 0.05f);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(SimulationTimer::RealNow().Day(), 2);
    EXPECT_EQ(doc.sensitiveData->offlineAD.Get(), Configs::Get_Global("G023")->const1);
    EXPECT_EQ(MergeManager::mergeData()->strengthADTime.Get(), Configs::Get_Global("G005")->const1);

    // The device copy written by the whole save restores everything.
    Run(0.5);
    auto written = CloudPlayerData::Parse(PlayerData::GetString("_data").value_or(std::string()));
    PlayerData::SetNewLocalData(*written);
    EXPECT_EQ(ItemManager::instance()->GetItemData("1001")->count.Get(), 100);
    EXPECT_EQ(ItemManager::instance()->GetItemData("1002")->count.Get(), 5);
    EXPECT_EQ(PlayerData::data().sensitiveData->offlineAD.Get(), Configs::Get_Global("G023")->const1);
    ownedRecipes = 0;
    for (const auto& r : RecipeManager::recipeData()->recipeItemDatas) ownedRecipes += r->isUnlock ? 1 : 0;
    EXPECT_EQ(ownedRecipes, 1);
    // The last-seen time of that save is past midnight: the reset asked for it.
    EXPECT_GE(PlayerData::data().offlineTime(), login + 10'000);
}

}  // namespace
