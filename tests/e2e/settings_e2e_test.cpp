// The settings screen as a player reaches it: the built game, headless against the local server, opens
// it from the main screen's settings button and renames the shop through the shop-name dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/services/texture.h"
#include "support/game_process.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";
constexpr const char* kSettingButton = "77 170";
constexpr const char* kRename = "580 344";
constexpr const char* kNameField = "300 612";
constexpr const char* kSure = "360 735";

// The pixels of the shop-name line of the settings screen in a screenshot (empty when unreadable).
std::vector<uint8_t> NameLine(const std::string& png) {
    engine::Texture2D t;
    if (!t.LoadFromFile(png) || t.width() != 720) return {};
    std::vector<uint8_t> out;
    for (int y = 318; y < 372; ++y)
        for (int x = 228; x < 522; ++x) {
            engine::Color32 c = t.GetPixel(x, y);
            out.insert(out.end(), {c.r, c.g, c.b});
        }
    return out;
}

// Opens the settings screen, takes `shot`, renames the shop to `typed` (after clearing the field) and
// takes `after`.
std::string Rename(const std::string& shot, const std::string& typed, const std::string& after) {
    std::string s = std::string("tap ") + kSettingButton + "\nwait 1\nscreenshot " + shot + "\ntap " + kRename +
                    "\nwait 1\ntap " + kNameField + "\n";
    for (int i = 0; i < 8; ++i) s += "key Backspace\n";
    return s + "type " + typed + "\nwait 0.3\ntap " + kSure + "\nwait 1\nscreenshot " + after + "\n";
}

bool IsScreenPng(const std::string& path) {
    int w = 0, h = 0;
    return engine::ReadPngSize(path, w, h) && w == 720 && h == 1280;
}

TEST(SettingsAsAPlayer, TheSettingsButtonOpensTheScreenWhoseRenameKeepsSixteenUnits) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("renamer");
    GameRun first = device.Play(server, kFirstStart + Rename("before.png", "一二三四五六七八九", "renamed.png") + "quit\n", 30);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    EXPECT_TRUE(first.Logged("Show MainUI")) << first.Describe();

    // A returning player sees the saved name, renames to another, then types exactly the eight
    // characters the first rename should have kept.
    std::string script = std::string("wait 1\n") + Rename("shown.png", "福满楼", "other.png") + "tap 566 252\nwait 1\n" +
                         Rename("again.png", "一二三四五六七八", "eight.png") + "quit\n";
    GameRun later = device.Play(server, script, 30);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();

    auto line = [](const GameRun& run, const char* shot) { return NameLine(run.folder + "/" + shot); };
    for (const char* shot : {"before.png", "renamed.png"}) EXPECT_TRUE(IsScreenPng(first.folder + "/" + shot)) << shot;
    ASSERT_FALSE(line(first, "before.png").empty());
    ASSERT_FALSE(line(later, "eight.png").empty());
    EXPECT_NE(line(first, "before.png"), line(first, "renamed.png")) << "the rename shows on the settings screen";
    EXPECT_EQ(line(first, "renamed.png"), line(later, "shown.png")) << "the name was saved";
    EXPECT_NE(line(later, "shown.png"), line(later, "other.png"));
    EXPECT_EQ(line(first, "renamed.png"), line(later, "eight.png"))
        << "the ninth character would have made 18 units and was dropped";
}

}  // namespace

namespace {

TEST(SettingsInAWindow, RealClicksOpenTheSettingsScreenAndRenameTheShop) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#else
    Sandbox box;
    kitchen_test::VirtualDisplay display(box.path() + "/x");
    ASSERT_TRUE(display.ok()) << display.error();
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("window");
    // The real-name form is passed headless first, so the window takes only taps: typed characters
    // reach the window through spare key codes of the virtual X server, which is not reliable.
    kitchen_test::GameRun first = device.Play(
        server, std::string(kFirstStart) + "tap " + kSettingButton + "\nwait 1\nscreenshot before.png\nquit\n", 20);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    std::vector<uint8_t> before = NameLine(first.folder + "/before.png");
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(std::none_of(before.begin(), before.end(), [](uint8_t v) { return v < 120; })) << "no name yet";
    std::string error;
    auto game = device.StartWindowed(server, display.name(), 120, {}, error);
    ASSERT_NE(game, nullptr) << error;
    auto log = [&] { return game->Err(); };
    auto failed = [&](const std::string& what) { return what + "\n--- game log:\n" + log(); };
    auto pause = [](double s) { kitchen_test::WaitUntil([] { return false; }, s); };

    ASSERT_TRUE(display.FindWindow("Kitchen", 60)) << failed("no game window: " + display.error());
    ASSERT_TRUE(kitchen_test::WaitUntil([&] { return log().find("UnloadLoadingUI") != std::string::npos; }, 60))
        << failed("the main screen did not come");
    pause(1);
    ASSERT_TRUE(display.Tap(77, 170)) << display.error();  // the settings button
    pause(1);
    ASSERT_TRUE(display.Tap(580, 344)) << display.error();  // rename
    pause(1);
    // A random name from the shop-name table.
    ASSERT_TRUE(display.Tap(540, 608) && display.Tap(360, 735)) << display.error();
    pause(1);
    EXPECT_EQ(game->Stop(10), 0) << failed("the game did not end cleanly when asked to");

    // The same device headless: the settings screen shows the name chosen in the window.
    kitchen_test::GameRun later = device.Play(server, std::string("wait 1\ntap ") + kSettingButton +
                                                          "\nwait 1\nscreenshot shown.png\nquit\n", 20);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    std::vector<uint8_t> shown = NameLine(later.folder + "/shown.png");
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](uint8_t v) { return v < 120; }))
        << "the shop name chosen in the window is saved and shown";
#endif
}

}  // namespace
