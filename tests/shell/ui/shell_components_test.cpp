// The shell's UI components: the sliced fill of ExtendImage, the outline mesh of OutlineExt, the drag
// hand-over of UIDragEventPass.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <vector>

#include "engine/engine.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/scroll_rect.h"
#include "shell/ui/extend_image.h"
#include "shell/ui/outline_ext.h"
#include "shell/ui/ui_drag_event_pass.h"
#include "shell/ui/wechat_font_adapter.h"

using namespace Tolmek_Main;
namespace ui = engine::ui;

namespace {

class ShellComponents : public kitchen_test::Test {
protected:
    void SetUp() override { root = ui::RootCanvas("Root"); }
    // A 200 x 60 filled bar from a 100 x 100 sprite with 10-pixel borders all round.
    ExtendImage* Bar(float fill, engine::Image::FillMethod method = engine::Image::FillMethod::Horizontal) {
        ui::W node = root.Node("Bar").Size(200, 60);
        auto* img = node.Add<ExtendImage>();
        img->sprite = engine::Sprite::Placeholder("bar", 100, 100);
        img->sprite->border = {10, 10, 10, 10};
        img->type = engine::Image::Type::Filled;
        img->fillMethod = method;
        img->fillAmount = fill;
        img->m_SlicedClipMode = true;
        return img;
    }
    // Column edges (x) of the quads of a built mesh, as (min x, max x, min u, max u) per column seen.
    struct Quad {
        float x0, y0, x1, y1, u0, v0, u1, v1;
    };
    static std::vector<Quad> Quads(const engine::VertexHelper& vh) {
        std::vector<Quad> out;
        const auto& v = vh.vertices();
        for (size_t i = 0; i + 3 < v.size(); i += 4)
            out.push_back({v[i].position.x, v[i].position.y, v[i + 2].position.x, v[i + 2].position.y, v[i].uv0.x,
                           v[i].uv0.y, v[i + 2].uv0.x, v[i + 2].uv0.y});
        return out;
    }
    engine::Runtime rt;
    ui::W root{nullptr};
};

struct FillCase {
    float fill;
    size_t quads;
    float lastX1;  // right edge of the last column
    float lastU1;  // its right texture edge
};

TEST_F(ShellComponents, SlicedFillKeepsTheBordersAndCutsOnlyTheEnds) {
    // Borders are 10 of 200 (a = c = 0.05), the centre 180 (b = 0.9); the bar spans -100 .. 100.
    const FillCase cases[] = {
        {1.0f, 9, 100, 1},        // the whole nine-slice
        {0.975f, 9, 95, 0.95f},   // half the second border, cut with its texture
        {0.5f, 6, 0, 0.9f},       // the centre shortened and stretched, not cut
        {0.05f, 6, -90, 0.9f},    // exactly at the first border's end: a second column of no width
        {0.025f, 3, -95, 0.05f},  // half the first border, with its texture
        {0.0f, 3, -100, 0.0f},    // one column of no width at the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        ExtendImage* img = Bar(c.fill);
        ASSERT_TRUE(img->UsesSlicedFill());
        engine::VertexHelper vh;
        img->BuildMesh(vh);
        auto q = Quads(vh);
        ASSERT_EQ(q.size(), c.quads);
        EXPECT_EQ(vh.currentIndexCount(), static_cast<int>(c.quads * 6));
        EXPECT_FLOAT_EQ(q.front().x0, -100);
        EXPECT_NEAR(q.back().x1, c.lastX1, 1e-3);
        EXPECT_NEAR(q.back().u1, c.lastU1, 1e-5);
        // The other axis keeps its three rows: the rows of the first column.
        EXPECT_FLOAT_EQ(q[0].y0, -30);
        EXPECT_FLOAT_EQ(q[2].y1, 30);
        engine::Object::DestroyImmediate(img->gameObject());
    }
}

TEST_F(ShellComponents, VerticalFillGrowsFromTheBottomAndTheCentreCanBeLeftOut) {
    ExtendImage* img = Bar(0.5f, engine::Image::FillMethod::Vertical);
    img->fillOrigin = 1;  // ignored: the fill always grows from the bottom
    img->fillCenter = false;
    engine::VertexHelper vh;
    img->BuildMesh(vh);
    auto q = Quads(vh);
    // 3 columns x 2 rows, without the centre cell.
    ASSERT_EQ(q.size(), 5u);
    float top = -30;
    for (const auto& quad : q) top = std::max(top, quad.y1);
    // 60 high: borders 10, centre 40; half the fill is 30, so the centre row ends at 0.
    EXPECT_NEAR(top, 0, 1e-3);
}

TEST_F(ShellComponents, OtherImagesDrawAsPlainImages) {
    ExtendImage* radial = Bar(0.5f, engine::Image::FillMethod::Radial360);
    EXPECT_FALSE(radial->UsesSlicedFill());
    ExtendImage* off = Bar(0.5f);
    off->m_SlicedClipMode = false;
    EXPECT_FALSE(off->UsesSlicedFill());
    ExtendImage* plain = Bar(0.5f);
    plain->sprite->border = {};
    EXPECT_FALSE(plain->UsesSlicedFill());
    engine::VertexHelper vh;
    plain->BuildMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 4);
}

