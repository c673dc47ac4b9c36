// The decoration board's logic and record: a new board (36 empty slots, today's allowances, a full
// energy bar granted once), padding of a short board, sorting by the last two digits, merges that
// keep every result on the board, the daily refill, the diamond price list and the exchange count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/merge/simulate_decoration_manager.h"
#include "tests/game/merge/dec_merge_test_support.h"

namespace dec_merge_test {
namespace {

using DecMergeBoard = DecMergeTest;

// The energy grant belongs to creating a board, not to reading one. The count is 30 after creation
// and must still be 30, not 60, once the same board has been read back.
TEST_F(DecMergeBoard, ANewBoardHas36EmptySlotsTodaysAllowancesAndAFullEnergyBarOnce) {
    EXPECT_EQ(Record().mergeSlotDatas.size(), 36u);
    EXPECT_TRUE(Record().mergeItemDatas.empty());
    EXPECT_EQ(Board().GetEmptySlotCount(), 36);
    EXPECT_EQ(Record().adTimes.Get(), 2);
    EXPECT_EQ(Record().buyTime.Get(), 3);
    EXPECT_TRUE(Record().StrengthRecover.Get());
    EXPECT_EQ(Count("DM1002"), 30) << "G044 once";

    // A board in play keeps its energy when it is read back.
    Board().AddMergeItem("DM1101");
    Frames(2);  // the record's save runs on the next frame
    // Serialize puts the record's text into the live document, where the next line picks it up;
    // the same text must already be stored under the device key.
    Record().Serialize();
    const std::string text = PlayerData::data().PB_SimulateDecorationData;
    EXPECT_EQ(PlayerData::GetString(std::string("simulateDecorationData")).value_or(""), text)
        << "the record's text is kept under the device key too";
    SimulateDecorationData::DeSerialize(text, false);
    EXPECT_EQ(Count("DM1002"), 30);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:DM1101"}));
}

// Two ways of reading a stored board: one with too few slots keeps its contents and gains the
// missing slots, while one that cannot be decoded is replaced by an empty board and its text kept
// aside.
TEST_F(DecMergeBoard, AShortBoardIsPaddedTo36AndAnUnreadableOneIsSetAside) {
    SimulateDecorationData short30;
    for (int i = 0; i < 30; ++i) short30.mergeSlotDatas.push_back(MergeSlotData{i, false});
    short30.mergeItemDatas.push_back(std::make_unique<MergeItemData>());
    short30.mergeItemDatas.back()->mergeID = "DM1102";
    // The piece sits in the last slot of the short board, so padding that shifted or rebuilt the
    // slots would move or lose it.
    short30.mergeItemDatas.back()->index = 29;
    short30.mergeSlotDatas[29].hasAnything = true;
    short30.buyTime = 1;
    SimulateDecorationData::DeSerialize(ProtoBufExtension::PB_SerializeToString(short30.ToProto()), false);
    ASSERT_EQ(Record().mergeSlotDatas.size(), 36u);
    // The added slots must carry on the numbering, 30 to 35, after the stored 0 to 29.
    for (int i = 0; i < 36; ++i) EXPECT_EQ(Record().mergeSlotDatas[static_cast<size_t>(i)].index.Get(), i);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"29:DM1102"}));
    EXPECT_EQ(Board().GetEmptySlotCount(), 35);
    // The stored allowance of 1 survives; a newly made board would have 3.
    EXPECT_EQ(Record().buyTime.Get(), 1);
    EXPECT_EQ(Count("DM1002"), 30) << "a board read back grants nothing";

    // The characters * and ! are not in the base64 alphabet, so decoding fails before any record
    // can be read.
    SimulateDecorationData::DeSerialize("not*base64!", false);
    EXPECT_TRUE(Record().mergeItemDatas.empty());
    EXPECT_EQ(Record().mergeSlotDatas.size(), 36u);
    EXPECT_TRUE(LogHas("simulateDecorationData 反序列化错误"));
    // The unreadable text is kept unchanged under a side key, so the new empty board does not
    // destroy it.
    EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("PB_SimulateDecorationData")).value_or(""), "not*base64!");
}

