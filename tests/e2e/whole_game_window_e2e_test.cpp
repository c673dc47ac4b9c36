// The whole game played in a window with real X clicks, drags and keys, in two sessions.
// The first hours, one continuous session of a device never started: the consent dialog and the
// real-name form; the merge board (two pieces made and merged by a drag); the platform sign-in and a
// diamond pack bought in the shop against the local payment server; the first task's reward and the
// recipe-development guide it starts; the hall bought, two groups served, billed and cleared; a waiter
// hired; the first chapter's tasks and its reward, and the staff guide the second chapter starts; a hall
// table bought with the diamonds, and the store raised to level 3. The window is closed, and the next
// start keeps all of it.
// Past level 3, from a checkpoint (a later save written by the game's own code, marked below): the store
// raised from 4 to 5, the second floor's tutorial played (an elf planted, ripened, picked into its house,
// its stone collected, the first order laid), and every main-screen button tapped: each opens its screen
// (closed again) or shows its closed tip.
// Screenshots of each step are kept in the build folder (whole_game/, whole_game_floor2/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/scene_points.h"
#include "support/screen_pixels.h"
#include "support/window_play.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/decoration/store_ui.h"
#include "game/floor2/floor2_data.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;
using kitchen_test::VirtualDisplay;
using kitchen_test::WaitUntil;
using Point = kitchen_test::CanvasPoint;

constexpr Point kAgree{500, 855};  // the consent dialog's 同意
// The merge board: the main screen's button, the role that makes pieces, the help's close, the back.
constexpr Point kMergeButton{79, 1213}, kRole{360, 233}, kExplainClose{360, 860}, kBoardBack{80, 40};
[[maybe_unused]] Point Slot(int i) {
    return {static_cast<float>((26 + (i % 7) * 148 + 70) * 2 / 3), static_cast<float>((560 + (i / 7) * 148 + 70) * 2 / 3)};
}
// The sheets' right-hand button, the diamond counter's plus, the
// 60-diamond pack, the reward screen's 收下 and the shop's close.
constexpr Point kSheetOk{500, 765}, kDiamondPlus{551, 45}, kPack60{140, 676},
    kTakeReward{360, 872}, kShopClose{653, 55};
// The task row, the task screen's first receive button, its chapter box and its close.
constexpr Point kTaskRow{227, 1077}, kFirstReceive{613, 803}, kChapterBox{607, 640}, kTaskClose{646, 570};
// The recipe-development guide: the button under the mask, the first hint, the guided piece dragged
// onto the scroll, the recipe tapped out, the back.
constexpr Point kRecipeDev{359, 1213}, kDevHint{360, 840}, kDevPiece{415, 793}, kDevScroll{400, 413}, kDevTap{400, 380},
    kDevBack{92, 57};
// The restaurant: the hall's sign, the first two tables' bubbles and the pass's first serve button.
const Point kHallSign = kitchen_test::SceneCamera::Default().Canvas(kitchen_test::HallSign());
const Point kTable1 = kitchen_test::OnTheHall().Canvas(kitchen_test::TableCentre("hall_table_1"));
const Point kTable2 = kitchen_test::OnTheHall().Canvas(kitchen_test::TableCentre("hall_table_2"));
const Point kServe = kitchen_test::OnTheHall().Canvas(kitchen_test::FirstDishServe());
const Point kDiningGroup = kitchen_test::SceneCamera::On(kitchen_test::HallSign(), true).Canvas(kitchen_test::GroupLocator("hallDining"));
// The staff screen: its button, the waiters' tab, the first card's hire, the popup's close, the back,
// and the staff guide's continue.
constexpr Point kStaffButton{499, 1213}, kWaitersTab{445, 160}, kFirstCardHire{183, 673}, kGainClose{360, 980},
    kStaffBack{80, 40}, kGuideNext{593, 359};
// Decorating: the button, the second slot's title and tab, its second tile and buy button, the close.
constexpr Point kDecorateButton{639, 1213}, kSecondSlot{232, 833}, kSecondSlotFace{180, 850}, kSecondTile{280, 1025},
    kSecondBuy{280, 1181}, kDetailsClose{640, 773};
// The store: its chip, the upgrade, the back, the level-up popup's button, the paper; the evaluation
// guide's button, overlay and back.
constexpr Point kStoreChip{113, 80}, kUpgrade{360, 1160}, kStoreBack{80, 53}, kLevelUpOk{360, 886}, kStorePaper{360, 1000};
constexpr Point kEvaluate{653, 751}, kOverlay{360, 640}, kEvaluateBack{630, 65};

