// The task hub: where each report goes, how the modes count it, a new save, the record matched to
// the table after an update, the chapters and the daily login task.
#include <gtest/gtest.h>

#include <limits>

#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/managers/day_span_manager.h"
#include "game/merge/merge_data.h"
#include "game/merge/merge_manager.h"
#include "tests/game/liveops/task_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Chapter 1: three orders-and-bills tasks counted while shown and a fourth in line; chapter 2: an
// earnings task counted always and a store-level task; chapter 3 holds the last row.
const char* kTwoChapters =
    "A1|1|3|2|1001:10|2|t|t|1|c1|1002:50^5001:2|3\r\n"
    "A2|2|6|1|1001:10|2|t|t|1|c1|1002:99|3\r\n"
    "A3|3|5|1|1001:10|2|t|t|1|c1|1002:99|3\r\n"
    "A4|4|3|1|1001:10|2|t|t|1|c1|1002:99|3\r\n"
    "B1|5|7|100|1001:10|1|t|t|2|c2|1002:70|3\r\n"
    "B2|6|23|2|1001:10|0|t|t|2|c2|1002:70|16\r\n"
    "C1|7|24|1|1001:10|0|t|t|3|c3|1002:80|\r\n";

// The whole list is compared, so this fixes the order of the receivers as well as the values. The
// negative heart count of -2 must arrive unchanged, and the blessing call comes after the other
// four and carries no type or value.
TEST_F(TaskTest, EveryReportIsHandedOnInOrderAndSeatedGroupsAlsoReachTheBlessings) {
    struct Case {
        eTaskType type;
        int32_t value;
        bool bless;
    } cases[] = {{eTaskType::Serve, 1, true}, {eTaskType::Order, 1, false}, {eTaskType::Earning, 250, false},
                 {eTaskType::HeartCount, -2, false}, {eTaskType::Merge, 1, false}};
    for (const Case& c : cases) {
        // Without this the entries of the previous case would still be in the list and the
        // comparison would fail.
        handedOn.clear();
        Report(c.type, c.value);
        const std::string pair = std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.value);
        std::vector<std::string> expected = {"pass " + pair, "activity " + pair, "purple " + pair, "garden " + pair};
        if (c.bless) expected.push_back("bless");
        EXPECT_EQ(handedOn, expected) << pair;
    }
}

// Follows two counting modes through the same reports. A1 to A4 use mode 2 and count only while
// they are among the three shown; B1 uses mode 1 and counts from the start, though its chapter has
// not begun.
TEST_F(TaskTest, ShownTasksCountWhileShownAndAlwaysTasksCountInEveryChapter) {
    UseTaskTable(kTwoChapters);
    TaskData::DeSerialize("", false);
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"A1", "A2", "A3"}));

    // A1 and A4 both count orders, so this one report shows the difference: A1 goes to 3, past its
    // target of 2, while A4 stays at 0.
    Report(eTaskType::Order, 3);
    Report(eTaskType::Earning, 60);
    EXPECT_EQ(Task("A1").progress, 3) << "not held at the target";
    EXPECT_EQ(Task("A4").progress, 0) << "fourth in line: not counted";
    EXPECT_EQ(Task("B1").progress, 60) << "a later chapter's always-counted task counts already";
    EXPECT_TRUE(Task("A1").isMeets());

    Tasks()->SetTaskReceiveStatus("A1");
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"A2", "A3", "A4"}));
    // A4 is shown now and counts from here on. It reads 1 and not 4, because the three orders
    // reported earlier are not made up for.
    Report(eTaskType::Order, 1);
    EXPECT_EQ(Task("A4").progress, 1);
    EXPECT_EQ(Task("A1").progress, 3) << "received: no longer shown";

    // B1 held 60, so 40 more brings it exactly to its target of 100, which is enough to meet it.
    Report(eTaskType::Earning, 40);
    EXPECT_TRUE(Task("B1").isMeets()) << "complete before its chapter begins";
}

