// A returning player who was away: the device and the server are as the game left them at the end
// of a session (the store at level 2, the hall's lucky cat placed, which switches the offline
// earnings on), written by the game itself in this process. Five hours later by the server's clock
// the built game starts on them: the offline pop-up offers the full clock's gold, the player doubles
// it with a rewarded video watched to the end, and the gold counter rises.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/decoration/decoration_manager.h"
#include "game/liveops/offline_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner): the pop-up's double button, and the video
// overlay's close button once the video has run to its end.
constexpr const char* kDoubleReceive = "493 813";
constexpr const char* kVideoClose = "610 80";
// The main screen's sign-in button, the sign-in screen's rows of days 1 and 2, and a tap beside the
// reward screen, which closes it.
constexpr const char* kSevenSignButton = "66 358";
constexpr const char* kDayOne = "151 400";
constexpr const char* kDayTwo = "360 400";
constexpr const char* kRewardClose = "360 1200";

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// The player at the end of a session: the store at level 2 (the sign-in shows from there), and with
// `luckyCat` the hall's lucky cat placed.
bool PrepareLeavingPlayer(const std::string& device, const std::string& server, bool luckyCat, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(2);
    if (luckyCat) DecorationManager::instance()->UnlockDecorationData("D10302");
    day.Frames(60);
    PlayerData::SaveNow();
    day.Frames(10);
    if (OfflineManager::Enabled() != luckyCat) {
        why = "the lucky cat did not switch the offline earnings on";
        return false;
    }
    return true;
}
#endif

TEST(OfflineAsAPlayer, AReturningPlayerAwayFiveHoursDoublesTheFullClocksGoldWithAVideo) {
#if !KITCHEN_HAS_SDL || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player's save is written through the game in this process";
#else
    Sandbox box;
    auto& device = box.Player("returning");
    std::string why;
    ASSERT_TRUE(PrepareLeavingPlayer(device.userData(), box.path() + "/server/data", true, why)) << why;
    constexpr int64_t kFiveHoursLater = kitchen_test::RestaurantDay::kServerTimeMs + 5 * 3600 * 1000LL;
    auto& server = box.StartServer({"--fixed-time", std::to_string(kFiveHoursLater)});
    ASSERT_TRUE(server.ok());
    std::string script = std::string("wait 5\nscreenshot popup.png\ntap ") + kDoubleReceive +
                         "\nwait 1\nscreenshot video.png\nwait 16\ntap " + kVideoClose + "\nwait 3\nscreenshot after.png\nquit\n";
    GameRun run = device.Play(server, script, 40, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    // Level 2: 40 gold a minute, 80 minutes on the full clock; doubled.
    EXPECT_TRUE(run.Logged("在线时长（秒）：4800")) << run.Describe();
    EXPECT_EQ(run.CountLogged("离线收益领取 6400 金币"), 1) << run.Describe();
    std::vector<uint8_t> before = kitchen_test::GoldCounter(run.folder + "/popup.png");
    std::vector<uint8_t> after = kitchen_test::GoldCounter(run.folder + "/after.png");
    ASSERT_FALSE(before.empty());
    EXPECT_NE(before, after) << "the gold counter shows the doubled earnings";

    // The next start right after: the clock was emptied with the payment, so no pop-up again.
    GameRun later = device.Play(server, "wait 4\nquit\n", 10, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_FALSE(later.Logged("Show OfflineUI")) << later.Describe();
#endif
}

// The seven-day sign-in over two calendar days: day 1's diamonds the first day, day 2 refused until
// the next day, and the next day's start offers day 2, whose employee joins the staff.
TEST(SevenSignAsAPlayer, DayOneIsCollectedAndTheNextCalendarDayOffersDayTwo) {
#if !KITCHEN_HAS_SDL || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player's save is written through the game in this process";
#else
    Sandbox box;
    auto& device = box.Player("signing");
    std::string why;
    ASSERT_TRUE(PrepareLeavingPlayer(device.userData(), box.path() + "/server/data", false, why)) << why;
    auto play = [&](int64_t serverMs, const std::string& script) {
        // One server a day on the same store; the last one's port file would be read as the new one's.
        std::filesystem::remove(box.path() + "/server/port");
        kitchen_test::Server server(box.path() + "/server", {"--fixed-time", std::to_string(serverMs)});
        EXPECT_TRUE(server.ok()) << server.error();
        return device.Play(server, script, 30, {"--log"});
    };
    const std::string open = std::string("wait 4\ntap ") + kSevenSignButton + "\nwait 1.5\n";
    // Later the same day: day 1 collected, day 2 not yet.
    GameRun first = play(kitchen_test::RestaurantDay::kServerTimeMs + 3 * 3600 * 1000LL,
                         open + "screenshot sign1.png\ntap " + kDayOne + "\nwait 1.5\nscreenshot claimed.png\ntap " + kRewardClose +
                             "\nwait 1\ntap " + kDayTwo + "\nwait 1\nscreenshot refused.png\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    EXPECT_TRUE(first.Logged("Show SevenSignUI")) << first.Describe();
    EXPECT_EQ(first.CountLogged("Show RewardUI"), 1) << first.Describe();
    EXPECT_NE(kitchen_test::BlockOf(first.folder + "/sign1.png", kitchen_test::kDiamondCounter),
              kitchen_test::BlockOf(first.folder + "/refused.png", kitchen_test::kDiamondCounter))
        << "day 1's diamonds reach the counter";

    // The next calendar day: day 2 waits, and its employee is hired.
    GameRun second = play(kitchen_test::RestaurantDay::kServerTimeMs + 24 * 3600 * 1000LL,
                          open + "screenshot sign2.png\ntap " + kDayTwo + "\nwait 2\nscreenshot hired.png\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.Describe();
    EXPECT_TRUE(second.Logged("Show EmployeeGainUI")) << second.Describe();
    EXPECT_FALSE(second.Logged("继续每日签到")) << second.Describe();
#endif
}

}  // namespace