// A main-screen button, where it is and where its screen is closed (a second point for a screen
// that opens with a help over it).
struct MainButton {
    const char* name;
    Point at, close, thenClose;
};
// At level 5, the second floor open (its stair is played on its own). Recipe development is opened in
// the first hours' run, through its guide.
[[maybe_unused]] const MainButton kMainButtons[] = {
    {"settings", {67, 201}, {567, 253}, {}},
    {"notice", {67, 280}, {360, 973}, {}},
    {"seven-day sign-in", {67, 359}, {359, 1079}, {}},
    {"scratch card", {67, 437}, {649, 72}, {}},
    {"game pass", {67, 516}, {642, 78}, {}},
    {"clothes pass", {67, 593}, {642, 78}, {}},
    {"merge activity", {67, 672}, {80, 53}, {}},
    {"shop", {653, 201}, {653, 55}, {}},
    {"growth fund", {653, 280}, {653, 55}, {}},
    {"special gift", {653, 359}, {360, 972}, {}},
    {"clothes gift", {653, 437}, {360, 1011}, {}},
    {"daily bless", {653, 593}, {626, 114}, {}},
    {"decoration merge", {653, 672}, {355, 880}, {80, 53}},
    {"evaluations", {653, 751}, {630, 65}, {}},
    {"store", {113, 80}, {80, 53}, {}},
    {"gold plus", {420, 45}, {653, 55}, {}},
    {"diamond plus", {551, 45}, {653, 55}, {}},
    {"heart plus", {682, 45}, {630, 65}, {}},
    {"tasks", {227, 1077}, {646, 570}, {}},
    {"merge", {79, 1213}, {80, 40}, {}},
    {"recipes", {219, 1213}, {80, 53}, {}},
    {"staff", {499, 1213}, {80, 53}, {}},
    {"decoration", {639, 1213}, {558, 1226}, {}},
};
constexpr Point kOfflineTake{227, 813};  // the offline earnings popup's 领取

[[maybe_unused]] bool Paper(const int* c) { return c[0] > 240 && c[1] > 225; }
[[maybe_unused]] bool NoPaper(const int* c) { return !Paper(c); }
[[maybe_unused]] bool Picked(const int* c) { return c[0] > 210 && c[1] > 110 && c[1] < 190 && c[2] < 90; }
[[maybe_unused]] bool SlotTab(const int* c) {
    return Picked(c) || (std::abs(c[0] - 236) < 16 && std::abs(c[1] - 214) < 16 && std::abs(c[2] - 176) < 16);
}
[[maybe_unused]] bool Bubble(const int* c) { return c[0] > 150 && c[1] > 110 && c[0] - c[2] > 100 && c[1] - c[2] > 60; }
[[maybe_unused]] bool CleanBubble(const int* c) { return c[2] > 225 && c[1] > 200 && c[0] > 150 && c[0] < 195; }
// The main screen's bottom buttons, undimmed: the main screen is on top.
[[maybe_unused]] bool BarButton(const int* c) { return c[0] > 230 && c[1] > 180 && c[2] > 70 && c[2] < 170; }
[[maybe_unused]] bool Stair(const int* c) { return std::abs(c[0] - 190) < 12 && std::abs(c[1] - 160) < 12 && std::abs(c[2] - 230) < 12; }
[[maybe_unused]] bool Cream(const int* c) { return c[0] > 245 && c[1] > 235 && c[2] > 200; }
[[maybe_unused]] bool Dark(const int* c) { return c[0] < 60 && c[1] < 60 && c[2] < 60; }

