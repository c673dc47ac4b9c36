// The evaluation line on its shipped graph and the real evaluation screen: its start rule (system
// "24" and the saved step) as a table, a new line played from the main screen's evaluation button
// through the screen's two overlays to "506", and a line resumed at each saved node.
#include <gtest/gtest.h>

#include "engine/assets/addressables.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/guide/guide_manager.h"
#include "game/liveops/evaluate_manager.h"
#include "game/liveops/ui/evaluate_ui.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/liveops_screen_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Plays the evaluation guide line from its saved node id and reads its progress back from the same
// field. The fixture adds an event system and the asset catalogue to the live-ops screen setup and
// empties the evaluation data. A test writes the store level or the saved id, calls TryGuide and
// runs frames; the masked button is tapped through queued mouse input, the overlays through Press.
// Whatever decides the start has to be written before TryGuide.
class EvaluateLineTest : public LiveopsScreenTest {
protected:
    void SetUp() override {
        LiveopsScreenTest::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // Clears input left over from an earlier case, so a stale press cannot be taken for this
        // test's tap.
        engine::Input::ResetForTests();
        engine::Addressables::Configure({"", std::string(KITCHEN_SOURCE_DIR) + "/content", dir + "/cache"});
        auto catalogue = engine::Addressables::InitializeAsync();
        Frames(2);
        ASSERT_TRUE(catalogue->isDone());
        EvaluateData::DeSerialize("", false);
        // The manager is reached through a shared instance, so barrages from an earlier case could
        // remain; the new-line test relies on today having none.
        EvaluateManager::instance()->barrageDatas.clear();
        EvaluateUI::RegisterTemplates();  // the real screen, whatever an earlier case put under its name
    }
    void TearDown() override {
        // Shuts the assets down before the base fixture, in the reverse of the setup order.
        engine::Addressables::Shutdown();
        LiveopsScreenTest::TearDown();
    }
    static std::string Step() { return PlayerData::data().sensitiveData->evaluateGuideStep; }
    static EvaluateUI* Screen() { return UIManager::GetShowInstance<EvaluateUI>(eUIType::EvaluateUI); }
    static bool Masked() { return UIManager::GetShowInstance(eUIType::DigHoleUI) != nullptr; }
    void Tap(engine::Vector2 at) {
        // Down and up need a frame of their own to be seen as a press followed by a release.
        engine::Input::QueueMouseButton(0, true, at);
        Frames(1);
        engine::Input::QueueMouseButton(0, false, at);
        Frames(3);
    }
    static engine::Vector2 Centre(engine::Component* c) {
        engine::Vector3 k[4];
        c->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(k);
        return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
    }
};

struct RuleCase {
    int storeLevel;  // system "24" opens at store level 2
    const char* saved;
    // Two flags because they vary independently: a locked line neither starts nor answers, a
    // finished one answers without starting.
    bool starts, answers;
};

class EvaluateLineRule : public EvaluateLineTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EvaluateLineRule, TheLineStartsWhenTheEvaluationsAreOpenAndItIsUnfinished) {
    const RuleCase& c = GetParam();
    PlayerData::data().sensitiveData->sceneLevel = c.storeLevel;
    PlayerData::data().sensitiveData->evaluateGuideStep = c.saved;
    int called = 0;
    EvaluateGuideManager::instance()->TryGuide([&] { ++called; });
    Frames(5);
    // A resumed line also moves the saved id, because the saved node is passed over and the next
    // one records itself: "502" does not stay "502".
    EXPECT_EQ(Step() != c.saved, c.starts) << "a started line records its node";
    EXPECT_EQ(called, c.answers ? 1 : 0);
}

// The last row pairs a locked system with a finished line and still expects an answer, so being
// finished takes precedence over being locked.
INSTANTIATE_TEST_SUITE_P(Cases, EvaluateLineRule,
                         ::testing::Values(RuleCase{1, "0", false, false},    // locked: nothing, no answer
                                           RuleCase{2, "0", true, false},     // open: starts at its first node
                                           RuleCase{2, "502", true, false},   // resumed
                                           RuleCase{2, "506", false, true},   // finished: answers at once
                                           RuleCase{1, "6", false, true}));   // "6" sorts after "506"

