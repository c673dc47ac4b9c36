// Owning and placing decorations: the unlock's steps and their order, the scores, the slot rules,
// the currency of the price, and the suit's one-tap use.
#include <gtest/gtest.h>

#include "game/data/cloud_player_data.h"
#include "game/decoration/theme_suit_ui.h"
#include "game/events/event_manager.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/ui_type.h"
#include "tests/game/decoration/decoration_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class DecorationManagerTest : public DecorationTest {};

TEST_F(DecorationManagerTest, UnlockRunsItsStepsInOrderAndShowsTheScoreTip) {
    decorations().UnlockRegion("A1");
    decorations().UnlockRegion("A2");
    std::vector<std::string> steps;
    CloudPlayerData::updateEnvScoreTask = [&] { steps.push_back("scores"); };
    DecorationItemData::updateDecorationTask = [&] { steps.push_back("task"); };
    EventSubscriptions events;
    events.Listen<EventRefreshStoreLight>([&](EventRefreshStoreLight&) {
        steps.push_back(PlayerData::data().enableOffline() ? "light(offline on)" : "light");
    });
    DecorationItemData::hasRoomChef = [&](int32_t type) {
        steps.push_back("has chef " + std::to_string(type));
        return false;
    };
    DecorationItemData::createFakeChef = [&](int32_t type) { steps.push_back("chef " + std::to_string(type)); };
    int64_t saves = PlayerData::wholeSaveCount;

    Record("R1").Unlock();
    EXPECT_EQ(steps, (std::vector<std::string>{"scores", "task", "light", "has chef 5", "chef 5"}));
    EXPECT_TRUE(Record("R1").isUnlock);
    EXPECT_FALSE(PlayerData::data().enableOffline()) << "only the offline slot switches offline earnings on";
    Frames(3);
    EXPECT_EQ(CornerTips(), (std::vector<std::string>{"环境评分+30"}));
    Frames(10);
    EXPECT_GT(PlayerData::wholeSaveCount, saves) << "the unlock ends with a save";

    // The offline slot switches offline earnings on after the store light, and never back off.
    steps.clear();
    Record("V1").Unlock();
    EXPECT_EQ(steps, (std::vector<std::string>{"scores", "task", "light"}));
    EXPECT_TRUE(PlayerData::data().enableOffline());
    Record("L1").Unlock();
    EXPECT_TRUE(PlayerData::data().enableOffline());

    // A second unlock does nothing at all.
    steps.clear();
    Record("R1").Unlock();
    EXPECT_TRUE(steps.empty());
}

TEST_F(DecorationManagerTest, ARoomChefIsMadeOnlyWhenTheRoomHasNoneAndTheTableCanBePlaced) {
    int made = 0;
    DecorationItemData::createFakeChef = [&](int32_t) { ++made; };
    DecorationItemData::hasRoomChef = [](int32_t) { return false; };
    Record("R1").Unlock();  // room 1 still locked
    EXPECT_EQ(made, 0);
    DecorationManager::instance()->UnlockRegion("A2");
    Record("R1").isUnlock = false;
    DecorationItemData::hasRoomChef = [](int32_t) { return true; };
    Record("R1").Unlock();
    EXPECT_EQ(made, 0) << "the room has its chef already";
}

// Unlocking in this order: each row the three sums after it and the slot's record in use.
struct ScoreCase {
    const char* id;
    int32_t env;
    float offline;
    int32_t queue;
    std::vector<std::string> inUse;
};

TEST_F(DecorationManagerTest, ScoresCountEveryOwnedDecorationPlacedOrNot) {
    decorations().UnlockRegion("A1");
    Level(2);
    const ScoreCase cases[] = {
        {"T1", 10, 0, 0, {"T1"}},
        {"L1", 25, 20, 0, {"T1", "L1"}},
        {"T2", 55, 20, 5, {"T2", "L1"}},        // replaces T1 in its slot; T1 still counts
        {"V1", 105, 30, 5, {"T2", "L1", "V1"}},
        {"R1", 135, 30, 5, {"T2", "L1", "V1"}},  // room locked: owned, not placed
    };
    for (const auto& c : cases) {
        decorations().UnlockDecorationData(c.id);
        const CloudPlayerData& doc = PlayerData::data();
        EXPECT_EQ(doc.envScore(), c.env) << c.id;
        EXPECT_FLOAT_EQ(doc.maxOfflineTime(), c.offline) << c.id;
        EXPECT_EQ(doc.queueTime(), c.queue) << c.id;
        std::vector<std::string> expected = c.inUse;
        std::vector<std::string> used = InUse();
        std::sort(expected.begin(), expected.end());
        std::sort(used.begin(), used.end());
        EXPECT_EQ(used, expected) << c.id;
    }
    EXPECT_TRUE(Record("T1").isUnlock);
}

