// The quiz visitor and the purple tasks as a player meets them in the built game. A new player who
// raises the store to level 2 gets a visitor at once: it walks in, a tap on the question over its
// head opens the quiz, the right answer pays through the reward popup, and the next start finds
// the gold kept. A returning player at level 3 with a finished purple task opens the evaluation
// screen's private-message tab, reads the task's story and receives its rewards.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/scene_points.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/data/player_data.h"
#include "game/liveops/evaluate_manager.h"
#include "game/liveops/purple_task_manager.h"
#include "game/liveops/ui/daily_task_ui.h"
#include "game/managers/item_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";
// Canvas points (720 x 1280 from the top-left): the hall's sign, the store chip, the upgrade, the
// question over the waiting visitor, the quiz's continue and answer A, the reward popup's collect.
const std::string kHallSign = kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign());
constexpr const char* kStoreChip = "113 80";
constexpr const char* kUpgrade = "360 1160";
const std::string kQuestion = kitchen_test::OnTheHall().Tap(kitchen_test::QuizQuestion());
constexpr const char* kQuizContinue = "360 1182";
constexpr const char* kAnswerA = "360 1102";
constexpr const char* kRewardCollect = "210 782";
constexpr const char* kGainClose = "360 980";

// Continue presses, each after the line has typed.
std::string Continue(const char* at, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "wait 2\ntap " + std::string(at) + "\n";
    return s;
}

TEST(QuizVisitorAsAPlayer, TheVisitorOfLevelTwoAsksAndTheRightAnswerPays) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("quizzed");
    const std::string script = std::string(kFirstStart) + "tap " + kHallSign + "\nwait 2\ntap " + kStoreChip + "\nwait 1.5\ntap " +
                               kUpgrade + "\nwait 1.5\ntap 360 980\nwait 1\ntap 80 52\nwait 1\ntap 360 640\nwait 10\nscreenshot visitor.png\n" +
                               "tap " + kQuestion + "\nwait 1\nscreenshot quiz.png\n" + Continue(kQuizContinue, 1) +
                               "wait 3\nscreenshot answers.png\ntap " + kAnswerA + "\n" + Continue(kQuizContinue, 2) +
                               "wait 1.5\nscreenshot reward.png\ntap " + kRewardCollect + "\nwait 1.5\nscreenshot paid.png\ntap " +
                               kGainClose + "\nwait 1\nquit\n";
    GameRun run = device.Play(server, script, 90, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("随机问答访客到达: QA101")) << run.Describe();
    EXPECT_TRUE(run.Logged("Show EventQAUI")) << run.Describe();
    EXPECT_TRUE(run.Logged("随机问答奖励 1001:750")) << "500 gold times the level's cashBonus 1.5\n" << run.Describe();
    EXPECT_TRUE(run.Logged("随机问答结束: 下次再来找你聊！")) << run.Describe();
}

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// A returning player at level 3 whose first purple task is finished (its tutorial seen).
bool PrepareTaskPlayer(const std::string& device, const std::string& server, std::string& taskId, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(3);
    PlayerData::data().sensitiveData->evaluateTaskGuide = true;
    PurpleTaskManager::instance()->ResetDailyTask();
    EvaluateData* d = EvaluateManager::evaluateData();
    if (!d || d->dailyTaskData.size() != 4) {
        why = "no purple tasks were drawn";
        return false;
    }
    TaskItemData& t = d->dailyTaskData[0];
    const Configs::PurpleTaskItem* row = Configs::Get_PurpleTask(t.taskID);
    t.progress = DailyTaskItem::Target(row->type, row->num);
    taskId = t.taskID;
    d->Save();
    day.Frames(60);
    PlayerData::SaveNow();
    day.Frames(10);
    return true;
}
#endif

// The evaluation button, the private-message tab, the first row's receive, the dialogue's continue
// and the reward screen's close.
[[maybe_unused]] constexpr const char* kEvaluate = "653 751";
[[maybe_unused]] constexpr const char* kTaskTab = "590 158";
[[maybe_unused]] constexpr const char* kReceive = "600 472";
[[maybe_unused]] constexpr const char* kDialogContinue = "360 1192";

TEST(PurpleTasksAsAPlayer, AFinishedTaskIsReadAndReceivedOnThePrivateMessageTab) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no game fixture";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::Device& player = box.Player("purple");
    std::string why, taskId;
    ASSERT_TRUE(PrepareTaskPlayer(player.userData(), box.path() + "/server/data", taskId, why)) << why;
    // The same day as the preparation: the day's tasks stand.
    auto& server = box.StartServer({"--fixed-time", std::to_string(kitchen_test::RestaurantDay::kServerTimeMs)});
    ASSERT_TRUE(server.ok());
    const std::string script = std::string("wait 4\ntap ") + kEvaluate + "\nwait 1.5\ntap " + kTaskTab + "\nwait 1\nscreenshot tab.png\ntap " +
                               kReceive + "\nwait 1\nscreenshot story.png\n" + Continue(kDialogContinue, 2) +
                               "wait 1.5\nscreenshot reward.png\ntap " + kGainClose + "\nwait 1\nscreenshot received.png\nquit\n";
    GameRun run = player.Play(server, script, 60, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("私信任务领取 " + taskId)) << run.Describe();
#endif
}

}  // namespace
