#pragma once
// Runs the frame loop without a window, as fast as it can, on the manual clock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/runtime.h"

namespace engine {

struct HeadlessRun {
    float frameDelta = 1.0f / 60.0f;  // real seconds each frame reports
    std::optional<int64_t> frames;    // stop after this many frames
    std::optional<double> seconds;    // or after this much run time
    // Called after every frame; return false to stop.
    std::function<bool(Runtime&)> afterFrame;
    // While this holds (a transfer in flight, say), frames take no time and are not counted, so
    // a run on the manual clock sees network replies as instant.
    std::function<bool()> holdWhile;
    // Waits, between held frames, until the hold may be over (a reply has arrived, say) or a short
    // while has passed. Without it the loop only yields, and spins.
    std::function<void()> waitWhileHeld;
};

// Returns the number of frames run. Stops early when the application quits.
int64_t RunHeadless(Runtime& rt, const HeadlessRun& run);

}  // namespace engine

// Runs a fixed number of frames (or seconds) and takes one screenshot through the given function.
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
