// Flying icons: the skeletal trails by key with their per-key pools, and the icon swarms with their
// spawn timing, their pools and their end when the component goes.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "game/ui/fly/fly_anything.h"
#include "game/ui/fly/fly_type.h"
#include "game/ui/fly/flying_icons.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// The fly layer is made under the manager's effect root, so HudTest::SetUp has to run first. The
// tests then reach the swarms and the trails through their static instance().
class FlyTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        layer = EnsureFlyLayer(Manager()->effectRoot->transform());
        ASSERT_NE(layer, nullptr);
    }
    // Active icons (not the prototype) of a swarm.
    template <typename T>
    static int Flying() {
        int n = 0;
        engine::Transform* t = T::instance()->transform();
        for (int i = 0; i < t->childCount(); ++i)
            n += t->GetChild(i)->gameObject()->activeSelf() && t->GetChild(i)->gameObject()->name != "Icon";
        return n;
    }
    template <typename T>
    static int Made() {
        int n = 0;
        engine::Transform* t = T::instance()->transform();
        for (int i = 0; i < t->childCount(); ++i) n += t->GetChild(i)->gameObject() != T::instance()->iconTemplate.get();
        return n;
    }
    engine::GameObject* layer = nullptr;
};

// Icon i of n is due at factor * i / n seconds, so a swarm starts at once and its last icon always
// comes just short of the factor. For n = 4 the last delay is 0.75 s, and 0.15 s for money; for n
// = 10 they are 0.9 s and 0.18 s. With n = 1 the one delay is 0.
TEST_F(FlyTest, SwarmIconsSpawnAtISlashNSecondsAndMoneyAtAFifthOfThat) {
    struct Case {
        const char* name;
        IconSwarm* swarm;
        float factor;
    };
    const Case cases[] = {{"FlyingStamp", FlyingStamp::instance(), 1},
                          {"FlyingActivityCoin", FlyingActivityCoin::instance(), 1},
                          {"FlyingMoney", FlyingMoney::instance(), 0.2f},
                          {"FlyingDiamond", FlyingDiamond::instance(), 1},
                          {"FlyingStrength", FlyingStrength::instance(), 1},
                          {"FlyGamePassExp", FlyGamePassExp::instance(), 1},
                          {"SceneFlyingMoney", SceneFlyingMoney::instance(), 1}};
    for (const Case& c : cases) {
        ASSERT_NE(c.swarm, nullptr) << c.name;
        for (int n : {1, 4, 10})
            for (int i = 0; i < n; ++i)
                EXPECT_FLOAT_EQ(c.swarm->SpawnDelay(i, n), c.factor * static_cast<float>(i) / static_cast<float>(n))
                    << c.name << " icon " << i << " of " << n;
    }
}

// Four icons are due at 0, 0.25, 0.5 and 0.75 s. Steps of 0.01 s let the test look on both sides
// of a spawn time.
TEST_F(FlyTest, TheLastIconOfASwarmSpawnsNMinusOneOverNSecondsAfterTheCall) {
    FlyingStamp::Fly({100, 100, 0}, {600, 1200, 0}, 4);
    // Counts the swarm's children other than the template. Icons resting in the pool are still
    // children, so the number grows when an icon is made and does not fall when one lands.
    auto spawned = [] {
        int n = 0;
        engine::Transform* t = FlyingStamp::instance()->transform();
        for (int i = 0; i < t->childCount(); ++i)
            n += t->GetChild(i)->gameObject() != FlyingStamp::instance()->iconTemplate.get();
        return n;
    };
    Frames(1, 0.01f);
    EXPECT_EQ(spawned(), 1) << "the first icon at once";
    Frames(24, 0.01f);  // 0.25 s
    EXPECT_EQ(spawned(), 2);
    Frames(25, 0.01f);  // 0.50 s
    EXPECT_EQ(spawned(), 3);
    // 74 frames in all stop just before the last icon's 0.75 s, and the two frames after the check
    // carry the clock past it.
    Frames(24, 0.01f);  // 0.74 s
    EXPECT_EQ(spawned(), 3);
    Frames(2, 0.01f);   // 0.76 s
    EXPECT_EQ(spawned(), 4);
    Frames(200, 0.01f);
    EXPECT_EQ(FlyingStamp::instance()->IdleCount(), 4) << "every icon is back in the pool";
    // The pool is warm: another swarm of four makes no new icon.
    FlyingStamp::Fly({100, 100, 0}, {600, 1200, 0}, 4);
    // Three seconds cover the 0.75 s of spawning and the flights. A count still at four proves
    // that the second swarm flew with pooled icons.
    Frames(300, 0.01f);
    EXPECT_EQ(spawned(), 4);
}