// D1 is added as a hire task in mode 2 and in chapter 3. It still starts at 1, so the first
// figures of a new save are filled in whatever the mode and chapter.
TEST_F(TaskTest, ANewSaveStartsInChapterOneWithTheKindsThatAreDoneAndKeepsItsProgressThroughTheSave) {
    UseTaskTable(std::string(kTwoChapters) + "D1|8|13|2|1001:10|2|t|t|3|c3|1002:80|9\r\n");
    TaskData::DeSerialize("", false);
    const TaskData* d = TaskManager::taskData();
    EXPECT_EQ(d->curChapter, 1);
    // The record's entries follow the order of the table's rows.
    std::vector<std::string> order;
    for (const TaskItemData& t : d->taskItemDatas) order.push_back(t.taskID);
    EXPECT_EQ(order, (std::vector<std::string>{"A1", "A2", "A3", "A4", "B1", "B2", "C1", "D1"}));
    EXPECT_EQ(Task("B2").progress, 1) << "store level";
    EXPECT_EQ(Task("C1").progress, 1) << "login";
    EXPECT_EQ(Task("D1").progress, 1) << "the owner chef is hired";
    EXPECT_EQ(Task("A1").progress, 0);

    // Leaves three marks to look for after the reload: A1 at 2, A1 received, and chapter 2.
    // UpgradeChapter moves on even though A2 to A4 are not received.
    Report(eTaskType::Order, 2);
    Tasks()->SetTaskReceiveStatus("A1");
    Tasks()->UpgradeChapter();
    // The whole save writes the record; loading it back restores it.
    for (const SerializeStep& step : SerializeOrder())
        if (std::string_view(step.call) == "taskData.Serialize") step.run(PlayerData::data());
    // Stops here if no step of the save bore the task record's name, as the loop would then have
    // written nothing.
    const std::string text = PlayerData::data().PB_TaskData;
    ASSERT_FALSE(text.empty());
    // Drops the record in memory, so that the values read below can only come from the saved text.
    PlayerData::data().Live<TaskData>().reset();
    for (const AdoptStep& step : AdoptionOrder())
        if (std::string_view(step.call) == "TaskData.DeSerialize") RunAdoptStep(step, PlayerData::instance(), PlayerData::data(), false);
    EXPECT_EQ(TaskManager::taskData()->curChapter, 2);
    EXPECT_EQ(Task("A1").progress, 2);
    EXPECT_TRUE(Task("A1").isReceive);

    // An unreadable record is kept aside and a new one starts.
    TaskData::DeSerialize("not a record", false);
    EXPECT_TRUE(Logged(engine::LogType::Error, "taskData 反序列化错误"));
    EXPECT_EQ(TaskManager::taskData()->curChapter, 1);
    EXPECT_FALSE(Task("A1").isReceive);
}

