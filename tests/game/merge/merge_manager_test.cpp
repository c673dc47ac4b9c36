// The main board's logic: placing one piece or many, the one-way merge rule (and a top piece that
// leaves the board for the store), moves, swaps, sorting, the full-board checks of rewards and the
// record kept across the save (an unreadable one set aside).
#include <gtest/gtest.h>

#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/merge/merge_manager.h"
#include "tests/game/merge/merge_test_support.h"

namespace merge_test {
namespace {

// The tests set up the record directly and call the board with no screen open. Lay puts ids into
// slots from 0 upward, and Layout reads them back as "slot:id" text, so a case compares the whole
// board in one line. Invariants then checks that each piece has a slot of its own within range and
// that the slots' occupied flags agree with the pieces. The fixture gives each test a new board
// and collects task reports in tasks.
class MergeBoardLogic : public MergeTest {};

TEST_F(MergeBoardLogic, PiecesTakeTheLowestFreeSlotsAndWhatFindsNoSlotIsDropped) {
    // A new board holds one piece, so 41 free slots mean 42 in total, numbered 0 to 41.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001"}));
    EXPECT_EQ(Board().GetEmptySlotCount(), 41);
    struct Case {
        const char* what;
        int free;
        const char* id;
        int count, placed;
    } cases[] = {
        {"room for all", 10, "2001", 3, 3},
        {"five pieces on two free slots", 2, "2001", 5, 2},
        {"a full board", 0, "2101", 4, 0},
        {"an id the table does not know", 10, "9999", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The board is filled from slot 0, so the free slots are the last ones. With 2 free, slots
        // 0 to 39 are taken and five new pieces compete for 40 and 41.
        Lay(std::vector<std::string>(MergeData::kSlotCount - c.free, "2102"));
        int calls = 0;
        // The counter grows by one for a true and by nothing for a false. A callback per piece
        // would give 3 in the first case, and a false on the full board would give 0.
        Board().AddMergeItems(c.id, c.count, [&](bool ok) { calls += ok; });
        EXPECT_EQ(calls, 1) << "called back true either way";
        EXPECT_EQ(Board().GetEmptySlotCount(), c.free - c.placed);
        EXPECT_TRUE(Invariants());
    }
    // Placed singly a producer gets its taps; in bulk it gets none.
    Lay({"", "2001"});
    MergeItemData* single = nullptr;
    Board().AddMergeItem("2601", [&](MergeItemData* p) { single = p; });
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->index.Get(), 0);
    // The 3 is the producer's time column in the merge table.
    EXPECT_EQ(single->clickTime.Get(), 3);
    Board().AddMergeItems("2601", 1);
    // Slots 0 and 1 are taken by now, so the bulk piece lands in slot 2.
    EXPECT_EQ(Board().PieceAt(2)->clickTime.Get(), 0);
    // On a full board a single placement calls back with nothing.
    Fill();
    bool called = false;
    Board().AddMergeItem("2001", [&](MergeItemData* p) { called = p == nullptr; });
    EXPECT_TRUE(called);
}

TEST_F(MergeBoardLogic, TheDraggedPiecesRuleDecidesAndTheTargetKeepsItsSlot) {
    struct Case {
        const char* what;
        const char *dragged, *target;
        std::vector<std::string> after;  // nothing changes when empty
    } cases[] = {
        {"two equal pieces", "2001", "2001", {"1:2002"}},
        {"a rule for the target's id", "2101", "2001", {"1:2102"}},
        {"the other way round has no rule", "2001", "2101", {}},
        {"a piece without rules", "2102", "2102", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay({c.dragged, c.target});
        std::vector<std::string> before = Layout();
        // The first argument is the dragged piece and the second the target. The rule "2001:2102"
        // of 2101 reads as target id, then result: 2101 dropped on 2001 gives 2102 in slot 1,
        // while 2001 holds no rule for 2101.
        bool merged = Board().UpgradeMergeItem(Board().PieceAt(0), Board().PieceAt(1));
        EXPECT_EQ(merged, !c.after.empty());
        // A refused merge must leave both pieces where they were, so the layout is compared with
        // the one taken before the call.
        EXPECT_EQ(Layout(), c.after.empty() ? before : c.after);
        EXPECT_TRUE(Invariants());
    }
    EXPECT_TRUE(tasks.empty()) << "no top piece was made";
}

TEST_F(MergeBoardLogic, ATopPieceLeavesTheBoardForTheStoreAndCountsItsTask) {
    Lay({"2002", "", "2002", "2001"});
    // The counter is read first and compared as a difference, so the test does not depend on what
    // a new board already stores.
    const int32_t stored = Board().GetMaxMergeItemCount("2006");
    int refreshed = 0;
    EventSubscriptions events;
    events.Listen<EventRefreshMaxMerge>([&](EventRefreshMaxMerge&) { ++refreshed; });
    ASSERT_TRUE(Board().UpgradeMergeItem(Board().PieceAt(0), Board().PieceAt(2)));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"3:2001"})) << "both pieces left";
    EXPECT_EQ(Board().GetMaxMergeItemCount("2006"), stored + 1);
    EXPECT_GE(refreshed, 2) << "the store's counter and the merge itself";
    // The whole list is compared, so a second report or one of another kind would fail as well.
    EXPECT_EQ(tasks, (std::vector<std::pair<int32_t, int32_t>>{{MergeManager::kTaskMaxMerge, 1}}));
    EXPECT_TRUE(Invariants());
    Frames(3);
    EXPECT_NE(UIManager::GetShowInstance(eUIType::RewardUI), nullptr) << "the reward screen shows the top piece";
}

