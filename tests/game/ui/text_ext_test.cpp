// The text widget: underline markup, link boxes and taps, the size rule, and the layout cap.
#include "game/ui/text_ext.h"
#include "tests/game/ui/ui_test_support.h"
#include "support/test_base.h"

namespace Tolmek_HotFix::testing {
namespace {

// Has its own runtime and no screen manager, since the widget needs only a canvas. Layout and
// drawing are called by hand, so the tests step no frames.
class TextExtTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        canvas = engine::ui::RootCanvas("Canvas", 0);
    }
    TextExt* Make(const std::string& s, float w, float h, int size = 20) {
        engine::ui::W node = canvas.Node("Txt").Size(w, h);
        auto* t = node.Add<TextExt>();
        // The size goes in before the text, because setting the text already applies the size
        // rule, and that depends on the font size.
        t->fontSize = size;
        t->text(s);
        return t;
    }
    // A tap at a point of the text's local space.
    void Tap(TextExt* t, engine::Vector2 local) {
        // Goes from local to world space and hands the event straight to the widget. No raycast
        // takes part, so even points outside the rectangle would reach the handler.
        engine::Vector3 world = t->transform()->TransformPoint({local.x, local.y, 0});
        engine::PointerEventData e;
        e.position = {world.x, world.y};
        t->OnPointerClick(e);
    }
    // Declared before the canvas, so it is built first and destroyed last.
    engine::Runtime rt;
    engine::ui::W canvas;
};

TEST_F(TextExtTest, SpansLoseTheirTagsAndCountOnlyDrawnCharacters) {
    TextExt* t = Make("a <u=shop>Shop</u> b", 400, 40);
    EXPECT_EQ(t->outputText(), "a Shop b");
    ASSERT_EQ(t->hrefInfos().size(), 1u);
    EXPECT_EQ(t->hrefInfos()[0].name, "shop");
    EXPECT_EQ(t->hrefInfos()[0].startIndex, 4) << "the space before the span draws no quad";
    // Indexes count vertices, four per character, and the end is exclusive. "a" takes 0 to 3,
    // "Shop" starts at 4 and ends at 4 + 4 * 4 = 20.
    EXPECT_EQ(t->hrefInfos()[0].endIndex, 20);
    EXPECT_TRUE(t->isUnderLine());

    t->text("前<u>中 文</u>\n后<u=x>尾</u>");
    EXPECT_EQ(t->outputText(), "前中 文\n后尾");
    ASSERT_EQ(t->hrefInfos().size(), 2u);
    EXPECT_EQ(t->hrefInfos()[0].startIndex, 4);
    EXPECT_EQ(t->hrefInfos()[0].endIndex, 16) << "a space inside a span is counted";
    // Five characters come before 尾: 前, the three of the first span with its space, and 后. The
    // line break counts as none.
    EXPECT_EQ(t->hrefInfos()[1].startIndex, 5 * 4);
    t->text("plain");
    EXPECT_FALSE(t->isUnderLine());
    // Setting a text replaces the spans of the previous one, so no old link can stay tappable.
    EXPECT_TRUE(t->hrefInfos().empty());
}

TEST_F(TextExtTest, UnderlinesSitBelowTheSpanAndATapReportsTheLink) {
    TextExt* t = Make("ab<u=shop>cd</u>", 400, 40);
    // The link boxes are read only after the mesh has been built, here and again after the text
    // changes below.
    const auto& verts = t->PopulateMesh();
    ASSERT_EQ(verts.size(), 16u);
    const HyperlinkInfo& info = t->hrefInfos()[0];
    ASSERT_EQ(info.boxes.size(), 1u);
    // Copied by value, since the text is replaced further down while the taps still need these
    // numbers.
    engine::Rect box = info.boxes[0];
    // Vertex 8 is the first of "c", after two characters of four vertices each, so the span's
    // colour starts exactly there.
    EXPECT_EQ(verts[8].color, t->innerTextColor);
    EXPECT_EQ(verts[0].color, t->color);
    ASSERT_EQ(t->underlineVertices().size(), 4u);
    // With y pointing up, the line starts a sixteenth of the font size below the box, 1.25 for
    // size 20, and is 2 thick, so it ends 3.25 below the box.
    EXPECT_FLOAT_EQ(t->underlineVertices()[0].position.y, box.y - 20.0f / 16);
    EXPECT_FLOAT_EQ(t->underlineVertices()[3].position.y, box.y - 20.0f / 16 - 2.0f);
    EXPECT_EQ(t->underlineVertices()[1].position.x, box.x + box.width);

    std::vector<std::string> taps;
    t->AddHyperlinkClickListner([&](const std::string& n) { taps.push_back(n); });
    engine::Vector2 inside{box.x + box.width / 2, box.y + box.height / 2};
    Tap(t, inside);
    EXPECT_TRUE(taps.empty()) << "clicks are off by default";
    t->enableClick = true;
    Tap(t, inside);
    Tap(t, {box.x - 5, inside.y});  // on "ab": no link
    Tap(t, {box.x + box.width, inside.y});  // the right edge is outside
    // Four taps were sent and only the second one counts: the first came before clicks were
    // enabled, the third is left of the span and the fourth lies on the exclusive right edge.
    EXPECT_EQ(taps, std::vector<std::string>{"shop"});

    t->text("<u>x</u>");
    t->PopulateMesh();
    engine::Rect b = t->hrefInfos()[0].boxes[0];
    Tap(t, {b.x + b.width / 2, b.y + b.height / 2});
    EXPECT_EQ(taps.back(), "") << "<u> reports an empty name";
}

