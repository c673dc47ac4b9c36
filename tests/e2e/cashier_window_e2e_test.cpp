// A returning player hires a cashier in a real window and leaves the bills to it. The player's device
// and the server are as the game left them after earlier days (the store at level 5, the hall bought,
// a waiter at work, gold for the cashier): written by the game itself, in this process, before the
// built game starts on them. In the window the cashier is hired on the staff screen by clicks; the
// waiter takes the orders and serves, and the cashier takes a table's payment with no tap on the bill:
// the gold rises. Screenshots are kept in the build folder (cashier_day/).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/screen_pixels.h"
#include "support/window_play.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/decoration/decoration_scene.h"
#include "game/managers/item_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;
using kitchen_test::VirtualDisplay;
using kitchen_test::WaitUntil;
using Point = kitchen_test::CanvasPoint;

// The staff screen: the main screen's staff button, the cashiers' tab, the hire button of its one
// card (in the middle), the hire popup's close button and the staff screen's back button.
constexpr Point kStaffButton{499, 1213}, kCashiersTab{620, 160}, kCashierHire{360, 673}, kGainClose{360, 980},
    kStaffBack{80, 40};
constexpr int32_t kCashierLevel = 5;
constexpr int32_t kGold = 8000;  // the cashier's 7500 and some

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// The returning player's stores, written through the game's own save: the store level, the hall
// bought from its sign, the waiter hired and the gold earned, then the whole save written.
bool PrepareReturningPlayer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(kCashierLevel);
    for (DecorationAreaAdapter* a : day.runtime().FindObjectsOfType<DecorationAreaAdapter>())
        if (a->cfg && a->cfg->id == "101") a->DoUnlock();
    EmployeeManager::instance()->CreateNewEmployee("YG401");
    ItemManager::instance()->AddGold(eGoldSource::Business, kGold - static_cast<int32_t>(day.Gold()));
    day.Frames(60);
    PlayerData::SaveNow();
    day.Frames(10);
    if (day.Gold() != kGold || PlayerData::data().sceneLevel() != kCashierLevel) {
        why = "the returning player's save was not made: gold " + std::to_string(day.Gold());
        return false;
    }
    return true;
}
#endif

TEST(CashierInAWindow, AReturningPlayerHiresTheCashierWhoTakesATablesPaymentWithoutATap) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "returning", "cashier_day");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error, PrepareReturningPlayer)) << error;
    VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    auto gold = [&] { return play.Block(kitchen_test::kGoldCounter); };

    // The saved player comes back: no form, the staff of the save at work.
    ASSERT_TRUE(start.MainScreen(error)) << error;
    ASSERT_TRUE(play.Logged("spawn YG401", 30)) << play.Failed("the saved waiter did not come to work");
    EXPECT_EQ(play.Log().find("ShowCertificateUI"), std::string::npos) << play.Failed("a returning player saw the real-name form");
    play.Pause(2);
    play.Shoot("1_returning");

    // The cashier is hired on its page of the staff screen.
    const std::vector<uint8_t> goldSaved = gold();
    ASSERT_TRUE(play.TapUntilLogged(kStaffButton, "Show EmployeeUI")) << play.Failed("the staff screen did not open");
    play.Pause(1.5);
    ASSERT_TRUE(display.Tap(kCashiersTab.x, kCashiersTab.y)) << display.error();
    play.Pause(1);
    play.Shoot("2_cashiers_page");
    ASSERT_TRUE(play.TapUntilLogged(kCashierHire, "Show EmployeeGainUI")) << play.Failed("the hire popup did not open");
    ASSERT_TRUE(play.Logged("spawn YG501", 10)) << play.Failed("the cashier was not hired");
    play.Pause(1.5);
    play.Shoot("3_hired");
    ASSERT_TRUE(display.Tap(kGainClose.x, kGainClose.y)) << display.error();
    play.Pause(1);
    ASSERT_TRUE(display.Tap(kStaffBack.x, kStaffBack.y)) << display.error();
    ASSERT_TRUE(WaitUntil([&] { return gold() != goldSaved; }, 5)) << play.Failed("the hire took no gold");
    play.Shoot("4_cashier_at_work");

    // The waiter seats, orders and serves; when a group has eaten, the cashier walks to its table and
    // takes the payment: the gold rises while nobody taps.
    const std::vector<uint8_t> goldHired = gold();
    ASSERT_TRUE(play.Logged(" 点了 ", 90)) << play.Failed("no group ordered");
    ASSERT_TRUE(play.Logged("YG501 收款 hall_table_", 150)) << play.Failed("the cashier took no payment");
    play.Shoot("5_cashier_collects");
    EXPECT_TRUE(WaitUntil([&] { return gold() != goldHired; }, 15)) << play.Failed("the payment did not reach the gold counter");
    EXPECT_TRUE(play.Logged("结账离店", 15)) << play.Failed("the paid group did not leave");
    play.Shoot("6_paid");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");
#endif
}

}  // namespace
