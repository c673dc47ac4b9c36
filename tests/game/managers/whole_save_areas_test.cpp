// Whatever an area changes reaches the device with the next whole save, whether the area asked for
// a save or not: the save slots give back a record's last text only when nothing it reads changed.
#include "items_test_support.h"

#include <functional>

#include "game/activity/activity_manager.h"
#include "game/decoration/decoration_data.h"
#include "game/floor2/floor2_data.h"
#include "game/garden/garden_manager.h"
#include "game/liveops/bless_data.h"
#include "game/liveops/daily_bless_data.h"
#include "game/liveops/evaluate_manager.h"
#include "game/merge/merge_manager.h"
#include "game/merge/simulate_decoration_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/shop/shop_data.h"
#include "game/staff/employee_manager.h"

namespace {

using namespace Tolmek_HotFix;

// Tests whole saves on the sample tables by comparing what the device holds before and after a
// change, rather than the live records.
class WholeSaveAreas : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        items_test::LoadSampleTables();
        if (HasFatalFailure()) return;
    }
    // Each call parses the stored text into a new document, so a copy taken earlier is not altered
    // by later changes or saves.
    static std::unique_ptr<CloudPlayerData> Stored() {
        return CloudPlayerData::Parse(PlayerData::GetString("_data").value_or(std::string()));
    }
    // A new player's document adopted, and written once.
    static void StartFresh() {
        // Adopting an empty document replaces the live one, which keeps the changes of one case
        // out of the next. The save after it gives the comparison a stored starting point.
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        PlayerData::data().Save();
    }
};

using Text = std::string CloudPlayerData::*;

// Each case changes one live record directly, saves, and expects that record's stored text to
// differ while the other compared records keep theirs. A save slot that failed to notice a field
// would write its old text and fail the first check; one that encoded a record differently without
// a change would fail the second.
TEST_F(WholeSaveAreas, EveryAreasChangeIsWrittenAndNothingElseMoves) {
    struct Case {
        const char* name;
        Text member;
        std::function<void()> change;  // without asking for a save: the pause or quit save writes it
    } cases[] = {
        {"a counted item", &CloudPlayerData::PB_GameItems, [] { ItemManager::instance()->GetItemData("1001")->count = 4321; }},
        {"an item through Add", &CloudPlayerData::PB_GameItems, [] { ItemManager::instance()->GetItemData("1002")->Add(7); }},
        {"the board", &CloudPlayerData::PB_MergeData, [] { MergeManager::mergeData()->strengthADTime = 99; }},
        {"the board's guide flag", &CloudPlayerData::PB_MergeData,
         [] { MergeManager::mergeData()->hasGuide = !MergeManager::mergeData()->hasGuide; }},
        {"a recipe", &CloudPlayerData::PB_RecipeData,
         [] {
             // The flag is flipped, not set, so the record differs from its stored text whatever
             // value the new document began with. The staff, decoration and guide flag cases do
             // the same.
             auto& r = RecipeManager::recipeData()->recipeItemDatas.back();
             r->isNew = !r->isNew;
         }},
        {"a member of staff", &CloudPlayerData::PB_Employees,
         [] {
             EmployeeData* e = EmployeeManager::GetEmployeeData("YG101");
             e->resetSkinRead = !e->resetSkinRead;
         }},
        {"a decoration", &CloudPlayerData::PB_DecorationItems,
         [] {
             auto& d = DecorationManager::decorationItems().back();
             d->isUnlock = !d->isUnlock;
         }},
        {"the decoration areas", &CloudPlayerData::PB_DecorationAreaData,
         [] { DecorationManager::areaData()->unlockedRegions.push_back("region_9"); }},
        {"the evaluations", &CloudPlayerData::PB_EvaluateData, [] { EvaluateManager::evaluateData()->totalLike = 12; }},
        {"the second floor", &CloudPlayerData::PB_Floor2Data, [] { Floor2Data::Current().stonesInBasket.push_back("18013"); }},
        {"the blessing pool", &CloudPlayerData::PB_BlessData, [] { BlessData::Live()->serverTable += 3; }},
        {"a daily buff", &CloudPlayerData::PB_DailyBlessData, [] { DailyBlessData::Current().buffs.front().count += 1; }},
        {"the shop", &CloudPlayerData::PB_ShopData, [] { PlayerData::data().Live<ShopData>()->stampCount = 3; }},
        {"the progress counters", nullptr, [] { PlayerData::data().sensitiveData->sceneLevel = 7; }},
        {"the garden", &CloudPlayerData::PB_GardenData, [] { ++GardenManager::gardenData().map.index; }},
        {"the decoration board", &CloudPlayerData::PB_SimulateDecorationData,
         [] { SimulateDecorationManager::simulateDecorationData()->buyTime = 42; }},
        {"the order-merge activity", &CloudPlayerData::PB_MergeOrderActivityData,
         [] { ActivityManager::mergeOrderActivity()->groupIds.push_back("MA10311"); }},
        {"the older merge activity", &CloudPlayerData::PB_MergeActivityData,
         [] { ActivityManager::mergeActivity()->buyStuffTime = 5; }},
    };
    // The case's name is added to each message because all cases share these checks.
    for (const Case& c : cases) {
        StartFresh();
        auto before = Stored();
        c.change();
        PlayerData::data().Save();
        auto after = Stored();
        // A null member marks the progress counters, whose text is kept in sensitiveDataStr and
        // not in one of the PB_ strings.
        if (c.member) {
            EXPECT_NE(after.get()->*c.member, before.get()->*c.member) << c.name;
        } else {
            EXPECT_NE(after->sensitiveDataStr, before->sensitiveDataStr) << c.name;
        }
        // The other records are written as they were.
        for (Text other : {&CloudPlayerData::PB_GameItems, &CloudPlayerData::PB_MergeData, &CloudPlayerData::PB_RecipeData,
                           &CloudPlayerData::PB_Employees, &CloudPlayerData::PB_DecorationItems,
                           &CloudPlayerData::PB_DecorationAreaData, &CloudPlayerData::PB_EvaluateData,
                           &CloudPlayerData::PB_Floor2Data, &CloudPlayerData::PB_GardenData, &CloudPlayerData::PB_BlessData, &CloudPlayerData::PB_DailyBlessData,
                           &CloudPlayerData::PB_SimulateDecorationData, &CloudPlayerData::PB_MergeOrderActivityData,
                           &CloudPlayerData::PB_MergeActivityData}) {
            // The changed record is left out of the comparison. For the progress counters the
            // member is null, so nothing is skipped and every listed record must be unchanged.
            if (other == c.member) continue;
            EXPECT_EQ(after.get()->*other, before.get()->*other) << c.name;
        }
    }
}