// Loads one saved record under a changed table. An unchanged task keeps its count, as K1 keeps 70.
// A task whose kind changed does not keep its old figure: K2 had 4 orders and reads 0 bills.
// Always-counted tasks that are new or of a new kind start from the earnings counted so far, so K3
// and K6 both read 70.
TEST_F(TaskTest, LoadingMatchesTheRecordToAnUpdatedTable) {
    UseTaskTable(
        "K1|1|7|100|1001:10|1|t|t|1|c1|1002:1|3\r\n"    // always-counted earnings
        "K2|2|3|5|1001:10|2|t|t|1|c1|1002:1|3\r\n"      // shown orders; becomes bills
        "K3|3|6|5|1001:10|2|t|t|1|c1|1002:1|3\r\n"      // shown bills; becomes always-counted earnings
        "K4|4|5|5|1001:10|2|t|t|1|c1|1002:1|3\r\n"      // removed by the update
        "K5|5|4|5|1001:10|0|t|t|1|c1|1002:1|3\r\n");    // moves to the front
    TaskData::DeSerialize("", false);
    Report(eTaskType::Earning, 70);
    // K2 and K3 are among the three shown, after K1, so they reach 4 and 2. Those figures must not
    // survive their change of kind.
    Report(eTaskType::Order, 4);
    Report(eTaskType::Checkout, 2);
    // Written out while the first table is still in place, so the text holds the kinds and the
    // order from before the update.
    const std::string saved = ProtoBufExtension::PB_SerializeToString(TaskManager::taskData()->ToProto());

    UseTaskTable(
        "K5|0|4|5|1001:10|0|t|t|1|c1|1002:1|3\r\n"
        "K1|1|7|100|1001:10|1|t|t|1|c1|1002:1|3\r\n"
        "K2|2|6|5|1001:10|2|t|t|1|c1|1002:1|3\r\n"
        "K3|3|7|500|1001:10|1|t|t|1|c1|1002:1|3\r\n"
        "K6|6|7|900|1001:10|1|t|t|1|c1|1002:1|3\r\n"    // new, always-counted earnings
        "K7|7|3|9|1001:10|2|t|t|1|c1|1002:1|3\r\n"      // new, shown orders
        "K8|8|2|D10201|1001:10|0|t|t|1|c1|1002:1|4\r\n");// new decoration task, not owned
    TaskData::DeSerialize(saved, false);
    struct Expect {
        const char* id;
        eTaskType type;
        int32_t progress;
    } expected[] = {{"K5", eTaskType::Serving, 0},  {"K1", eTaskType::Earning, 70}, {"K2", eTaskType::Checkout, 0},
                    {"K3", eTaskType::Earning, 70}, {"K6", eTaskType::Earning, 70}, {"K7", eTaskType::Order, 0},
                    {"K8", eTaskType::UnlockDecoration, 0}};
    const auto& list = TaskManager::taskData()->taskItemDatas;
    // Also guards the loop below, which uses one index for both lists.
    ASSERT_EQ(list.size(), std::size(expected)) << "the removed row's record is gone";
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].taskID, expected[i].id) << i;
        EXPECT_EQ(list[i].type, static_cast<int32_t>(expected[i].type)) << expected[i].id;
        EXPECT_EQ(list[i].progress, expected[i].progress) << expected[i].id;
    }
}

// Walks through all three chapters. The other rows of chapter 1 name a reward of 1002:99, so
// getting 1002:50 and 5001:2 shows that the first row alone decides.
TEST_F(TaskTest, ChaptersMoveForwardUpToTheLastRowsChapter) {
    UseTaskTable(kTwoChapters);
    TaskData::DeSerialize("", false);
    EXPECT_EQ(Tasks()->GetChapterReward(), (std::vector<std::string>{"1002:50", "5001:2"})) << "the chapter's first row";
    EXPECT_FALSE(Tasks()->IsChapterComplete());
    // Tasks can be marked as received without being met; the progress is not checked here.
    for (const char* id : {"A1", "A2", "A3", "A4"}) Tasks()->SetTaskReceiveStatus(id);
    // The shown tasks stop at the end of the chapter: B1 is not received yet, but it belongs to
    // chapter 2.
    EXPECT_TRUE(CurrentIds().empty());
    EXPECT_TRUE(Tasks()->CanReceiveChapterReward());
    Tasks()->MarkChapterRewarded();
    EXPECT_EQ(TaskManager::taskData()->curChapter, 2);
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"B1", "B2"}));
    EXPECT_FALSE(Tasks()->CheckIsMaxChapter());

    // The first call goes from chapter 2 to 3 and the second has nowhere to go, as the last row,
    // C1, is in chapter 3.
    Tasks()->UpgradeChapter();
    Tasks()->UpgradeChapter();
    EXPECT_EQ(TaskManager::taskData()->curChapter, 3) << "held at the last row's chapter";
    EXPECT_TRUE(Tasks()->CheckIsMaxChapter());
    Tasks()->SetTaskReceiveStatus("C1");
    EXPECT_TRUE(Tasks()->CanReceiveChapterReward());
    // There is no next chapter to move to, so the record has to remember in some other way that
    // this reward was given.
    Tasks()->MarkChapterRewarded();
    EXPECT_EQ(TaskManager::taskData()->curChapter, 3);
    EXPECT_TRUE(Tasks()->IsChapterComplete()) << "the last chapter stays complete";
    EXPECT_FALSE(Tasks()->CanReceiveChapterReward()) << "but its reward is not granted twice";
}

