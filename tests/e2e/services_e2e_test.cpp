// The services page of the screens demo played by taps: a reward row opens the item popup, its right
// button scrolls the get-way area, the popup closes, and a locked feature button toasts its tip.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"

namespace {

#if KITCHEN_HAS_SDL
using kitchen_test::PixelAt;

bool Cream(engine::Color32 c) { return c.r > 240 && c.g > 225 && c.b > 200; }
bool Yellow(engine::Color32 c) { return c.r > 230 && c.g > 180 && c.b < 130; }
bool Dark(engine::Color32 c) { return c.r < 90 && c.g < 90 && c.b < 90; }
#endif

TEST(ServicesPage, ARewardRowOpensTheItemPopupWhichScrollsAndALockedFeatureToastsItsTip) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "the demo needs the window backend";
#else
    kitchen_test::Sandbox box;
    const char* script =
        "wait 0.8\nscreenshot page.png\n"
        "tap 199 360\nwait 0.8\nscreenshot popup.png\n"  // the gold row
        "tap 652 800\nwait 0.6\nscreenshot scrolled.png\n"  // the popup's right button
        "tap 360 916\nwait 0.8\nscreenshot closed.png\n"    // its close button
        "tap 580 769\nwait 0.3\nscreenshot toast.png\n";    // the locked second floor
    kitchen_test::WriteFile(box.path() + "/services.txt", script);
    kitchen_test::GameRun run = kitchen_test::RunProgram(
        {kitchen_test::ScreensExe(), "--headless", "--page", "services", "--content", kitchen_test::ContentDir(),
         "--input", box.path() + "/services.txt"},
        box.path() + "/run");
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    auto at = [&](const char* shot, int x, int y) { return PixelAt(box.path() + "/run/" + shot, x, y); };
    // The popup's left button shows only once the area has scrolled.
    EXPECT_TRUE(Cream(at("popup.png", 68, 800)));
    EXPECT_TRUE(Yellow(at("popup.png", 652, 800)));
    EXPECT_TRUE(Yellow(at("scrolled.png", 68, 800)));
    EXPECT_FALSE(Yellow(at("scrolled.png", 652, 800)));
    // Closed: the page's calendar row is back; the locked button's tap brings a dark toast over it.
    EXPECT_TRUE(Cream(at("closed.png", 300, 520)));
    EXPECT_TRUE(Dark(at("toast.png", 168, 512))) << run.Describe();
    EXPECT_NE(run.log.find("Show PopUpUI"), std::string::npos);
#endif
}

}  // namespace
