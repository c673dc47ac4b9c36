// The beginner line in a real window, from a device's first start: the consent dialog, the real-name
// form, then the line as a new player plays it with real X clicks and keys: the story's lines, the
// shop named by typing, the six dishes, the hall bought through the focus mask, the serving hints and
// the task button; then the first group is served by taps and pays. A screenshot of each step is kept
// in the build folder (beginner_line_window/).
#include <gtest/gtest.h>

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

constexpr Point kAgree{500, 855};  // the consent dialog's 同意
constexpr Point kAnywhere{360, 640};
constexpr Point kNameField{300, 612}, kNameSure{360, 735};
constexpr Point kHallSign{360, 640};    // the hall's lock sign in the hole, the camera on it
constexpr Point kUnlockCost{360, 955};  // the locked-area panel's cost button in the hole
// The merge line: the main screen's merge button, the board's role, the help's close, the board's back.
constexpr Point kMergeButton{79, 1213}, kRole{360, 233}, kExplainClose{360, 860}, kBoardBack{80, 40};
// Slot i's centre: 7 slots a row, 148 canvas units (2/3 of a point each) apart.
[[maybe_unused]] Point Slot(int i) {
    return {static_cast<float>((26 + (i % 7) * 148 + 70) * 2 / 3), static_cast<float>((560 + (i / 7) * 148 + 70) * 2 / 3)};
}
// Where the line leaves the camera (its last camera step's point): the first table's bubbles and the
// pass's serve button.
const kitchen_test::SceneCamera kOnTheHall = kitchen_test::SceneCamera::On({0, -1.2f});
const Point kFirstTableBubble = kOnTheHall.Canvas(kitchen_test::TableCentre("hall_table_1"));
const Point kServeAtThePass = kOnTheHall.Canvas(kitchen_test::FirstDishServe());

// Unused where the sanitizer build skips the test.
[[maybe_unused]] bool Bubble(const int* c) { return c[0] > 150 && c[1] > 110 && c[0] - c[2] > 100 && c[1] - c[2] > 60; }
[[maybe_unused]] bool Dark(const int* c) { return c[0] < 130 && c[1] < 130 && c[2] < 130; }
[[maybe_unused]] std::string Node(const char* id) { return std::string("正在引导 ") + id; }

