// A frame in which nothing on screen changed reuses the last frame's batches and drawing of the
// screens; every change must still show in the very next frame, exactly as a drawing from scratch.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/figure.h"
#include "engine/ui/frame.h"
#include "engine/ui/mesh.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Moves its graphic's vertices right by `shift`.
class ShiftEffect : public Cloneable<ShiftEffect, BaseMeshEffect> {
public:
    float shift = 0;
    // Takes the whole mesh out as a stream of triangles, moves it and puts it back. Without Clear
    // the unmoved triangles would stay in the mesh beside the moved ones.
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        for (auto& v : stream) v.position.x += shift;
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
};

// Counts its drawings; draws from nothing but an image's inputs, and says so.
class CountingImage : public Cloneable<CountingImage, Image> {
public:
    int draws = 0;
    void Draw(DrawList& list, const ScreenMapper& map, float alpha) override {
        ++draws;
        Image::Draw(list, map, alpha);
    }
    // Passing on the image's inputs is what allows the last drawing to be kept while they stay the
    // same. The counter is not among them and need not be, since it does not affect what is drawn.
    bool TraceDrawInputs(InputTrace& trace) const override { return TraceImageInputs(trace); }
};

// Counts its drawings, and does not say what it draws from.
class SilentImage : public Cloneable<SilentImage, Image> {
public:
    int draws = 0;
    // Draws just as CountingImage does; the difference is that TraceDrawInputs is not overridden,
    // so there is nothing to tell whether an old drawing still holds.
    void Draw(DrawList& list, const ScreenMapper& map, float alpha) override {
        ++draws;
        Image::Draw(list, map, alpha);
    }
};

// Twice as wide as the estimate.
class WideMetrics : public TextMetrics {
public:
    // Only widths double. Line height stays that of the estimate, so installing these measures
    // changes a label through its advances alone.
    float Advance(uint32_t cp, int size, bool bold) override { return 2 * estimate.Advance(cp, size, bold); }
    float LineHeight(int size) override { return estimate.LineHeight(size); }
    EstimatedTextMetrics estimate;
};

// The first difference between two lists, or "" when they are the same.
std::string Difference(const DrawList& a, const DrawList& b) {
    std::ostringstream out;
    if (a.commands.size() != b.commands.size()) {
        out << "commands " << a.commands.size() << " vs " << b.commands.size();
        return out.str();
    }
    // Compares what is drawn, not where it is stored: firstVertex and firstIndex are left out,
    // because the same command may sit at another offset in the other list.
    for (size_t i = 0; i < a.commands.size(); ++i) {
        const DrawCommand &x = a.commands[i], &y = b.commands[i];
        bool same = x.kind == y.kind && x.sprite == y.sprite && x.grey == y.grey && x.text == y.text &&
                    x.fontSize == y.fontSize && x.color == y.color && x.position == y.position && x.bold == y.bold &&
                    x.italic == y.italic && x.outline == y.outline && x.outlineColor == y.outlineColor &&
                    x.clip == y.clip && x.bounds == y.bounds && x.vertexCount == y.vertexCount &&
                    x.indexCount == y.indexCount;
        // The counts were compared just above, and same stops the loop if they differ, so neither
        // list is read beyond its command's run.
        for (uint32_t k = 0; same && k < x.vertexCount; ++k) {
            const DrawVertex &p = a.vertices[x.firstVertex + k], &q = b.vertices[y.firstVertex + k];
            same = p.position == q.position && p.color == q.color && p.uv == q.uv;
        }
        // Indices count from the start of the whole vertex array, so each is taken relative to its
        // command's first vertex. Index 14 with firstVertex 12 and index 6 with firstVertex 4 both
        // mean vertex 2 and are equal.
        for (uint32_t k = 0; same && k < x.indexCount; ++k)
            same = a.indices[x.firstIndex + k] - x.firstVertex == b.indices[y.firstIndex + k] - y.firstVertex;
        if (!same) {
            out << "command " << i << " (" << (x.text.empty() ? "mesh" : x.text) << ")";
            return out.str();
        }
    }
    return "";
}

