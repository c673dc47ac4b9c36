// The focus mask by real taps through the event system's raycast: a tap in the hole reaches the
// widget under it first and then the step's callback, a tap on the dark surround does nothing, only
// the first widget under the hole is reached, a widget tagged "UIBottom" ends the pass; the typed
// hint, the one-shot release callback, and the hole's and the tap effect's restart on a new placement.
#include <gtest/gtest.h>

#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/guide/guide_test_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

namespace ui = engine::ui;

class DigHoleTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Manager();
        // A screen under the mask: a button at the centre, a second one over it, one tagged UIBottom.
        below = ui::RootCanvas("Below", -10);
        lower = below.Button("Lower", "下").Anchor(ui::Center).Size(300, 300).OnClick([this] { order.push_back("lower"); });
        upper = below.Button("Upper", "上").Anchor(ui::Center).Size(200, 200).OnClick([this] { order.push_back("upper"); });
        below.Button("UnderFloor", "底").Anchor(ui::Center).Pos(0, -500).Size(300, 300).OnClick([this] { order.push_back("under"); });
        bottom = below.Panel("Floor", engine::Color::white()).Anchor(ui::Center).Pos(0, -500).Size(200, 200);
        bottom.Tag("UIBottom");
        mask = Open<DigHoleUI>(eUIType::DigHoleUI);
        ASSERT_NE(mask, nullptr);
    }
    // A tap at a world point of the screens (the overlay canvases use screen units).
    void Tap(engine::Vector3 at) {
        engine::Input::QueueMouseButton(0, true, {at.x, at.y});
        Frames(1);
        engine::Input::QueueMouseButton(0, false, {at.x, at.y});
        Frames(1);
    }
    void Hole(ui::W& target, float w, float h) {
        engine::Vector3 p = target.transform()->position();
        mask->SetData(p.x, p.y, w, h, [this] { order.push_back("callback"); });
        Frames(20);  // the hole shrinks into place
    }
    ui::W below, lower, upper, bottom;
    DigHoleUI* mask = nullptr;
    std::vector<std::string> order;
};

TEST_F(DigHoleTest, ATapPassesThroughTheHoleToTheFirstWidgetAndThenCallsBack) {
    struct Case {
        const char* what;
        ui::W* target;
        engine::Vector3 offset;  // from the target's centre
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"in the hole over two buttons: the top one only, then the callback", &upper, {0, 0, 0}, {"upper", "callback"}},
        {"on the dark surround: nothing", &upper, {0, 300, 0}, {}},
        {"in the hole over a widget tagged UIBottom: nothing", &bottom, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        order.clear();
        ui::W& target = *c.target;
        Hole(target, 160, 160);
        Tap(target.transform()->position() + c.offset);
        EXPECT_EQ(order, c.order) << c.what;
    }
}

TEST_F(DigHoleTest, TheHintTypesAndThenTheHoleTapCallsItsCallbackOrNothing) {
    Hole(upper, 160, 160);
    mask->passEvent->SetClicked(nullptr);
    int read = 0;
    mask->ShowText("点这里", [&] { ++read; });
    Frames(5);
    Tap(upper.transform()->position());
    EXPECT_EQ(read, 0) << "before the hint is out, a tap reaches the widget but ends nothing";
    Frames(30);
    Tap(upper.transform()->position());
    EXPECT_EQ(read, 1);
    // With the default arguments the pass-through callback becomes empty.
    mask->ShowText("再点");
    Frames(40);
    order.clear();
    Tap(upper.transform()->position());
    EXPECT_EQ(order, (std::vector<std::string>{"upper"}));
    EXPECT_EQ(read, 1);
    // Without the pass-through the callback runs once the hint is out.
    mask->ShowText("读完就走", [&] { ++read; }, false);
    Frames(60);
    EXPECT_EQ(read, 2);
}

TEST_F(DigHoleTest, TheReleaseCallbackRunsOnceAnywhere) {
    int released = 0;
    mask->SetAnyKeyCallBack([&] { ++released; });
    Tap({50, 50, 0});
    Tap({60, 70, 0});
    EXPECT_EQ(released, 1);
}

TEST_F(DigHoleTest, ANewPlacementRestartsTheHoleAnimationAndTheTapEffect) {
    Hole(upper, 160, 160);
    EXPECT_FLOAT_EQ(mask->MaskHole->transform()->localScale.x, 1);
    float d = mask->FingerCycle();
    // The effect plays d - 0.2 s after the placement and then every d seconds.
    Frames(static_cast<int>((d - 0.2f) * 60) - 25);
    EXPECT_EQ(mask->effectPlays(), 0);
    Frames(10);
    EXPECT_EQ(mask->effectPlays(), 1);
    Frames(static_cast<int>(d * 60));
    EXPECT_EQ(mask->effectPlays(), 2);
    engine::Vector3 p = lower.transform()->position();
    mask->SetData(p.x, p.y, 280, 280, nullptr, false);
    Frames(1);
    EXPECT_GT(mask->MaskHole->transform()->localScale.x, 3) << "the hole starts large again";
    EXPECT_EQ(mask->effectPlays(), 0);
    EXPECT_FALSE(mask->Finger->gameObject()->activeSelf());
    Frames(20);
    EXPECT_FLOAT_EQ(mask->MaskHole->transform()->localScale.x, 1);
    EXPECT_EQ(mask->MaskHole->sizeDelta().x, 280);
    EXPECT_EQ(mask->RealHole->sizeDelta().x, 280);
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
