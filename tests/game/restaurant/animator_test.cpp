/*
 * Checks how a play request on a restaurant character turns into a skeleton clip, a time scale
 * and, for counted requests, a completion callback. The fixture builds characters with or without
 * a body, Play composes a clip name from state, facing and seat, and the tests read back the clip
 * on track 0. Time moves only through Frames, at 0.1 s a frame, so frame counts stand for clip
 * durations. Requests made before a body exists, for missing clips, or from inside another
 * callback cover the edge cases.
 */
#include <gtest/gtest.h>

#include "restaurant_test_support.h"

using namespace Tolmek_HotFix;
using restaurant_test::RestaurantTest;

namespace {

TEST(SkeletonAnimatorClipNames, FacingAndSeatRules) {
    struct Case {
        bool sit, front;
        const char* state;
        const char* name;
    };
    // A standing name keeps its underscore even with no state ("front_"), while a seated one drops
    // it ("front_sit"). Clip lookup is by exact name, so the two forms must not be mixed up.
    const Case cases[] = {
        {false, true, "walk", "front_walk"}, {false, false, "walk", "back_walk"},
        {false, true, "", "front_"},         {true, true, "eat", "front_sit_eat"},
        {true, false, "idle", "back_sit_idle"}, {true, true, "", "front_sit"},
        {true, false, "", "back_sit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkeletonAnimatorControllerBase::ClipName(c.state, c.front, c.sit), c.name) << c.state;
}

TEST_F(RestaurantTest, PlayComposesTheNameAndDoesNotRestartTheSameClip) {
    auto* c = Character({0, 0, 0});
    c->Play("stand_idle");
    EXPECT_EQ(Clip(c), "front_stand_idle");
    Frames(3);
    // The track entry's identity shows whether the clip was restarted, since a fresh start would
    // put a new entry on track 0.
    auto entry = c->controllerBody()->SkeletonBody->state.GetCurrent(0);
    c->Play("stand_idle");
    EXPECT_EQ(c->controllerBody()->SkeletonBody->state.GetCurrent(0), entry);  // not restarted
    // Turning left mirrors the skeleton at once through ScaleX; the switch to the back clip is
    // checked after the next Play.
    c->Towards(eTowardDir::LeftUp);
    EXPECT_EQ(c->controllerBody()->SkeletonBody->skeleton.ScaleX, -1);
    // The state is the same as before but the composed name is now different, so this request must
    // not be skipped as a repeat.
    c->Play("stand_idle");
    EXPECT_EQ(Clip(c), "back_stand_idle");
    EXPECT_NE(c->controllerBody()->SkeletonBody->state.GetCurrent(0), entry);
    c->SitDown(eTowardDir::RightDown, "eat");
    EXPECT_EQ(Clip(c), "front_sit_eat");
}

// Both characters get the same turn up and right, so the differing prefix can only come from their
// type: the waiter keeps front_ where the customer gets back_.
TEST_F(RestaurantTest, EmployeesAlwaysFaceFront) {
    auto* customer = Character({0, 0, 0});
    auto* waiter = Character({1, 0, 0}, true, eNPCType::Waiter);
    customer->Towards(eTowardDir::RightUp);
    waiter->Towards(eTowardDir::RightUp);
    customer->Play("walk");
    waiter->Play("walk");
    EXPECT_EQ(Clip(customer), "back_walk");
    EXPECT_EQ(Clip(waiter), "front_walk");
}

TEST_F(RestaurantTest, TimeScaleRules) {
    auto* customer = Character({0, 0, 0});
    auto* cook = Character({1, 0, 0}, true, eNPCType::Hero);
    cook->cookSpeed = 100;
    // Walking scales with speed relative to the default, so twice the default speed gives a time
    // scale of 2.
    customer->AI->speed = customer->defaultSpeed * 2;
    customer->Play("walk");
    EXPECT_FLOAT_EQ(Scale(customer), 2);
    // A customer's cook state gets no cooking speed: the walk rule's normal speed stays.
    customer->Play("cook1");
    EXPECT_FLOAT_EQ(Scale(customer), 1);
    customer->Play("serve");
    EXPECT_FLOAT_EQ(Scale(customer), 1);
    cook->Play("cook1");
    EXPECT_FLOAT_EQ(Scale(cook), 1.5f);
    // Leaving the cook state must drop the 1.5 scale, or later clips would keep running fast.
    cook->Play("serve");
    EXPECT_FLOAT_EQ(Scale(cook), 1);
}

TEST_F(RestaurantTest, MissingClipIsLoggedAndOnlyACountedRequestCallsBack) {
    auto* c = Character({0, 0, 0});
    int looped = 0, counted = 0;
    // A loop count of -1 has no end to report, so its callback stays silent even though the clip
    // is missing. The counted request below still calls back, so a caller waiting on it is not
    // stuck.
    c->Play("dance", -1, [&] { ++looped; });
    c->Play("fly", 1, [&] { ++counted; });
    EXPECT_TRUE(log.Contains("动画片段不存在front_dance"));
    EXPECT_TRUE(log.Contains("动画片段不存在front_fly"));
    Frames(2);
    EXPECT_EQ(looped, 0);
    EXPECT_EQ(counted, 1);
}

TEST_F(RestaurantTest, CallbackFiresAtTheEndOfTheFirstCycle) {
    auto* c = Character({0, 0, 0});
    int done = 0;
    c->Play("once", 1, [&] { ++done; });
    Frames(4);  // 0.4 s of a 0.5 s clip
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    Frames(10);
    EXPECT_EQ(done, 1);
    // Finishing the counted request also clears the current state, which leaves nothing for a
    // later body change to resume.
    EXPECT_FALSE(c->SkeletonAnimator->curState);
}

// A callback that plays the next state with its own callback keeps that state and callback.
TEST_F(RestaurantTest, CallbackThatPlaysAgainKeepsTheNewRequest) {
    auto* c = Character({0, 0, 0});
    int second = 0;
    c->Play("once", 1, [&] { c->Play("next", 1, [&] { ++second; }); });
    Frames(6);
    EXPECT_EQ(Clip(c), "front_next");
    // The finished request must be cleared before its callback runs. Clearing afterwards would
    // wipe the "next" state and callback that were just stored.
    ASSERT_TRUE(c->SkeletonAnimator->curState);
    EXPECT_EQ(*c->SkeletonAnimator->curState, "next");
    Frames(6);
    EXPECT_EQ(second, 1);
}

// Before the body arrives nothing plays; a counted request gets its own callback 0.1 s later, never
// a callback an earlier request left behind.
TEST_F(RestaurantTest, RequestBeforeTheBodyRunsOnlyItsOwnCallback) {
    auto* c = Character({0, 0, 0}, false);
    int earlier = 0, own = 0, looping = 0;
    c->SkeletonAnimator->callBack = [&] { ++earlier; };
    c->Play("once", 1, [&] { ++own; });
    c->Play("walk", -1, [&] { ++looping; });  // re-arms: the counted one above is cancelled
    c->Play("next", 2, [&] { ++own; });
    Frames(2);
    // The first and third requests share this counter, so exactly 1 proves that the replaced one
    // never fired.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(looping, 0);
    EXPECT_FALSE(c->SkeletonAnimator->curState);
    // The body arrives: nothing to resume.
    c->controllerBody(Body(c->transform()));
    EXPECT_EQ(Clip(c), "");
}

TEST_F(RestaurantTest, ABodyChangeResumesTheRunningState) {
    auto* c = Character({0, 0, 0});
    c->Play("stand_idle");
    auto* first = c->controllerBody();
    c->controllerBody(Body(c->transform()));
    // Assigning a new body destroys the old one, so pointers to it must not be kept across the
    // change.
    EXPECT_FALSE(first->IsAlive());
    EXPECT_EQ(Clip(c), "front_stand_idle");
}

}  // namespace

namespace {

TEST_F(RestaurantTest, ElfControllerPlaysTheStateNameAsIs) {
    auto* c = Character({0, 0, 0}, false);
    // The animator is swapped while the character still has no body, so the body assigned next is
    // the first one this controller drives.
    c->SkeletonAnimator = std::make_unique<ElfAnimatorControllerBase>();
    c->controllerBody(Body(c->transform()));
    c->Play("front_walk");
    EXPECT_EQ(Clip(c), "front_walk");
    int done = 0;
    c->Play("", 1, [&] { ++done; });  // an empty state stops after storing the request
    EXPECT_EQ(Clip(c), "front_walk");
    c->Play("walk", 1, [&] { ++done; });  // no prefix is added: there is no "walk"
    EXPECT_TRUE(log.Contains("动画片段不存在walk"));
    Frames(2);
    EXPECT_EQ(done, 1);
}

}  // namespace
