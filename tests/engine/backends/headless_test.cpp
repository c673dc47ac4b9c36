#include "engine/backends/headless/headless.h"

#include <gtest/gtest.h>

namespace {

// Held frames take no game time and are not counted; between them the loop waits through the
// given function, and not once the hold ended during the held frame.
TEST(HeadlessRun, HeldFramesTakeNoTimeAndWaitBetweenThem) {
    engine::Runtime rt;
    int heldChecks = 0;
    int waits = 0;
    int64_t stepsWhileHeld = 0;
    engine::HeadlessRun run;
    run.frameDelta = 0.1f;
    run.frames = 4;
    // The first frame is held until three waits have passed.
    run.holdWhile = [&] {
        ++heldChecks;
        return rt.frameCount() < 4 && waits < 3;
    };
    run.waitWhileHeld = [&] {
        ++waits;
        stepsWhileHeld = rt.frameCount();
    };
    EXPECT_EQ(engine::RunHeadless(rt, run), 4);
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(stepsWhileHeld, 3);  // one held frame before each wait
    EXPECT_NEAR(rt.realtimeSinceStartup(), 0.4, 1e-6);
    EXPECT_EQ(rt.frameCount(), 3 + 4);
    EXPECT_GT(heldChecks, 3);
}

TEST(HeadlessRun, AHoldThatEndsInItsFrameDoesNotWait) {
    engine::Runtime rt;
    int waits = 0;
    engine::HeadlessRun run;
    run.frameDelta = 0.1f;
    run.frames = 2;
    run.holdWhile = [&] { return rt.frameCount() == 0; };  // over once one frame has run
    run.waitWhileHeld = [&] { ++waits; };
    EXPECT_EQ(engine::RunHeadless(rt, run), 2);
    EXPECT_EQ(waits, 0);
    EXPECT_NEAR(rt.realtimeSinceStartup(), 0.2, 1e-6);
}

}  // namespace
