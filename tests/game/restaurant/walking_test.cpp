/*
 * Checks how restaurant characters move: walking, teleporting, facing, the group behaviours and
 * patrols. Targets are fitted to a grid whose cell centres run from -4.75 to 4.75, unless a
 * teleport asks for the exact place. Most tests start a movement, run a number of frames and
 * compare the position, the facing or the clip. The frame counts are therefore tied to the walking
 * speed of 1.5 units per second and must change with it.
 */
#include <gtest/gtest.h>

#include "game/extensions/game_random.h"
#include "restaurant_test_support.h"

using namespace Tolmek_HotFix;
using restaurant_test::RestaurantTest;
using restaurant_test::TestCharacter;

namespace {

// The grid spans -5..5 on both axes in cells of 0.5.
TEST_F(RestaurantTest, MoveToOffTheGridWalksToTheNearestCellAtDepthZero) {
    auto* c = Character({0.25f, 0.25f, 0});
    EXPECT_TRUE(c->reachedDestination());  // never walked
    c->MoveTo({12, 0.3f, 5});
    // 12 is pulled back to the last cell centre, 5-0.25=4.75; 0.3 falls in the cell centred on
    // 0.25; the depth 5 becomes 0.
    EXPECT_EQ(c->AI->destination(), engine::Vector3(4.75f, 0.25f, 0));
    EXPECT_FALSE(c->reachedDestination());
    EXPECT_EQ(c->moveClip, "walk");
    Frames(40);  // 4.5 units at 1.5 per second
    EXPECT_TRUE(c->reachedDestination());
    EXPECT_NEAR(c->transform()->position().x, 4.75f, 1e-4);
}

TEST_F(RestaurantTest, TeleportStopsWalkingAndLandsOnTheGridOrExactly) {
    auto* c = Character({0.25f, 0.25f, 0});
    c->MoveTo({4, 0, 0});
    Frames(2);
    c->Teleport({-7, 9, 0}, false);
    EXPECT_EQ(c->transform()->position(), engine::Vector3(-7, 9, 0));
    EXPECT_TRUE(c->reachedDestination());
    // More frames after the jump show that the walk to 4 was dropped and doesn't pull the
    // character back.
    Frames(5);
    EXPECT_EQ(c->transform()->position(), engine::Vector3(-7, 9, 0));
    c->Teleport({-7, 9, 0}, true);
    // With true the same point is fitted to the grid, so both axes end at the outermost cell
    // centres.
    EXPECT_EQ(c->transform()->position(), engine::Vector3(-4.75f, 4.75f, 0));
}

// The edge cases are the vertical ones, which have no left or right of their own: straight up
// counts as left and down, straight down as right and down.
TEST_F(RestaurantTest, LookAtFacings) {
    struct Case {
        engine::Vector3 to;
        eTowardDir facing;
    };
    const Case cases[] = {
        {{0, 1, 0}, eTowardDir::LeftDown},   // straight above: 0 degrees
        {{0, 0, 0}, eTowardDir::LeftDown},   // its own position
        {{0, -1, 0}, eTowardDir::RightDown}, // straight below: 180
        {{1, 1, 0}, eTowardDir::RightUp},
        {{1, -1, 0}, eTowardDir::RightDown},
        {{-1, 1, 0}, eTowardDir::LeftUp},
        {{-1, -1, 0}, eTowardDir::LeftDown},
    };
    for (const auto& k : cases) {
        auto* c = Character({0, 0, 0});
        c->LookAt(k.to);
        // The two Down facings show the front, the two Right ones use scale 1, so the pair of
        // checks tells all four facings apart.
        bool front = k.facing == eTowardDir::RightDown || k.facing == eTowardDir::LeftDown;
        float sign = (k.facing == eTowardDir::RightUp || k.facing == eTowardDir::RightDown) ? 1 : -1;
        EXPECT_EQ(c->IsFront, front) << k.to.x << "," << k.to.y;
        EXPECT_EQ(c->controllerBody()->SkeletonBody->skeleton.ScaleX, sign) << k.to.x << "," << k.to.y;
    }
}

TEST_F(RestaurantTest, WalkingFacesTheWayItGoesAndKeepsItWhenGoingStraightUp) {
    auto* c = Character({0.25f, 0.25f, 0});
    c->MoveTo({-3, 0.25f, 0});
    Frames(2);
    EXPECT_EQ(c->controllerBody()->SkeletonBody->skeleton.ScaleX, -1);
    EXPECT_EQ(Clip(c), "front_walk");
    Frames(30);
    auto entry = c->controllerBody()->SkeletonBody->state.GetCurrent(0);
    // The target has the character's own x, so the direction gives no left or right and the old
    // facing must stay.
    c->MoveTo({c->transform()->position().x, 4, 0});
    Frames(5);
    EXPECT_EQ(c->controllerBody()->SkeletonBody->skeleton.ScaleX, -1);
    // Comparing the track entry itself shows that the walk clip ran on; starting the same clip
    // again would give a new entry.
    EXPECT_EQ(c->controllerBody()->SkeletonBody->state.GetCurrent(0), entry);  // not restarted
}

// A group move is done when its last member is. The 6 units take fast 4 s and slow 8 s, and jumper
// never walks to the target at all.
TEST_F(RestaurantTest, MoveBehaviourEndsWithTheSlowestAndCountsATeleportAsArrived) {
    auto* fast = Character({-4.25f, 0.25f, 0});
    auto* slow = Character({-4.25f, -0.25f, 0});
    auto* jumper = Character({-4.25f, 1.25f, 0});
    slow->AI->speed = 0.75f;
    bool done = false;
    auto* host = engine::GameObject::Create("host")->AddComponent<TestCharacter>();
    // The captures belong to the lambda object and not to the coroutine, so run has to stay in
    // scope until the routine has finished.
    auto run = [&]() -> engine::Routine {
        BehaviorMoveTo move;
        move.Add(std::vector<ControllerBase*>{fast, slow, jumper});
        co_await move.Do({1.75f, 0.25f, 0});
        done = true;
    };
    host->StartCoroutine(run());
    Frames(10);
    // Lands away from the shared target, so just the rule that a teleport counts as arrival lets
    // the move finish.
    jumper->Teleport({3, 3, 0});
    Frames(35);  // fast is there after 4 s; slow needs 8
    EXPECT_TRUE(fast->reachedDestination());
    EXPECT_FALSE(done);
    Frames(40);
    EXPECT_TRUE(done);
}

TEST_F(RestaurantTest, TeleportBehaviourMovesNobodyInItsFirstFrame) {
    auto* a = Character({0.25f, 0.25f, 0});
    BehaviorTeleportTo tp;
    tp.Add(a);
    a->StartCoroutine(tp.Do({2.1f, 2.1f, 0}));
    EXPECT_EQ(a->transform()->position(), engine::Vector3(0.25f, 0.25f, 0));
    Frame();
    // 2.1 lies in the cell from 2.0 to 2.5, whose centre is 2.25.
    EXPECT_EQ(a->transform()->position(), engine::Vector3(2.25f, 2.25f, 0));
}

TEST_F(RestaurantTest, PatrolWalksRestsAndStopsWhereItStands) {
    // Replaces the shared random source, so rest times are fixed; it is reset at the end for the
    // tests that follow.
    GameRandom::scriptedInt = [](int32_t lo, int32_t) { return lo == 0 ? 0 : 4; };  // always rest 4 s
    auto* c = Character({-4.25f, 0.25f, 0});
    c->patrolPoint = {-1.25f, 0.25f, 0};
    c->StartPatrol();
    EXPECT_TRUE(c->isPatrolling);
    Frames(21);  // 3 units at 1.5: there after 2 s, then rests
    EXPECT_NEAR(c->transform()->position().x, -1.25f, 1e-4);
    EXPECT_EQ(Clip(c), "front_stand_idle");
    // Changed during the rest, so the next leg shows that the point is read again when the rest
    // ends.
    c->patrolPoint = {3.75f, 0.25f, 0};
    Frames(42);  // the rest ends and it walks on
    // Taken in mid-leg, between the two points, so that stopping on the spot can be told from
    // finishing the leg.
    float x = c->transform()->position().x;
    EXPECT_GT(x, -1.25f);
    EXPECT_LT(x, 3.75f);
    c->StopPatrol();
    EXPECT_FALSE(c->isPatrolling);
    Frames(10);
    EXPECT_NEAR(c->transform()->position().x, x, 1e-4);
    EXPECT_EQ(Clip(c), "front_walk");  // the walk clip plays on until something else is played
    GameRandom::ResetForTests();
}

}  // namespace