TEST_F(ShellComponents, AdjustedBordersShrinkToFitAndQuadsWindTwoTriangles) {
    ExtendImage* img = Bar(1);
    auto b = img->GetAdjustedBorders({150, 10, 50, 10}, {0, 0, 100, 60});
    // The rectangle's own size is 200: first scaled by 100/200, then to fit 100 together.
    EXPECT_FLOAT_EQ(b.left, 75);
    EXPECT_FLOAT_EQ(b.right, 25);
    EXPECT_FLOAT_EQ(b.bottom, 10);
    engine::VertexHelper vh;
    vh.AddVert({}, {}, {});
    ExtendImage::AddQuad(vh, {0, 0}, {2, 3}, {}, {0.1f, 0.2f}, {0.3f, 0.4f});
    ASSERT_EQ(vh.currentVertCount(), 5);
    EXPECT_EQ(vh.vertices()[2].position.y, 3);  // (min x, max y) second
    EXPECT_EQ(vh.vertices()[4].uv0.x, 0.3f);    // (max x, min y) last
    EXPECT_EQ(vh.indices(), (std::vector<int>{1, 2, 3, 3, 4, 1}));
}

TEST_F(ShellComponents, OutlineWidensEachTriangleAndRecordsItsTextureRectangle) {
    ui::W node = root.Node("Label").Size(100, 50);
    auto* img = node.Add<engine::MeshImage>();
    auto* outline = node.Add<OutlineExt>();
    rt.Step(0.02f);  // start hooks
    EXPECT_EQ(root.go()->GetComponent<engine::Canvas>()->additionalShaderChannels & 3, 3);
    engine::VertexHelper vh;
    img->BuildMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 6);  // a triangle list now
    const auto& v = vh.vertices();
    // First triangle: (-50,-25), (-50,25), (50,25) with uv (0,0), (0,1), (1,1).
    EXPECT_FLOAT_EQ(v[0].position.x, -52);
    EXPECT_FLOAT_EQ(v[0].position.y, -27);
    EXPECT_NEAR(v[0].uv0.x, -0.02f, 1e-6);
    EXPECT_NEAR(v[0].uv0.y, -0.04f, 1e-6);
    EXPECT_FLOAT_EQ(v[1].position.y, 27);
    EXPECT_NEAR(v[1].uv0.y, 1.04f, 1e-6);
    EXPECT_EQ(v[0].uv1, (engine::Vector4{0, 0, 0, 0}));
    EXPECT_EQ(v[0].uv2, (engine::Vector4{1, 1, 0, 0}));

    outline->OutlineWidth = 0;
    img->BuildMesh(vh);
    EXPECT_FLOAT_EQ(vh.vertices()[0].position.x, -50);
    EXPECT_NEAR(vh.vertices()[0].uv0.x, 0, 1e-6);
    EXPECT_EQ(vh.vertices()[3].uv2, (engine::Vector4{1, 1, 0, 0}));

    // A vertex exactly at the centre's x moves left; a degenerate triangle gives no NaN.
    OutlineExt::m_VetexList = {{}, {}, {}, {}, {}, {}};
    OutlineExt::m_VetexList[0].position = {0, 0, 0};
    OutlineExt::m_VetexList[1].position = {50, 50, 0};
    OutlineExt::m_VetexList[2].position = {100, 0, 0};
    outline->OutlineWidth = 3;
    outline->_ProcessVertices();
    EXPECT_FLOAT_EQ(OutlineExt::m_VetexList[1].position.x, 47);
    EXPECT_FALSE(std::isnan(OutlineExt::m_VetexList[4].uv0.x));
}