// A screen of most kinds of widget, and a world-space bubble over a table seen by the main camera.
struct Screens {
    // Handles for the change cases to reach into. There is no destructor: the objects outlive this
    // struct unless the test destroys them, and the pointers below are of no use once their
    // objects are gone.
    ui::W screen, back, icon, title, window, inside, framed, scroll, other;
    ui::W bubble;
    GameObject* camera = nullptr;
    GameObject* table = nullptr;
    CountingImage* counted = nullptr;
    ShiftEffect* effect = nullptr;
    SkeletonGraphic* figure = nullptr;
    FigureGraphic* figureDrawn = nullptr;

    Screens() {
        camera = GameObject::Create("Cam");
        camera->tag = "MainCamera";
        camera->transform()->localPosition = {0, 0, -10};
        camera->AddComponent<Camera>()->orthographicSize = 6.4f;
        table = GameObject::Create("Table");
        table->transform()->localPosition = {1, 1, 0};
        bubble = ui::RootCanvas("Bubble", 0, table->transform());
        bubble.Get<Canvas>()->renderMode = RenderMode::WorldSpace;
        // 200 by 80 at a scale of 0.01 is 2 by 0.8 world units, in a camera view 12.8 units high
        // (twice the orthographic size).
        bubble.Size(200, 80).Scale(0.01f);
        bubble.Label("Order", "两碗面", 24).Size(180, 40);

        screen = ui::RootCanvas("Screen", 5);
        back = screen.Panel("Back", Color{0.2f, 0.3f, 0.4f, 1}).Size(500, 500);
        icon = screen.Image("Icon", "icon_a").Size(80, 80).Pos(-100, 100);
        title = screen.Label("Title", "今日菜单", 30).Size(300, 50).Pos(0, 200).Align(TextAnchor::MiddleCenter);
        // The window is 300 wide and clips the 200 wide panel inside it. A left padding of 100, as
        // one case sets, moves the clip's left edge from -150 to -50 and cuts 50 off that panel,
        // which begins at -100.
        window = screen.Panel("Window", Color{0.9f, 0.9f, 0.8f, 1}).Size(300, 200).Pos(0, -100).Clip();
        inside = window.Panel("Inside", Color{1, 0, 0, 1}).Size(200, 100);
        framed = screen.Panel("Framed", Color{0, 1, 0, 1}).Size(120, 120).Pos(200, -300);
        framed.Add<Mask>();
        framed.Panel("Framed inside", Color{0, 0, 1, 1}).Size(60, 60);
        scroll = screen.ScrollView("List").Pos(0, -400);
        scroll.Content().Height(2000);
        // Row centres lie at -20, -60 and so on to -180; the step of 40 equals the row height, so
        // the rows touch without overlapping.
        for (int i = 0; i < 5; ++i) scroll.Content().Label("Row" + std::to_string(i), "第" + std::to_string(i) + "行", 24).Size(300, 40).Pos(0, -40.0f * i - 20);
        counted = screen.Node("Counted").Size(50, 50).Pos(250, 250).Add<CountingImage>();
        ui::W shifted = screen.Panel("Shifted", Color{1, 1, 0, 1}).Size(40, 40).Pos(-250, -250);
        effect = shifted.Add<ShiftEffect>();
        // A figure standing on the screen, its clip running.
        auto data = SkeletonData::Parse(R"({"name": "cook", "width": 40, "height": 80, "hat": "#ffffff",
            "animations": [{"name": "front_stand_idle", "duration": 1}, {"name": "front_stand_sp", "duration": 1}]})");
        figure = SkeletonGraphic::NewSkeletonGraphicGameObject(data, screen.transform());
        figure->gameObject()->GetOrAddComponent<RectTransform>()->SetAnchoredPosition({-200, 300});
        figureDrawn = figure->gameObject()->AddComponent<FigureGraphic>();
        figureDrawn->SetNativeSize();
        figure->state.SetAnimation(0, "front_stand_idle", true);
        // Order 3 puts this canvas beneath Screen, which has 5. The "canvas order" case raises it
        // to 9 and so swaps the two.
        other = ui::RootCanvas("Other", 3);
        other.Panel("Other panel", Color{0.5f, 0, 0.5f, 1}).Size(100, 100);
    }
};

