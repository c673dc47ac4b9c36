// The first start in a real window: a virtual X server, the built game in a window on it, and real X
// pointer and key events. A new player must get through the real-name form to the main screen.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"

namespace {

using kitchen_test::Sandbox;
using kitchen_test::VirtualDisplay;
using kitchen_test::WaitUntil;

using Point = kitchen_test::CanvasPoint;
// These points are in canvas units and come from the shared support code, so the clicks and the
// colour checks use the same spots.
constexpr Point kNameField = kitchen_test::kFormName, kIdField = kitchen_test::kFormId, kSubmit = kitchen_test::kFormSubmit;
// Where the name's first characters are drawn (the placeholder text is a light grey).
constexpr Point kNameTextFrom{112, 576}, kNameTextTo{170, 604};

// False when the pixel can't be read. The && keeps the test from running on an unfilled c.
bool Is(const VirtualDisplay& d, const VirtualDisplay::Shot& s, Point p, bool (*test)(const int*)) {
    int c[3];
    return d.ColourAt(s, p.x, p.y, c) && test(c);
}
// Samples every second unit with both ends included and stops at the first hit. For the name area,
// x 112 to 170 and y 576 to 604, that is at most 30 by 15, or 450 points.
bool AnyIn(const VirtualDisplay& d, const VirtualDisplay::Shot& s, Point from, Point to, bool (*test)(const int*)) {
    for (float y = from.y; y <= to.y; y += 2)
        for (float x = from.x; x <= to.x; x += 2)
            if (Is(d, s, {x, y}, test)) return true;
    return false;
}
constexpr auto White = kitchen_test::IsWhite, Green = kitchen_test::IsGreen;
// Compares the channel sum with 420, an average of 140. A light grey such as 200, 200, 200 sums to
// 600 and doesn't count, so the placeholder text can't pass for typed text.
bool Dark(const int* c) { return c[0] + c[1] + c[2] < 3 * 140; }

TEST(StartUpInAWindow, ANewPlayerClicksAndTypesThroughTheFormToTheMainScreen) {
#if !KITCHEN_HAS_SDL
    // Without SDL the whole body below is compiled out, so the test reports a skip, not a pass.
    GTEST_SKIP() << "this build has no window backend";
#else
    Sandbox box;
    // Declared after the sandbox whose folder it uses, so it is destroyed first.
    VirtualDisplay display(box.path() + "/x");
    ASSERT_TRUE(display.ok()) << display.error();
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("window");
    std::string error;
    auto game = device.StartWindowed(server, display.name(), 180, {}, error);
    ASSERT_NE(game, nullptr) << error;
    // Reads the log again on each call, which lets the waits below see new output.
    auto log = [&] { return game->Err(); };
    // Evaluated only when an assertion fails, because gtest streams its message then. The
    // screenshot therefore shows the screen at that moment.
    auto failed = [&](const std::string& what) {
        std::string shot = box.path() + "/screen.png";
        bool saved = display.SaveCapture(shot);
        return what + (saved ? "\n(the screen is in " + shot + ")" : std::string()) + "\n--- game log:\n" + log() +
               "\n--- server:\n" + server.Log();
    };

    ASSERT_TRUE(WaitUntil([&] { return log().find("ShowCertificateUI Invoke") != std::string::npos; }, 90))
        << failed("the real-name form did not open");
    ASSERT_TRUE(display.FindWindow("Kitchen", 60)) << failed("no game window: " + display.error());
    // The form pops in; the player clicks once it stands where it is drawn.
    ASSERT_TRUE(display.WaitForScreen(
        [&](const VirtualDisplay::Shot& s) {
            // All three colours must hold in one and the same shot, so a half-drawn form doesn't
            // count.
            return Is(display, s, kNameField, White) && Is(display, s, kIdField, White) &&
                   Is(display, s, kSubmit, Green);
        },
        60))
        << failed("the form never showed its fields and button: " + display.error());

    ASSERT_TRUE(display.Tap(kNameField.x, kNameField.y)) << display.error();
    ASSERT_TRUE(display.Type("张三", 400)) << display.error();
    // Waits for the text to be drawn before the next tap moves on, which shows that these keys
    // reached the name field.
    ASSERT_TRUE(display.WaitForScreen([&](const VirtualDisplay::Shot& s) { return AnyIn(display, s, kNameTextFrom, kNameTextTo, Dark); }, 30))
        << failed("the typed name did not appear in its field");
    ASSERT_TRUE(display.Tap(kIdField.x, kIdField.y)) << display.error();
    ASSERT_TRUE(display.Type("11010519491231002X")) << display.error();
    ASSERT_TRUE(display.Tap(kSubmit.x, kSubmit.y)) << display.error();

    ASSERT_TRUE(WaitUntil([&] { return server.Count("PUT /Pimsel_Ondral Certificate -> 200") > 0; }, 60))
        << failed("the form's request never reached the server: the clicks or the typing did not get to the form");
    // An EXPECT, not an ASSERT, so the game is still stopped and its exit code checked when the
    // main screen is late.
    EXPECT_TRUE(WaitUntil([&] { return log().find("UnloadLoadingUI") != std::string::npos; }, 90))
        << failed("the main screen did not come");
    EXPECT_EQ(game->Stop(10), 0) << failed("the game did not end cleanly when asked to");
    // Looked up after the game has ended, so it shows what the run left behind.
    EXPECT_TRUE(device.HasPreference("certificated"));
#endif
}

}  // namespace
