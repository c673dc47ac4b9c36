// The figures that have no art: a screen figure draws its look standing in its rectangle, and a figure
// walking a scene and the same figure on a screen are drawn alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/render_debug.h"
#include "engine/ui/figure.h"
#include "engine/ui/frame.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Holds no bones or pictures, only a size, the colours of the look and the names and lengths of
// the clips. A clip that a test plays has to be listed here.
const char* kWorker = R"({
  "name": "worker", "width": 80, "height": 160,
  "color": "#3366cc", "hat": "#fefefe", "hatHeight": 0.7, "apron": "#202020",
  "animations": [{"name": "front_stand_idle", "duration": 1.0}, {"name": "front_walk", "duration": 0.8},
                 {"name": "front_stand_sp", "duration": 1.0}, {"name": "show", "duration": 1.0},
                 {"name": "front_sit_speak", "duration": 1.0}, {"name": "front_speak", "duration": 1.0}]
})";

// Counts the vertices of one command by exact colour, with no tolerance, so it finds a part only
// if the part is painted in precisely the colour of the look. Commands share one vertex array, and
// c owns the run that starts at firstVertex.
size_t VerticesOf(const DrawList& list, const DrawCommand& c, Color colour) {
    size_t n = 0;
    for (uint32_t k = 0; k < c.vertexCount; ++k) n += list.vertices[c.firstVertex + k].color == colour;
    return n;
}

// Colours in drawing order, without positions: two figures at different places and sizes can be
// compared this way, since the same parts painted in the same order give the same sequence.
std::vector<Color> ColoursOf(const DrawList& list, const DrawCommand& c) {
    std::vector<Color> out;
    for (uint32_t k = 0; k < c.vertexCount; ++k) out.push_back(list.vertices[c.firstVertex + k].color);
    return out;
}

}  // namespace

class FigureTest : public UiFixture {
protected:
    // The data is parsed again for each test. If parsing fails, the fatal assertion in SetUp keeps
    // the test body from running on a null pointer.
    void SetUp() override {
        UiFixture::SetUp();
        std::string error;
        data = SkeletonData::Parse(kWorker, &error);
        ASSERT_TRUE(data) << error;
    }
    // A screen figure of the data, playing `clip`.
    FigureGraphic* OnScreen(const std::string& clip) {
        // The canvas is made here but not returned; a caller that needs it gone reaches it through
        // drawn->canvas(). The pivot is at the middle of the bottom edge, so the figure grows
        // upwards from its position when it is scaled by 2.
        ui::W canvas = ui::RootCanvas("Screen", 1);
        SkeletonGraphic* sk = SkeletonGraphic::NewSkeletonGraphicGameObject(data, canvas.transform());
        sk->gameObject()->GetOrAddComponent<RectTransform>()->SetPivot({0.5f, 0});
        auto* drawn = sk->gameObject()->AddComponent<FigureGraphic>();
        drawn->SetNativeSize();
        sk->gameObject()->transform()->localScale = {2, 2, 1};
        sk->state.SetAnimation(0, clip, true);
        return drawn;
    }
    // The mesh commands of a frame, in order.
    static std::vector<const DrawCommand*> Meshes(const DrawList& list) {
        // The pointers lead into list.commands, so the list must outlive them and must not gain
        // commands while they are used. Meshes without vertices are left out, which lets the tests
        // count one mesh per figure.
        std::vector<const DrawCommand*> out;
        for (const DrawCommand& c : list.commands)
            if (c.kind == DrawKind::Mesh && c.vertexCount > 0) out.push_back(&c);
        return out;
    }
    std::shared_ptr<SkeletonData> data;
};

TEST_F(FigureTest, AScreenFigureIsDrawnInItsLookStandingInItsRectangle) {
    const Color body{0.9f, 0.5f, 0.1f, 1}, hat{0.1f, 0.8f, 0.2f, 1}, apron{0.4f, 0.1f, 0.6f, 1};
    // An empty look leaves the figure to the data's own colours. An empty hat or apron means that
    // no such part may be painted.
    struct Case {
        const char* name;
        std::optional<FigureLook> look;
        Color body;
        std::optional<Color> hat, apron;
    };
    FigureLook working{body, hat, apron, 0.7f}, plain{body, std::nullopt, std::nullopt, 0.35f};
    const Case cases[] = {
        {"a hat and an apron", working, body, hat, apron},
        {"neither", plain, body, std::nullopt, std::nullopt},
        {"the data's own", std::nullopt, data->color, data->hat, data->apron},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FigureGraphic* drawn = OnScreen("front_stand_idle");
        drawn->look = c.look;
        DrawList list;
        BuildFrame(list);
        const std::vector<const DrawCommand*> meshes = Meshes(list);
        ASSERT_EQ(meshes.size(), 1u);
        const DrawCommand& figure = *meshes[0];
        EXPECT_GT(VerticesOf(list, figure, c.body), 0u) << "the body";
        // For a missing hat the colour searched for is clear black, and the count must then be 0.
        // The apron below is checked in the same way.
        EXPECT_EQ(VerticesOf(list, figure, c.hat.value_or(Color{0, 0, 0, 0})) > 0, c.hat.has_value()) << "the hat";
        EXPECT_EQ(VerticesOf(list, figure, c.apron.value_or(Color{0, 0, 0, 0})) > 0, c.apron.has_value()) << "the apron";
        // Across its rectangle, from just under its feet (the shadow) to the top of its hat.
        Vector3 corners[4];
        drawn->rectTransform()->GetWorldCorners(corners);
        const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
        const float up = corners[1].y - corners[0].y;  // the figure's height on the screen, signed
        // PaintedHeight is in the data's units; divided by the data's height it becomes a share of
        // the rectangle, the same measure as t below. DrawnLook gives a look even where the look
        // field was left empty, as in the third case.
        const float top = PaintedHeight(*drawn->DrawnLook(), data->width, data->height) / data->height;
        float highest = 0;
        for (uint32_t k = 0; k < figure.vertexCount; ++k) {
            const Vector2 p = list.vertices[figure.firstVertex + k].position;
            EXPECT_GE(p.x, left - 0.01f);
            EXPECT_LE(p.x, right + 0.01f);
            // t is 0 at the bottom edge of the rectangle and 1 at its top, whichever way y grows,
            // because up carries the sign. The shadow may reach a twentieth of the height below
            // the feet.
            const float t = (p.y - corners[0].y) / up;
            EXPECT_GE(t, -0.05f);
            highest = std::max(highest, t);
        }
        EXPECT_LE(highest, top + 1e-4f);
        EXPECT_GT(highest, top * 0.95f) << "the painting reaches the height it reports";
        // The next case expects exactly one mesh in its frame, so this figure has to be gone by
        // then.
        Object::DestroyImmediate(drawn->canvas()->gameObject());
    }
}