TEST_F(DecorationManagerTest, ObtainingPlacesWhenItCanOtherwiseOnlyOwns) {
    decorations().UnlockRegion("A1");
    decorations().UnlockDecorationData("T1");
    Frames(2);
    ASSERT_TRUE(Record("T1").mapItem) << "placed objects arrive in a later frame";
    EXPECT_EQ(Record("T1").mapItem->data, &Record("T1"));

    // Store level too low for T2: owned, T1 stays in its slot.
    decorations().UnlockDecorationData("T2");
    EXPECT_TRUE(Record("T2").isUnlock);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"T1"}));

    // Already in use: nothing, not even the scores.
    int scored = 0;
    CloudPlayerData::updateEnvScoreTask = [&] { ++scored; };
    decorations().UnlockDecorationData("T1");
    EXPECT_EQ(scored, 0);
    // An id without a record only recomputes the scores.
    decorations().UnlockDecorationData("NOPE");
    EXPECT_EQ(scored, 1);

    // Changing the slot releases the old object and places the new one.
    Level(2);
    decorations().ChangeDecoration(&Record("T2"));
    Frames(2);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"T2"}));
    EXPECT_FALSE(Record("T1").mapItem);
    EXPECT_TRUE(Record("T2").mapItem);
    EXPECT_TRUE(Record("T1").isUnlock) << "a released decoration stays owned";
}

// A suit granted without the reward screen (or among other rewards) is owned all the same; the reward
// screen's questions are answered by the decoration records.
TEST_F(DecorationManagerTest, AGrantedSuitIsOwnedShownOrNotAndTheRewardScreenAsksTheRecords) {
    Configs::InjectCacheData("DecGroupGift",
                             "##Header##|id|name|desc|decGroup|dec|lockTips|repeatReward|repeatTips\r\n"
                             "##Type##|string|string|string|string|string[]|string|string|string\r\n"
                             "G1|g1||room1|T1^L1|lock_g1|1002:50|repeat_g1\r\n");
    decorations().UnlockRegion("A1");
    ItemManager::instance()->GetRewards(eOtherSource::Task, "G1", 1, /*autoAdd=*/true);
    EXPECT_TRUE(Record("T1").isUnlock);
    EXPECT_TRUE(Record("L1").isUnlock);
    EXPECT_FALSE(Record("T2").isUnlock);
    Frames(2);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"L1", "T1"}));
    // The reward screen's own call finds the suit open and places nothing again.
    engine::Ref<MapItem> placed = Record("T1").mapItem;
    RewardUI::openDecorationSuit("G1");
    Frames(2);
    EXPECT_EQ(Record("T1").mapItem.get(), placed.get());

    EXPECT_TRUE(RewardUI::decorationGroupUnlocked("hall"));
    EXPECT_FALSE(RewardUI::decorationGroupUnlocked("room1"));
    EXPECT_TRUE(RewardUI::decorationTypeInUse("lamp_slot"));
    EXPECT_FALSE(RewardUI::decorationTypeInUse("room1_table"));
}

TEST_F(DecorationManagerTest, CanUnlockComparesTheCurrencyOfTheCostType) {
    decorations().UnlockRegion("A1");
    Gold(100);
    Diamonds(0);
    EXPECT_TRUE(Record("L1").CanUnlock());
    EXPECT_FALSE(Record("V1").CanUnlock()) << "60 diamonds are not paid with 100 gold";
    Diamonds(60);
    EXPECT_TRUE(Record("V1").CanUnlock());
    Gold(49);
    EXPECT_FALSE(Record("L1").CanUnlock());
    EXPECT_FALSE(Record("T2").CanUnlock()) << "level 2 decoration at level 1";
    EXPECT_FALSE(Record("R1").CanUnlock()) << "group of a locked area";
}

