#pragma once
// Headless runs: the manual clock, no window. A screenshot is taken through a function the caller
// hands in (the SDL build passes engine::sdl::SaveScreenshot, which needs no display).
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace engine::headless {

struct HeadlessOptions {
    float frameDelta = 1.0f / 60;
    long frames = 0;          // frames to run (0: use seconds)
    double seconds = 0;       // run time (0 and no frames: one frame)
    std::string screenshotPath;
    long screenshotFrame = -1;   // frame counted from the start of the run
    double screenshotTime = -1;  // or run time
};

using ScreenshotFn = std::function<bool(const std::string& path)>;

// Steps the runtime; stops early when it quits. Returns 0, or 1 when a screenshot was asked for and
// could not be made (no screenshot function, or it failed).
int RunHeadless(Runtime& runtime, const HeadlessOptions& options, const ScreenshotFn& screenshot = {});

}  // namespace engine::headless