TEST_F(FigureTest, AFigureInTheSceneAndOnAScreenAreDrawnAlike) {
    GameObject* cam = GameObject::Create("Cam");
    cam->transform()->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    SkeletonAnimation* walker = SkeletonAnimation::NewSkeletonAnimationGameObject(data);
    walker->state.SetAnimation(0, "front_walk", true);
    FigureGraphic* shown = OnScreen("front_walk");
    for (float dt : {0.0f, 0.3f}) {
        // The clip's name under the feet is the developer's: drawn only with the debug switch.
        RenderDebug::labels = dt > 0;
        // Both states advance by the same step, first 0 and then 0.3 of a clip 0.8 long, so the
        // two figures are compared in the same pose each time.
        walker->state.Update(dt);
        shown->gameObject()->GetComponent<SkeletonGraphic>()->state.Update(dt);
        DrawList list;
        BuildFrame(list);
        const std::vector<const DrawCommand*> meshes = Meshes(list);
        ASSERT_EQ(meshes.size(), 2u) << "the walker, then the screen's figure";
        EXPECT_EQ(ColoursOf(list, *meshes[0]), ColoursOf(list, *meshes[1]));
        EXPECT_GT(VerticesOf(list, *meshes[1], *data->hat), 0u);
        // The label is the clip's name without its "front_" beginning: front_walk is shown as
        // "walk".
        EXPECT_EQ(std::any_of(list.commands.begin(), list.commands.end(),
                              [](const DrawCommand& c) { return c.kind == DrawKind::Text && c.text == "walk"; }),
                  RenderDebug::labels)
            << "the walker's clip under its feet only with the debug switch";
    }
    // The switch is a static, so it would otherwise stay on for the tests that follow.
    RenderDebug::labels = false;
    // Other clothes on the same body: the walker in its own colour, as a screen figure given that look.
    const Color clothes{0.2f, 0.7f, 0.4f, 1};
    walker->bodyColor = clothes;
    // Starting from the data's look keeps its hat and apron, so that only the body colour differs,
    // as it does on the walker.
    FigureLook look = FigureLook::Of(*data);
    look.body = clothes;
    shown->look = look;
    DrawList list;
    BuildFrame(list);
    const std::vector<const DrawCommand*> meshes = Meshes(list);
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_GT(VerticesOf(list, *meshes[0], clothes), 0u);
    EXPECT_EQ(VerticesOf(list, *meshes[0], data->color), 0u);
    EXPECT_EQ(ColoursOf(list, *meshes[0]), ColoursOf(list, *meshes[1]));
}

TEST_F(FigureTest, OnlyASpecialStandOrAShowRaisesAWavingHand) {
    const Color skin{0.98f, 0.84f, 0.70f, 1};  // the face, and a raised hand
    struct Case {
        const char* clip;
        bool waves;
    };
    // front_speak and front_sit_speak also contain "_sp", so picking the waving clips by those
    // letters alone would raise a hand in them and fail here.
    const Case cases[] = {
        {"front_stand_sp", true}, {"show", true},          {"front_stand_idle", false},
        {"front_walk", false},    {"front_speak", false}, {"front_sit_speak", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        FigureGraphic* drawn = OnScreen(c.clip);
        DrawList list;
        BuildFrame(list);
        const std::vector<const DrawCommand*> meshes = Meshes(list);
        ASSERT_EQ(meshes.size(), 1u);
        // A patch of skin is four vertices: 4 / 4 = 1 is the face alone, 8 / 4 = 2 the face and a
        // hand. None of the worker's own colours equals skin, so clothing is not counted.
        EXPECT_EQ(VerticesOf(list, *meshes[0], skin) / 4, c.waves ? 2u : 1u);
        Object::DestroyImmediate(drawn->canvas()->gameObject());
    }
}
