// Scratching a card as a player in the built game: a returning player at store level 3 with two
// shovels opens the scratch card from the main screen's 刮刮乐 button, pays a shovel to start,
// rubs the cover away with mouse drags until the collect button shows, and collects every cell.
// The next start finds a new covered card and one shovel left.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/services/texture.h"
#include "support/game_process.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner): the main screen's scratch button, the
// card's start and collect button, and the reward screen's close.
constexpr const char* kScratchButton = "65 436";
constexpr const char* kStart = "360 910";
constexpr const char* kGainClose = "360 980";

// Six strokes over the card (x 60..660, y 227..827 on the canvas), each a brush wide.
[[maybe_unused]] std::string Strokes() {
    std::string s;
    for (int y = 262; y <= 812; y += 110) s += "drag 64 " + std::to_string(y) + " 360 " + std::to_string(y) + " 656 " + std::to_string(y) + " over 0.5\nwait 0.3\n";
    return s;
}

// Share of the card area that shows the silver cover (grey, blue a little above red).
[[maybe_unused]] double CoverShare(const std::string& png) {
    engine::Texture2D t;
    if (!t.LoadFromFile(png) || t.width() != 720) return -1;
    int n = 0, all = 0;
    for (int y = 240; y < 810; y += 3)
        for (int x = 80; x < 640; x += 3) {
            engine::Color32 c = t.GetPixel(x, y);
            ++all;
            n += c.r >= 170 && c.r <= 200 && c.b >= c.r + 5 && c.b - c.r <= 16 && c.g >= c.r - 2 && c.g <= c.r + 2;
        }
    return all ? static_cast<double>(n) / all : -1;
}

// Share of the card area where two screenshots agree.
[[maybe_unused]] double SameShare(const std::string& a, const std::string& b) {
    engine::Texture2D ta, tb;
    if (!ta.LoadFromFile(a) || !tb.LoadFromFile(b) || ta.width() != 720 || tb.width() != 720) return -1;
    int n = 0, all = 0;
    for (int y = 240; y < 810; y += 3)
        for (int x = 80; x < 640; x += 3, ++all) n += ta.GetPixel(x, y) == tb.GetPixel(x, y);
    return all ? static_cast<double>(n) / all : -1;
}

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
bool PrepareScratcher(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(3);
    ItemManager::instance()->AddScratchShovel(eOtherSource::AD, 2);
    day.Frames(60);
    PlayerData::SaveNow();
    day.Frames(10);
    if (PlayerData::data().GetScratchShovel() != 2) {
        why = "the shovels were not saved";
        return false;
    }
    return true;
}
#endif

TEST(ScratchAsAPlayer, ACardIsScratchedWithMouseDragsAndCollected) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no game fixture";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::Device& player = box.Player("scratcher");
    std::string why;
    ASSERT_TRUE(PrepareScratcher(player.userData(), box.path() + "/server/data", why)) << why;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    std::string script = std::string("wait 4\nscreenshot main.png\ntap ") + kScratchButton + "\nwait 1\nscreenshot covered.png\ntap " + kStart +
                         "\nwait 1\nscreenshot started.png\n" + Strokes() + "wait 0.5\nscreenshot scratched.png\ntap " + kStart +
                         "\nwait 1.5\nscreenshot reward.png\ntap " + kGainClose + "\nwait 1\nscreenshot next.png\nquit\n";
    kitchen_test::GameRun run = player.Play(server, script, 40, {"--seed", "7", "--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("刮刮乐领取")) << run.Describe();
    EXPECT_GT(CoverShare(run.folder + "/started.png"), 0.6) << "a started card shows its cover";
    EXPECT_LT(CoverShare(run.folder + "/scratched.png"), 0.2) << "the drags cleared the cover";
    EXPECT_GT(SameShare(run.folder + "/covered.png", run.folder + "/next.png"), 0.9) << "the next card is covered again";
#endif
}

}  // namespace
