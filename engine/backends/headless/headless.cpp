/*
 * Steps a Runtime in a loop, in two forms. One runs until a frame count, a time limit or a
 * callback ends it, and can hold the clock meanwhile; the other works out its number of frames
 * beforehand and takes at most one screenshot.
 */
#include "engine/backends/headless/headless.h"

#include <cmath>
#include <thread>

#include "engine/core/log.h"

namespace engine {

int64_t RunHeadless(Runtime& rt, const HeadlessRun& run) {
    int64_t n = 0;
    const double start = rt.realtimeSinceStartup();
    while (!rt.quitRequested()) {
        if (run.frames && n >= *run.frames) break;
        // The small margin absorbs rounding in the clock: 0.9999999999 against a limit of 1 stops
        // here instead of running another frame.
        if (run.seconds && rt.realtimeSinceStartup() - start + 1e-9 >= *run.seconds) break;
        if (run.holdWhile && run.holdWhile()) {
            rt.Step(0);
            // Asked again because the step itself may have ended the hold, in which case there is
            // nothing to wait for.
            if (!run.holdWhile()) continue;
            if (run.waitWhileHeld)
                run.waitWhileHeld();
            else
                std::this_thread::yield();
            continue;
        }
        rt.Step(run.frameDelta);
        ++n;
        if (run.afterFrame && !run.afterFrame(rt)) break;
    }
    return n;
}

}  // namespace engine

namespace engine::headless {

int RunHeadless(Runtime& runtime, const HeadlessOptions& o, const ScreenshotFn& screenshot) {
    float dt = o.frameDelta > 0 ? o.frameDelta : 1.0f / 60;
    // A frame count wins over seconds, and a part frame counts as whole: 0.1 seconds at 0.03 a
    // frame makes 4.
    long total = o.frames > 0 ? o.frames : (o.seconds > 0 ? static_cast<long>(std::ceil(o.seconds / dt)) : 1);
    bool wantShot = !o.screenshotPath.empty();
    long shotFrame = o.screenshotFrame >= 0 ? o.screenshotFrame
                     : o.screenshotTime >= 0 ? static_cast<long>(std::ceil(o.screenshotTime / dt))
                                             : total;
    // A later shot lengthens the run: 10 frames with a shot at 25 run 25.
    if (wantShot && shotFrame > total) total = shotFrame;
    int rc = 0;
    bool shot = false;
    auto take = [&] {
        shot = true;
        if (!screenshot) {
            Debug::LogError("screenshots need the SDL backend, which this build does not have");
            rc = 1;
        } else if (!screenshot(o.screenshotPath)) {
            rc = 1;
        } else {
            Debug::Log("screenshot written to " + o.screenshotPath);
        }
    };
    for (long f = 1; f <= total && !runtime.quitRequested(); ++f) {
        runtime.Step(dt);
        if (wantShot && !shot && f >= shotFrame) take();
    }
    // Reached when the runtime quit before the shot's frame; the last state is taken instead.
    if (wantShot && !shot) take();
    return rc;
}

}  // namespace engine::headless