TEST_F(EvaluateLineTest, ANewLineLeadsFromTheMainScreensButtonThroughBothOverlays) {
    MainUI::RegisterTemplate();
    auto* main = Open<MainUI>(eUIType::MainUI);
    ASSERT_NE(main, nullptr);
    PlayerData::data().sensitiveData->evaluateGuideStep = "0";
    int done = 0;
    EvaluateGuideManager::instance()->TryGuide([&] { ++done; });
    Frames(5);
    EXPECT_EQ(Step(), "501");
    ASSERT_TRUE(Masked());
    ButtonExt* button = main->Btn_Evaluate.get();
    auto* selectable = button->gameObject()->GetComponent<engine::Selectable>();
    EXPECT_FALSE(selectable->interactable()) << "the button waits under the mask";
    Tap(Centre(button) + engine::Vector2{0, 300});
    EXPECT_EQ(Step(), "501") << "a tap on the dark surround does nothing";
    Tap(Centre(button));
    Frames(5);
    EXPECT_FALSE(Masked());
    EXPECT_TRUE(selectable->interactable());
    EvaluateUI* ui = Screen();
    ASSERT_NE(ui, nullptr) << "the tap opened the evaluation screen (once)";
    EXPECT_EQ(Step(), "502");
    EXPECT_TRUE(Shown(ui->Btn_GuideStep1));
    // The overlay's text needs time to type out before the press is meant to end the step; the
    // second overlay gets the same wait.
    Frames(120);  // typed out
    Press(ui->Btn_GuideStep1);
    Frames(3);
    EXPECT_EQ(Step(), "503");
    EXPECT_FALSE(Shown(ui->Btn_GuideStep1));
    EXPECT_TRUE(Shown(ui->Btn_GuideStep2));
    // Barrages are keyed by day and the fixture emptied them, so a single entry under today can
    // only have come from this run.
    EXPECT_EQ(EvaluateManager::instance()->barrageDatas.count(EvaluateManager::Today()), 1u)
        << "the wall's overlay adds the guide's like barrage to an empty day";
    Frames(120);
    Press(ui->Btn_GuideStep2);
    Frames(3);
    EXPECT_EQ(Step(), "506");
    EXPECT_TRUE(EvaluateGuideManager::instance()->GuideFinished());
    // The callback given to TryGuide runs at the end of the whole line, not after each overlay.
    EXPECT_EQ(done, 1);
}

struct ResumeCase {
    const char* saved;
    const char* runsNext;
    bool overlay1, overlay2;
};

class EvaluateLineResume : public EvaluateLineTest, public ::testing::WithParamInterface<ResumeCase> {};

// No main screen is opened by this test: the step after the replayed button brings up the
// evaluation screen itself. From "501" that leaves "502" recorded and the first overlay showing,
// without a tap.
TEST_P(EvaluateLineResume, ALineResumedAtASavedNodeReplaysItAndRunsTheNext) {
    const ResumeCase& c = GetParam();
    PlayerData::data().sensitiveData->evaluateGuideStep = c.saved;
    EvaluateGuideManager::instance()->TryGuide();
    Frames(30);
    EXPECT_EQ(Step(), c.runsNext);
    EXPECT_FALSE(Masked()) << "the replayed button step shows no mask";
    EvaluateUI* ui = Screen();
    // With neither overlay expected, as after "503", the screen must not be open at all; the
    // overlay checks below therefore run only when it exists.
    EXPECT_EQ(ui != nullptr, c.overlay1 || c.overlay2);
    if (ui) {
        EXPECT_EQ(Shown(ui->Btn_GuideStep1), c.overlay1);
        EXPECT_EQ(Shown(ui->Btn_GuideStep2), c.overlay2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluateLineResume,
                         ::testing::Values(ResumeCase{"501", "502", true, false}, ResumeCase{"502", "503", false, true},
                                           ResumeCase{"503", "506", false, false}));

}  // namespace
}  // namespace Tolmek_HotFix::testing