TEST(BeginnerLineInAWindow, ANewPlayerIsLedFromTheFirstMainScreenToTheFirstPaidGroup) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build; the headless run of the line covers the same code";
#else
    Sandbox box;
    kitchen_test::Device& device = box.Player("window").Guided();
    ASSERT_TRUE(device.DeletePreference(kitchen_test::Device::kConsentKey));  // a device never started
    kitchen_test::WindowStart start(box, "window", "beginner_line_window");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error)) << error;
    VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();

    // 1. The consent dialog, then the real-name form.
    ASSERT_TRUE(play.Logged("overlay PrivacyDialog", 90)) << play.Failed("the consent dialog did not show");
    ASSERT_TRUE(display.FindWindow("Kitchen", 60)) << play.Failed("no game window: " + display.error());
    play.Pause(1);
    play.Shoot("1_consent");
    ASSERT_TRUE(play.TapUntilLogged(kAgree, "privacy: agreed")) << play.Failed("同意 was not taken");
    ASSERT_TRUE(start.PassRealNameForm(error)) << error;

    // 2. The line starts on the first main screen: the eyes open on the boss's first line.
    ASSERT_TRUE(play.Logged("GuideFinished False", 120)) << play.Failed("the line did not start");
    ASSERT_TRUE(play.Logged(Node("102"), 60)) << play.Failed("the eyes never opened");
    play.Pause(2);
    play.Shoot("2_awake");
    // A line is read to its end, then a tap goes on: tapped until the next node starts.
    auto readOn = [&](const char* next) { return play.TapUntilLogged(kAnywhere, Node(next), 8, 1.5); };
    ASSERT_TRUE(readOn("103")) << play.Failed("the boss's line did not go on");
    ASSERT_TRUE(readOn("104")) << play.Failed("the elf's line did not go on");
    ASSERT_TRUE(readOn("105")) << play.Failed("the naming hint did not go on");

    // 3. The shop is named with real keys.
    play.Pause(1.5);
    play.Shoot("3_name");
    ASSERT_TRUE(display.Tap(kNameField.x, kNameField.y)) << display.error();
    play.Pause(0.5);
    // The default name is cleared key by key (more presses than it has characters), then typed over.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(display.Key("BackSpace")) << display.error();
        play.Pause(0.1);
    }
    play.Pause(0.5);
    // A character at a time: the key the typing borrows for each one is set up before it is pressed.
    for (const char* ch : {"小", "林", "食", "堂"}) {
        ASSERT_TRUE(display.Type(ch, 300)) << display.error();
        play.Pause(0.4);
    }
    play.Pause(0.5);
    play.Shoot("4_named");
    ASSERT_TRUE(play.TapUntilLogged(kNameSure, "SetUserName：小林食堂")) << play.Failed("the name was not taken");
    ASSERT_TRUE(play.Logged(Node("106"), 10)) << play.Failed("the line did not go on after the name");

    // 4. The six dishes.
    ASSERT_TRUE(readOn("107")) << play.Failed("the dishes' hint did not go on");
    ASSERT_TRUE(play.Logged("Show Show6DishesUI", 10)) << play.Failed("the six dishes did not show");
    play.Pause(3);
    play.Shoot("5_dishes");
    ASSERT_TRUE(readOn("108")) << play.Failed("the dishes did not close");
    ASSERT_TRUE(readOn("109")) << play.Failed("the hall hint did not go on");

    // 5. The hall is bought through the mask: its sign, then the panel's cost button.
    ASSERT_TRUE(display.WaitForScreen(play.At({360, 300}, Dark), 10)) << play.Failed("no mask over the scene");
    play.Pause(1.5);
    play.Shoot("6_sign");
    ASSERT_TRUE(play.TapUntilLogged(kHallSign, Node("110"), 4, 3)) << play.Failed("the sign in the hole did nothing");
    play.Pause(1.5);
    play.Shoot("7_unlock");
    ASSERT_TRUE(play.TapUntilLogged(kUnlockCost, Node("111"), 4, 3)) << play.Failed("the cost button bought nothing");

    // 6. How to serve, the task button and its hint; then the game runs.
    ASSERT_TRUE(readOn("112")) << play.Failed("the welcome hint did not go on");
    play.Shoot("8_serving_hint");
    ASSERT_TRUE(readOn("113")) << play.Failed("the serving hint did not go on");
    ASSERT_TRUE(play.Logged(Node("114"), 10)) << play.Failed("the task button's focus did not end by itself");
    play.Pause(1);
    play.Shoot("9_task_hint");
    ASSERT_TRUE(play.TapUntilLogged(kAnywhere, "结束引导 125", 8, 1.5)) << play.Failed("the line did not end");
    EXPECT_TRUE(play.Logged("顾客生成开始", 30)) << play.Failed("the customers did not start coming");

    // 7. The merge line follows at once: the merge button in the hole, one produce, the first merge by
    // a drag; the help it opens is closed and the board left.
    ASSERT_TRUE(play.Logged("正在合成引导 201", 10)) << play.Failed("the merge line did not follow");
    play.Pause(1.5);
    play.Shoot("10_merge_focus");
    ASSERT_TRUE(play.TapUntilLogged(kMergeButton, "正在合成引导 202")) << play.Failed("the merge button in the hole did nothing");
    ASSERT_TRUE(play.Logged("Show MergeUI", 10)) << play.Failed("the board did not open");
    play.Pause(1.5);
    play.Shoot("11_merge_role");
    ASSERT_TRUE(play.TapUntilLogged(kRole, "正在合成引导 203", 4, 2.5)) << play.Failed("the role produced nothing");
    play.Pause(2.5);
    play.Shoot("12_merge_pieces");
    bool merged = false;
    for (int tries = 0; tries < 3 && !merged; ++tries) {
        ASSERT_TRUE(display.Drag(Slot(1).x, Slot(1).y, Slot(0).x, Slot(0).y)) << display.error();
        merged = play.Logged("结束引导 209", 4);
    }
    ASSERT_TRUE(merged) << play.Failed("the drag merged nothing");
    ASSERT_TRUE(play.Logged("Show MergeExplainUI", 5)) << play.Failed("the first merge opens the help");
    play.Pause(1);
    play.Shoot("13_merged");
    ASSERT_TRUE(display.Tap(kExplainClose.x, kExplainClose.y)) << display.error();
    play.Pause(1);
    ASSERT_TRUE(display.Tap(kBoardBack.x, kBoardBack.y)) << display.error();
    play.Pause(1.5);
    EXPECT_EQ(play.Log().find("子引导错误"), std::string::npos) << play.Failed("a step failed");

    // 8. The first group: its order taken at the table, the dishes served from the pass, the bill.
    ASSERT_TRUE(display.WaitForScreen(play.At(kFirstTableBubble, Bubble), 90)) << play.Failed("no order bubble at the first table");
    play.Shoot("14_order_bubble");
    int passEmpty[3] = {0, 0, 0};
    display.ColourAt(display.Capture(), kServeAtThePass.x, kServeAtThePass.y, passEmpty);
    const std::vector<uint8_t> goldBefore = play.Block(kitchen_test::kGoldCounter);
    ASSERT_TRUE(display.Tap(kFirstTableBubble.x, kFirstTableBubble.y)) << display.error();
    ASSERT_TRUE(play.Logged(" 道菜", 60)) << play.Failed("the order was not taken");
    bool paid = false, served = false;
    for (int tries = 0; tries < 150 && !paid; ++tries) {
        VirtualDisplay::Shot s = display.Capture();
        int c[3] = {0, 0, 0};
        if (display.ColourAt(s, kServeAtThePass.x, kServeAtThePass.y, c) &&
            std::abs(c[0] - passEmpty[0]) + std::abs(c[1] - passEmpty[1]) + std::abs(c[2] - passEmpty[2]) > 60) {
            if (!served) play.Shoot("15_dish_ready");
            served = true;
            ASSERT_TRUE(display.Tap(kServeAtThePass.x, kServeAtThePass.y)) << display.error();
        } else if (served && play.At(kFirstTableBubble, Bubble)(s)) {
            play.Shoot("16_bill_bubble");
            ASSERT_TRUE(display.Tap(kFirstTableBubble.x, kFirstTableBubble.y)) << display.error();
            paid = WaitUntil([&] { return play.Block(kitchen_test::kGoldCounter) != goldBefore; }, 3);
            continue;
        }
        play.Pause(1);
    }
    ASSERT_TRUE(served) << play.Failed("the pass never offered a dish");
    ASSERT_TRUE(paid) << play.Failed("the gold counter did not change");
    play.Shoot("17_paid");
    if (display.WaitForScreen(play.At(kFirstTableBubble, Bubble), 30)) {
        ASSERT_TRUE(display.Tap(kFirstTableBubble.x, kFirstTableBubble.y)) << display.error();
    }
    EXPECT_TRUE(play.Logged("结账离店", 60)) << play.Failed("the group did not leave");
    play.Shoot("18_left");
#endif
}

}  // namespace
