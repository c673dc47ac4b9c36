// The two demo programs play input scripts too, and end when their script does.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::PixelAt;
using kitchen_test::Sandbox;

TEST(DemosPlayScripts, TheGalleryAndTheScreensDemoTakeTapsAndTyping) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "the demos need the window backend";
#else
    Sandbox box;
    struct Case {
        const char* name;
        std::string exe;
        const char* script;
        int x, y;  // a pixel the taps change
        bool (*before)(engine::Color32), (*after)(engine::Color32);
    } cases[] = {
        // The sound toggle is off (white) and is switched on (green); a name is typed in the empty field.
        {"gallery", kitchen_test::GalleryExe(),
         "screenshot before.png\nwait 0.2\ntap 198 487\ntap 504 596\ntype 小李\nwait 0.2\nscreenshot after.png\n", 198,
         487, [](engine::Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; }, [](engine::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }},
        // The sample screen's button closes it: the panel's cream gives way to the dark background.
        {"screens", kitchen_test::ScreensExe(), "wait 0.8\nscreenshot before.png\ntap 360 830\nwait 0.5\nscreenshot after.png\n",
         150, 650, [](engine::Color32 c) { return c.r > 240 && c.g > 230; }, [](engine::Color32 c) { return c.r < 80 && c.g < 80; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder = box.path() + "/" + c.name;
        kitchen_test::WriteFile(box.path() + "/" + c.name + ".txt", c.script);
        GameRun run = kitchen_test::RunProgram(
            {c.exe, "--headless", "--content", kitchen_test::ContentDir(), "--input", box.path() + "/" + c.name + ".txt"},
            folder);
        ASSERT_EQ(run.exitCode, 0) << run.Describe();
        engine::Color32 before = PixelAt(folder + "/before.png", c.x, c.y), after = PixelAt(folder + "/after.png", c.x, c.y);
        EXPECT_TRUE(c.before(before)) << int(before.r) << "," << int(before.g) << "," << int(before.b);
        EXPECT_TRUE(c.after(after)) << int(after.r) << "," << int(after.g) << "," << int(after.b) << "\n" << run.Describe();
    }
    // A bad script is refused before anything runs.
    kitchen_test::WriteFile(box.path() + "/bad.txt", "wait 1\ndrag 1 1\n");
    GameRun bad = kitchen_test::RunProgram({kitchen_test::ScreensExe(), "--headless", "--input", box.path() + "/bad.txt"},
                                           box.path() + "/bad");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.log.find("line 2: drag needs two points or more"), std::string::npos) << bad.Describe();
#endif
}

}  // namespace
