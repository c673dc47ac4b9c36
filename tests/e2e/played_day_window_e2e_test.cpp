// A new player's first visits in a real window: a virtual X server, the built game in a window on it
// and real X clicks and keys. The player fills the real-name form, buys the hall from its sign, and
// serves the first group by tapping its bubbles (the order, the pass's serve button, the bill, the
// clean-up); the bill flies to the gold counter and the gold rises. On the way the table menu and
// the recipe book open and close, and the gold hires a waiter on the staff screen. Diamonds from the
// platform panel then buy a finer hall table, whose points raise the store level. A screenshot of each
// step is kept in the build folder (played_day/).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/scene_points.h"
#include "support/screen_pixels.h"
#include "support/window_play.h"

namespace {

using kitchen_test::Sandbox;
using kitchen_test::VirtualDisplay;
using kitchen_test::WaitUntil;

using Point = kitchen_test::CanvasPoint;
// Scene points: the hall's lock sign at the default camera, then with the camera on the hall.
const Point kHallSign = kitchen_test::SceneCamera::Default().Canvas(kitchen_test::HallSign());
const Point kFirstTableBubble = kitchen_test::OnTheHall().Canvas(kitchen_test::TableCentre("hall_table_1"));  // order, bill and clean-up bubbles
const Point kServeAtThePass = kitchen_test::OnTheHall().Canvas(kitchen_test::FirstDishServe());               // the first dish panel's serve button
const Point kDiningGroup = kitchen_test::SceneCamera::On(kitchen_test::HallSign(), true).Canvas(kitchen_test::GroupLocator("hallDining"));
constexpr Point kMenuPaper{560, 1000}, kMenuClose{627, 187};       // the table menu's paper (over the hall floor) and close button
constexpr Point kRecipeButton{219, 1213}, kBookPaper{360, 1000}, kBookBack{80, 53};
constexpr Point kStaffButton{499, 1213}, kWaitersTab{445, 160}, kFirstCardHire{183, 673}, kGainClose{360, 980},
    kStaffBack{80, 40};
// The platform panel (F9): its 60-diamond button, and the right-hand button of the sign-in sheet and
// of the pay sheet that follow it.
constexpr Point kPanelDiamonds{190, 1113}, kSheetOk{500, 765};
// The decoration screen: its button, the hall's dining group in the scene, the second slot's title
// (the hall has a row of table tabs), the second tile's face and buy button, the details' close.
constexpr Point kDecorateButton{639, 1213}, kSecondSlot{232, 833}, kSecondTile{280, 1025},
    kSecondBuy{280, 1181}, kDetailsClose{640, 773};
constexpr Point kSecondSlotFace{180, 850};  // the second slot's tab beside its title, where its colour shows
// The store level's chip on the main screen, the store screen's upgrade and back buttons, the
// level-up popup's button.
constexpr Point kEvaluate{653, 751}, kOverlay{360, 640}, kEvaluateBack{630, 65};
constexpr Point kStoreChip{113, 80}, kUpgrade{360, 1160}, kStoreBack{80, 53}, kLevelUpOk{360, 886}, kStorePaper{360, 1000};

constexpr auto Green = kitchen_test::IsGreen;
// The screens' paper, and the bubbles' yellow (also under the night tint: red and green well above blue).
// Unused where the sanitizer build skips the test.
[[maybe_unused]] bool Paper(const int* c) { return c[0] > 240 && c[1] > 225; }
[[maybe_unused]] bool NoPaper(const int* c) { return !Paper(c); }
// The decoration details' slot tabs: a tab's face, and the picked one's orange.
[[maybe_unused]] bool Picked(const int* c) { return c[0] > 210 && c[1] > 110 && c[1] < 190 && c[2] < 90; }
[[maybe_unused]] bool SlotTab(const int* c) {
    return Picked(c) || (std::abs(c[0] - 236) < 16 && std::abs(c[1] - 214) < 16 && std::abs(c[2] - 176) < 16);
}
[[maybe_unused]] bool Bubble(const int* c) { return c[0] > 150 && c[1] > 110 && c[0] - c[2] > 100 && c[1] - c[2] > 60; }

TEST(PlayedDayInAWindow, ANewPlayerServesTheFirstVisitByTapsAndTheGoldRises) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    // Two and a half minutes of real time in the plain build; the sanitizer build's other window and
    // e2e runs cover the same code, several times slower.
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "window", "played_day");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error)) << error;
    VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    auto gold = [&] { return play.Block(kitchen_test::kGoldCounter); };
    auto diamonds = [&] { return play.Block(kitchen_test::kDiamondCounter); };

    // 1. The real-name form.
    ASSERT_TRUE(start.PassRealNameForm(error)) << error;

    // 2. The main screen; the hall is bought from its sign.
    ASSERT_TRUE(start.MainScreen(error)) << error;
    ASSERT_TRUE(play.Logged("顾客生成开始", 30))
        << play.Failed("the customers did not start coming");
    play.Shoot("2_main_screen");
    const std::vector<uint8_t> goldBefore = gold();
    ASSERT_TRUE(display.Tap(kHallSign.x, kHallSign.y)) << display.error();

    // 3. The first group sits at the first table and asks to order.
    ASSERT_TRUE(display.WaitForScreen(play.At(kFirstTableBubble, Bubble), 90)) << play.Failed("no order bubble at the first table");
    play.Shoot("3_order_bubble");
    int passEmpty[3] = {0, 0, 0};
    display.ColourAt(display.Capture(), kServeAtThePass.x, kServeAtThePass.y, passEmpty);
    ASSERT_TRUE(display.Tap(kFirstTableBubble.x, kFirstTableBubble.y)) << display.error();
    ASSERT_TRUE(play.Logged(" 道菜", 60)) << play.Failed("the order was not taken");

    // While the dishes are cooked the table shows its menu board: the table menu opens and closes.
    bool menuOpen = false;
    for (int tries = 0; tries < 15 && !menuOpen; ++tries) {
        ASSERT_TRUE(display.Tap(kFirstTableBubble.x, kFirstTableBubble.y)) << display.error();
        menuOpen = display.WaitForScreen(play.At(kMenuPaper, Paper), 1);
    }
    ASSERT_TRUE(menuOpen) << play.Failed("the table menu did not open");
    play.Shoot("4_table_menu");
    // A tap while the menu still slides in is not taken: it is tapped again until it has gone.
    bool menuClosed = false;
    for (int tries = 0; tries < 5 && !menuClosed; ++tries) {
        ASSERT_TRUE(display.Tap(kMenuClose.x, kMenuClose.y)) << display.error();
        menuClosed = display.WaitForScreen(play.At(kMenuPaper, NoPaper), 2);
    }
    ASSERT_TRUE(menuClosed) << play.Failed("the table menu did not close");

    // 4. The owner chef cooks the dishes one after another; each is served from the pass once its
    // panel shows there. 5. When all are eaten the group asks for the bill: a tap on its bubble pays
    // and the gold flies to the counter.
    bool paid = false, served = false;
    for (int tries = 0; tries < 150 && !paid; ++tries) {
        VirtualDisplay::Shot s = display.Capture();
        int c[3] = {0, 0, 0};
        if (display.ColourAt(s, kServeAtThePass.x, kServeAtThePass.y, c) &&
            std::abs(c[0] - passEmpty[0]) + std::abs(c[1] - passEmpty[1]) + std::abs(c[2] - passEmpty[2]) > 60) {
            if (!served) play.Shoot("5_dish_ready");
            served = true;
            ASSERT_TRUE(display.Tap(kServeAtThePass.x, kServeAtThePass.y)) << display.error();
        } else if (served && play.At(kFirstTableBubble, Bubble)(s)) {
            play.Shoot("6_bill_bubble");
            ASSERT_TRUE(display.Tap(kFirstTableBubble.x, kFirstTableBubble.y)) << display.error();
            play.Shoot("7_gold_flying");
            paid = WaitUntil([&] { return gold() != goldBefore; }, 3);
            continue;
        }
        play.Pause(1);
    }
    ASSERT_TRUE(served) << play.Failed("the pass never offered a dish");
    ASSERT_TRUE(paid) << play.Failed("the gold counter did not change");
    play.Shoot("8_gold_risen");

    // 6. The table is cleaned by a tap on its last bubble; the group leaves.
    if (display.WaitForScreen(play.At(kFirstTableBubble, Bubble), 30)) {
        ASSERT_TRUE(display.Tap(kFirstTableBubble.x, kFirstTableBubble.y)) << display.error();
    }
    EXPECT_TRUE(play.Logged("结账离店", 60)) << play.Failed("the group did not leave");
    play.Shoot("9_cleaned");

    // The recipe book opens from the main screen and closes.
    ASSERT_TRUE(play.TapUntilLogged(kRecipeButton, "Show RecipeUI")) << play.Failed("the recipe button did nothing");
    ASSERT_TRUE(display.WaitForScreen(play.At(kBookPaper, Paper), 10)) << play.Failed("the recipe book did not open");
    play.Shoot("10_recipe_book");
    ASSERT_TRUE(display.Tap(kBookBack.x, kBookBack.y)) << display.error();
    ASSERT_TRUE(display.WaitForScreen(play.At(kBookPaper, NoPaper), 10)) << play.Failed("the recipe book did not close");

    // A waiter is hired on the staff screen with the first visit's gold.
    const std::vector<uint8_t> goldPaid = gold();
    ASSERT_TRUE(play.TapUntilLogged(kStaffButton, "Show EmployeeUI")) << play.Failed("the staff screen did not open");
    play.Pause(1.5);
    ASSERT_TRUE(display.Tap(kWaitersTab.x, kWaitersTab.y)) << display.error();
    play.Pause(1);
    ASSERT_TRUE(play.TapUntilLogged(kFirstCardHire, "Show EmployeeGainUI")) << play.Failed("the hire popup did not open");
    play.Pause(1.5);
    play.Shoot("11_hired");
    ASSERT_TRUE(display.Tap(kGainClose.x, kGainClose.y)) << display.error();
    play.Pause(1);
    ASSERT_TRUE(display.Tap(kStaffBack.x, kStaffBack.y)) << display.error();
    EXPECT_TRUE(WaitUntil([&] { return gold() != goldPaid; }, 5)) << play.Failed("the hire took no gold");
    play.Shoot("12_waiter_at_work");

    // Diamonds bought on the platform panel pay for a finer table of the hall; its points raise the
    // store level on the store screen twice (the second rise asks for them).
    const std::vector<uint8_t> diamondsBefore = diamonds(), levelBefore = play.Block(kitchen_test::kStoreLevelChip);
    // Each step waits for what it opens: on a busy machine a tap can come while a sheet still slides in.
    ASSERT_TRUE(play.KeyUntilLogged("F9", "platform panel: open")) << play.Failed("the platform panel did not open");
    play.Pause(1);
    ASSERT_TRUE(play.TapUntilLogged(kPanelDiamonds, "overlay WeChatSignIn", 3, 4)) << play.Failed("no sign-in sheet");
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntilLogged(kSheetOk, "overlay WeChatPay", 3, 4)) << play.Failed("no pay sheet");
    play.Pause(1.5);
    // A pack's first purchase gives twice its diamonds.
    ASSERT_TRUE(play.TapUntilLogged(kSheetOk, "购买成功，钻石 120", 3, 5)) << play.Failed("the diamond pack was not bought");
    play.Pause(1);
    ASSERT_TRUE(play.KeyUntilLogged("F9", "platform panel: closed")) << play.Failed("the platform panel did not close");
    ASSERT_TRUE(WaitUntil([&] { return diamonds() != diamondsBefore; }, 10)) << play.Failed("the diamonds did not reach the counter");
    play.Shoot("13_diamonds_bought");
    const std::vector<uint8_t> diamondsBought = diamonds();
    ASSERT_TRUE(play.TapUntilLogged(kDecorateButton, "Show DecorationUI")) << play.Failed("the decoration screen did not open");
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntil(kDiningGroup, play.At(kSecondSlotFace, SlotTab), 3, 4)) << play.Failed("the hall tables' details did not open");
    play.Pause(1);
    ASSERT_TRUE(play.TapUntil(kSecondSlot, play.At(kSecondSlotFace, Picked), 3, 4)) << play.Failed("the second table was not picked");
    play.Pause(1);
    ASSERT_TRUE(display.Tap(kSecondTile.x, kSecondTile.y)) << display.error();
    ASSERT_TRUE(display.WaitForScreen(play.At(kSecondBuy, Green), 5)) << play.Failed("the second tile has no price button");
    play.Pause(1);
    play.Shoot("14_table_chosen");
    ASSERT_TRUE(play.TapUntilLogged(kSecondBuy, "装饰购买 D10402 1002x30", 3, 4)) << play.Failed("the table was not bought");
    play.Pause(1.5);
    ASSERT_TRUE(display.Tap(kDetailsClose.x, kDetailsClose.y)) << display.error();
    EXPECT_TRUE(WaitUntil([&] { return diamonds() != diamondsBought; }, 5)) << play.Failed("the price left the diamond counter");
    play.Shoot("15_table_bought");
    for (int level : {2, 3}) {
        SCOPED_TRACE("store level " + std::to_string(level));
        ASSERT_TRUE(play.TapUntilLogged(kStoreChip, "Show StoreUI")) << play.Failed("the store chip did nothing");
        ASSERT_TRUE(display.WaitForScreen(play.At(kStorePaper, Paper), 10)) << play.Failed("the store screen did not open");
        play.Pause(1);
        ASSERT_TRUE(play.TapUntilLogged(kUpgrade, "Show StoreUpgradeUI")) << play.Failed("the level-up popup did not open");
        ASSERT_TRUE(play.Logged("店铺升至" + std::to_string(level) + "级", 10)) << play.Failed("the store level did not rise");
        play.Pause(2);  // the popup takes no tap in its first moments
        play.Shoot("16_level_up_" + std::to_string(level));
        ASSERT_TRUE(display.Tap(kLevelUpOk.x, kLevelUpOk.y)) << display.error();
        // The popup's close leads on to the next feature's guide, which closes the store screen itself.
        if (!display.WaitForScreen(play.At(kStorePaper, NoPaper), 5)) {
            ASSERT_TRUE(display.Tap(kStoreBack.x, kStoreBack.y)) << display.error();
        }
        ASSERT_TRUE(display.WaitForScreen(play.At(kStorePaper, NoPaper), 5)) << play.Failed("the store screen did not close");
        play.Pause(1);
        if (level == 2) {
            // Level 2 opens the evaluations, whose guide comes up over the main screen: the button under the
            // mask, a tap on each of the evaluation screen's two overlays, then back.
            ASSERT_TRUE(play.Logged("正在小紫薯引导 501", 5)) << play.Failed("the evaluation guide did not start");
            ASSERT_TRUE(play.TapUntilLogged(kEvaluate, "正在小紫薯引导 502")) << play.Failed("the evaluation button under the mask did nothing");
            play.Pause(2);  // the overlay's text is typed out
            ASSERT_TRUE(play.TapUntilLogged(kOverlay, "正在小紫薯引导 503")) << play.Failed("the first overlay stayed");
            play.Pause(2);
            ASSERT_TRUE(play.TapUntilLogged(kOverlay, "正在小紫薯引导 506")) << play.Failed("the second overlay stayed");
            play.Pause(1);
            play.Shoot("16_evaluation_guided");
            ASSERT_TRUE(display.Tap(kEvaluateBack.x, kEvaluateBack.y)) << display.error();
            play.Pause(1.5);
        }
    }
    EXPECT_NE(play.Block(kitchen_test::kStoreLevelChip), levelBefore) << play.Failed("the store chip still shows the first level");
    play.Shoot("17_store_level_3");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");
#endif
}

}  // namespace
