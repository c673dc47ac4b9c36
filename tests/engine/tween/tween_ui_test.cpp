/*
 * Runs the UITweens shortcuts on small components and checks that each value lands in the right
 * member. The shortcuts read and write through the members and accessors declared here, so those
 * names and signatures have to match what the templates or overloads expect. All widgets sit on
 * one object, which lets the final kills show that tweens are grouped by widget.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/tween/tween_ui.h"

using namespace engine;

namespace {

// Widgets with the members the shortcuts use, as the UI layer's widgets have them.
struct FakeImage : Component {
    Color color = Color::white();
    float fillAmount = 0;
    void SetFillAmount(float v) { fillAmount = Clamp01(v); }
};
struct FakeGroup : Component {
    float alpha = 1;
};
struct FakeSlider : Component {
    float v = 0;
    int notified = 0;
    float value() const { return v; }
    // Counts its calls, so the test can tell a tween that goes through the setter from one that
    // writes the value directly.
    void SetValue(float x) { v = x, ++notified; }
};
struct FakeScroll : Component {
    // Starts at (0, 1) and is sent to (1, 0), so both axes have to move.
    Vector2 pos{0, 1};
    Vector2 normalizedPosition() const { return pos; }
    void SetNormalizedPosition(Vector2 p) { pos = p; }
    float horizontalNormalizedPosition() const { return pos.x; }
    float verticalNormalizedPosition() const { return pos.y; }
    void SetHorizontalNormalizedPosition(float x) { pos.x = x; }
    void SetVerticalNormalizedPosition(float y) { pos.y = y; }
};
struct FakeRect : Component {
    Vector2 anchored, piv{0.5f, 0.5f};
    Vector2 anchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vector2 v) { anchored = v; }
    Vector2 pivot() const { return piv; }
    void SetPivot(Vector2 v) { piv = v; }
};

TEST(UITweens, EachWidgetPropertyReachesItsTargetAndTheWidgetIsTheTarget) {
    Runtime rt;
    Tweens::Clear();
    GameObject* g = GameObject::Create("Panel");
    auto* img = g->AddComponent<FakeImage>();
    auto* group = g->AddComponent<FakeGroup>();
    auto* slider = g->AddComponent<FakeSlider>();
    auto* scroll = g->AddComponent<FakeScroll>();
    auto* rect = g->AddComponent<FakeRect>();
    UITweens::Fade(img, 0.0f, 0.5f);
    UITweens::FillAmount(img, 0.8f, 0.5f);
    UITweens::FadeGroup(group, 0.0f, 0.25f);
    UITweens::SliderValue(slider, 1.0f, 0.5f);
    UITweens::ScrollNormalizedPos(scroll, {1, 0}, 0.3f);
    UITweens::AnchorPosY(rect, 100, 0.5f);
    UITweens::PivotY(rect, 1, 0.2f);
    // Covers the longest duration, 0.5 s; the shorter tweens end earlier and must hold their end
    // values.
    rt.RunFor(0.5, 0.05f);
    EXPECT_NEAR(img->color.a, 0, 1e-5);
    EXPECT_NEAR(img->fillAmount, 0.8f, 1e-5);
    EXPECT_NEAR(group->alpha, 0, 1e-5);
    EXPECT_NEAR(slider->v, 1, 1e-5);
    // More than one call means the slider is set along the way, not just at the end.
    EXPECT_GT(slider->notified, 1);
    EXPECT_NEAR(scroll->pos.x, 1, 1e-5);
    EXPECT_NEAR(scroll->pos.y, 0, 1e-5);
    EXPECT_NEAR(rect->anchored.y, 100, 1e-4);
    EXPECT_NEAR(rect->piv.y, 1, 1e-5);

    UITweens::ColorTo(img, Color(1, 0, 0, 1), 1);
    UITweens::ScrollVerticalPos(scroll, 1, 1);
    // The earlier fade and fill have finished and no longer count, and the scroll tween on the
    // same object belongs to another target, which leaves one.
    EXPECT_EQ(Tweens::Kill(img), 1);
    EXPECT_EQ(Tweens::Kill(scroll), 1);
}

}  // namespace
