#pragma once
// Runs the frame loop without a window, as fast as it can, on the manual clock.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/runtime.h"

namespace engine {

struct HeadlessRun {
    float frameDelta = 1.0f / 60.0f;  // real seconds each frame reports
    std::optional<int64_t> frames;    // stop after this many frames
    std::optional<double> seconds;    // or after this much run time
    // Called after every frame; return false to stop.
    std::function<bool(Runtime&)> afterFrame;
};

// Returns the number of frames run. Stops early when the application quits.
int64_t RunHeadless(Runtime& rt, const HeadlessRun& run);

}  // namespace engine
