/*
 * Drives the toggle, slider, input field, scroll view, layout groups and text through their public
 * calls and through simulated input, then checks values, events and geometry. Each test builds its
 * widget under a fresh root canvas, centred on the 720×1280 screen unless anchored elsewhere,
 * which is where the tap coordinates come from. Layout is brought up to date by a frame or a
 * forced rebuild before positions are read.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

class WidgetsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        root = ui::RootCanvas("Root");
    }
    ui::W root;
};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndSetWithoutNotifyIsSilent) {
    ui::W row = root.Node("Row");
    auto* group = row.Add<ToggleGroup>();
    Toggle* a = row.Toggle("A", "甲", true, group).Get<Toggle>();
    Toggle* b = row.Toggle("B", "乙", false, group).Pos(0, -100).Get<Toggle>();
    std::vector<std::string> log;
    a->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("a") + (on ? "1" : "0")); });
    b->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("b") + (on ? "1" : "0")); });
    b->SetIsOn(true);
    // The order counts: the toggle going off reports before the one coming on.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1"}));
    EXPECT_FALSE(a->isOn());
    b->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    log.clear();
    a->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    // The silent change still has to update the check mark.
    EXPECT_FALSE(b->graphic->enabled());
    // The row is centred at height 640 and B sits 100 below it, hence 540.
    Tap({264, 540});  // B by pointer, on its box
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1"}));
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    ui::W w = root.Slider("S", 0.25f).Size(400, 40);
    Slider* s = w.Get<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(2);
    EXPECT_EQ(s->value(), 1);
    // NaN compares false with both limits, so a plain range check can let it through; it has to
    // end as 0.
    s->SetValue(std::nanf(""));
    EXPECT_EQ(s->value(), 0);
    s->SetValueWithoutNotify(0.5f);
    // The listener gets the clamped values, not the 2 and NaN asked for, and nothing for the
    // silent 0.5.
    EXPECT_EQ(seen, (std::vector<float>{1, 0}));
    EXPECT_NEAR(s->fillRect->anchorMax().x, 0.5f, 1e-6f);
    // Pressing at three quarters of the width sets 0.75.
    Tap({160 + 300, 640});
    EXPECT_NEAR(s->value(), 0.75f, 1e-3f);
    s->minValue = 0;
    s->maxValue = 10;
    s->wholeNumbers = true;
    // 3.6 rounds to 4, which is 0.4 of the range 0 to 10.
    s->SetValue(3.6f);
    EXPECT_EQ(s->value(), 4);
    EXPECT_NEAR(s->normalizedValue(), 0.4f, 1e-6f);
}

TEST_F(WidgetsTest, InputFieldFiltersLimitsAndReportsEdits) {
    ui::W w = root.InputField("Input", "请输入").Size(400, 70);
    InputField* f = w.Get<InputField>();
    // Counted in characters, not bytes: each Chinese character below takes three bytes in UTF-8,
    // yet four of them fit.
    f->characterLimit = 4;
    std::vector<std::string> changed, ended;
    f->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    f->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    EXPECT_TRUE(f->placeholder->enabled());
    Tap({360, 640});
    ASSERT_TRUE(f->isFocused());
    // Five characters arrive in one frame. The fifth is dropped, and the change is reported once,
    // not per character.
    Input::QueueText("厨师小王子");
    Frame();
    EXPECT_EQ(f->text(), "厨师小王");
    EXPECT_EQ(f->textComponent->text(), "厨师小王");
    EXPECT_FALSE(f->placeholder->enabled());
    // Must remove a whole character, not its last byte.
    Input::QueueKey(KeyCode::Backspace, true);
    Frame();
    EXPECT_EQ(f->text(), "厨师小");
    // Ends the edit and reports the final text once, without another change event.
    Input::QueueKey(KeyCode::Return, true);
    Frame();
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(changed, (std::vector<std::string>{"厨师小王", "厨师小"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"厨师小"}));
    f->contentType = InputField::ContentType::IntegerNumber;
    // The filter applies to text set from code too: the letter and the trailing minus are dropped.
    f->SetText("12a3-");
    EXPECT_EQ(f->text(), "123");
}

TEST_F(WidgetsTest, ScrollViewNormalizedPositionDragAndInertia) {
    ui::W sv = root.ScrollView("Scroll").Size(300, 400);
    ScrollRect* scroll = sv.Get<ScrollRect>();
    sv.Content().Height(1000);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f);  // at the top
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v.y); });
    scroll->SetVerticalNormalizedPosition(0);
    // Content of 1000 in a view of 400 leaves 600 to scroll, and the offset is (1 - position) ×
    // 600: 0 gives 600 and 0.5 gives 300.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 600, 1e-2f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 300, 1e-2f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen.back(), 0.5f, 1e-3f);
    // A fling upwards keeps moving after release, slows down, and springs back inside the bounds.
    Touch(0, TouchPhase::Began, {360, 600});
    Frame();
    // 30 units a frame is 1800 a second, and only 300 units are left before the end.
    for (int i = 1; i <= 5; ++i) {
        Touch(0, TouchPhase::Moved, {360, 600.0f + i * 30});
        Frame();
    }
    Touch(0, TouchPhase::Ended, {360, 750});
    Frame();
    float atRelease = scroll->content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity.y, 0);
    rt->RunFrames(5, ui_test::kDt);
    EXPECT_GT(scroll->content->anchoredPosition().y, atRelease);
    // Five seconds is time enough to run past the end and return to 600. The velocity must then be
    // exactly zero, not a small remainder.
    rt->RunFrames(300, ui_test::kDt);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 600, 1);
    EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(WidgetsTest, LayoutGroupsAndContentSizeFitter) {
    ui::W col = root.Column("Col", 10).Anchor(ui::TopLeft).Size(300, 0).Padding(5, 5, 20, 20).FitContent(false, true);
    col.ControlChildren(true, false, true, false);
    for (int i = 0; i < 3; ++i) col.Node("Row" + std::to_string(i)).Size(0, 40);
    ui::W hidden = col.Node("Hidden").Size(0, 40);
    hidden.Active(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(col.rect());
    // Padding, three rows and two gaps make 180. The inactive row adds neither its 40 nor a gap.
    EXPECT_NEAR(col.rect()->size().y, 20 + 40 * 3 + 10 * 2 + 20, 1e-3f);
    Vector3 c[4];
    col.Find("Row1").rect()->GetWorldCorners(c);
    // Corners run bottom-left, top-left, top-right, bottom-right, and y grows upwards: Row1's top
    // is below the top padding, Row0 and one gap.
    EXPECT_NEAR(c[1].y, 1280 - 20 - 40 - 10, 1e-3f);
    EXPECT_NEAR(c[0].x, 5, 1e-3f);
    EXPECT_NEAR(c[2].x, 295, 1e-3f);
    // Rows with flexible widths share the surplus in a horizontal group.
    ui::W row = root.Row("Row", 0).Size(400, 50);
    row.ControlChildren(true, true, false, false);
    row.Node("Fixed").LayoutSize(100, 50);
    row.Node("Flex1").LayoutSize(50, 50, 1);
    row.Node("Flex3").LayoutSize(50, 50, 3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row.rect());
    EXPECT_NEAR(row.Find("Fixed").rect()->size().x, 100, 1e-3f);
    // The preferred widths take 200 of the 400. The other 200 is split 1 to 3, which gives 50 and
    // 150.
    EXPECT_NEAR(row.Find("Flex1").rect()->size().x, 50 + 50, 1e-3f);
    EXPECT_NEAR(row.Find("Flex3").rect()->size().x, 50 + 150, 1e-3f);
    // A grid of fixed columns, filled row by row from the top-left.
    ui::W grid = root.Grid("Grid", {100, 50}, {10, 5}, 3).Anchor(ui::TopLeft).Size(400, 200);
    for (int i = 0; i < 5; ++i) grid.Node("Cell" + std::to_string(i));
    Frame();  // the frame's layout runs without being asked
    grid.Find("Cell4").rect()->GetWorldCorners(c);
    EXPECT_NEAR(c[1].x, 110, 1e-3f);
    EXPECT_NEAR(c[1].y, 1280 - 55, 1e-3f);
    EXPECT_EQ(grid.Find("Cell4").rect()->size(), (Vector2{100, 50}));
}

TEST_F(WidgetsTest, TextWrapsAlignsTruncatesParsesRichTextAndFits) {
    // Estimated measures: a Chinese character is one em, a Latin one 0.55 em.
    ui::W t = root.Label("T", "一二三四五六七八九十", 20).Size(100, 30);
    Text* text = t.Get<Text>();
    // Ten characters of 20 on one line, whatever the box's width. The height does depend on it:
    // five fit in 100, so two lines of 24.
    EXPECT_EQ(text->preferredWidth(), 200);
    EXPECT_EQ(text->preferredHeight(), 2 * 24);
    TextLayout l = text->Layout();
    EXPECT_EQ(l.lineWidths.size(), 1u);  // the second line does not fit 30 units: truncated
    text->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(text->Layout().lineWidths.size(), 2u);
    // Words wrap at spaces.
    text->SetText("ab cd ef");
    text->fontSize = 20;
    // Each word is 2 × 11 = 22 wide, so two cannot share a line of 40.
    t.Size(40, 100);
    l = text->Layout();
    ASSERT_EQ(l.runs.size(), 3u);
    EXPECT_EQ(l.runs[1].text, "cd");
    // Colour and size tags; bad tags stay as text.
    text->SetText("<color=#FF0000>红</color><size=40>大</size><color=nope>x");
    t.Size(400, 100);
    l = text->Layout();
    ASSERT_EQ(l.runs.size(), 3u);
    EXPECT_TRUE(l.runs[0].hasColor);
    EXPECT_EQ(l.runs[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(l.runs[1].fontSize, 40);
    // The unreadable tag joins the text after it in one run and keeps the default look.
    EXPECT_EQ(l.runs[2].text, "<color=nope>x");
    EXPECT_EQ(text->PlainText(), "红大<color=nope>x");
    // Best fit picks the largest size that fits between the limits.
    text->SetText("一二三四五");
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 60;
    t.Size(100, 30);
    // Five characters at 20 fill the width of 100 exactly; 21 would need 105.
    EXPECT_EQ(text->Layout().fontSize, 20);
    t.Size(10, 10);
    // Even at size 10 a line is 12 high and does not fit, so the lower limit is used.
    EXPECT_EQ(text->Layout().fontSize, 10);
}
