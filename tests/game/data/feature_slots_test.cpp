// The feature slots: the save's two orders, the item-type table and the daily reset's order are
// filled by the areas that are built, from their own files, and refuse a wrong wiring.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/game_item_base.h"
#include "game/data/save_records.h"
#include "game/data/save_test_support.h"
#include "game/managers/day_span_manager.h"

namespace Tolmek_HotFix {
namespace {

using save_test::SaveTest;

// A place whose run is empty has no area bound to it. The names of the bound places are gathered
// and compared as whole sets, so a lost binding fails as surely as an unexpected one. std::set
// sorts its entries, so the sequence of the steps is not checked here.
TEST_F(SaveTest, BuiltAreasFillTheirPlacesAndOnlyThose) {
    std::set<std::string> boundAdopt, boundSerialize, boundDaily;
    for (const AdoptStep& s : AdoptionOrder())
        if (s.run) boundAdopt.insert(s.call);
    for (const SerializeStep& s : SerializeOrder())
        if (s.run) boundSerialize.insert(s.call);
    for (const DaySpanManager::Step& s : DaySpanManager::Steps())
        if (s.run) boundDaily.insert(s.name);
    // An area that binds another adoption step needs its name added here, spelled exactly as in
    // the step's call text.
    EXPECT_EQ(boundAdopt,
              (std::set<std::string>{"SetID", "SetOpenID", "SetUserName", "DeSerializeCloudSensitiveData", "SetRunTime",
                                     "ItemManager.DeSerializeCloudData", "DecorationManager.DeSerializeCloudData",
                                     "EmployeeManager.DeSerializeCloudData", "RecipeData.DeSerialize",
                                     "MergeData.DeSerialize", "SetFloor2Data", "EvaluateData.DeSerialize",
                                     "GardenManager.DeSerialize", "TaskData.DeSerialize", "BlessData.DeSerialize",
                                     "DailyBlessData.DeSerialize", "ShopData.DeSerialize", "ScratchData.DeSerialize",
                                     "RandomEventData.DeSerialize", "SimulateDecorationData.DeSerialize",
                                     "MergeActivityData.DeSerialize", "MergeOrderActivityData.DeSerialize",
                                     "GamePassContainer.DeSerialize"}));
    // The saving side names its places differently from the adopting side: mergeData.Serialize
    // stands against MergeData.DeSerialize, and some places are plain document members such as
    // PB_Employees. Names cannot be copied from one list to the other.
    EXPECT_EQ(boundSerialize, (std::set<std::string>{"ItemManager.Serialize", "DecorationManager.Serialize",
                                                     "mergeData.Serialize", "recipeData.Serialize", "PB_Employees",
                                                     "sensitiveDataStr", "evaluateData.Serialize", "PB_Floor2Data",
                                                     "PB_GardenData", "taskData.Serialize", "blessData.Serialize",
                                                     "PB_DailyBlessData", "shopData.Serialize",
                                                     "scratchData.Serialize", "randomEventData.Serialize",
                                                     "simulateDecorationData.Serialize", "mergeActivityData.Serialize",
                                                     "mergeOrderActivityData.Serialize", "PB_GamePassContainers"}));
    // Both Refesh and Refresh occur among these names. The comparison is exact, so they have to
    // match the step table letter for letter.
    EXPECT_EQ(boundDaily, (std::set<std::string>{"RefeshActivityData", "RefreshMergeADTime", "RefreshOfflineAD", "RefreshSevenSign",
                                                 "RefreshBulletin", "RefreshEvaluateTaskData", "RefreshDeskTop",
                                                 "RefreshGameClub", "RefreshGarden", "RefeshLoginTask",
                                                 "RefreshDailyBless", "RefreshMonthlyCard", "RefreshAdFree",
                                                 "RefreshShopAD", "RefeshShopRefreshTime", "RefreshFloor2Data",
                                                 "RefeshScratchRefreshAD", "RefreshEventTime", "RefreshDecMergeData", "RefeshShopSignGift"}));
    // Every place that carries a text while empty names a document member.
    for (const AdoptStep& s : AdoptionOrder()) {
        // Without a bound area there is no code to handle the place's text, so carried must say
        // which member it belongs to. For bound places carried is not checked.
        if (!s.run) {
            EXPECT_NE(s.carried, nullptr) << s.call;
        }
    }

    // Find gives null for a type that was never registered, so a result here means that a built
    // area has registered the type.
    for (int type : {GameItemBase::kTypeMergePiece, GameItemBase::kTypeStoredPieceBox, GameItemBase::kTypeDecoration,
                     GameItemBase::kTypeDecorationGroupGift, GameItemBase::kTypeRecipeInspiration,
                     GameItemBase::kTypeClothes})
        EXPECT_NE(ItemTypes::Find(type), nullptr) << type;
    EXPECT_EQ(ItemTypes::Find(1), nullptr) << "currencies are counted";
    EXPECT_EQ(ItemTypes::Find(GameItemBase::kTypeRandomMana), nullptr) << "mana packs are expanded, not routed";
    // ASSERT and not EXPECT, because the next line dereferences the result and a null would crash
    // the whole run.
    ASSERT_NE(ItemTypes::Find(GameItemBase::kTypeDecoration), nullptr);
    EXPECT_TRUE(ItemTypes::Find(GameItemBase::kTypeDecoration)->repeat) << "an owned decoration turns into its repeat";
}

// Each refused binding returns false and logs one error, so the six calls below must leave exactly
// six error lines.
TEST_F(SaveTest, AWrongWiringIsRefusedAndLogged) {
    EXPECT_FALSE(BindAdoptStep("NoSuchRecord.DeSerialize", [](PlayerData&, const CloudPlayerData&, bool) {}));
    EXPECT_FALSE(BindAdoptStep("ItemManager.DeSerializeCloudData", [](PlayerData&, const CloudPlayerData&, bool) {}))
        << "a place is bound once";
    // This name exists, but the area that writes the sensitive record already holds it.
    EXPECT_FALSE(BindSerializeStep("sensitiveDataStr", [](CloudPlayerData&) {}));
    // The two refusals differ in cause: RefreshMergeADTime is a real step that is already bound,
    // while RefreshSomething is not in the table at all.
    EXPECT_FALSE(DaySpanManager::BindStep("RefreshMergeADTime", [] {}));
    EXPECT_FALSE(DaySpanManager::BindStep("RefreshSomething", [] {}));
    // Clothes already have an entry from their own area, and the second registration is refused
    // even though it is empty. The log names the type by its number, 17.
    EXPECT_FALSE(ItemTypes::Register(GameItemBase::kTypeClothes, {}));
    EXPECT_EQ(log->Count(engine::LogType::Error), 6u);
    EXPECT_TRUE(log->Contains("adoption order: no free place for NoSuchRecord.DeSerialize"));
    EXPECT_TRUE(log->Contains("GameItem type 17 registered twice"));
}

}  // namespace
}  // namespace Tolmek_HotFix
