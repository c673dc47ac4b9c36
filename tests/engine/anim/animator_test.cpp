/*
 * Drives animators frame by frame with fixed time steps and checks which state they show, how far
 * it has run and what scale it gives the object. The fixture builds one object with a pop-up
 * controller; a small component on it plays the closing animation and waits in a coroutine for its
 * end. Time moves only when a test steps the Runtime, so expected values follow from step sums and
 * clip lengths. A log sink counts the reports for unknown names, and the last test covers the
 * older Animation component.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/engine.h"

using namespace engine;

namespace {

// Collects log messages while it is in scope. The sink holds this, so the destructor has to remove
// it, or later messages would go to a dead object. Each message is copied, because a string_view
// owns nothing.
struct LogCapture {
    std::vector<std::string> lines;
    int id;
    LogCapture() { id = Debug::AddSink([this](LogType, std::string_view m) { lines.emplace_back(m); }); }
    ~LogCapture() { Debug::RemoveSink(id); }
};

// The screen close wait: frame by frame until the animator is disabled or shows "Finished".
struct ClosingScreen : Component {
    // Has to be set before Close, which uses it at once.
    Animator* animator = nullptr;
    // Negative means that the wait has not ended yet.
    double closedAt = -1;
    // The condition looks at enabled() first, because a disabled animator stands still and would
    // never reach "Finished".
    Routine CloseWait() {
        co_await WaitUntil([this] {
            return !animator->enabled() || animator->GetCurrentAnimatorStateInfo(0).IsName("Finished");
        });
        closedAt = Time::timeAsDouble();
    }
    // Play comes before the wait starts. In the other order, an animator still showing "Finished"
    // from an earlier close could end the wait at once.
    void Close() {
        animator->Play("PopUpOut", 0, 0);
        StartCoroutine(CloseWait());
    }
};

class AnimatorTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        go = GameObject::Create("Screen");
        animator = go->AddComponent<Animator>();
        animator->runtimeAnimatorController = AnimatorController::ScreenPopUp(0.25f, 0.2f);
        // The controller is assigned first, since Rebind starts the animator on the controller it
        // has.
        animator->Rebind();
    }
    Runtime rt;
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PopUpInLeadsToIdleAndScalesTheScreenIn) {
    animator->Play(Animator::StringToHash("PopUpIn"), 0, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("PopUpIn"));
    // The starting scale is already in place before any frame has run, so the screen isn't seen at
    // full size first.
    EXPECT_NEAR(go->transform()->localScale.x, 0.85f, 1e-5);
    rt.RunFor(0.1, 0.05f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("PopUpIn"));
    // 0.1 s of a 0.25 s clip is 0.4.
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-4);
    EXPECT_NEAR(info.length, 0.25f, 1e-6);
    // 0.3 s in all, past the 0.25 s clip, so the animator has moved on to the idle state.
    rt.RunFor(0.2, 0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("PopUpIdle"));
    EXPECT_NEAR(go->transform()->localScale.x, 1, 1e-5);
}

TEST_F(AnimatorTest, CloseWaitEndsWhenPopUpOutReachesFinished) {
    auto* screen = go->AddComponent<ClosingScreen>();
    screen->animator = animator;
    // Puts the start of the close at 0.05 s, which the expected time below counts in.
    rt.Step(0.05f);
    screen->Close();
    rt.RunFor(0.15, 0.05f);
    // After 0.15 s the 0.2 s closing clip is still running.
    EXPECT_LT(screen->closedAt, 0);
    rt.RunFor(0.1, 0.05f);
    EXPECT_NEAR(screen->closedAt, 0.05 + 0.2, 0.051);  // the frame that reaches the end, or the next
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Finished"));
}

TEST_F(AnimatorTest, CloseWaitEndsWhenTheAnimatorIsDisabled) {
    auto* screen = go->AddComponent<ClosingScreen>();
    screen->animator = animator;
    screen->Close();
    animator->SetEnabled(false);  // a disabled animator stands still, and the wait stops at once
    rt.RunFrames(2, 0.05f);
    EXPECT_GE(screen->closedAt, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("PopUpOut"));
    // The time is still 0 after two frames, so it was the disabling and not the clip's end that
    // finished the wait.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
}

TEST_F(AnimatorTest, PlayRulesClipLengthsAndUnknownStates) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState({"Message", 2.5f, false, "", 1, 1, nullptr});
    // The fifth value, 2 here and 1 for "Message", is the clip count checked further down.
    ctl->AddState({"Glow", 1, true, "", 2, 1, nullptr});
    animator->runtimeAnimatorController = ctl;
    animator->Rebind();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Message"));  // the first state by default

    rt.RunFor(1.0, 0.25f);
    animator->Play("Message");  // the current state goes on
    // 1.0 s of 2.5 s is 0.4. Play without a start time must not rewind the state already playing.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4);
    animator->Play("Message", 0, 0);  // from the start
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
    rt.RunFor(3.0, 0.25f);  // a state without a next one holds its end
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Message"));
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);

    animator->Play("Glow", 0, 0);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfoCount(0), 2);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 2u);
    rt.RunFor(1.5, 0.25f);
    // 1.5 s of a 1 s loop reads 1.5, not 0.5: the whole part counts the finished cycles.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4);  // loops count on

    EXPECT_NEAR(animator->GetClipLength("Message"), 2.5f, 1e-6);
    // Starts here so that just the two misses below are counted, one line from GetClipLength and
    // one from Play.
    LogCapture log;
    EXPECT_EQ(animator->GetClipLength("Nope"), 0);
    animator->Play("Nope");
    // A Play with an unknown name leaves the current state alone.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Glow"));
    // An ASSERT, because the next line indexes the second entry.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("Nope"), std::string::npos);
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Nope")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Glow")));
}

TEST(AnimationTest, LegacyClipPlaysStopsAndEnds) {
    Runtime rt;
    GameObject* g = GameObject::Create("Trans_Content");
    auto* a = g->AddComponent<Animation>();
    a->AddClip("glow", 1, true);
    a->AddClip("pop", 0.5f);
    EXPECT_TRUE(a->Play("pop"));
    rt.RunFor(0.25, 0.25f);
    EXPECT_TRUE(a->IsPlaying("pop"));
    // Reaches exactly 0.5 s, the clip's length, and that already ends a clip that doesn't loop.
    rt.RunFor(0.25, 0.25f);
    EXPECT_FALSE(a->isPlaying());
    a->Play("glow");
    // Three full cycles of the looping clip, which ends only through Stop.
    rt.RunFor(3.0, 0.25f);
    EXPECT_TRUE(a->IsPlaying("glow"));
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
}

}  // namespace
