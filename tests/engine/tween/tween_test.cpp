/*
 * Drives tweens by stepping a Runtime by hand with fixed frame lengths, then compares transforms,
 * handles and callback counts with values worked out on paper. A tween is built through chained
 * setters, advances when the runtime runs a frame, and reports through its callbacks and its
 * handle. Live tweens are shared state behind the static Tweens calls, so they have to be cleared
 * between tests. Many steps are 0.25 s, which a float holds exactly, so four of them add up to one
 * second with no rounding.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <vector>

#include "engine/engine.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// The rt member is built before SetUp runs and destroyed after TearDown, so a Runtime exists both
// when the object is created and when leftover tweens are cleared. Clearing also matters because
// callbacks capture locals of the test body by reference.
class TweenTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        Tweens::Clear();
        go = GameObject::Create("box");
        tr = go->transform();
    }
    void TearDown() override { Tweens::Clear(); }
    Runtime rt;
    GameObject* go = nullptr;
    Transform* tr = nullptr;
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so a curve is covered only if its value lies between Linear and
    // InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-5) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-5) << EaseName(ease);
    }
    // Spot values follow the usual formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // InExpo at 0.5 is 2 to the power -5 = 0.03125.
    struct Case {
        Ease ease;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},  {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (auto& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.want, 1e-4) << EaseName(c.ease);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0);   // pulls back before going
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1);  // overshoots before settling
}

TEST_F(TweenTest, MovesThroughChosenTimesAndCompletesOnce) {
    int completions = 0, updates = 0;
    Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
    });
    const float want[] = {2.5f, 5, 7.5f, 10};
    for (float w : want) {
        rt.Step(0.25f);
        EXPECT_NEAR(tr->localPosition.x, w, 1e-4);
    }
    EXPECT_EQ(completions, 1);
    // The finishing frame counts as an update too: four steps, four updates, one completion.
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(t.IsActive());  // auto-killed
    // Frames after the end must neither complete the tween again nor push x past 10.
    rt.RunFrames(3, 0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(tr->localPosition.x, 10, 1e-5);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartValueIsReadAfterTheDelay) {
    Tween t = Tweens::LocalMoveY(tr, 10, 1).SetDelay(0.5f);
    rt.Step(0.25f);
    EXPECT_EQ(tr->localPosition.y, 0);
    tr->localPosition.y = 4;  // moved by someone else during the delay
    rt.Step(0.25f);           // delay over, start read now
    rt.RunFor(0.5, 0.25f);
    // Half of the 1 s move has run, and OutQuad(0.5) is 0.75, so y is 4 + 6 * 0.75 = 8.5. A start
    // value read at creation would give 7.5 instead.
    EXPECT_NEAR(tr->localPosition.y, 4 + 6 * 0.75f, 1e-4);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.y, 10, 1e-5);
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
    tr->localPosition = {1, 0, 0};
    // Relative makes 5 an offset from the start value, so x goes from 1 to 6.
    Tweens::LocalMoveX(tr, 5, 1).SetRelative().SetEase(Ease::Linear);
    rt.RunFor(1.0, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 6, 1e-5);

    Tweens::LocalMoveX(tr, 0, 1).From().SetEase(Ease::Linear);  // from 0 back to 6
    // Checked before any step: From() writes the start value at once, without waiting for a frame.
    EXPECT_NEAR(tr->localPosition.x, 0, 1e-5);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 3, 1e-4);
    rt.RunFor(0.5, 0.25f);

    // With SetSpeedBased the last argument is units per second. From 6 to 16 is 10 units, so the
    // tween lasts 2 s and stands at 11 after one.
    Tween s = Tweens::LocalMoveX(tr, 16, 5).SetSpeedBased().SetEase(Ease::Linear);  // 10 units at 5/s
    rt.RunFor(1.0, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 11, 1e-4);
    EXPECT_NEAR(s.Duration(), 2, 1e-5);
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever) {
    // At 1.25 the second pass is a quarter done: Restart gives 2.5, Yoyo runs backwards and gives
    // 7.5. Incremental starts its second pass from 10, so 1.5 gives 15. A count of -1 loops
    // forever; at 11.25 the twelfth pass runs backwards, giving 7.5.
    struct Case {
        LoopType type;
        int loops;
        float at;
        float want;
    } cases[] = {
        {LoopType::Restart, 2, 1.25f, 2.5f},     {LoopType::Yoyo, 2, 1.25f, 7.5f},
        {LoopType::Yoyo, 2, 2.0f, 0.0f},         {LoopType::Incremental, 2, 1.5f, 15.0f},
        {LoopType::Restart, 3, 2.75f, 7.5f},     {LoopType::Yoyo, -1, 10.5f, 5.0f},
        {LoopType::Yoyo, -1, 11.25f, 7.5f},
    };
    for (auto& c : cases) {
        // An endless tween from the previous case would otherwise keep moving x and keep counting
        // into a steps variable that has gone out of scope.
        Tweens::Clear();
        tr->localPosition = {};
        int steps = 0;
        Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        rt.RunFor(c.at, 0.25f);
        EXPECT_NEAR(tr->localPosition.x, c.want, 1e-3) << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at;
        // One step is counted for each finished pass, the last one included: 2.75 gives 2, and 2.0
        // gives 2. The small addition keeps the cast from dropping a whole pass through rounding.
        EXPECT_EQ(steps, static_cast<int>(c.at + 1e-4)) << "loops " << c.loops << " at " << c.at;
        EXPECT_EQ(t.IsActive(), c.loops < 0 || c.at < c.loops);
    }
}

TEST_F(TweenTest, KillStopsWhereItStandsAndKillWithCompleteJumpsToTheEnd) {
    GameObject* other = GameObject::Create("other");
    int completed = 0, killed = 0;
    Tween a = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] {
        ++killed;
    });
    Tween b = Tweens::Scale(tr, 3.0f, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tween c = Tweens::LocalMoveX(other->transform(), 10, 1).SetEase(Ease::Linear);
    rt.RunFor(0.5, 0.25f);

    // A plain Kill fires OnKill but not OnComplete, and leaves x at the 5 it had reached.
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    a.Kill(true);  // already dead: nothing more
    EXPECT_EQ(killed, 1);
    rt.Step(0.25f);
    EXPECT_NEAR(tr->localPosition.x, 5, 1e-4);

    // Returns how many tweens it killed. Completing b first sets the scale to its end value of 3
    // and fires its OnComplete, while c survives because its target is another transform.
    EXPECT_EQ(Tweens::Kill(tr, /*complete*/ true), 1);  // only b is left on this target
    EXPECT_NEAR(tr->localScale.x, 3, 1e-5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(other->transform()));
    EXPECT_FALSE(Tweens::IsTweening(tr));
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    GameObject* other = GameObject::Create("other");
    Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it covers 5 units in two frames while
    // the scaled one stands still.
    Tweens::LocalMoveX(other->transform(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    rt.SetTimeScale(0);
    rt.RunFrames(2, 0.25f);
    EXPECT_EQ(tr->localPosition.x, 0);
    EXPECT_NEAR(other->transform()->localPosition.x, 5, 1e-4);
    rt.SetTimeScale(2);
    // The scaled tween was only held, not ended: 0.25 s at scale 2 advances it by 0.5 s, to 5.
    rt.Step(0.25f);
    EXPECT_NEAR(tr->localPosition.x, 5, 1e-4);
}

TEST_F(TweenTest, PerTweenTimeScaleSpeedsUpFromThatMoment) {
    Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear);
    rt.Step(0.25f);
    // Time already played is kept: 0.25 + 3 * 0.25 = 1, so the next frame finishes the move.
    t.SetTimeScale(3);
    rt.Step(0.25f);
    EXPECT_NEAR(tr->localPosition.x, 10, 1e-4);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweenOnADestroyedObjectDiesQuietly) {
    bool called = false;
    Tween t = Tweens::LocalMoveX(tr, 10, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    rt.Step(0.25f);
    Object::Destroy(go);
    // Two seconds of frames, well past the 1 s duration, so a tween that outlived its target would
    // have completed by now.
    rt.RunFrames(8, 0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsOnTheNextFrame) {
    // The done flag limits this to one tween; without it every Update would start another one on
    // the same x.
    struct Starter : Component {
        Transform* target = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            Tweens::LocalMoveX(target, 10, 1).SetEase(Ease::Linear);
        }
    };
    go->AddComponent<Starter>()->target = tr;
    rt.Step(0.25f);  // made in this frame's update
    // Would already be 2.5 if a tween made in Update were also advanced in that frame.
    EXPECT_EQ(tr->localPosition.x, 0);
    rt.Step(0.25f);
    EXPECT_NEAR(tr->localPosition.x, 2.5f, 1e-4);
}

TEST_F(TweenTest, SequencePlacesPartsAndReadsStartValuesLazily) {
    std::vector<std::string> log;
    Sequence s = Tweens::Sequence();
    // Append places a part at the current end, Join beside the previous part, and Insert at a
    // given time. Here x and scale share 0 to 1, the second x move takes 1 to 2, and the callback
    // sits at 2. The y move fills 0.5 to 1, so it adds nothing to the length of 2.
    s.Append(Tweens::LocalMoveX(tr, 1, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(tr, 2.0f, 1).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(tr, 3, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("end"); })
        .Insert(0.5f, Tweens::LocalMoveY(tr, 4, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("complete"); });
    EXPECT_NEAR(s.Duration(), 2, 1e-6);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 0.5f, 1e-4);
    EXPECT_NEAR(tr->localScale.x, 1.5f, 1e-4);
    EXPECT_EQ(tr->localPosition.y, 0);
    rt.Step(0.25f);
    EXPECT_NEAR(tr->localPosition.y, 2, 1e-4);
    rt.RunFor(0.75, 0.25f);  // 1.5: second move started from 1 at 1.0
    // Halfway from 1 to 3. Had the second move read its start while the sequence was being built,
    // it would run from 0 and stand at 1.5.
    EXPECT_NEAR(tr->localPosition.x, 2, 1e-4);
    EXPECT_NEAR(tr->localPosition.y, 4, 1e-4);
    EXPECT_TRUE(log.empty());
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 3, 1e-4);
    // A callback placed at the very end still runs, and does so before the sequence's own
    // OnComplete.
    EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, IntervalsAndCallbacksFireOnTime) {
    std::vector<double> fired;
    Sequence s = Tweens::Sequence();
    // Each interval is three frames of 0.025 s, so callbacks are due at 0.075, 0.15 and so on up
    // to 0.375. These steps are not exact in binary, and the tolerance is far below one frame, so
    // a callback pushed a frame late by rounding fails the test.
    for (int i = 0; i < 5; ++i) s.AppendInterval(0.075f).AppendCallback([&] { fired.push_back(rt.time()); });
    rt.RunFor(0.5, 0.025f);
    // Must stop the test on a mismatch, because the loop below indexes five entries.
    ASSERT_EQ(fired.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(fired[i], 0.075 * (i + 1), 1e-4) << i;
}

TEST_F(TweenTest, CompletingASequenceRunsTheRestInOrder) {
    std::vector<int> order;
    Sequence s = Tweens::Sequence()
                     .AppendInterval(1)
                     .AppendCallback([&] { order.push_back(1); })
                     .Append(Tweens::LocalMoveX(tr, 5, 1))
                     .AppendCallback([&] { order.push_back(2); });
    rt.RunFor(0.5, 0.25f);
    // Called inside the first interval. The rest plays within this call: callback 1, the move to
    // 5, then callback 2, with no further frame.
    s.Complete();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_NEAR(tr->localPosition.x, 5, 1e-5);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, LoopingSequenceRewindsItsPartsEachLoop) {
    int calls = 0;
    Sequence s = Tweens::Sequence()
                     .Append(Tweens::Scale(tr, 1.2f, 0.25f).SetEase(Ease::Linear))
                     .Append(Tweens::Scale(tr, 0.8f, 0.25f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++calls; })
                     .SetLoops(2);
    rt.Step(0.25f);
    EXPECT_NEAR(tr->localScale.x, 1.2f, 1e-4);
    rt.Step(0.125f);
    // Halfway from 1.2, where the first part ended, down to 0.8.
    EXPECT_NEAR(tr->localScale.x, 1.0f, 1e-4);
    rt.Step(0.125f);  // the first loop ends (callback) and the second starts over
    EXPECT_EQ(calls, 1);
    rt.Step(0.125f);  // from 1 (the first part's start) to 1.2 again
    // Without the rewind the first part would run from 0.8 and stand at 1.0 here.
    EXPECT_NEAR(tr->localScale.x, 1.1f, 1e-4);
    rt.RunFrames(3, 0.125f);
    EXPECT_NEAR(tr->localScale.x, 0.8f, 1e-4);
    EXPECT_EQ(calls, 2);

    Tweens::Clear();
    tr->localPosition = {};
    Sequence y = Tweens::Sequence().Append(Tweens::LocalMoveX(tr, 4, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    rt.RunFor(1.5, 0.25f);
    // The way back is half done at 1.5, so x is 2, and the sequence finishes at its start value of
    // 0.
    EXPECT_NEAR(tr->localPosition.x, 2, 1e-4);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 0, 1e-4);
    EXPECT_FALSE(y.IsActive());
}

TEST_F(TweenTest, NestedTweensAreDrivenByTheirSequenceOnly) {
    Tween inner = Tweens::LocalMoveX(tr, 2, 1).SetEase(Ease::Linear);
    Sequence s = Tweens::Sequence().AppendInterval(0.5f).Append(inner);
    Sequence outer = Tweens::Sequence().Append(s).SetLoops(1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // only the outer one is driven from the loop
    inner.Kill();                          // ignored: the sequence owns it
    EXPECT_TRUE(inner.IsActive());
    rt.RunFor(1.0, 0.25f);
    // The inner move begins after the 0.5 s interval, so at 1.0 it is half done.
    EXPECT_NEAR(tr->localPosition.x, 1, 1e-4);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 2, 1e-4);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, AutoKillOffKeepsTheTweenForRestart) {
    int completions = 0;
    Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
    rt.RunFor(1.0, 0.25f);
    EXPECT_TRUE(t.IsActive());
    // With auto-kill off, a finished tween is both active and complete, and it stays so until
    // Restart or an explicit Kill.
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    // Restart puts the start value back at once, before the next frame.
    EXPECT_NEAR(tr->localPosition.x, 0, 1e-5);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 5, 1e-4);
    rt.RunFor(0.5, 0.25f);
    EXPECT_EQ(completions, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ValueTweenKilledWithoutCompletingKeepsItsLastValue) {
    float shown = -1;
    bool done = false;
    Tween t = Tweens::Value(0, 99, 1, [&](float v) { shown = v; }).OnComplete([&] { done = true; });
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(shown, 99 * 0.75f, 1e-3);  // default ease
    t.Kill(false);
    rt.RunFor(1.0, 0.25f);
    EXPECT_NEAR(shown, 99 * 0.75f, 1e-3);
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, JumpPunchRotateAndPath) {
    // x runs evenly while y follows an arc that peaks at 100 halfway and lands back at 0.
    Tween j = Tweens::LocalJump(tr, {10, 0, 0}, 100, 1, 1).SetEase(Ease::Linear);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 5, 1e-3);
    EXPECT_NEAR(tr->localPosition.y, 100, 1e-2);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 10, 1e-4);
    EXPECT_NEAR(tr->localPosition.y, 0, 1e-4);

    Tweens::PunchScale(tr, {0.5f, 0.5f, 0}, 1, 3, 1);
    rt.Step(1.0f / 6);  // the first swing's peak
    EXPECT_GT(tr->localScale.x, 1.3f);
    // Runs past the punch's 1 s length, after which the scale must be back at its starting value.
    rt.RunFor(1.0, 0.1f);
    EXPECT_NEAR(tr->localScale.x, 1, 1e-5);

    tr->localEulerAngles = {0, 0, 350};
    Tweens::LocalRotate(tr, {0, 0, 10}, 1).SetEase(Ease::Linear);  // the short way: up through 360
    rt.RunFor(0.5, 0.25f);
    // The target of 10 is taken as 370, so halfway is 360, and the stored angle is not wrapped to
    // 0. Going straight down from 350 to 10 would give 180.
    EXPECT_NEAR(tr->localEulerAngles.z, 360, 1e-3);

    tr->localPosition = {};
    // The path starts at the current position, hence the reset above. Two legs of 10 units in 2 s
    // put the corner at 1 s and y at 5 by 1.5 s.
    Tweens::LocalPath(tr, {{10, 0, 0}, {10, 10, 0}}, 2).SetEase(Ease::Linear);
    rt.RunFor(1.0, 0.25f);
    EXPECT_NEAR(tr->localPosition.x, 10, 1e-3);
    EXPECT_NEAR(tr->localPosition.y, 0, 1e-3);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(tr->localPosition.y, 5, 1e-3);
}