// The key is the end of the id, not the whole of it: DM1203, DM1207 and DM1112 sort as 03, 07, 12.
// Sorting also closes the gaps, moving the pieces to the slots from 0 on.
TEST_F(DecMergeBoard, SortingOrdersByTheLastTwoDigitsOfTheIds) {
    struct Case {
        std::vector<std::string> laid;
        std::vector<std::string> sorted;
    } cases[] = {
        {{"", "DM1207", "", "DM1112", "DM1203"}, {"0:DM1203", "1:DM1207", "2:DM1112"}},
        {{"DM1108", "DM1101", "DM1201"}, {"0:DM1101", "1:DM1201", "2:DM1108"}},  // equal keys keep their order
    };
    for (const Case& c : cases) {
        Lay(c.laid);
        Board().SortMergeItem();
        EXPECT_EQ(Layout(), c.sorted);
        // The slot flags have to follow the pieces: three pieces laid with gaps leave 33 empty
        // slots after the sort.
        EXPECT_EQ(Board().GetEmptySlotCount(), 36 - static_cast<int32_t>(c.sorted.size()));
    }
}

// A merge needs two equal ids and a table row for the next one. The result takes the target's
// slot, so two DM1101 in slots 0 and 1 become one DM1102 in slot 1. A refused merge leaves both
// pieces where they were.
TEST_F(DecMergeBoard, AMergeKeepsItsResultOnTheBoardEvenAtTheTopLevel) {
    struct Case {
        std::vector<std::string> laid;  // slot 0 is dragged onto slot 1
        bool merges;
        std::vector<std::string> after;
    } cases[] = {
        {{"DM1101", "DM1101"}, true, {"1:DM1102"}},
        {{"DM1105", "DM1105"}, true, {"1:DM1106"}},  // level 6 stays, to be exchanged
        {{"DM1101", "DM1201"}, false, {"0:DM1101", "1:DM1201"}},
        {{"DM1106", "DM1106"}, false, {"0:DM1106", "1:DM1106"}},
        {{"DM1199", "DM1199"}, false, {"0:DM1199", "1:DM1199"}},  // the result has no row
    };
    for (const Case& c : cases) {
        Lay(c.laid);
        EXPECT_EQ(Board().UpgradeMergeItem(Board().PieceAt(0), Board().PieceAt(1)), c.merges) << c.laid[0];
        EXPECT_EQ(Layout(), c.after) << c.laid[0];
        EXPECT_EQ(Board().GetEmptySlotCount(), 36 - static_cast<int32_t>(c.after.size()));
    }
    Board().AddMergeItem("NOPE01");
    EXPECT_TRUE(LogHas("配置表不存在ID ：NOPE01"));
}

TEST_F(DecMergeBoard, TheDailyResetRefillsTheAllowances) {
    Record().adTimes = 0;
    Record().buyTime = 0;
    // The step is looked up by its name. If no step matched, nothing would run and both allowances
    // would stay at the 0 set above. A step's function may be empty, so it is tested before the
    // call.
    for (const DaySpanManager::Step& s : DaySpanManager::Steps())
        if (std::string_view(s.name) == "RefreshDecMergeData" && s.run) s.run();
    EXPECT_EQ(Record().adTimes.Get(), 2);
    EXPECT_EQ(Record().buyTime.Get(), 3);
}

// The number of purchases left is the index into the price list, so with 0^30^20^10 the price
// rises as they are used up: 10 with three left, then 20, then 30. An index past the end takes the
// last price, as 10^20 gives 20 for three left, and an empty list gives 0.
TEST_F(DecMergeBoard, TheDiamondPriceIsReadAtThePurchasesLeftAndTheExchangeCountIsParsed) {
    struct Case {
        std::vector<int32_t> prices;
        std::vector<int32_t> byLeft;  // the price with 0, 1, 2, 3 purchases left
    } cases[] = {
        {{0, 30, 20, 10}, {0, 30, 20, 10}},
        {{10, 20}, {10, 20, 20, 20}},
        {{}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> got;
        for (int32_t left = 0; left < 4; ++left) got.push_back(SimulateDecorationManager::DiamondPrice(c.prices, left));
        EXPECT_EQ(got, c.byLeft);
    }
    EXPECT_EQ(SimulateDecorationManager::DiamondPrice(3), 10) << "the table's list: G050 0^30^20^10";
    // Only a positive number after the colon counts. A missing or unreadable one gives 0, and so
    // does -4, whereas ParseRewardEntry keeps a negative count.
    for (auto [reward, count] : {std::pair{"DM1001:3", 3}, {"DM1001:x", 0}, {"DM1001", 0}, {"DM1001:", 0}, {"DM1001:-4", 0}})
        EXPECT_EQ(SimulateDecorationManager::ExchangeCount(reward), count) << reward;
}

}  // namespace
}  // namespace dec_merge_test
