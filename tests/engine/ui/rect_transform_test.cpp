/*
 * Lays out rectangles under a root canvas and compares their sizes and corners with places worked
 * out by hand in screen units. Tests set anchors, pivot, size and position through the widget
 * helpers or on the RectTransform itself, then read the result back from GetWorldCorners, whose
 * corners run from the lower left by way of the top left to the upper right. They also change
 * something afterwards, such as the parent's size, the parent itself or the raw transform, and
 * check that the anchored values and the corners still agree.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {
// Only x and y are compared; z is left out, because the expected places are points on the screen.
void ExpectNear(Vector3 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}
}  // namespace

class RectTransformTest : public UiFixture {};

// A 400×300 parent centred on the 720×1280 screen: its lower-left corner is at (160, 490).
TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector2 size, lowerLeft;  // expected, lower-left in screen units
    };
    // With stretched anchors sizeDelta is added to the span between them: "stretch all with
    // insets" gives 400 - 20 = 380 by 300 - 40 = 260, and its corner moves in by half of that, to
    // (160 + 10, 490 + 20). "half anchors" spans 0.25 to 0.75 of 400 and 0.5 to 1 of 300, so it is
    // 200 by 150 with its corner at (160 + 100, 490 + 150).
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {100, 50}, {310, 615}},
        {"centre moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {20, -10}, {100, 50}, {330, 605}},
        {"top-left pivot top-left", {0, 1}, {0, 1}, {0, 1}, {80, 40}, {10, -10}, {80, 40}, {170, 740}},
        {"bottom-right pivot centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {60, 60}, {0, 0}, {60, 60}, {530, 460}},
        {"stretch all with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {380, 260}, {170, 510}},
        {"stretch top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 50}, {0, 0}, {400, 50}, {160, 740}},
        {"stretch left column, pivot right", {0, 0}, {0, 1}, {1, 0.5f}, {30, 0}, {30, 0}, {30, 300}, {160, 490}},
        {"half anchors", {0.25f, 0.5f}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 150}, {260, 640}},
    };
    ui::W parentW = ui::RootCanvas("Canvas").Node("Parent").Size(400, 300);
    for (const Case& c : cases) {
        // The nodes pile up under one parent, whose size is fixed, so earlier cases do not affect
        // later ones.
        ui::W w = ui::W(parentW.go()).Node(c.name);
        RectTransform* rt = w.rect();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        Rect r = rt->rect();
        EXPECT_NEAR(r.width, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.height, c.size.y, 1e-3f) << c.name;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        ExpectNear(corners[0], c.lowerLeft, c.name);
        ExpectNear(corners[2], c.lowerLeft + c.size, c.name);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition) << c.name;
    }
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildrenAndStretchesStretchedOnes) {
    ui::W parent = ui::RootCanvas("Canvas").Node("Parent").Size(400, 300);
    ui::W corner = parent.Node("Corner").Anchor(ui::TopRight).Size(50, 50).Pos(-10, -10);
    ui::W fill = parent.Node("Fill").Stretch(10, 10, 10, 10);
    // The children are placed before the parent grows, so the checks see the layout being worked
    // out again. Fill keeps 10 on all sides: 600 - 20 by 500 - 20.
    parent.Size(600, 500);
    Vector3 c[4];
    corner.rect()->GetWorldCorners(c);
    ExpectNear(c[2], {360 + 300 - 10, 640 + 250 - 10}, "corner keeps its inset from the top-right");
    EXPECT_EQ(fill.rect()->size(), (Vector2{580, 480}));
    EXPECT_EQ(corner.rect()->anchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(RectTransformTest, TransformMovedFromOutsideIsPickedUpAndReparentingKeepsTheScreenPlace) {
    ui::W canvas = ui::RootCanvas("Canvas");
    ui::W a = canvas.Node("A").Anchor(ui::BottomLeft).Size(200, 200).Pos(100, 100);
    ui::W b = canvas.Node("B").Anchor(ui::TopRight).Size(200, 200).Pos(-50, -50);
    ui::W item = a.Node("Item").Size(20, 20);
    // A tween writes the Transform directly.
    item.transform()->localPosition.x += 30;
    EXPECT_EQ(item.rect()->anchoredPosition(), (Vector2{30, 0}));
    Vector3 before = item.transform()->position();
    // With true the world place is kept, so the anchored position has to change to suit B's
    // corner.
    item.transform()->SetParent(b.transform(), true);
    Vector3 after = item.transform()->position();
    EXPECT_NEAR(before.x, after.x, 1e-3f);
    EXPECT_NEAR(before.y, after.y, 1e-3f);
    // A re-parent that keeps the local place keeps the anchored position in the new parent.
    item.rect()->SetAnchoredPosition({5, 5});
    item.transform()->SetParent(a.transform(), false);
    EXPECT_EQ(item.rect()->anchoredPosition(), (Vector2{5, 5}));
    Vector3 c[4];
    item.rect()->GetWorldCorners(c);
    // A starts at 100 and is 200 wide, so its centre is at 200. Adding the offset 5 and taking off
    // half of the item's 20 gives 195 on both axes.
    ExpectNear(c[0], {100 + 100 + 5 - 10, 100 + 100 + 5 - 10}, "centred in A");
}

TEST_F(RectTransformTest, SizeWithAnchorsInsetFromEdgeAndScreenToLocal) {
    ui::W parent = ui::RootCanvas("Canvas").Node("Parent").Size(400, 300);
    ui::W s = parent.Node("S").Anchors({0, 0}, {0.5f, 1});
    s.rect()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_NEAR(s.rect()->size().x, 150, 1e-3f);
    // The anchors span half of the parent's 400, that is 200, so a width of 150 needs a sizeDelta
    // of 150 - 200 = -50.
    EXPECT_NEAR(s.rect()->sizeDelta().x, -50, 1e-3f);
    s.rect()->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 80);
    Vector3 c[4];
    s.rect()->GetWorldCorners(c);
    // The parent's top edge is at 640 + 150 = 790. The inset of 20 puts the top at 770, and the
    // height of 80 the bottom at 690.
    EXPECT_NEAR(c[1].y, 640 + 150 - 20, 1e-3f);
    EXPECT_NEAR(c[0].y, 640 + 150 - 100, 1e-3f);
    // Rotated 90°: the screen point above the centre is on the local +x side.
    parent.Rotate(-90);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(parent.rect(), {360, 700}, nullptr, local));
    // The point lies 60 above the parent's centre. After the turn by -90 local +x points down the
    // screen, so the result is x = -60 and y = 0.
    EXPECT_NEAR(local.x, -60, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(parent.rect(), {360 + 140, 640}));   // 300 tall now wide
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(parent.rect(), {360 + 160, 640}));
}

TEST_F(RectTransformTest, CanvasScalerFitsTheReferenceResolution) {
    // The screen is 1.5 times 720x1280 on both axes. The scale factor takes up the difference, so
    // the canvas keeps its size of 720x1280 units.
    Screen::SetSize(1080, 1920);
    ui::W canvas = ui::RootCanvas("Canvas");
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas.Get<Canvas>()->scaleFactor, 1.5f, 1e-4f);
    EXPECT_EQ(canvas.rect()->size(), (Vector2{720, 1280}));
    ui::W top = canvas.Node("Top").Anchor(ui::Top).Size(100, 100);
    Vector3 c[4];
    top.rect()->GetWorldCorners(c);
    EXPECT_NEAR(c[1].y, 1920, 1e-2f);
    // 100 units are 150 pixels here, so the box reaches 75 to the left of the screen's middle at
    // 540.
    EXPECT_NEAR(c[1].x, 540 - 75, 1e-2f);
}