TEST_F(TweenTest, WidgetShortcutsWorkThroughAccessorsAndDieWithTheWidget) {
    struct Widget : Component {
        Color color = Color::white();
        float fill = 0;
    };
    auto* w = go->AddComponent<Widget>();
    Tweens::Fade(w, [w] { return w->color; }, [w](Color c) { w->color = c; }, 0, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(w, [w] { return w->fill; }, [w](float f) { w->fill = f; }, 2, 1).SetEase(Ease::Linear);
    rt.RunFor(0.5, 0.25f);
    EXPECT_NEAR(w->color.a, 0.5f, 1e-4);
    EXPECT_EQ(w->color.r, 1);
    // The target 2 is clamped before the tween runs, so halfway is 0.5 and not 1.
    EXPECT_NEAR(w->fill, 0.5f, 1e-4);  // fill is clamped to 1
    // Both tweens count because the widget itself, not its transform, is their target.
    EXPECT_EQ(Tweens::Kill(w), 2);
    Tweens::FadeAlpha(w, [w] { return w->fill; }, [w](float f) { w->fill = f; }, 1, 1);
    Object::Destroy(w);
    rt.RunFrames(4, 0.5f);  // no touch of the destroyed widget (the sanitizer build checks)
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbackThatCompletesOrKillsItsOwnTweenIsSafe) {
    int completions = 0;
    // Declared first and assigned afterwards, so the lambda captures the variable that will hold
    // the handle by the time a frame runs.
    Tween t;
    t = Tweens::LocalMoveX(tr, 10, 1).OnUpdate([&] { t.Complete(); }).OnComplete([&] { ++completions; });
    rt.Step(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());

    Sequence s;
    // Both callbacks are due at time 0. The kill in the first must keep the second from running in
    // the same frame, so completions stays at 1.
    s = Tweens::Sequence().AppendCallback([&] { s.Kill(); }).AppendCallback([&] { ++completions; }).AppendInterval(1);
    rt.Step(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, AppendingAfterTheStartOrAPlayingTweenIsRefused) {
    Tween running = Tweens::LocalMoveX(tr, 1, 1);
    rt.Step(0.1f);
    Sequence s = Tweens::Sequence().Append(running);  // already started
    // The refused part adds no length, so the sequence stays empty.
    EXPECT_NEAR(s.Duration(), 0, 1e-6);
    Sequence late = Tweens::Sequence().AppendInterval(1);
    rt.Step(0.1f);
    // This sequence has already been through a frame, so its parts are fixed and the length stays
    // 1.
    late.Append(Tweens::LocalMoveY(tr, 1, 1));
    EXPECT_NEAR(late.Duration(), 1, 1e-6);
}

// Uses no fixture because it needs two runtimes, one after the other. The captured variables live
// outside the inner scope, so they outlast the first runtime.
TEST(TweenRuntimes, TweensOfAnEndedRuntimeAreDroppedUnseen) {
    Tweens::Clear();
    float value = 0;
    bool killed = false;
    {
        Runtime first;
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1).OnKill([&] { killed = true; });
        first.RunFor(0.5, 0.25f);
    }
    float seen = value;
    Runtime second;
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Even a completing KillAll finds nothing: the half-played tween went with its runtime,
    // without jumping to 10 or firing OnKill.
    EXPECT_EQ(Tweens::KillAll(true), 0);
    second.RunFor(1.0, 0.25f);
    EXPECT_EQ(value, seen);
    EXPECT_FALSE(killed);
}

}  // namespace