TEST(WholeGameInAWindow, ANewPlayerPlaysTheFirstHoursByRealInputAndTheNextStartKeepsThem) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build; the headless runs cover the same code";
#else
    Sandbox box;
    ASSERT_TRUE(box.Player("window").DeletePreference(kitchen_test::Device::kConsentKey));  // a device never started
    kitchen_test::WindowStart start(box, "window", "whole_game");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error)) << error;
    VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    auto tap = [&](Point p, double then) {
        ASSERT_TRUE(display.Tap(p.x, p.y)) << display.error();
        play.Pause(then);
    };
    auto mainScreen = [&](double seconds) {
        return display.WaitForScreen(play.At(kMergeButton, BarButton), seconds) &&
               display.WaitForScreen(play.At({653, 201}, BarButton), 1);
    };
    // Receives the task screen's first reward and takes the reward screen.
    auto receiveFirst = [&](const std::string& what) {
        ASSERT_TRUE(play.TapUntilLogged(kFirstReceive, "Show RewardUI")) << play.Failed(what + " was not given");
        play.Pause(2);
        tap(kTakeReward, 1.5);
    };

    // 1. The consent dialog, then the real-name form.
    ASSERT_TRUE(play.Logged("overlay PrivacyDialog", 90)) << play.Failed("the consent dialog did not show");
    ASSERT_TRUE(display.FindWindow("Kitchen", 60)) << play.Failed("no game window: " + display.error());
    play.Pause(1);
    play.Shoot("01_consent");
    ASSERT_TRUE(play.TapUntilLogged(kAgree, "privacy: agreed")) << play.Failed("同意 was not taken");
    ASSERT_TRUE(start.PassRealNameForm(error)) << error;
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(2);
    play.Shoot("02_main_screen");

    // 2. The merge board: two pieces made by the role, one dragged onto the other.
    ASSERT_TRUE(play.TapUntilLogged(kMergeButton, "Show MergeUI")) << play.Failed("the merge button opened nothing");
    play.Pause(1.5);
    for (int i = 0; i < 2; ++i) tap(kRole, 1.5);
    bool merged = false;
    for (int tries = 0; tries < 3 && !merged; ++tries) {
        ASSERT_TRUE(display.Drag(Slot(2).x, Slot(2).y, Slot(1).x, Slot(1).y)) << display.error();
        merged = play.Logged("Show MergeExplainUI", 4);
    }
    ASSERT_TRUE(merged) << play.Failed("the drag merged nothing");
    play.Pause(1);
    play.Shoot("03_merged");
    tap(kExplainClose, 1);
    tap(kBoardBack, 1.5);

    // 3. Signed in on the platform panel; the 60-diamond pack bought from the diamond counter's plus.
    ASSERT_TRUE(start.SignInOnThePanel(error)) << error;
    ASSERT_TRUE(play.TapUntilLogged(kDiamondPlus, "Show ShopUI")) << play.Failed("the diamond plus opened no shop");
    play.Pause(2);
    ASSERT_TRUE(play.TapUntilLogged(kPack60, "overlay WeChatPay", 3, 4)) << play.Failed("the pack offered no pay sheet");
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntilLogged(kSheetOk, "Show RewardUI", 3, 6)) << play.Failed("the paid pack was not granted");
    play.Pause(2);
    play.Shoot("04_pack_granted");
    tap(kTakeReward, 1.5);
    tap(kShopClose, 1.5);

    // 4. The first task's reward; it opens recipe development, whose guide is played by taps and a drag.
    ASSERT_TRUE(play.TapUntilLogged(kTaskRow, "Show TaskUI")) << play.Failed("the task row opened nothing");
    play.Pause(1.5);
    play.Shoot("05_tasks");
    receiveFirst("the first task's reward");
    tap(kTaskClose, 2);
    play.Shoot("06_development_guide");
    tap(kRecipeDev, 2.5);
    tap(kDevHint, 2);
    ASSERT_TRUE(display.Drag(kDevPiece.x, kDevPiece.y, kDevScroll.x, kDevScroll.y, 12)) << display.error();
    play.Pause(0.6);
    tap(kDevTap, 0.6);
    tap(kDevTap, 2.5);
    tap(kDevTap, 1.5);
    play.Shoot("07_developed");
    tap(kDevBack, 1.5);
    ASSERT_TRUE(mainScreen(5)) << play.Failed("recipe development did not close");

    // 5. The hall bought from its sign; both tables' groups order, every dish is served from the pass,
    // the first table pays and is cleared.
    ASSERT_TRUE(play.Logged("顾客生成开始", 30)) << play.Failed("the customers did not start coming");
    const std::vector<uint8_t> goldBefore = play.Block(kitchen_test::kGoldCounter);
    tap(kHallSign, 0);
    ASSERT_TRUE(display.WaitForScreen(play.At(kTable1, Bubble), 90)) << play.Failed("no order bubble at the first table");
    play.Shoot("08_order_bubble");
    int passEmpty[3] = {0, 0, 0};
    display.ColourAt(display.Capture(), kServe.x, kServe.y, passEmpty);
    tap(kTable1, 0);
    ASSERT_TRUE(play.Logged(" 道菜", 60)) << play.Failed("the first order was not taken");
    bool paid = false, served = false, secondOrdered = false;
    for (int tries = 0; tries < 150 && !paid; ++tries) {
        VirtualDisplay::Shot s = display.Capture();
        int c[3] = {0, 0, 0};
        if (!secondOrdered && play.At(kTable2, Bubble)(s)) {
            tap(kTable2, 1);
            secondOrdered = true;
            continue;
        }
        if (display.ColourAt(s, kServe.x, kServe.y, c) &&
            std::abs(c[0] - passEmpty[0]) + std::abs(c[1] - passEmpty[1]) + std::abs(c[2] - passEmpty[2]) > 60) {
            if (!served) play.Shoot("09_dish_ready");
            served = true;
            tap(kServe, 0);
        } else if (served && play.At(kTable1, Bubble)(s)) {
            play.Shoot("10_bill_bubble");
            tap(kTable1, 0);
            paid = WaitUntil([&] { return play.Block(kitchen_test::kGoldCounter) != goldBefore; }, 3);
            continue;
        }
        play.Pause(1);
    }
    ASSERT_TRUE(served) << play.Failed("the pass never offered a dish");
    ASSERT_TRUE(paid) << play.Failed("the gold counter did not change");
    EXPECT_TRUE(secondOrdered) << play.Failed("the second table never ordered");
    EXPECT_TRUE(play.Logged("结账离店", 60)) << play.Failed("the group did not leave");
    ASSERT_TRUE(display.WaitForScreen(play.At(kTable1, CleanBubble), 30)) << play.Failed("the table asked for no clean-up");
    ASSERT_TRUE(play.TapUntil(kTable1, [&](const VirtualDisplay::Shot& s) { return !play.At(kTable1, CleanBubble)(s); }))
        << play.Failed("the table was not cleared");
    play.Shoot("11_served");

    // 6. The visit's three tasks received.
    ASSERT_TRUE(play.TapUntilLogged(kTaskRow, "Show TaskUI")) << play.Failed("the task row opened nothing after the visit");
    play.Pause(1.5);
    play.Shoot("12_tasks_played");
    for (int i = 0; i < 3; ++i) receiveFirst("visit task " + std::to_string(i + 1));
    tap(kTaskClose, 1.5);

    // 7. A waiter hired on the staff screen.
    ASSERT_TRUE(play.TapUntilLogged(kStaffButton, "Show EmployeeUI")) << play.Failed("the staff screen did not open");
    play.Pause(1.5);
    tap(kWaitersTab, 1);
    ASSERT_TRUE(play.TapUntilLogged(kFirstCardHire, "Show EmployeeGainUI")) << play.Failed("the hire popup did not open");
    play.Pause(1.5);
    play.Shoot("13_hired");
    tap(kGainClose, 1);
    tap(kStaffBack, 2);

    // 8. The last task and the chapter reward; the second chapter's staff guide played through.
    ASSERT_TRUE(play.TapUntilLogged(kTaskRow, "Show TaskUI")) << play.Failed("the task row opened nothing after the hire");
    play.Pause(1.5);
    receiveFirst("the hire's task");
    for (int i = 0; i < 2; ++i) tap(kTakeReward, 1.5);
    play.Shoot("14_chapter_done");
    ASSERT_TRUE(play.TapUntilLogged(kChapterBox, "Show RewardUI")) << play.Failed("the chapter reward was not given");
    play.Pause(2);
    play.Shoot("15_chapter_reward");
    tap(kTakeReward, 2);
    ASSERT_TRUE(play.Logged("正在员工引导 401", 10)) << play.Failed("the staff guide did not start");
    ASSERT_TRUE(play.TapUntilLogged(kStaffButton, "正在员工引导 402")) << play.Failed("the staff button under the mask did nothing");
    play.Pause(2);
    ASSERT_TRUE(play.TapUntilLogged(kWaitersTab, "正在员工引导 403")) << play.Failed("the waiters' tab under the mask did nothing");
    play.Pause(3.5);
    play.Shoot("16_staff_guide");
    ASSERT_TRUE(play.TapUntilLogged(kGuideNext, "结束引导 407")) << play.Failed("the staff guide did not finish");
    play.Pause(1);
    tap(kStaffBack, 2);
    ASSERT_TRUE(mainScreen(5)) << play.Failed("the staff screen did not close");

    // 9. A finer hall table bought with the pack's diamonds; the store raised to level 3.
    const std::vector<uint8_t> diamondsBought = play.Block(kitchen_test::kDiamondCounter);
    ASSERT_TRUE(play.TapUntilLogged(kDecorateButton, "Show DecorationUI")) << play.Failed("the decoration screen did not open");
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntil(kDiningGroup, play.At(kSecondSlotFace, SlotTab), 3, 4)) << play.Failed("the hall tables' details did not open");
    play.Pause(1);
    ASSERT_TRUE(play.TapUntil(kSecondSlot, play.At(kSecondSlotFace, Picked), 3, 4)) << play.Failed("the second table was not picked");
    play.Pause(1);
    tap(kSecondTile, 0);
    ASSERT_TRUE(display.WaitForScreen(play.At(kSecondBuy, kitchen_test::IsGreen), 5)) << play.Failed("the second tile has no price button");
    play.Pause(1);
    ASSERT_TRUE(play.TapUntilLogged(kSecondBuy, "装饰购买 D10402 1002x30", 3, 4)) << play.Failed("the table was not bought");
    play.Pause(1.5);
    tap(kDetailsClose, 0);
    EXPECT_TRUE(WaitUntil([&] { return play.Block(kitchen_test::kDiamondCounter) != diamondsBought; }, 5))
        << play.Failed("the price left the diamond counter");
    play.Shoot("17_table_bought");
    for (int level : {2, 3}) {
        SCOPED_TRACE("store level " + std::to_string(level));
        ASSERT_TRUE(play.TapUntilLogged(kStoreChip, "Show StoreUI")) << play.Failed("the store chip did nothing");
        ASSERT_TRUE(display.WaitForScreen(play.At(kStorePaper, Paper), 10)) << play.Failed("the store screen did not open");
        play.Pause(1);
        ASSERT_TRUE(play.TapUntilLogged(kUpgrade, "Show StoreUpgradeUI")) << play.Failed("the level-up popup did not open");
        ASSERT_TRUE(play.Logged("店铺升至" + std::to_string(level) + "级", 10)) << play.Failed("the store level did not rise");
        play.Pause(2);
        play.Shoot("18_level_" + std::to_string(level));
        tap(kLevelUpOk, 0);
        if (!display.WaitForScreen(play.At(kStorePaper, NoPaper), 5)) tap(kStoreBack, 0);
        ASSERT_TRUE(display.WaitForScreen(play.At(kStorePaper, NoPaper), 5)) << play.Failed("the store screen did not close");
        play.Pause(1);
        if (level == 2) {
            ASSERT_TRUE(play.Logged("正在小紫薯引导 501", 5)) << play.Failed("the evaluation guide did not start");
            ASSERT_TRUE(play.TapUntilLogged(kEvaluate, "正在小紫薯引导 502")) << play.Failed("the evaluation button under the mask did nothing");
            play.Pause(2);
            ASSERT_TRUE(play.TapUntilLogged(kOverlay, "正在小紫薯引导 503")) << play.Failed("the first overlay stayed");
            play.Pause(2);
            ASSERT_TRUE(play.TapUntilLogged(kOverlay, "正在小紫薯引导 506")) << play.Failed("the second overlay stayed");
            play.Pause(1);
            tap(kEvaluateBack, 1.5);
        }
    }
    ASSERT_TRUE(mainScreen(5)) << play.Failed("the main screen did not come back after the level-ups");
    play.Shoot("19_level_3");

    // The window closes; the game ends cleanly and logged no fault.
    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");

    // The next start keeps it: the chapter and its tasks, the store level, the pack delivered once.
    kitchen_test::GameRun later = box.Player("window").Play(box.StartServer(), "wait 3\nscreenshot again.png\nquit\n", 20, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("任务记录: 第2章")) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_scenelevel\":3")) << later.Describe();
    EXPECT_FALSE(later.Logged("发奖励_productId=")) << "the pack is not delivered again: " << later.Describe();
    EXPECT_FALSE(later.Logged("overlay PrivacyDialog")) << "the consent is kept";
    EXPECT_FALSE(later.Logged("[Error] 【")) << later.Describe();