// Follows the stored item list through changes and adoptions, where text kept from an earlier save
// could wrongly be reused: after an unchanged save, after another document takes over, and after a
// count returns to an earlier value.
TEST_F(WholeSaveAreas, TheItemListIsWrittenAfreshAfterAnAdoptionAndAfterChangesOfItsOwn) {
    StartFresh();
    ItemManager& items = *ItemManager::instance();
    items.GetItemData("1001")->Add(500);
    PlayerData::data().Save();
    // The text is copied because the document returned by Stored() is gone at the end of the
    // statement.
    const std::string rich = Stored()->PB_GameItems;
    PlayerData::data().Save();
    EXPECT_EQ(Stored()->PB_GameItems, rich) << "an unchanged list is written as it was";

    // Another copy adopted: its list, not the one encoded before.
    CloudPlayerData fresh;
    // The live list is now a different one with a count of 0 for item 1001. Reusing the text
    // encoded for the earlier list would bring the 500 back on the device.
    PlayerData::SetNewLocalData(fresh);
    PlayerData::data().Save();
    const std::string poor = Stored()->PB_GameItems;
    EXPECT_NE(poor, rich);
    // The manager reference taken before the adoption still works, and its lookup now reaches the
    // adopted list.
    EXPECT_EQ(items.GetItemData("1001")->count.Get(), 0);

    // Back to the rich copy, then the same count set twice: each save holds the count of its time.
    auto richDoc = CloudPlayerData::Parse(PlayerData::GetString("_data").value_or(std::string()));
    // Only the item list is exchanged; the rest of the document is the copy last written. Adopting
    // it and saving must give exactly the earlier text again.
    richDoc->PB_GameItems = rich;
    PlayerData::SetNewLocalData(*richDoc);
    PlayerData::data().Save();
    EXPECT_EQ(Stored()->PB_GameItems, rich);
    // The last 1 repeats an earlier value after a 2 has been written. A save that kept the text of
    // the previous round would read back 2 here, and one that missed the first change would read
    // back 0.
    for (int64_t n : {1, 2, 1}) {
        items.GetItemData("1001")->count = n;
        PlayerData::data().Save();
        // Adopting the device copy makes the next check read the count that was written, not the
        // one just set in memory. It also means each round changes a newly decoded list.
        PlayerData::SetNewLocalData(*Stored());
        EXPECT_EQ(items.GetItemData("1001")->count.Get(), n);
    }
}

}  // namespace