TEST_F(DecorationManagerTest, AreasUnlockOnceAndTheSaveKeepsRecordsAndAreas) {
    decorations().UnlockRegion("A1");
    decorations().UnlockRegion("A1");
    EXPECT_EQ(DecorationManager::areaData()->unlockedRegions, (std::vector<std::string>{"A1"}));
    EXPECT_TRUE(DecorationManager::areaData()->IsGroupUnlocked("hall"));
    decorations().UnlockDecorationData("L1");
    DecorationManager::Serialize();
    std::string items = PlayerData::data().PB_DecorationItems, areas = PlayerData::data().PB_DecorationAreaData;

    DecorationManager::decorationItems().clear();
    DecorationManager::areaData() = std::make_unique<DecorationAreaData>();
    DecorationManager::DeSerializeCloudData(items, areas);
    EXPECT_TRUE(Record("L1").isUnlock && Record("L1").isUsing);
    EXPECT_EQ(DecorationManager::lockedRegion, (std::vector<std::string>{"A2"}));
    // Sorted by group type, cost type, then id.
    std::vector<std::string> order;
    for (const auto& d : DecorationManager::decorationItems()) order.push_back(d->id);
    EXPECT_EQ(order, (std::vector<std::string>{"L1", "V1", "T1", "T2", "R1"}));

    // Unreadable texts: fresh records for every row, every area locked.
    DecorationManager::DeSerializeCloudData("!!", "!!");
    EXPECT_EQ(DecorationManager::decorationItems().size(), 5u);
    EXPECT_FALSE(Record("L1").isUnlock);
    EXPECT_TRUE(DecorationManager::areaData()->unlockedRegions.empty());
}

TEST_F(DecorationManagerTest, SuitUsePlacesWhatItCanAndSaysWhatItSkipped) {
    decorations().UnlockRegion("A1");
    Record("L1").Unlock();  // owned, not placed
    Record("R1").Unlock();  // owned, its room is locked
    ThemeSuitUI::RegisterTemplate();
    RegisterItemRowTemplates();
    ThemeSuitUI* screen = nullptr;
    UIManager::Show<ThemeSuitUI>(eUIType::ThemeSuitUI, [&](ThemeSuitUI* ui) { screen = ui; });
    Frames(3);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->cfg, nullptr);
    EXPECT_EQ(screen->cfg->id, "S1");
    EXPECT_EQ(screen->textProgress->text(), "2/4");
    EXPECT_TRUE(screen->UseButton->gameObject()->activeSelf());

    // The details: the eight group lines in their fixed order, each owned over total, the cells drawn.
    ThemeSuitDetailsUI* details = nullptr;
    UIManager::Show<ThemeSuitDetailsUI>(eUIType::ThemeSuitDetailsUI, [&](ThemeSuitDetailsUI* ui) {
        details = ui;
        if (ui) ui->SetData(screen->cfg);
    });
    Frames(3);
    ASSERT_NE(details, nullptr);
    std::vector<std::string> lines;
    for (int i = 0; i < details->content->transform()->childCount(); ++i) {
        auto* line = details->content->transform()->GetChild(i)->gameObject()->GetComponent<ThemeSuitLine>();
        ASSERT_NE(line, nullptr);
        lines.push_back(line->count->text());
    }
    // outside, cash, hall, hallDining, kitchen, room1, room2, room3
    EXPECT_EQ(lines, (std::vector<std::string>{"0/0", "0/0", "1/1", "0/2", "0/0", "1/1", "0/0", "0/0"}));
    auto* hallLine = details->content->transform()->GetChild(2)->gameObject()->GetComponent<ThemeSuitLine>();
    auto cells = hallLine->gameObject()->GetComponentsInChildren<SuitDetailItem>();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->decorationItem, &Record("L1"));
    EXPECT_TRUE(cells[0]->checkGo->activeSelf());
    details->Close();
    Frames(30);

    screen->UseButtonClicked();
    EXPECT_TRUE(screen->isClosing());
    screen->UseButtonClicked();  // the same suit again before the screen has gone
    Frames(2);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"L1"}));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{ThemeSuitUI::kSkipped, ThemeSuitUI::kReplaced}));

    // A suit nothing of which is owned shows the way to get it.
    ThemeSuitUI* again = nullptr;
    Frames(60);
    UIManager::Show<ThemeSuitUI>(eUIType::ThemeSuitUI, [&](ThemeSuitUI* ui) { again = ui; });
    Frames(3);
    ASSERT_NE(again, nullptr);
    again->RightButtonClicked();
    EXPECT_EQ(again->cfg->id, "S2");
    EXPECT_EQ(again->textProgress->text(), "0/1");
    EXPECT_FALSE(again->UseButton->gameObject()->activeSelf());
    EXPECT_TRUE(again->GoButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(again->scrollTarget, 1.0f);
    EXPECT_FALSE(again->RightButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