#endif
}

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// How often `part` is in the log.
size_t Count(const std::string& log, const std::string& part) {
    size_t n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + part.size())) ++n;
    return n;
}
// The screens opened so far ("Show <screen>" lines of the log).
size_t ScreensShown(const std::string& log) { return Count(log, "] Show "); }

// Taps every main-screen button in turn: each opens its screen (closed again by its close or back
// button) or shows its closed tip, the dark strip across the middle. `first`: the screenshots' number.
// The offline earnings popup, which a return and the game's midnight bring up over the main screen,
// taken with its 领取 each time it shows; `taken` counts the ones taken.
void TakeOfflineEarnings(VirtualDisplay& display, kitchen_test::WindowPlay& play, size_t& taken) {
    const size_t shown = Count(play.Log(), "Show OfflineUI");
    if (shown <= taken) return;
    WaitUntil([] { return false; }, 1.5);
    ASSERT_TRUE(display.Tap(kOfflineTake.x, kOfflineTake.y)) << display.error();
    WaitUntil([] { return false; }, 2);
    taken = shown;
}

// `offline`: the offline earnings popups taken before.
void TapEveryMainButton(VirtualDisplay& display, kitchen_test::WindowPlay& play, int first, size_t& offline) {
    // The main screen is on top: its bar and side buttons undimmed, no screen's paper over the hall.
    auto onTop = [&](const VirtualDisplay::Shot& s) {
        if (!play.At(kMergeButton, BarButton)(s) || !play.At({653, 201}, BarButton)(s)) return false;
        for (Point p : {Point{360, 420}, Point{360, 640}, Point{360, 860}, Point{250, 980}})
            if (play.At(p, Cream)(s)) return false;
        return true;
    };
    auto mainScreen = [&](double seconds) { return display.WaitForScreen(onTop, seconds); };
    // A tip's dark strip, somewhere across the middle of the screen.
    auto tip = [&](const VirtualDisplay::Shot& s) {
        for (float y = 470; y <= 610; y += 10) {
            int dark = 0;
            for (float x = 250; x <= 470; x += 20) dark += play.At({x, y}, Dark)(s) ? 1 : 0;
            if (dark >= 9) return true;
        }
        return false;
    };
    int shot = first;
    for (const MainButton& b : kMainButtons) {
        SCOPED_TRACE(b.name);
        TakeOfflineEarnings(display, play, offline);
        ASSERT_TRUE(mainScreen(5)) << play.Failed(std::string("the main screen was not there for the ") + b.name + " button");
        const size_t screens = ScreensShown(play.Log());
        ASSERT_TRUE(display.Tap(b.at.x, b.at.y)) << display.error();
        bool opened = false, tipped = false;
        for (int i = 0; i < 20 && !opened && !tipped; ++i) {
            const VirtualDisplay::Shot s = display.Capture();
            opened = ScreensShown(play.Log()) > screens || !onTop(s);
            tipped = !opened && tip(s);
            if (!opened && !tipped) WaitUntil([] { return false; }, 0.2);
        }
        WaitUntil([] { return false; }, 1.2);
        play.Shoot(std::to_string(shot++) + "_" + b.name);
        EXPECT_TRUE(opened || tipped) << play.Failed(std::string("the ") + b.name + " button opened nothing and showed no tip");
        // Its close (a help's first, then the screen's), and the first again when a tap came while the
        // screen still slid in.
        for (Point close : {b.close, b.thenClose, b.close}) {
            if (opened && close.x > 0 && !mainScreen(0.5)) {
                ASSERT_TRUE(display.Tap(close.x, close.y)) << display.error();
                mainScreen(3);
            }
        }
        ASSERT_TRUE(mainScreen(5)) << play.Failed(std::string("the ") + b.name + " screen did not close");
        if (tipped) WaitUntil([] { return false; }, 2);  // the tip fades before the next button
    }
}

