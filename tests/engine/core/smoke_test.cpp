/*
 * Steps a bare Runtime and checks its counters: three frames of 0.1 make 0.3.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

TEST(EngineSmoke, RuntimeStepsFrames) {
    engine::Runtime rt;
    rt.RunFrames(3, 0.1f);
    EXPECT_EQ(rt.frameCount(), 3);
    EXPECT_NEAR(rt.time(), 0.3, 1e-6);
}
