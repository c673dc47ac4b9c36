/*
 * Arms delayed, next-frame, every-frame and repeating calls, steps frames of 0.1 s and checks
 * exactly when each callback runs. The table test plays each case in a fresh Harness, whose marks
 * note the frame number at the moment of the call. The remaining tests cover time scale, handle
 * lifetime, components that destroy their object, and pooled timers, which are advanced by calling
 * DoUpdate after each step.
 */
#include "game/core/delay_calls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/test_support.h"
#include "game/core/timer_manager.h"

namespace Tolmek_HotFix::Tools {
namespace {

// Frames are 0.1 s; a case arms its handles before frame 1 and may act at the start of chosen frames.
// What is compared is "<frame>:<name>" for every call, over 45 frames.
struct Harness {
    std::vector<std::string> calls;
    // Play uses this as its loop counter, so it is 0 while a case is arranged and N during frame
    // N.
    int frame = 0;
    std::function<void(int)> atFrame;  // runs before frame N is stepped
    DelayCallOnce once;
    FrameCallOnce next;
    FrameCall every;
    SecondsLoopCall loop;
    std::function<void()> Mark(std::string name) {
        // The frame number is read when the callback runs, not when the mark is made. The callback
        // points into the Harness, so a call started through Do must fire within the frames
        // played.
        return [this, name] { calls.push_back(std::to_string(frame) + ":" + name); };
    }
};

struct Case {
    const char* name;
    std::function<void(Harness&)> arrange;
    std::vector<std::string> expected;
};

class DelayCallsTest : public kitchen_test::FrameworkTest {
protected:
    std::vector<std::string> Play(const Case& c, int frames = 45) {
        Harness h;
        c.arrange(h);
        for (h.frame = 1; h.frame <= frames; ++h.frame) {
            // Acting before the step means a change at frame N already counts for frame N:
            // clearing at 4 leaves 3 as the last frame called.
            if (h.atFrame) h.atFrame(h.frame);
            runtime->Step(0.1f);
        }
        return h.calls;
    }
};

TEST_F(DelayCallsTest, ReArmAndCancelTable) {
    const Case cases[] = {
        {"delay once fires once after 2 s",
         [](Harness& h) { DelayCallOnce::Do(2, h.Mark("a")); },
         {"20:a"}},
        {"re-arm 1 s into a 2 s wait calls only the new callback, 2 s later",
         [](Harness& h) {
             h.once.DoDelayCall(2, h.Mark("old"));
             h.atFrame = [&h](int f) {
                 // Ten frames (1 s) have passed here. The new wait covers frames 11 to 30, and the
                 // old callback, due at 20, is dropped.
                 if (f == 11) h.once.DoDelayCall(2, h.Mark("new"));
             };
         },
         {"30:new"}},
        {"a callback that re-arms its own handle gets a fresh wait",
         [](Harness& h) {
             h.once.DoDelayCall(2, [&h] {
                 h.Mark("first")();
                 // The handle can be armed again from inside its own callback: 20 frames for the
                 // first wait, 20 more for the second.
                 h.once.DoDelayCall(2, h.Mark("second"));
             });
         },
         {"20:first", "40:second"}},
        {"next frame re-armed three times calls the last once",
         [](Harness& h) {
             h.next.DoDelayCall(h.Mark("1"));
             h.next.DoDelayCall(h.Mark("2"));
             h.next.DoDelayCall(h.Mark("3"));
         },
         {"1:3"}},
        {"every frame until cleared",
         [](Harness& h) {
             h.every.DoDelayCall(h.Mark("f"));
             h.atFrame = [&h](int f) {
                 if (f == 4) h.every.Clear();
             };
         },
         {"1:f", "2:f", "3:f"}},
        {"seconds loop that stops on its third call",
         [](Harness& h) {
             // The count is shared through a pointer, so copies of the callback still count
             // together.
             auto n = std::make_shared<int>(0);
             h.loop.DoDelayCall(1, [&h, n] {
                 h.Mark("tick")();
                 // Returning true ends the loop. The count reaches 3 at frame 30, and no call
                 // follows at 40 although 45 frames are played.
                 return ++*n == 3;
             });
         },
         {"10:tick", "20:tick", "30:tick"}},
        {"clearing a seconds loop stops it",
         [](Harness& h) {
             h.loop.DoDelayCall(1, [&h] {
                 h.Mark("tick")();
                 return false;
             });
             h.atFrame = [&h](int f) {
                 if (f == 25) h.loop.Clear();
             };
         },
         {"10:tick", "20:tick"}},
        {"clear on idle handles, and twice, does nothing",
         [](Harness& h) {
             h.once.Clear();
             h.next.Clear();
             h.every.ClearDelayCall();
             h.loop.Clear();
             h.once.DoDelayCall(1, h.Mark("kept"));
             h.atFrame = [&h](int f) {
                 if (f == 12) {
                     // The call fired at frame 10, so both of these meet an idle handle.
                     h.once.Clear();
                     h.once.Clear();
                 }
             };
         },
         {"10:kept"}},
        {"a cancelled one-shot never fires",
         [](Harness& h) {
             h.once.DoDelayCall(1, h.Mark("x"));
             h.atFrame = [&h](int f) {
                 if (f == 5) h.once.Clear();
             };
         },
         {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Play(c), c.expected) << c.name;
}

TEST_F(DelayCallsTest, ScaledWaitsStandStillAtTimeScaleZeroButFramesAdvance) {
    std::vector<std::string> calls;
    DelayCallOnce::Do(0.5f, [&] { calls.push_back("delay"); });
    FrameCallOnce::Do([&] { calls.push_back("frame"); });
    runtime->SetTimeScale(0);
    runtime->RunFrames(20, 0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"frame"});
    runtime->SetTimeScale(1);
    // Five frames supply the full 0.5 s, so none of the 20 frozen frames counted towards the wait.
    runtime->RunFrames(5, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "delay"}));
}

TEST_F(DelayCallsTest, KeptHandleCancelsWhenItGoesAwayAndDoHandlesFireRegardless) {
    int kept = 0, forgotten = 0;
    {
        DelayCallOnce owned;
        owned.DoDelayCall(0.5f, [&] { ++kept; });
        EXPECT_TRUE(owned.IsPending());
    }
    { auto h = DelayCallOnce::Do(0.5f, [&] { ++forgotten; }); }
    // Both waits would be over after 0.5 s. The destroyed handle took its call with it, while the
    // call made through Do outlived its local handle.
    runtime->RunFrames(10, 0.1f);
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(forgotten, 1);
}

TEST_F(DelayCallsTest, OneShotTurnsIdleBeforeItsCallback) {
    DelayCallOnce h;
    // Starting from true means that a false afterwards also proves the callback ran.
    bool pendingInside = true;
    h.DoDelayCall(0.1f, [&] { pendingInside = h.IsPending(); });
    EXPECT_TRUE(h.IsPending());
    runtime->RunFrames(2, 0.1f);
    EXPECT_FALSE(pendingInside);
    EXPECT_FALSE(h.IsPending());
}

TEST_F(DelayCallsTest, DestroyComponentsTakeTheirObjects) {
    auto* soon = engine::GameObject::Create("soon");
    soon->AddComponent<DestroyOnLoad>();
    engine::Ref<engine::GameObject> soonRef(soon);
    EXPECT_FALSE(soonRef);

    auto* later = engine::GameObject::Create("later");
    later->AddComponent<DelayDestroy>();
    engine::Ref<engine::GameObject> laterRef(later);
    // At 2.9 s the object must still exist, and at 3.1 s it must be gone.
    runtime->RunFrames(29, 0.1f);
    EXPECT_TRUE(laterRef);
    runtime->RunFrames(2, 0.1f);
    EXPECT_FALSE(laterRef);
}

TEST_F(DelayCallsTest, TimersFinishLoopAndReturnToThePool) {
    auto* tm = TimerManager::instance();
    int once = 0, looped = 0;
    auto t1 = tm->AddTimer([&] { ++once; }, 0.25f);
    tm->AddTimer([&] { ++looped; }, 0.2f, true);
    for (int i = 0; i < 10; ++i) {
        runtime->Step(0.1f);
        // Over 1 s the 0.2 s loop comes due five times and the 0.25 s timer once, on the third
        // frame.
        tm->DoUpdate();
    }
    EXPECT_EQ(once, 1);
    EXPECT_EQ(looped, 5);
    EXPECT_TRUE(t1->IsFinish());
    // Just the finished one-shot is in the queue; the looping timer is still in use.
    EXPECT_EQ(tm->mAvailableQueue.size(), 1u);
    auto reused = tm->AddTimer(nullptr, 1);
    // A finished timer is handed out again as the same object, so a pointer kept from earlier may
    // now refer to another caller's timer.
    EXPECT_EQ(reused, t1);
}

}  // namespace
}  // namespace Tolmek_HotFix::Tools
