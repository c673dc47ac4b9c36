// The adoption steps both screen managers share: the layer of a screen, and how a made screen object
// is taken in or given back, and opened step by step.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "shell/ui/screen_adoption.h"

using namespace Tolmek_Main;

namespace {

// A screen that writes down its steps and can fail at one of them.
struct StepScreen : engine::Component {
    std::string UIName;
    std::vector<std::string>* steps = nullptr;
    std::string failAt;
    // The step is written down before the throw, so a failing step is itself the last entry in the
    // list. The steps pointer must be set before any step runs.
    void Step(const std::string& s) {
        steps->push_back(s);
        if (s == failAt) throw std::runtime_error("failed at " + s);
    }
    void Initialize() { Step("Initialize"); }
    void Show() { Step("Show"); }
};

class ScreenAdoption : public kitchen_test::Test {
protected:
    void SetUp() override {
        sink = engine::Debug::AddSink([this](engine::LogType, std::string_view m) { lines.emplace_back(m); });
    }
    void TearDown() override { engine::Debug::RemoveSink(sink); }
    // Matches a whole log line, not a part of one.
    bool Logged(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }

    engine::Runtime rt;
    int sink = 0;
    std::vector<std::string> lines;
};

// Names without a layer of their own, the empty one included, fall back to Content. Being packed
// is a separate matter: AlertUI is packed and ShopUI is not, yet both go on Content.
TEST(ScreenLayers, EachScreenGoesOnItsLayer) {
    const struct {
        const char* name;
        ScreenLayer layer;
    } cases[] = {
        {"MessageUI", ScreenLayer::Message},   {"LoadingMaskUI", ScreenLayer::Mask}, {"MaskUI", ScreenLayer::Mask},
        {"LoadingUI", ScreenLayer::Mask},      {"DialogueUI", ScreenLayer::Guide},   {"AlertUI", ScreenLayer::Content},
        {"ShopUI", ScreenLayer::Content},      {"", ScreenLayer::Content},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenLayerOf(c.name), c.layer) << c.name;
    EXPECT_TRUE(PackedScreens().count("AlertUI"));
    EXPECT_FALSE(PackedScreens().count("ShopUI"));
}

TEST_F(ScreenAdoption, AnObjectWithoutItsScreenIsGivenBack) {
    engine::GameObject* go = engine::GameObject::Create("made");
    std::vector<engine::GameObject*> released;
    StepScreen* ui = TakeScreen<StepScreen>(
        go, "ShopUI", [](engine::GameObject* g) { return g->GetComponent<StepScreen>(); },
        [&](engine::GameObject* g) { released.push_back(g); });
    EXPECT_EQ(ui, nullptr);
    // The object carries the screen's name even though the adoption failed.
    EXPECT_EQ(go->name, "ShopUI");
    EXPECT_EQ(released, std::vector<engine::GameObject*>{go});
    EXPECT_TRUE(Logged("ShopUI 组件丢失"));

    // No object at all: nothing to give back, the same error.
    released.clear();
    lines.clear();
    // The finder passed here dereferences its argument, so TakeScreen must not call it with a null
    // object, and must not call the release callback either.
    EXPECT_EQ(TakeScreen<StepScreen>(
                  nullptr, "AgeUI", [](engine::GameObject* g) { return g->GetComponent<StepScreen>(); },
                  [&](engine::GameObject* g) { released.push_back(g); }),
              nullptr);
    EXPECT_TRUE(released.empty());
    EXPECT_TRUE(Logged("AgeUI 组件丢失"));
}

// Each step runs in order; a throw stops the ones after it and is logged under the screen's name.
TEST_F(ScreenAdoption, OpeningRunsTheStepsInOrderUntilOneThrows) {
    // Each list ends with the step that fails. The empty failAt equals no step name, so the first
    // case runs through without a throw.
    const struct {
        std::string failAt;
        std::vector<std::string> steps;
    } cases[] = {
        {"", {"register", "Initialize", "Show", "answer"}},
        {"register", {"register"}},
        {"Initialize", {"register", "Initialize"}},
        {"Show", {"register", "Initialize", "Show"}},
        {"answer", {"register", "Initialize", "Show", "answer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        lines.clear();
        std::vector<std::string> steps;
        engine::GameObject* go = engine::GameObject::Create("made");
        go->AddComponent<StepScreen>();
        StepScreen* ui = TakeScreen<StepScreen>(
            go, "AlertUI", [](engine::GameObject* g) { return g->GetComponent<StepScreen>(); },
            [](engine::GameObject*) {});
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->UIName, "AlertUI");
        // Connected after TakeScreen has returned: adoption itself runs no step, or it would write
        // through a null pointer.
        ui->steps = &steps;
        ui->failAt = c.failAt;
        OpenScreen<StepScreen>(
            "AlertUI", ui,
            [&](const std::string& name, StepScreen* s) {
                EXPECT_EQ(name, "AlertUI");
                s->Step("register");
            },
            [&](StepScreen* s) { s->Step("answer"); }, true);
        EXPECT_EQ(steps, c.steps);
        // The space in "Show AlertUI" tells the error apart from the progress lines, which begin
        // with "ShowAlertUI". A prefix is enough, as the rest of the line is not checked here.
        const bool threw = std::any_of(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.rfind("Show AlertUI", 0) == 0; });
        EXPECT_EQ(threw, !c.failAt.empty());
        // Expected in all five cases, so this line is logged even when the register step throws.
        EXPECT_TRUE(Logged("ShowAlertUI InjectInstance"));
        // Four steps were reached in two cases: no failure, and a failure in the answer. The line
        // therefore comes after Show has succeeded and before a throw from the answer can stop it;
        // a throw in Show leaves it out.
        EXPECT_EQ(Logged("ShowAlertUI Invoke"), c.steps.size() == 4);
    }
}

}  // namespace
