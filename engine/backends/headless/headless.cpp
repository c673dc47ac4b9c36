#include "engine/backends/headless/headless.h"

namespace engine {

int64_t RunHeadless(Runtime& rt, const HeadlessRun& run) {
    int64_t n = 0;
    const double start = rt.realtimeSinceStartup();
    while (!rt.quitRequested()) {
        if (run.frames && n >= *run.frames) break;
        if (run.seconds && rt.realtimeSinceStartup() - start + 1e-9 >= *run.seconds) break;
        rt.Step(run.frameDelta);
        ++n;
        if (run.afterFrame && !run.afterFrame(rt)) break;
    }
    return n;
}

}  // namespace engine
