// The placed label and button the screen templates build with: the whole shape lands on the node.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix::testing {
namespace {

// rt is declared before canvas, so the runtime exists when the canvas node is made and is
// destroyed after it.
class ScreenKitTest : public kitchen_test::Test {
protected:
    engine::Runtime rt;
    engine::ui::W canvas = engine::ui::RootCanvas("Canvas", 0);
};

// The anchor (0.5, 1) is the middle of the parent's top edge, so a y of -120 lies 120 units below
// that edge. A failed ASSERT_NE leaves only this helper; the calling test goes on.
void ExpectPlacedFromTop(engine::ui::W& w, engine::Vector2 at, engine::Vector2 size) {
    engine::RectTransform* r = w.rect();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->anchorMin(), (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(r->anchoredPosition(), at);
    EXPECT_EQ(r->sizeDelta(), size);
}

TEST_F(ScreenKitTest, TopTextIsAnInkLabelPlacedFromTheTop) {
    const engine::Color ink = engine::Color::FromBytes(94, 58, 40);
    engine::ui::W t = TopText(canvas, "Txt_Name", "员工", 40, ink, 30, -120, 460, 60);
    EXPECT_EQ(t.go()->name, "Txt_Name");
    auto* text = t.Get<TextExt>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "员工");
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->color, ink);
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->raycastTarget) << "a label never takes a tap from what lies under it";
    ExpectPlacedFromTop(t, {30, -120}, {460, 60});

    // InkText takes its alignment from the caller and gets no position or size, whereas TopText
    // above came out centred without being told.
    engine::ui::W left = InkText(canvas, "Txt_Left", "", 30, ink, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(left.Get<TextExt>()->alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(left.Get<TextExt>()->color, ink);
}

TEST_F(ScreenKitTest, TopButtonKeepsItsLabelAndSize) {
    // The numbers are x, y, width, height and the font size of the label.
    engine::ui::W b = TopButton(canvas, "Btn_Go", "前往", -420, -60, 180, 90, 28);
    ASSERT_NE(b.Get<ButtonExt>(), nullptr);
    auto* label = b.Find("Txt").Get<TextExt>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "前往");
    EXPECT_EQ(label->fontSize, 28);
    ExpectPlacedFromTop(b, {-420, -60}, {180, 90});
    // Without the last argument the label falls back to size 34.
    EXPECT_EQ(TopButton(canvas, "Btn_Ok", "好", 0, 0, 100, 50).Find("Txt").Get<TextExt>()->fontSize, 34);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
