// The first chapter played as a player in the built game: the task screen opens from the main
// screen's task row, the store-level task is received at once, a visit's orders, bill and cleared
// table complete the next three, a hired waiter the last, and the chapter reward opens chapter 2.
// The received tasks and the chapter are saved: the next start loads them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/scene_points.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM;
constexpr const char* kTaskRow = "227 1077";        // the main screen's task row
constexpr const char* kFirstReceive = "613 803";    // the task screen's first row's receive button
constexpr const char* kChapterReward = "607 640";   // the task screen's chapter reward box
constexpr const char* kTaskClose = "646 570";
constexpr const char* kRewardTake = "360 873";      // the reward screen's button
const std::string kHallSign = kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign());
const std::string kFirstTableBubble = kitchen_test::OnTheHall().Tap(kitchen_test::TableCentre("hall_table_1"));
const std::string kSecondTableBubble = kitchen_test::OnTheHall().Tap(kitchen_test::TableCentre("hall_table_2"));
const std::string kServeAtThePass = kitchen_test::OnTheHall().Tap(kitchen_test::FirstDishServe());
constexpr const char* kStaffButton = "499 1213";
constexpr const char* kWaitersTab = "445 160";
constexpr const char* kFirstCardHire = "183 673";
constexpr const char* kGainClose = "360 980";
constexpr const char* kBack = "80 40";
constexpr const char* kGuideNext = "593 359";  // the staff screen's hint: its continue button

std::string Tap(const std::string& at, double thenWait) { return std::string("tap ") + at + "\nwait " + std::to_string(thenWait) + "\n"; }
// The first row's reward received and the reward screen closed.
std::string ReceiveFirst() { return Tap(kFirstReceive, 1.5) + Tap(kRewardTake, 1.5); }

// The first chapter played to its reward (which opens chapter 2 and starts the staff guide).
std::string FirstChapterPlayed() {
    std::string s = std::string(kFirstStart) + "wait 2\n" + Tap(kTaskRow, 1) + "screenshot tasks_new.png\n" + ReceiveFirst() +
                    Tap(kTaskClose, 1);
    // The received task opens recipe development and its guide leads there: the button under the mask,
    // the first hint, the guided piece onto the scroll and the recipe tapped out; then back.
    s += Tap("359 1213", 2.5) + Tap("360 840", 2) + "drag 415 793 400 413 over 0.6\nwait 0.6\n" + Tap("400 380", 0.6) +
         Tap("400 380", 2.5) + Tap("400 380", 1.5) + "screenshot guided.png\n" + Tap("92 57", 1.5);
    // A visit: both hall tables order (the second group comes a level-1 `bornTime` after the first),
    // every dish is served, the first table pays and is cleared.
    s += Tap(kHallSign, 55) + Tap(kFirstTableBubble, 0) + Tap(kSecondTableBubble, 12);
    for (int i = 0; i < 20; ++i) s += Tap(kServeAtThePass, 3);
    s += "wait 22\n" + Tap(kFirstTableBubble, 2) + Tap(kFirstTableBubble, 2);
    s += Tap(kTaskRow, 1) + "screenshot tasks_played.png\n" + ReceiveFirst() + ReceiveFirst() + ReceiveFirst() + Tap(kTaskClose, 1);
    // A waiter hired.
    s += Tap(kStaffButton, 1) + Tap(kWaitersTab, 1) + Tap(kFirstCardHire, 1.5) + Tap(kGainClose, 1) + Tap(kBack, 2);
    // The guided development finished a task early, so two more reward screens follow the last receive.
    s += Tap(kTaskRow, 1) + ReceiveFirst() + Tap(kRewardTake, 1.5) + Tap(kRewardTake, 1.5) + "wait 1\nscreenshot tasks_done.png\n" + Tap(kChapterReward, 1.5) + Tap(kRewardTake, 2);
    return s;
}

std::string FirstChapter() { return FirstChapterPlayed() + "screenshot chapter2.png\nquit\n"; }

// The analytics events of a device, one JSON text a line, with that event name.
std::vector<std::string> Events(const kitchen_test::Device& device, const std::string& name) {
    std::ifstream in(device.userData() + "/analytics.jsonl");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"event\":\"" + name + "\"") != std::string::npos) out.push_back(line);
    return out;
}

TEST(TasksAsAPlayer, TheFirstChapterIsCompletedByPlayingAndItsRewardOpensTheNextChapter) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& player = box.Player("host");
    GameRun run = player.Play(server, FirstChapter(), 230, {"--seed", "7"}, 240);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();

    std::vector<std::string> tasks = Events(player, "task_complete");
    ASSERT_EQ(tasks.size(), 5u) << run.Describe();
    for (size_t i = 0; i < tasks.size(); ++i)
        EXPECT_NE(tasks[i].find("\"task_id\":\"100" + std::to_string(i + 1) + "\""), std::string::npos) << tasks[i];
    std::vector<std::string> chapters = Events(player, "chapter_complete");
    ASSERT_EQ(chapters.size(), 1u);
    EXPECT_NE(chapters[0].find("\"chapter_id\":2"), std::string::npos) << chapters[0];

    // The next start loads chapter 2 with the five tasks received.
    GameRun later = player.Play(server, "", 4);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("任务记录: 第2章, 已领取 5 个")) << later.Describe();
}

// The staff guide that the second chapter starts: the staff button under the mask, the waiters' tab
// under the mask, and the screen's own hint with its continue button. The waiter hired in the first
// chapter leaves no candidate the store level allows, so the interview node has nothing to point at
// and the line finishes.
TEST(TasksAsAPlayer, TheSecondChapterLeadsThroughTheStaffGuide) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& player = box.Player("host");
    std::string script = FirstChapterPlayed() + "wait 1\nscreenshot staff_guide.png\n" + Tap(kStaffButton, 2) +
                         "screenshot staff_tab.png\n" + Tap(kWaitersTab, 3.5) + "screenshot staff_hint.png\n" +
                         Tap(kGuideNext, 1.5) + "screenshot staff_done.png\nquit\n";
    GameRun run = player.Play(server, script, 250, {"--seed", "7", "--log"}, 260);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    for (const char* node : {"401", "402", "403", "404", "407"})
        EXPECT_TRUE(run.Logged(std::string("正在员工引导 ") + node)) << node << "\n" << run.Describe();
    EXPECT_TRUE(run.Logged("结束引导 407"));
    // Finished: the next start leads nowhere.
    GameRun later = player.Play(server, "wait 2\nquit\n", 20, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("Show MainUI")) << later.Describe();
    EXPECT_FALSE(later.Logged("正在员工引导 ")) << later.Describe();
}

}  // namespace
