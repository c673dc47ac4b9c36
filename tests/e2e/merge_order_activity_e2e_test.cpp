// The order-merge activity as a player of store level 2 meets it in the built game, on a server day
// inside the sample activity's window: the main screen's activity button opens the home panel, its
// merge button opens the order board, whose tutorial walks the player through the first order: the
// ice box and the paper make drinks and a sticker, two drinks merge, the five pieces are poured into
// the bottle in the order the customer asked for, the order is received for activity coins and the
// help screen ends it; then the login task is claimed and the coins buy a shop row.
// On a day after the window nothing starts and the entry opens nothing.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/data/player_data.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";
[[maybe_unused]] constexpr const char* kInsideWindow = "1780279200000";  // 2026-06-01
constexpr const char* kAfterWindow = "1830279200000";   // 2028-01-01

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// A player whose store has reached level 2, where the main screen lets the activity be entered,
// written through the game's own save.
bool PrepareLevelTwoPlayer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(2);
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    if (PlayerData::data().sceneLevel() != 2) {
        why = "the level-2 player's save was not made";
        return false;
    }
    return true;
}
#endif

// Window points (720 x 1280) of the screens.
constexpr const char* kActivityButton = "66 672";
[[maybe_unused]] constexpr const char* kMerge = "360 987";       // the task tab's merge button
[[maybe_unused]] constexpr const char* kBottle = "527 300";      // the drop region
[[maybe_unused]] constexpr const char* kReceive = "653 403";     // the bottle's receive button
[[maybe_unused]] constexpr const char* kBack = "60 45";          // the order board's back button
[[maybe_unused]] constexpr const char* kTaskReceive = "593 380"; // the first task row's claim button
[[maybe_unused]] constexpr const char* kRewardTake = "360 872";  // the reward screen's button
[[maybe_unused]] constexpr const char* kShopTab = "467 225";
[[maybe_unused]] constexpr const char* kSecondRowBuy = "360 720";
[[maybe_unused]] constexpr const char* kGuidePanel = "360 1000";  // anywhere on a tutorial panel that waits for a tap
[[maybe_unused]] constexpr const char* kHelpClose = "360 881";    // the help screen's close button

// Slot i's centre: 6 slots a row, 158 canvas units apart.
[[maybe_unused]] std::string Slot(int i) {
    return std::to_string((145 + (i % 6) * 158) * 2 / 3) + " " + std::to_string((945 + (i / 6) * 158) * 2 / 3);
}
std::string Tap(const std::string& at, const char* wait = "0.6") { return "tap " + at + "\nwait " + wait + "\n"; }
[[maybe_unused]] std::string Drag(const std::string& from, const std::string& to) { return "drag " + from + " " + to + " over 0.5\nwait 1\n"; }

TEST(MergeOrderActivityAsAPlayer, APlayerFillsTheFirstOrderClaimsATaskAndBuysInTheShop) {
#if !KITCHEN_HAS_SDL || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the level-2 player is prepared with the game's own save";
#else
    Sandbox box;
    auto& device = box.Player("camper");
    std::string why;
    ASSERT_TRUE(PrepareLevelTwoPlayer(device.userData(), box.path() + "/server/data", why)) << why;
    auto& server = box.StartServer({"--fixed-time", kInsideWindow});
    ASSERT_TRUE(server.ok());
    // The first visit runs the tutorial: the customer walks in, two panels are tapped away, and each
    // step lifts the piece or button to touch above the mask.
    std::string script = std::string("wait 3\nscreenshot main.png\n") + Tap(kActivityButton, "1.5") +
                         "screenshot home.png\n" + Tap(kMerge, "3.5") + "screenshot guide.png\n";
    script += Tap(kGuidePanel, "1.2") + Tap(kGuidePanel, "1.2");
    // The first tap selects the ice box, the next five each make a drink (slots 2 to 6).
    for (int i = 0; i < 6; ++i) script += Tap(Slot(0), "0.7");
    script += "wait 1\nscreenshot guide_pour.png\n";
    for (int i : {2, 3, 4}) script += Drag(Slot(i), kBottle);
    script += "wait 0.5\n" + Drag(Slot(5), Slot(6));  // two drinks merge into the next drink in slot 6
    script += "wait 0.5\n" + Drag(Slot(6), kBottle);
    script += "wait 0.5\n" + Tap(Slot(1)) + Tap(Slot(1), "1.5");  // the paper: selected, then a sticker into slot 2
    script += Drag(Slot(2), kBottle) + "wait 0.5\nscreenshot full.png\n" + Tap(kReceive, "1.5") + "screenshot received.png\n";
    script += Tap(kGuidePanel, "1") + "screenshot help.png\n" + Tap(kHelpClose, "1");
    script += Tap(kBack, "1") + Tap(kActivityButton, "1.5") + Tap(kTaskReceive, "1") + Tap(kRewardTake, "1") +
              Tap(kShopTab, "1") + "screenshot shop.png\n" + Tap(kSecondRowBuy, "1") + "screenshot bought.png\nquit\n";
    GameRun run = device.Play(server, script, 90, {"--seed", "5", "--log"}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_EQ(run.CountLogged("活动生产 MA10311"), 5) << run.Describe();
    EXPECT_TRUE(run.Logged("活动合成 MA10311 合成 MA10312 槽位6")) << run.Describe();
    EXPECT_TRUE(run.Logged("活动生产 MA10321 槽位2")) << run.Describe();
    EXPECT_TRUE(run.Logged("活动倒入 MA10321 瓶中5")) << run.Describe();
    EXPECT_TRUE(run.Logged("活动订单完成 10301 获得 MA10301x40")) << "the first order was filled: " << run.Describe();
    EXPECT_TRUE(run.Logged("活动引导完成")) << "the tutorial ran to its end: " << run.Describe();
    EXPECT_TRUE(run.Logged("活动任务领取 T10301 获得 MA10301x20")) << run.Describe();
    EXPECT_TRUE(run.Logged("活动商店购买 1003x10 花费30")) << "the coins bought a shop row: " << run.Describe();
#endif
}

TEST(MergeOrderActivityAsAPlayer, AfterTheWindowNothingStartsAndTheEntryOpensNothing) {
    Sandbox box;
    auto& server = box.StartServer({"--fixed-time", kAfterWindow});
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("late");
    GameRun run = device.Play(server, std::string(kFirstStart) + Tap(kActivityButton, "1") + "quit\n", 40, {"--log"}, 60);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_FALSE(run.Logged("活动开始")) << run.Describe();
    EXPECT_FALSE(run.Logged("Show ActivityMergeMainUI")) << run.Describe();
}

}  // namespace
