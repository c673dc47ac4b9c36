// Hit tests and layout reuse their last result while nothing they read changed; every way a screen
// is changed (public fields included) must still show in the next hit and the next layout.
#include <gtest/gtest.h>

#include <functional>

#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Counts its layout passes.
class CountingColumn : public Cloneable<CountingColumn, VerticalLayoutGroup> {
public:
    static inline int passes = 0;
    void CalculateLayoutInput(int axis) override {
        ++passes;
        VerticalLayoutGroup::CalculateLayoutInput(axis);
    }
};

struct HitCase {
    const char* name;
    std::function<void(ui::W& front, ui::W& back, ui::W& frontCanvas)> change;
    const char* expected;  // top hit at the centre afterwards
};

}  // namespace

class ChangeDetectionTest : public UiFixture {};

TEST_F(ChangeDetectionTest, HitsFollowEveryKindOfChangeBetweenTwoRaycasts) {
    const HitCase cases[] = {
        {"moved by its transform", [](ui::W& f, ui::W&, ui::W&) { f.transform()->localPosition.x += 500; }, "Back"},
        {"scaled to nothing", [](ui::W& f, ui::W&, ui::W&) { f.transform()->localScale = {0, 0, 1}; }, "Back"},
        {"rotated away", [](ui::W& f, ui::W&, ui::W&) {
             f.rect()->SetSizeDelta({400, 20});
             f.transform()->localEulerAngles = {0, 0, 90};
             f.transform()->localPosition.x += 100;
         }, "Back"},
        {"resized by its rectangle", [](ui::W& f, ui::W&, ui::W&) { f.rect()->SetSizeDelta({10, 10}); f.rect()->SetAnchoredPosition({300, 0}); }, "Back"},
        {"canvas order lowered", [](ui::W&, ui::W&, ui::W& c) { c.Get<Canvas>()->sortingOrder = -1; }, "Back"},
        {"group stops blocking", [](ui::W&, ui::W&, ui::W& c) { c.Get<CanvasGroup>()->blocksRaycasts = false; }, "Back"},
        {"masked out by padding", [](ui::W&, ui::W&, ui::W& c) { c.Get<RectMask2D>()->paddingLeft = 10000; }, "Back"},
        {"deactivated", [](ui::W& f, ui::W&, ui::W&) { f.Active(false); }, "Back"},
        {"graphic disabled", [](ui::W& f, ui::W&, ui::W&) { f.Get<Graphic>()->SetEnabled(false); }, "Back"},
        {"destroyed", [](ui::W& f, ui::W&, ui::W&) { Object::Destroy(f.go()); }, "Back"},
        {"moved under the back canvas, first", [](ui::W& f, ui::W& b, ui::W&) {
             f.transform()->SetParent(b.transform()->parent(), false);
             f.transform()->SetAsFirstSibling();
         }, "Back"},
        {"a new panel on top", [](ui::W&, ui::W&, ui::W& c) { c.Panel("Newer").Size(300, 300); }, "Newer"},
        {"back lifted above", [](ui::W&, ui::W& b, ui::W&) { b.SortingOverride(50); }, "Back"},
        {"nothing", [](ui::W&, ui::W&, ui::W&) {}, "Front"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::W backCanvas = ui::RootCanvas("BackCanvas", 0);
        ui::W back = backCanvas.Panel("Back").Size(300, 300);
        ui::W frontCanvas = ui::RootCanvas("FrontCanvas", 5);
        frontCanvas.Group(1).Clip();
        ui::W front = frontCanvas.Panel("Front").Size(200, 200);
        ASSERT_EQ(TopHit({360, 640}), "Front");
        ASSERT_EQ(TopHit({360, 640}), "Front");  // the second raycast reuses the first one's batches
        c.change(front, back, frontCanvas);
        EXPECT_EQ(TopHit({360, 640}), c.expected);
        Object::DestroyImmediate(backCanvas.go());
        Object::DestroyImmediate(frontCanvas.go());
        Frame();
    }
}

TEST_F(ChangeDetectionTest, LayoutRunsOnlyWhenSomethingItReadsChanged) {
    ui::W root = ui::RootCanvas("Root");
    ui::W col = root.Node("Col").Anchor(ui::TopLeft).Size(300, 0);
    auto* group = col.Add<CountingColumn>();
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    col.FitContent(false, true);
    ui::W a = col.Node("A").Size(0, 40);
    ui::W b = col.Node("B").Size(0, 40);
    ui::W label = col.Label("Label", "一", 20).Size(300, 0).FitContent(false, true);
    // A fitted label below a fitted column settles in the second frame (its height is known after the
    // column's pass); layout runs until a run moves nothing, which is the third.
    auto settle = [&] {
        for (int i = 0; i < 3; ++i) Frame();
    };
    settle();
    auto height = [&] { return col.rect()->size().y; };
    auto bottomOf = [&](ui::W& w) {
        Vector3 c[4];
        w.rect()->GetWorldCorners(c);
        return c[0].y;
    };
    float first = height();
    EXPECT_GT(first, 80);

    CountingColumn::passes = 0;
    Frame();
    Frame();
    EXPECT_EQ(CountingColumn::passes, 0) << "nothing changed: no layout work";

    // Each change is picked up by the next frame's layout.
    float bTop = bottomOf(b) + 40;
    group->spacing = 10;  // a public field
    Frame();
    EXPECT_GT(CountingColumn::passes, 0);
    EXPECT_NEAR(bottomOf(b) + 40, bTop - 10, 1e-3f);
    EXPECT_NEAR(height(), first + 20, 1e-3f);

    float beforeText = height();
    label.Get<Text>()->SetText("一\n二\n三");
    settle();
    EXPECT_GT(height(), beforeText);

    float beforeSize = height();
    a.rect()->SetSizeDelta({0, 100});
    Frame();
    EXPECT_NEAR(height(), beforeSize + 60, 1e-3f);

    float beforeHide = height();
    b.Active(false);
    Frame();
    EXPECT_NEAR(height(), beforeHide - 40 - 10, 1e-3f);

    // A child moved by hand inside the group is put back.
    float aBottom = bottomOf(a);
    a.transform()->localPosition.y += 33;
    Frame();
    EXPECT_NEAR(bottomOf(a), aBottom, 1e-3f);

    float beforeFont = height();
    label.Get<Text>()->fontSize = 40;
    settle();
    EXPECT_GT(height(), beforeFont);

    CountingColumn::passes = 0;
    Frame();
    Frame();
    EXPECT_EQ(CountingColumn::passes, 0);
}