constexpr int32_t kLevel = 4;
constexpr int32_t kEnvMark = 750, kRecipeMark = 200, kEmployeeMark = 200;  // the level-5 marks

// CHECKPOINT, not play: the save of a player some days on, written by the game's own code in this
// process before the window starts. The store is at level 4 with the hall and the room bought, and
// the decorations, recipes and staff (bought, learnt, hired and raised through the game's managers)
// meet the level-5 marks; the second floor has not been climbed yet. Everything after it is played
// in the window by real input.
bool CheckpointAtLevelFour(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    Floor2Data::Current().guideStep = "0";
    Floor2Data::Current().Save();
    PlayerData::instance().SetSceneLevel(kLevel);
    for (DecorationAreaAdapter* a : day.runtime().FindObjectsOfType<DecorationAreaAdapter>())
        if (a->cfg && (a->cfg->id == "101" || a->cfg->id == "102")) a->DoUnlock();
    day.Frames(30);
    std::vector<std::string> decorations;
    for (const auto& d : DecorationManager::decorationItems())
        if (d && d->cfg) decorations.push_back(d->id);
    DecorationManager::instance()->CaculateScores();
    for (const std::string& id : decorations) {
        if (StoreScores::Current().environment >= kEnvMark) break;
        DecorationManager::instance()->UnlockDecorationData(id);
        day.Frames(2);
        DecorationManager::instance()->CaculateScores();
    }
    RecipeManager* recipes = RecipeManager::instance();
    const char* const kRecipes[] = {"R001", "R002", "R003", "R101", "R102", "R103", "R201", "R202", "R203",
                                    "R301", "R302", "R303", "R401", "R402", "R501", "R502"};
    for (const char* id : kRecipes) recipes->UnlockRecipe(id);
    for (int round = 0; round < 60 && recipes->GetRecipeScore() < kRecipeMark; ++round)
        for (const char* id : kRecipes)
            if (recipes->GetRecipeScore() < kRecipeMark) recipes->UpgradeRecipeLevel(recipes->GetRecipeItemData(id));
    RecipeManager::recipeData()->recipeGuideStep = "307";
    recipes->Save();
    EmployeeManager* staff = EmployeeManager::instance();
    std::vector<std::string> roster;
    for (const auto& e : EmployeeManager::employees())
        if (e) roster.push_back(e->id);
    for (const std::string& id : roster) staff->CreateNewEmployee(id);
    day.Frames(60);
    for (int round = 0; round < 60 && staff->GetEmployeeTotalScore() < kEmployeeMark; ++round)
        for (const std::string& id : roster)
            if (staff->GetEmployeeTotalScore() < kEmployeeMark) staff->UpgradeEmployeeLevel(id);
    ItemManager::instance()->AddDiamond(eDiamondSource::Activity, 200);
    ItemManager::instance()->AddGold(eGoldSource::Business, 20000);
    day.Frames(60);
    PlayerData::SaveNow();
    day.Frames(10);
    const StoreScores s = StoreScores::Current();
    why = "checkpoint: env " + std::to_string(s.environment) + " recipe " + std::to_string(s.recipe) + " staff " +
          std::to_string(s.employee) + " level " + std::to_string(PlayerData::data().sceneLevel());
    if (PlayerData::data().sceneLevel() != kLevel || !CanUpgradeStore(kLevel, kLevel, s)) return false;
    why.clear();
    return true;
}
#endif