struct ChangeCase {
    const char* name;
    std::function<void(Screens&)> change;
};

}  // namespace

class FrameReuseTest : public UiFixture {
protected:
    // The screens drawn from scratch, nothing kept.
    static DrawList Fresh() {
        // Goes round BuildFrame: layout is forced, then the batches are collected into a vector of
        // its own and drawn into an empty list. The camera and the table draw nothing themselves,
        // so the result can be compared with BuildFrame's whole list.
        Canvas::ForceUpdateCanvases();
        std::vector<UIBatch> batches;
        CollectUIBatches(batches);
        DrawList list;
        DrawUIBatches(batches, list);
        return list;
    }
    // A frame by the normal path, which may reuse what the last call kept. The output list is new
    // each time, so reused drawing has to be put into it again.
    static DrawList Built() {
        DrawList list;
        BuildFrame(list);
        return list;
    }
};

// Each case builds the screens anew, draws until the frames repeat, makes one change and compares
// the next two frames with a drawing from scratch.
TEST_F(FrameReuseTest, EveryChangeShowsInTheNextFrameAsIfDrawnFromScratch) {
    // Lives outside the loop because Install is given only its address; it has to last until
    // Install(nullptr) takes it out again.
    WideMetrics wide;
    const ChangeCase cases[] = {
        {"position", [](Screens& s) { s.icon.transform()->localPosition.x += 30; }},
        {"anchored position", [](Screens& s) { s.title.rect()->SetAnchoredPosition({10, 150}); }},
        {"size", [](Screens& s) { s.back.rect()->SetSizeDelta({400, 450}); }},
        {"anchors", [](Screens& s) { s.back.rect()->SetAnchors({0, 0}, {1, 0.5f}); }},
        {"pivot", [](Screens& s) { s.icon.rect()->SetPivot({0, 0}); }},
        {"rotation", [](Screens& s) { s.icon.transform()->localEulerAngles = {0, 0, 30}; }},
        {"text", [](Screens& s) { s.title.Get<Text>()->SetText("明日菜单"); }},
        {"font size", [](Screens& s) { s.title.Get<Text>()->fontSize = 40; }},
        {"alignment", [](Screens& s) { s.title.Get<Text>()->alignment = TextAnchor::MiddleRight; }},
        {"colour", [](Screens& s) { s.back.Get<Image>()->color = Color{1, 0.5f, 0, 1}; }},
        {"transition tint", [](Screens& s) { s.back.Get<Image>()->transitionTint = Color{0.5f, 0.5f, 0.5f, 1}; }},
        {"grey material", [](Screens& s) { s.back.Grey(); }},
        {"sprite", [](Screens& s) { s.icon.Get<Image>()->sprite = Sprite::Placeholder("icon_b", 80, 80); }},
        {"override sprite", [](Screens& s) { s.icon.Get<Image>()->overrideSprite = Sprite::Placeholder("icon_c"); }},
        {"fill", [](Screens& s) { s.icon.Filled(Image::FillMethod::Horizontal, 0.5f); }},
        {"fill amount", [](Screens& s) {
             s.icon.Filled(Image::FillMethod::Radial360, 1);
             // Builds a frame with the radial fill already in place, so that the last step changes
             // fillAmount alone. Without it, the new fill method would cause a redraw by itself
             // and hide a missed fillAmount.
             Built();
             s.icon.Get<Image>()->fillAmount = 0.25f;
         }},
        {"deactivated", [](Screens& s) { s.inside.Active(false); }},
        {"graphic disabled", [](Screens& s) { s.back.Get<Image>()->SetEnabled(false); }},
        {"sibling order", [](Screens& s) { s.back.transform()->SetAsLastSibling(); }},
        {"re-parented", [](Screens& s) { s.icon.transform()->SetParent(s.window.transform(), false); }},
        {"destroyed", [](Screens& s) { Object::DestroyImmediate(s.icon.go()); }},
        {"a new label", [](Screens& s) { s.screen.Label("New", "新", 30).Size(100, 40); }},
        {"canvas scale", [](Screens& s) { s.screen.Get<CanvasScaler>()->referenceResolution = {360, 640}; }},
        {"screen size", [](Screens&) { Screen::SetSize(1080, 1920); }},
        {"group alpha", [](Screens& s) {
             s.window.Group(1);
             // As with the fill amount: the group is already part of the last frame, and only its
             // alpha is new.
             Built();
             s.window.Get<CanvasGroup>()->alpha = 0.3f;
         }},
        {"scroll offset", [](Screens& s) { s.scroll.Get<ScrollRect>()->SetVerticalNormalizedPosition(0.5f); }},
        {"mask padding", [](Screens& s) { s.window.Get<RectMask2D>()->paddingLeft = 100; }},
        {"mask graphic hidden", [](Screens& s) { s.framed.Get<Mask>()->showMaskGraphic = false; }},
        {"canvas order", [](Screens& s) { s.other.Get<Canvas>()->sortingOrder = 9; }},
        {"camera moved", [](Screens& s) { s.camera->transform()->localPosition.x += 1; }},
        {"camera zoomed", [](Screens& s) { s.camera->GetComponent<Camera>()->orthographicSize = 3.2f; }},
        {"table moved", [](Screens& s) { s.table->transform()->localPosition.y += 0.5f; }},
        {"bubble moved alone", [](Screens& s) { s.bubble.transform()->localPosition.x += 0.5f; }},
        {"a canvas switched off", [](Screens& s) { s.other.Active(false); }},
        {"a second bubble", [](Screens& s) {
             // A new root canvas in the world under the same table, which the batches have not
             // seen before.
             ui::W more = ui::RootCanvas("Bubble 2", 1, s.table->transform());
             more.Get<Canvas>()->renderMode = RenderMode::WorldSpace;
             more.Size(200, 80).Scale(0.01f).Pos(0, 1);
             more.Label("Pay", "结账", 24).Size(180, 40);
         }},
        {"a root becomes nested", [](Screens& s) { s.bubble.transform()->SetParent(s.screen.transform(), false); }},
        {"mesh effect", [](Screens& s) { s.effect->shift = 7; }},
        {"text measures", [&](Screens&) { TextMetrics::Install(&wide); }},
        {"figure plays on", [](Screens& s) { s.figure->state.Update(0.25f); }},
        {"figure's clip", [](Screens& s) { s.figure->state.SetAnimation(0, "front_stand_sp", true); }},
        {"figure turned", [](Screens& s) { s.figure->skeleton.ScaleX = -1; }},
        {"figure's look", [](Screens& s) { s.figureDrawn->look = FigureLook{Color{0.2f, 0.6f, 0.2f, 1}, {}, {}, 0.35f}; }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screens s;
        DrawList first = Built();
        DrawList clean = Built();
        // The second frame can reuse the first and must equal it; the next line then shows that
        // this starting point is itself right.
        ASSERT_EQ(Difference(first, clean), "");
        ASSERT_EQ(Difference(clean, Fresh()), "");
        c.change(s);
        // Built comes before Fresh on purpose. Fresh forces the layout, and if it ran first,
        // BuildFrame would no longer have to notice the change by itself.
        DrawList after = Built();
        // Guards the case itself: if the change made no visible difference, a stale frame would
        // pass the comparison with Fresh as well.
        EXPECT_NE(Difference(after, clean), "") << "the change did not show";
        EXPECT_EQ(Difference(after, Fresh()), "");
        // This frame has no change before it and may reuse the one just made, so what was kept
        // after the change is checked too.
        EXPECT_EQ(Difference(Built(), after), "") << "the frame after the change";
        // The text measures and the screen size are global and would carry over into the next
        // case.
        TextMetrics::Install(nullptr);
        Screen::SetSize(720, 1280);
        Object::DestroyImmediate(s.screen.go());
        Object::DestroyImmediate(s.other.go());
        // The bubble hangs under the table and goes with it, except in the case that moves it
        // under Screen, where it has already gone with that.
        Object::DestroyImmediate(s.table);
        Object::DestroyImmediate(s.camera);
        Frame();
    }
}

TEST_F(FrameReuseTest, AnUnchangedGraphicIsNotDrawnAgain) {
    Screens s;
    // Two frames run before the count is read, so that the counts below start from a drawing that
    // is already kept.
    Built();
    Built();
    const int draws = s.counted->draws;
    Built();
    EXPECT_EQ(s.counted->draws, draws) << "a clean frame drew it again";
    // The first child of Other is its only panel. Its new colour makes the frame differ while
    // everything on Screen stays as it was.
    s.other.go()->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->color = Color{0, 0, 0, 1};
    Built();
    EXPECT_EQ(s.counted->draws, draws) << "a change on another canvas drew it again";
    s.back.Get<Image>()->color = Color{0, 0, 0, 1};
    Built();
    EXPECT_EQ(s.counted->draws, draws) << "a change beside it drew it again";
    // Its own colour is one of the inputs it reports, so this is the one change so far that must
    // draw it again, and just once.
    s.counted->color = Color{0, 0, 0, 1};
    Built();
    EXPECT_EQ(s.counted->draws, draws + 1);
    // With a mesh effect it cannot tell what it draws from: it is drawn every frame.
    s.counted->gameObject()->AddComponent<ShiftEffect>();
    Built();
    Built();
    // One drawing for its own colour and one for each of the two frames with the effect make 3.
    // The effect's shift is 0, so it is drawn again even though the picture stays the same.
    EXPECT_EQ(s.counted->draws, draws + 3);
}

TEST_F(FrameReuseTest, ASubclassThatDoesNotSayWhatItDrawsFromIsDrawnEveryFrame) {
    ui::W root = ui::RootCanvas("Root");
    auto* silent = root.Node("Silent").Size(50, 50).Add<SilentImage>();
    Built();
    Built();
    Built();
    // Three frames, three drawings, though nothing changed between them.
    EXPECT_EQ(silent->draws, 3);
}

TEST_F(FrameReuseTest, HitsAndUnrelatedSceneChangesKeepTheBatches) {
    Screens s;
    // Belongs to the scene and to no canvas, so its moves must redraw the scene without touching
    // the screens' batches.
    GameObject* walker = GameObject::Create("Walker");
    walker->AddComponent<SpriteRenderer>();
    Built();
    // Read after the first frame has made the batches. An unchanged version afterwards means they
    // were not made again.
    const uint64_t version = UIBatchesVersion();
    std::vector<RaycastResult> hits;
    for (int i = 0; i < 3; ++i) {
        // Each round mixes a raycast, a scene move, a built frame and an engine frame, so that any
        // of them making the batches anew would show in the version.
        events->RaycastAll({360, 640}, hits);
        walker->transform()->localPosition.x += 0.5f;
        Built();
        Frame();
    }
    EXPECT_EQ(UIBatchesVersion(), version);
    // An empty result would mean that the raycasts had met no screen, and the unchanged version
    // would then prove little.
    ASSERT_FALSE(hits.empty());
    s.back.transform()->localPosition.x += 1;
    // No frame is built after this move: the raycast alone has to bring the batches up to date,
    // and the version goes up by exactly one.
    events->RaycastAll({360, 640}, hits);
    EXPECT_EQ(UIBatchesVersion(), version + 1);
}