// The distance is the target's place less that of the last shown task: 4 - 3 = 1 for A4 and 2 - 3
// = -1 for A2, which is already passed.
TEST_F(TaskTest, TheDistanceToATaskIsCountedFromTheLastShownTask) {
    UseTaskTable(kTwoChapters);
    TaskData::DeSerialize("", false);
    EXPECT_EQ(Tasks()->CalcTargetTaskOrder("A4"), 1) << "from A3, the last shown";
    EXPECT_EQ(Tasks()->CalcTargetTaskOrder("A2"), -1);
    for (const char* id : {"A1", "A2", "A3", "A4"}) Tasks()->SetTaskReceiveStatus(id);
    // The chapter is still 1 with all its tasks received, so nothing is shown and the count starts
    // at B1: 6 - 5 = 1.
    EXPECT_EQ(Tasks()->CalcTargetTaskOrder("B2"), 1) << "none shown: from the first unreceived record, B1";
    for (const char* id : {"B1", "B2", "C1"}) Tasks()->SetTaskReceiveStatus(id);
    EXPECT_EQ(Tasks()->CalcTargetTaskOrder("B2"), 0) << "all received";
    EXPECT_EQ(Tasks()->CalcTargetTaskOrder("Z9"), std::numeric_limits<int32_t>::max()) << "a task the table lacks is never reached";
}

TEST_F(TaskTest, TheDailyResetMakesTheLoginTaskReceivableAgain) {
    UseTaskTable(kTwoChapters);
    TaskData::DeSerialize("", false);
    // A new save already has C1 at 1 and not received, so both values are changed first to make
    // the reset visible. The reset must reach C1 although the current chapter is 1.
    Task("C1").isReceive = true;
    Task("C1").progress = 0;
    for (const auto& step : DaySpanManager::Steps())
        if (std::string_view(step.name) == "RefeshLoginTask") {
            // Calling an empty std::function would throw. If no step has this name, nothing runs
            // and the checks below fail.
            ASSERT_TRUE(step.run) << "the tasks bind their daily step";
            step.run();
        }
    EXPECT_FALSE(Task("C1").isReceive);
    EXPECT_EQ(Task("C1").progress, 1);
    EXPECT_TRUE(Task("C1").isMeets());
}

// The pieces of all rewards are added up: 41 just fit into 41 cells, while 40 + 2 = 42 do not.
// Rewards that are not board pieces, such as 1001 and 1002, take no cell, and a count that is not
// a number adds nothing.
TEST_F(TaskTest, RewardsOverflowTheBoardWhenTheirPiecesOutnumberItsEmptyCells) {
    MergeData::DeSerialize("", false);  // a new board: one piece, 41 empty cells
    // The counts in the cases are chosen around 41, so they mean nothing on another board.
    ASSERT_EQ(MergeManager::instance()->GetEmptySlotCount(), 41);
    struct Case {
        std::vector<std::string> rewards;
        bool full;
    } cases[] = {{{"2001:41"}, false}, {{"2001:40", "2001:2"}, true}, {{"2001:42"}, true},
                 {{"1001:5000", "1002:50"}, false}, {{"2006:99"}, false} /* a top memory takes no cell */,
                 {{"2001:x"}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(TaskHooks::checkIsSlotFull(c.rewards), c.full) << ::testing::PrintToString(c.rewards);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