TEST_F(TextExtTest, AWrappedSpanGetsABoxAndAnUnderlinePerLine) {
    TextExt* t = Make("<u=long>一二三四五六</u>", 70, 200);  // three characters of 20 per line
    t->PopulateMesh();
    const HyperlinkInfo& info = t->hrefInfos()[0];
    ASSERT_EQ(info.boxes.size(), 2u);
    // Each line's start is a vertex index: the second line begins after three characters of four
    // vertices, at 12.
    EXPECT_EQ(info.linefeedIndexList, (std::vector<int32_t>{0, 12}));
    EXPECT_GT(info.boxes[0].y, info.boxes[1].y) << "the second line is lower";
    EXPECT_EQ(t->underlineVertices().size(), 8u);

    engine::DrawList list;
    t->Draw(list, engine::ScreenMapper{}, 1);
    size_t meshes = 0, texts = 0;
    for (auto& c : list.commands) {
        // A comparison adds 0 or 1, so both kinds are counted in one pass.
        meshes += c.kind == engine::DrawKind::Mesh;
        texts += c.kind == engine::DrawKind::Text;
    }
    // Both underlines share one mesh command although they are two separate quads.
    EXPECT_EQ(meshes, 1u) << "the underlines";
    EXPECT_GE(texts, 2u);
    for (auto& c : list.commands) {
        if (c.kind == engine::DrawKind::Text) {
            EXPECT_EQ(c.text.find("<u"), std::string::npos);
        }
    }
}

TEST_F(TextExtTest, TheSizeRuleGrowsInHeightOrFallsBackToBestFit) {
    // Three characters of 20 need 60 of the 100 available, so only the height is too small and the
    // rectangle grows to the preferred height.
    TextExt* tall = Make("一二三\n四五六", 100, 20);  // fits the width, needs two lines
    EXPECT_FALSE(tall->resizeTextForBestFit);
    EXPECT_EQ(tall->rectTransform()->sizeDelta().x, 100);
    EXPECT_EQ(tall->rectTransform()->sizeDelta().y, tall->preferredHeight());

    engine::ui::W node = canvas.Node("Wide").Size(100, 20);
    auto* wide = node.Add<TextExt>();
    wide->fontSize = 30;
    // Set before the text for the same reason as the font size. Ten characters of 30 need 300 in a
    // width of 100, and growing in height can't help a line that does not wrap, so best fit takes
    // over.
    wide->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    wide->text("一二三四五六七八九十");
    EXPECT_TRUE(wide->resizeTextForBestFit);
    EXPECT_EQ(wide->resizeTextMaxSize, 30);
    EXPECT_EQ(wide->resizeTextMinSize, 20);
    EXPECT_EQ(wide->rectTransform()->sizeDelta().y, 20) << "the rectangle is left as it is";

    TextExt* fits = Make("短", 100, 60);
    // The rule never shrinks: a short text leaves the larger height as it was.
    EXPECT_EQ(fits->rectTransform()->sizeDelta().y, 60);
}

TEST_F(TextExtTest, TheLayoutCapHoldsOnlyOnceTheTextReachesIt) {
    // The second text is 15 characters of 20, exactly 300, so reaching the limit is enough to be
    // capped. With a limit of 0 even 360 stays free.
    struct Case {
        int maxWidth;
        const char* text;  // 20 per full-width character
        float preferred;
        int priority;
    } cases[] = {{300, "一二三四五六七八九十一二", -1, -1},          // 240 < 300: free
                 {300, "一二三四五六七八九十一二三四五", 300, 1},  // 300: capped
                 {0, "一二三四五六七八九十一二三四五六七八", -1, -1}};
    for (auto& c : cases) {
        engine::ui::W node = canvas.Node("Capped");
        auto* t = node.Add<engine::Text>();
        t->fontSize = 20;
        t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        t->SetText(c.text);
        auto* cap = node.Add<TextLayoutMaxLimit>();
        cap->MaxWidth = c.maxWidth;
        // Called directly, horizontal before vertical, so the result does not depend on a layout
        // pass.
        cap->CalculateLayoutInputHorizontal();
        cap->CalculateLayoutInputVertical();
        EXPECT_EQ(cap->preferredWidth, c.preferred) << c.text;
        EXPECT_EQ(cap->layoutPriority, c.priority) << c.text;
        EXPECT_EQ(cap->preferredHeight, -1);
        EXPECT_EQ(cap->minWidth, -1);
    }
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