// Seven sequences are started here: one empty, five of ten icons and one more empty. If ended ones
// stayed in the list the last check would read 7 instead of 1.
TEST_F(FlyTest, FinishedSequencesAreDroppedAndACountOfZeroRunsOnlyTheClosingWait) {
    FlyingMoney* money = FlyingMoney::instance();
    money->StartMoneyFly({0, 0, 0}, {500, 500, 0}, 0);
    EXPECT_EQ(money->ActiveSequenceCount(), 1u);
    for (int round = 0; round < 5; ++round) {
        money->StartMoneyFly({0, 0, 0}, {500, 500, 0}, 10);
        // Two seconds per round, far beyond the last money icon's 0.18 s, let the flight end
        // before the next one starts.
        Frames(200, 0.01f);
    }
    money->StartMoneyFly({0, 0, 0}, {500, 500, 0}, 0);
    EXPECT_EQ(money->ActiveSequenceCount(), 1u) << "the finished flights left the list";
}

TEST_F(FlyTest, DestroyingASwarmMidFlightLeavesNoIconBehind) {
    FlyingDiamond::Fly({0, 0, 0}, {500, 500, 0}, 10);
    // At about 0.3 s of a ten-icon swarm some icons are in the air and later ones, due up to 0.9
    // s, are still waiting. Destroying the swarm now tests both the running flights and the
    // pending spawns.
    Frames(30, 0.01f);
    EXPECT_GT(CountNamed("Icon") , 1);
    engine::Object::Destroy(FlyingDiamond::instance()->gameObject());
    // Runs well past the last spawn time, so a delayed spawn that outlived the swarm would have
    // had its chance to make an icon.
    Frames(200, 0.01f);
    EXPECT_EQ(FlyingDiamond::instance(), nullptr);
    int left = 0;
    // Matches the parent's name too, so that an Icon belonging to something else is not counted.
    rt.ForEachObject([&](engine::GameObject* g) { left += g->name == "Icon" && g->transform()->parent() &&
                                                          g->transform()->parent()->gameObject()->name == "FlyingDiamond"; },
                     true);
    EXPECT_EQ(left, 0);
    FlyingDiamond::Fly({0, 0, 0}, {500, 500, 0}, 10);  // no live swarm: nothing happens
}

TEST_F(FlyTest, ATrailTakesItsTemplateByKeyAndReturnsToThatKeysPool) {
    FlyAnything* fly = FlyAnything::instance();
    ASSERT_NE(fly, nullptr);
    FlyAnything::Fly("FlyNothing", {0, 0, 0}, {1, 1, 0});
    // The unknown key must not even leave an empty pool entry behind.
    EXPECT_TRUE(fly->Caches.empty());
    EXPECT_EQ(CountNamed("FlyNothing"), 0) << "an unknown key does nothing";

    const std::string key = ToString(eFlyType::FlyDiamond);
    // The count is taken before the flights because other objects, such as the template, may
    // already bear this name; the checks below compare against it.
    int before = CountNamed(key);
    FlyAnything::Fly(key, {10, 20, 0}, {300, 900, 0});
    FlyAnything::Fly(key, {10, 20, 0}, {300, 900, 0});
    EXPECT_EQ(CountNamed(key), before + 2) << "a second flight while the first plays makes a second instance";
    Frames(3, 0.01f);
    engine::Transform* spark = nullptr;
    // The loop keeps the last active instance it finds. Both flights began together from the same
    // anchor, so either of them serves for the check.
    for (int i = 0; i < fly->transform()->childCount(); ++i) {
        engine::GameObject* g = fly->transform()->GetChild(i)->gameObject();
        if (g->name == key && g->activeSelf()) spark = g->transform()->Find("Spark");
    }
    ASSERT_NE(spark, nullptr);
    EXPECT_GT(spark->position().x, 10) << "the spark leaves the start anchor";
    // One second ends both flights, and both instances go to the pool of their own key.
    Frames(100, 0.01f);
    ASSERT_EQ(fly->Caches[key].size(), 2u);
    FlyAnything::Fly(key, {0, 0, 0}, {1, 1, 0});
    // Taking one instance out leaves one of the two idle, while the total by name is unchanged:
    // nothing new was made.
    EXPECT_EQ(fly->Caches[key].size(), 1u) << "the oldest idle instance flies again";
    EXPECT_EQ(CountNamed(key), before + 2);
}

TEST_F(FlyTest, OfTwoTemplatesOfOneNameTheEarlierIsUsed) {
    FlyAnything* fly = FlyAnything::instance();
    // Builds an inactive template with the children qishi and moduan and one extra child. The
    // extra child's name tells later which of the twins was copied.
    auto make = [fly](const char* child) {
        engine::GameObject* t = engine::GameObject::Create("Twin", fly->transform());
        engine::GameObject::Create("qishi", t->transform());
        engine::GameObject::Create("moduan", t->transform());
        engine::GameObject::Create(child, t->transform());
        t->SetActive(false);
        return t;
    };
    // Braced lists are evaluated left to right, so "first" is made first and also comes first in
    // the list.
    fly->templates.insert(fly->templates.begin(), {make("first"), make("second")});
    FlyAnything::Fly("Twin", {0, 0, 0}, {1, 1, 0});
    // No frame is run: without a figure to play, the instance is already in the pool when Fly
    // returns.
    ASSERT_EQ(fly->Caches["Twin"].size(), 1u) << "a template without a figure ends at once";
    EXPECT_NE(fly->Caches["Twin"].front()->transform()->Find("first"), nullptr);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