// Texts and plain images run their mesh effects too; with the outline material the widened margin
// is drawn in the outline colour, the graphic itself where it was.
TEST_F(ShellComponents, AnOutlineOnATextOrAPlainImageDrawsItsMargin) {
    auto* label = root.Node("Title").Size(300, 60).Add<engine::Text>();
    label->SetText("开业啦");
    label->fontSize = 32;
    auto* panel = root.Node("Panel").Size(100, 40).Pos(0, -200).Add<engine::Image>();
    engine::DrawList plain;
    engine::BuildFrame(plain);
    auto textOf = [](const engine::DrawList& l) -> const engine::DrawCommand* {
        for (auto& c : l.commands)
            if (c.kind == engine::DrawKind::Text) return &c;
        return nullptr;
    };
    auto meshes = [](const engine::DrawList& l) {
        std::vector<engine::DrawCommand> out;
        for (auto& c : l.commands)
            if (c.kind == engine::DrawKind::Mesh) out.push_back(c);
        return out;
    };
    ASSERT_NE(textOf(plain), nullptr);
    EXPECT_EQ(textOf(plain)->outline, 0);
    ASSERT_EQ(meshes(plain).size(), 1u);

    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{label, panel}) {
        g->gameObject()->AddComponent<OutlineExt>()->OutlineWidth = 3;
        g->material = engine::Material::Outline({0.1f, 0.1f, 0.1f, 1});
    }
    rt.Step(0.02f);  // start hooks: the canvas passes uv1 and uv2 now
    engine::DrawList outlined;
    engine::BuildFrame(outlined);
    const engine::DrawCommand* text = textOf(outlined);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->outline, 3);  // a 1:1 canvas
    EXPECT_EQ(text->outlineColor.r, 0.1f);
    EXPECT_FLOAT_EQ(text->position.x, textOf(plain)->position.x);  // the glyphs stay in place
    EXPECT_FLOAT_EQ(text->position.y, textOf(plain)->position.y);
    auto m = meshes(outlined);
    ASSERT_EQ(m.size(), 2u);  // the margin, then the image cut back to its own rectangle
    const engine::Rect was = meshes(plain)[0].bounds;
    EXPECT_FLOAT_EQ(m[0].bounds.width, was.width + 6);
    EXPECT_FLOAT_EQ(m[0].bounds.height, was.height + 6);
    EXPECT_NEAR(m[1].bounds.x, was.x, 1e-3);
    EXPECT_NEAR(m[1].bounds.width, was.width, 1e-3);
    EXPECT_NEAR(m[1].bounds.height, was.height, 1e-3);

    // Without the outline material the effect still widens the mesh, and nothing draws the margin.
    panel->material = nullptr;
    label->material = nullptr;
    engine::DrawList widened;
    engine::BuildFrame(widened);
    EXPECT_EQ(textOf(widened)->outline, 0);
    ASSERT_EQ(meshes(widened).size(), 1u);
    EXPECT_FLOAT_EQ(meshes(widened)[0].bounds.width, was.width + 6);
}

// Counts the drags that reach its object.
class DragSpy : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};

struct DragCase {
    float dx, dy;
    bool passed;
};

TEST_F(ShellComponents, DragsAcrossTheOwnDirectionGoToTheScrollView) {
    const DragCase cases[] = {{1, 5, true}, {5, 1, false}, {3, 3, true}, {-3, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        ui::W list = root.Node("List").Size(300, 600);
        list.Add<engine::ScrollRect>();
        auto* spy = list.Add<DragSpy>();
        auto* pass = list.Node("Strip").Size(300, 100).Add<UIDragEventPass>();
        pass->m_direction = UIDragEventPass::Direction::Horizontal;
        ASSERT_EQ(pass->parent(), list.go());
        engine::PointerEventData e;
        e.delta = {c.dx, c.dy};
        pass->OnBeginDrag(e);
        pass->OnDrag(e);
        pass->OnEndDrag(e);
        EXPECT_EQ(spy->begins + spy->drags + spy->ends, c.passed ? 3 : 0);
        engine::Object::DestroyImmediate(list.go());
    }
}

TEST_F(ShellComponents, WithoutAScrollViewNothingIsPassedAndOnTheScrollViewItselfNoLoop) {
    ui::W lone = root.Node("Lone").Size(100, 100);
    auto* spy = lone.Add<DragSpy>();
    auto* pass = lone.Add<UIDragEventPass>();
    engine::PointerEventData e;
    e.delta = {0, 9};
    pass->OnBeginDrag(e);
    pass->OnDrag(e);
    EXPECT_EQ(pass->parent(), nullptr);
    EXPECT_EQ(spy->begins + spy->drags, 0);

    ui::W list = root.Node("List").Size(300, 600);
    list.Add<engine::ScrollRect>();
    auto* listSpy = list.Add<DragSpy>();
    auto* self = list.Add<UIDragEventPass>();
    self->OnBeginDrag(e);
    self->OnDrag(e);
    EXPECT_EQ(listSpy->begins, 1);
    EXPECT_EQ(listSpy->drags, 1);
}

TEST_F(ShellComponents, FontAdapterOnlyGathersTheTexts) {
    ui::W panel = root.Node("Panel");
    panel.Label("A", "一", 20);
    panel.Label("B", "二", 20).Active(false);
    auto* adapter = panel.Add<WechatFontAdapter>();
    rt.Step(0.02f);
    EXPECT_EQ(adapter->texts.size(), 2u);
    EXPECT_EQ(adapter->texts[0]->text(), "一");
}

}  // namespace