// The second floor's tutorial, played by taps in its holes: the node that waits, where it is tapped.
struct TutorialTap {
    const char* node;
    Point tap;
};
[[maybe_unused]] const TutorialTap kTutorial[] = {
    {"1004", {360, 640}},   // the elf tree
    {"1005", {187, 820}},   // the first fruit position
    {"1006", {190, 1116}},  // the first plant button
    {"1007", {510, 1186}},  // ripe now
    {"1008", {360, 1260}},  // anywhere
    {"1009", {360, 1260}},
    {"1010", {360, 840}},   // the elves' meeting point
    {"1012", {360, 760}},   // the panel's speed-up
    {"1013", {320, 823}},   // finish now
    {"1014", {360, 760}},   // collect
    {"1015", {355, 1213}},  // the order button
    {"1017", {580, 219}},   // the first order
    {"1018", {360, 1260}},  // anywhere
    {"1019", {360, 1260}},
    {"1020", {360, 1260}},
    {"1021", {87, 987}},    // the bag's first stone
};
constexpr Point kStairHole{638, 490}, kFloor2Button{640, 1083}, kFloor2Return{78, 1213};

TEST(WholeGameInAWindow, PastLevelThreeToTheSecondFloorWhereAnElfIsPlantedAndPicked) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build; the headless runs cover the same code";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "returning", "whole_game_floor2");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error, CheckpointAtLevelFour)) << error;
    VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(3);
    size_t offline = 0;
    TakeOfflineEarnings(display, play, offline);
    play.Shoot("01_level_4");

    // The store raised from level 4 to level 5 on the store screen.
    ASSERT_TRUE(play.TapUntilLogged(kStoreChip, "Show StoreUI")) << play.Failed("the store chip did nothing");
    ASSERT_TRUE(display.WaitForScreen(play.At(kStorePaper, Paper), 10)) << play.Failed("the store screen did not open");
    play.Pause(1);
    ASSERT_TRUE(play.TapUntilLogged(kUpgrade, "Show StoreUpgradeUI")) << play.Failed("the level-up popup did not open");
    ASSERT_TRUE(play.Logged("店铺升至5级", 10)) << play.Failed("the store level did not rise");
    play.Pause(2);
    play.Shoot("02_level_5");
    ASSERT_TRUE(display.Tap(kLevelUpOk.x, kLevelUpOk.y)) << display.error();
    if (!display.WaitForScreen(play.At(kStorePaper, NoPaper), 5)) {
        ASSERT_TRUE(display.Tap(kStoreBack.x, kStoreBack.y)) << display.error();
    }
    ASSERT_TRUE(display.WaitForScreen(play.At(kStorePaper, NoPaper), 5)) << play.Failed("the store screen did not close");
    play.Pause(2);
    play.Shoot("03_stair_open");

    // Up the stairs (under the tutorial's mask when it leads there), then the tutorial: the first
    // fruit planted, ripened and its elf picked, the elf's stone collected, the first order laid.
    const bool guided = play.Logged("正在二楼引导 1002", 5);
    const Point up = guided ? kStairHole : kFloor2Button;
    ASSERT_TRUE(display.Tap(up.x, up.y)) << display.error();
    play.Pause(8);
    play.Shoot("04_upstairs");
    int n = 5;
    for (const TutorialTap& t : kTutorial) {
        SCOPED_TRACE(t.node);
        ASSERT_TRUE(play.Logged(std::string("正在二楼引导 ") + t.node, 10)) << play.Failed(std::string("the tutorial did not reach ") + t.node);
        play.Pause(2);
        ASSERT_TRUE(display.Tap(t.tap.x, t.tap.y)) << display.error();
        play.Pause(1.5);
        play.Shoot(std::to_string(n++) + "_tutorial_" + t.node);
    }
    EXPECT_TRUE(play.Logged("种下精灵果实 elf001_1 果实位1", 2)) << play.Failed("no fruit was planted");
    EXPECT_TRUE(play.Logged("采摘精灵 elf001_1 入住精灵屋1", 2)) << play.Failed("the elf was not picked");
    EXPECT_TRUE(play.Logged("收取灵石 18013 精灵屋1", 2)) << play.Failed("the elf's stone was not collected");
    // The puzzle: the stone onto the free square, the commit, the reward closed.
    ASSERT_TRUE(play.Logged("正在二楼引导 1022", 10)) << play.Failed("the puzzle's hint did not come");
    play.Pause(2);
    ASSERT_TRUE(display.Drag(87, 987, 402, 332, 12)) << display.error();
    ASSERT_TRUE(play.Logged("正在二楼引导 1023", 5)) << play.Failed("the stone was not laid");
    play.Pause(2);
    ASSERT_TRUE(play.TapUntilLogged({507, 1170}, "正在二楼引导 1024")) << play.Failed("the commit was not taken");
    play.Pause(1.5);
    play.Shoot(std::to_string(n++) + "_committed");
    // Down the stairs: the restaurant's stair button shows again.
    ASSERT_TRUE(play.TapUntil(kFloor2Return, play.At(kFloor2Button, Stair), 3, 6)) << play.Failed("the way down did nothing");
    play.Pause(2);
    play.Shoot(std::to_string(n++) + "_down");

    // Every main-screen button at level 5; the bless last, as its screen opens with its own guide.
    TapEveryMainButton(display, play, n, offline);
    TakeOfflineEarnings(display, play, offline);
    ASSERT_TRUE(play.TapUntilLogged({653, 516}, "Show BlessUI")) << play.Failed("the bless button opened nothing");
    play.Pause(2);
    play.Shoot("50_bless");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");

    // The next start keeps it: level 5, the elf in its house, the tutorial done.
    kitchen_test::GameRun later = box.Player("returning").Play(box.StartServer(), "wait 3\nscreenshot again.png\nquit\n", 20, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_scenelevel\":5")) << later.Describe();
    EXPECT_FALSE(later.Logged("正在二楼引导 ")) << later.Describe();
    EXPECT_FALSE(later.Logged("[Error] 【")) << later.Describe();
#endif
}

}  // namespace