TEST_F(MergeBoardLogic, PiecesMoveSwapAndSortIntoTheFirstSlotsByNumber) {
    Lay({"2001", "2101"});
    // The pointer follows the piece, not the slot. It stays usable below while the piece moves
    // from 0 to 17 and then to 1.
    MergeItemData* a = Board().PieceAt(0);
    bool ok = true;
    Board().AddIntoSlot(nullptr, 5, [&](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(LogHas("合成元素为null"));
    Board().AddIntoSlot(a, 42, [&](bool r) { ok = r; });
    EXPECT_FALSE(ok) << "no slot of that index";
    Board().AddIntoSlot(a, 17, [&](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"1:2101", "17:2001"}));
    Board().ExchangeMergeItemPos(a, Board().PieceAt(1));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"1:2001", "17:2101"}));
    Board().ExchangeMergeItemPos(a, nullptr);
    EXPECT_TRUE(Invariants());

    Lay({});
    for (auto [slot, id] : {std::pair{5, "2601"}, {17, "2101"}, {40, "2001"}}) {
        Board().AddMergeItem(id);
        // Each new piece is the last in the record and takes slot 0, the lowest free one. Moving
        // it away at once frees slot 0 for the next, which spreads the three over 5, 17 and 40 in
        // descending id order, the reverse of what sorting must give.
        Board().AddIntoSlot(Record().mergeItemDatas.back().get(), slot);
    }
    EXPECT_EQ(Layout(), (std::vector<std::string>{"5:2601", "17:2101", "40:2001"}));
    Board().SortMergeItem();
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001", "1:2101", "2:2601"}));
    EXPECT_EQ(Board().GetEmptySlotCount(), 39);
    EXPECT_TRUE(Invariants());
}

TEST_F(MergeBoardLogic, RewardsThatBringMoreBoardPiecesThanFreeSlotsAreRefused) {
    struct Case {
        int free;
        std::vector<std::string> rewards;
        bool full;
    } cases[] = {
        {2, {"2001:3", "1001:500"}, true},
        {3, {"2001:3", "1001:500"}, false},
        {0, {"2006:5", "1001:1"}, false},  // top pieces take no slot
        {1, {"2001:x", "2101:1"}, false},  // an unreadable count counts nothing
        {1, {"2001:1", "2101:1"}, true},
    };
    for (const Case& c : cases) {
        Lay(std::vector<std::string>(MergeData::kSlotCount - c.free, "2102"));
        // Three pieces into two slots are refused, and three into three fit, so an exact fit is
        // not full. The gold takes no slot, and two different ids add up: 1 + 1 pieces against one
        // free slot is full.
        EXPECT_EQ(Board().CheckIsSlotFull(c.rewards), c.full) << c.free << " free, " << c.rewards[0];
        // The second overload takes raw pointers, so this vector owns the items and must outlive
        // the call.
        std::vector<std::unique_ptr<GameItemBase>> owned;
        std::vector<GameItemBase*> items;
        for (const std::string& r : c.rewards) {
            // A reward with an unreadable count is not built as an item. The sizes then differ,
            // and that case is checked through the text overload alone.
            if (r.find(":x") != std::string::npos) continue;
            owned.push_back(GameItemBase::CreateNewStr(r));
            items.push_back(owned.back().get());
        }
        if (items.size() == c.rewards.size()) {
            EXPECT_EQ(Board().CheckIsSlotFull(items), c.full);
        }
    }
}

TEST_F(MergeBoardLogic, TheBoardTravelsWithTheSaveAndAnUnreadableOneIsSetAside) {
    Lay({"2001", "", "2601"});
    // A producer placed singly gets 3 taps, so reading 2 back shows that the saved number was
    // restored and not filled in again from the table.
    Board().PieceAt(2)->clickTime = 2;
    Board().SetMergeGuide();
    Board().SetStrengthADTime(3);
    // Storing the argument as given would read 3. The result is 5, the const1 of G005, which acts
    // as the upper limit.
    EXPECT_EQ(Record().strengthADTime.Get(), 5) << "no further than G005";
    Record().Serialize();
    const std::string text = PlayerData::data().PB_MergeData;
    // Loading an empty text puts a new board in place first, so the layout checked after the next
    // load can come from the saved text alone.
    MergeData::DeSerialize("", false);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001"}));
    MergeData::DeSerialize(text, false);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001", "2:2601"}));
    EXPECT_EQ(Board().PieceAt(2)->clickTime.Get(), 2);
    EXPECT_TRUE(Record().hasGuide);
    EXPECT_TRUE(Invariants());

    // A record without its slots, two pieces claiming one slot: each gets a slot, nothing is lost.
    MergeData broken;
    for (const char* id : {"2001", "2101"}) {
        broken.mergeItemDatas.push_back(std::make_unique<MergeItemData>());
        broken.mergeItemDatas.back()->mergeID = id;
        broken.mergeItemDatas.back()->index = 3;
    }
    // Both pieces claim slot 3. The first in the list, 2001, keeps it, and 2101 moves to the
    // lowest free slot, 0.
    MergeData::DeSerialize(ProtoBufExtension::PB_SerializeToString(broken.ToProto()), false);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2101", "3:2001"}));
    EXPECT_TRUE(Invariants());

    MergeData::DeSerialize("not*base64!", false);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001"})) << "a new board to play on";
    // The unreadable text is kept unchanged under a side key, so starting a new board does not
    // destroy the old record.
    EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("PB_MergeData")).value_or(""), "not*base64!");
    EXPECT_TRUE(LogHas("mergeData 反序列化错误"));
}

}  // namespace
}  // namespace merge_test
