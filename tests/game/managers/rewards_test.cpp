// Reward grants: entries from list cells, packs and boxes expanded by draws, repeat rewards of owned
// decorations, display without adding, and the reward screen's callback.
#include "items_test_support.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/decoration/decoration_manager.h"
#include "game/merge/merge_manager.h"

namespace {

using namespace Tolmek_HotFix;
using items_test::EventLog;
using items_test::ItemsTest;

// An entry is accepted once it has a colon, even with nothing behind it. The count is the number
// after the first colon, with spaces and one sign allowed. Text that is no number, or one too
// large for 32 bits such as 99999999999, gives 0 and still counts as accepted.
TEST(RewardEntry, ParsesIdAndCount) {
    struct Case {
        const char* text;
        bool ok;
        const char* id;
        int32_t count;
    };
    const Case cases[] = {
        {"1001:100", true, "1001", 100}, {"1001: 7 ", true, "1001", 7},   {"1001:-5", true, "1001", -5},
        {"1001:+3", true, "1001", 3},    {"1001:abc", true, "1001", 0},   {"1001:5:9", true, "1001", 5},
        {"1001:", true, "1001", 0},      {"1001:99999999999", true, "1001", 0}, {"1001:+-3", true, "1001", 0},
        {"1001", false, "", 0},          {"", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string id;
        // Starting from -1 shows that an accepted entry really writes its count, since an
        // unreadable one must come back as 0.
        int32_t n = -1;
        EXPECT_EQ(ParseRewardEntry(c.text, id, n), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(n, c.count);
    }
}

TEST_F(ItemsTest, GrantingEntriesAddsAnnouncesInOrderAndShowsTheList) {
    EventLog events;
    bool closed = false;
    items().GetRewards(eOtherSource::Task, std::vector<std::string>{"1001:100", "1002:5"}, true, [&] { closed = true; });
    EXPECT_EQ(Item("1001").count.Get(), 100);
    EXPECT_EQ(Item("1002").count.Get(), 5);
    // One event for each granted entry, in the order of the list: 1001 announces Gold, 1002
    // announces Diamond.
    EXPECT_EQ(events.names, (std::vector<std::string>{"Gold", "Diamond"}));
    ASSERT_EQ(shown.lists.size(), 1u);
    ASSERT_EQ(shown.lists[0].size(), 2u);
    EXPECT_EQ(shown.lists[0][0]->id, "1001");
    EXPECT_EQ(shown.lists[0][0]->count.Get(), 100);
    // The shown records are copies: the owned ones are not in the list.
    EXPECT_NE(shown.lists[0][0].get(), &Item("1001"));
    EXPECT_FALSE(closed);
    // The fixture records the close callback and does not run it, so the test plays the player
    // closing the screen. Until then the caller's callback must not have run.
    shown.closes[0]();
    EXPECT_TRUE(closed);
    // The list report: the change of each owned record.
    ASSERT_EQ(items().lastReport().resource_info.size(), 2u);
    // The second row belongs to the second entry: 5 added to an empty count leaves 5, so change
    // and result agree.
    EXPECT_EQ(items().lastReport().resource_info[1],
              R"({"item_id":"1002","item_type":"1","change_num":5,"after_num":5})");
    EXPECT_EQ(items().lastReport().change_reason, "Task");
}

TEST_F(ItemsTest, EmptyEntriesStillShowTheScreenAndBadCountsGrantNothing) {
    int closes = 0;
    items().GetRewards(eOtherSource::Task, std::vector<std::string>{}, true, [&] { ++closes; });
    ASSERT_EQ(shown.lists.size(), 1u);
    EXPECT_TRUE(shown.lists[0].empty());
    shown.closes[0]();
    EXPECT_EQ(closes, 1);

    // Ten gold are owned first, so that the negative entry has something to take away. The entry
    // "1001:abc" adds 0, and "1001:-30" takes the count from 10 to 0, not to -20.
    items().AddGold(eGoldSource::Business, 10);
    items().GetRewards(eOtherSource::Task, std::vector<std::string>{"1001:abc", "1001:-30", "9999:1"});
    ASSERT_EQ(shown.lists.size(), 2u);
    // The two entries for 1001 stay separate rows here; they are not summed into one.
    EXPECT_EQ(shown.lists[1].size(), 2u);  // the unknown id is left out
    EXPECT_EQ(Item("1001").count.Get(), 0);
    EXPECT_TRUE(log->Contains("道具不存在9999"));
}

// The faulty entry comes second on purpose. The count of 1001 stays 0 although its own entry is
// good, so the whole list has to be parsed before the first grant.
TEST_F(ItemsTest, AnEntryWithoutCountFailsBeforeAnythingIsGranted) {
    EXPECT_THROW(items().GetRewards(eOtherSource::Task, std::vector<std::string>{"1001:5", "1002"}),
                 std::invalid_argument);
    EXPECT_EQ(Item("1001").count.Get(), 0);
    EXPECT_TRUE(shown.lists.empty());
}

TEST_F(ItemsTest, BoxesAndPacksExpandIntoCountedDraws) {
    // A fixed seed makes the draws repeatable. The checks below compare totals, so they hold
    // whichever ids come up.
    engine::Random::InitState(7);
    items().GetRewards(eOtherSource::Merge, std::vector<std::string>{"2801:3", "18023:4"});
    ASSERT_EQ(shown.lists.size(), 1u);
    int64_t boxTotal = 0, packTotal = 0;
    std::vector<std::string> ids;
    for (const auto& r : shown.lists[0]) {
        ids.push_back(r->id);
        // Three boxes of 2801 give three draws spread over 2006 and 2106, perhaps 2 and 1, and the
        // 18023 entry gives four over the two currencies. Only the sums are fixed.
        if (r->id == "2006" || r->id == "2106") boxTotal += r->count.Get();
        if (r->id == "1001" || r->id == "1002") packTotal += r->count.Get();
    }
    EXPECT_EQ(boxTotal, 3);
    EXPECT_EQ(packTotal, 4);
    // Each drawn id is shown once.
    std::vector<std::string> unique = ids;
    std::sort(unique.begin(), unique.end());
    // std::unique finds only neighbouring duplicates, hence the sort before it. It returns the end
    // iterator when there was nothing to remove.
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
    // The box draws reached the board's store, the pack draws the currencies.
    auto& stored = MergeManager::mergeData()->maxMergeItemDatas;
    EXPECT_EQ(stored["2006"].Get() + stored["2106"].Get(), 3);
    EXPECT_EQ(Item("1001").count.Get() + Item("1002").count.Get(), 4);

    // A count of zero or less expands to an empty list.
    EXPECT_TRUE(items().ConverMaxMerge(0).empty());
    EXPECT_TRUE(items().ConverRandomMana(-2).empty());
}

// The repeat reward needs both an owned decoration and an open group. D101 meets both and turns
// into 50 of item 1001; D102 is owned but stays in the list as itself.
TEST_F(ItemsTest, AnOwnedDecorationInAnOpenGroupGrantsItsRepeatReward) {
    DecorationManager::areaData()->Unlock("A1");
    DecorationManager::instance()->UnlockDecorationData("D101");
    DecorationManager::instance()->UnlockDecorationData("D102");  // owned, but its group is locked

    items().GetRewards(eOtherSource::Decoration, std::vector<std::string>{"D101:1", "D102:1"});
    ASSERT_EQ(shown.lists.size(), 1u);
    ASSERT_EQ(shown.lists[0].size(), 2u);
    EXPECT_EQ(shown.lists[0][0]->id, "1001");
    EXPECT_EQ(shown.lists[0][0]->count.Get(), 50);
    EXPECT_EQ(shown.lists[0][1]->id, "D102");
    EXPECT_EQ(Item("1001").count.Get(), 50);

    // The single-item form applies it too; a prepared record does not.
    items().GetRewards(eOtherSource::Decoration, "D101", 1);
    // The second grant of D101 adds another 50 to the 50 already there.
    EXPECT_EQ(Item("1001").count.Get(), 100);
    items().GetRewards(eOtherSource::Decoration, std::shared_ptr<GameItemBase>(GameItemBase::CreateNew("D101", 1)));
    // A ready-made record is granted as it stands, so the gold stays at 100 and the screen shows
    // D101 itself.
    EXPECT_EQ(Item("1001").count.Get(), 100);
    EXPECT_EQ(shown.lists.back()[0]->id, "D101");
}

TEST_F(ItemsTest, WithoutAutoAddNothingOwnedChangesButTheScreenOpens) {
    items().GetRewards(eOtherSource::Task, std::vector<std::string>{"1001:100"}, false);
    items().GetRewards(eOtherSource::Task, "1002", 5, false);
    EXPECT_EQ(Item("1001").count.Get(), 0);
    EXPECT_EQ(Item("1002").count.Get(), 0);
    EXPECT_EQ(shown.lists.size(), 2u);
    // With adding switched off, neither call may ask for a save, since nothing has changed.
    EXPECT_EQ(SavesSinceSetUp(), 0);
}

TEST_F(ItemsTest, SingleItemFormsAndAMissShowNothing) {
    int closes = 0;
    items().GetRewards(eOtherSource::Task, "9999", 3, true, [&] { ++closes; });
    // The single-item form opens no screen for an unknown id, while the list form opens one even
    // when the list is empty.
    EXPECT_TRUE(shown.lists.empty());
    items().GetRewards(eOtherSource::Task, "1003", 30);
    EXPECT_EQ(Item("1003").count.Get(), 30);
    EXPECT_EQ(items().lastReport().resource_info[0],
              R"({"item_id":"1003","item_type":"1","change_num":30,"after_num":30})");
    // Builds a record from an entry just to look at: the count of 8 is in the returned record, and
    // the owned count stays 0.
    auto preview = items().GetGameItemByString("1002:8");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->count.Get(), 8);
    EXPECT_EQ(Item("1002").count.Get(), 0);
    EXPECT_EQ(items().GetGameItemByString("9999:1"), nullptr);
    // The cast picks the list overload for a null pointer. Both null calls return without opening
    // a screen, so the one list counted below is that of item 1003.
    items().GetRewards(eOtherSource::Task, static_cast<const RewardList*>(nullptr));
    items().GetRewards(eOtherSource::Task, std::shared_ptr<GameItemBase>());
    EXPECT_EQ(shown.lists.size(), 1u);
}

}  // namespace
