// The settings screen as a player reaches it: the built game, headless against the local server, opens
// it from the main screen's settings button and renames the shop through the shop-name dialog.
#include <gtest/gtest.h>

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
    "wait 0.5\ntap 360 590\ntype 张三\ntap 360 690\ntype 11010519491231002X\ntap 360 830\nwait 2\n";
constexpr const char* kSettingButton = "77 170";
constexpr const char* kRename = "580 344";
constexpr const char* kNameField = "300 580";
constexpr const char* kSure = "360 707";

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
