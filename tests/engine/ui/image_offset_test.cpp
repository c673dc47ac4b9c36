// A material's texture offset on a simple image: the picture repeats, so a shifted one wraps round and
// is drawn in pieces whose texture coordinates meet at the seam.
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace engine;

class ImageOffsetTest : public ui_test::UiFixture {};

struct DrawnQuad {
    float x0, x1, u0, u1, v0, v1;
};

std::vector<DrawnQuad> Quads(const DrawList& list) {
    std::vector<DrawnQuad> out;
    for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
        const auto* v = &list.vertices[i];  // bottom-left, top-left, top-right, bottom-right
        out.push_back({v[0].position.x, v[2].position.x, v[0].uv.x, v[2].uv.x, v[0].uv.y, v[1].uv.y});
    }
    return out;
}

TEST_F(ImageOffsetTest, AShiftedPictureWrapsRound) {
    ui::W root = ui::RootCanvas("Canvas", 0);
    auto* img = root.Image("Strip", "").Anchor(ui::BottomLeft).Pos(0, 0).Size(400, 40).Get<Image>();
    img->sprite = Sprite::Create("strip", "strip.png", Rect{0, 0, 256, 16});
    img->material = std::make_shared<Material>();
    Canvas::ForceUpdateCanvases();
    struct Case {
        Vector2 offset;
        std::vector<DrawnQuad> quads;
    } cases[] = {
        {{0, 0}, {{0, 400, 0, 1, 0, 1}}},
        {{0.25f, 0}, {{0, 300, 0.25f, 1, 0, 1}, {300, 400, 0, 0.25f, 0, 1}}},
        {{1.25f, 0}, {{0, 300, 0.25f, 1, 0, 1}, {300, 400, 0, 0.25f, 0, 1}}},   // whole turns do nothing
        {{-0.25f, 0}, {{0, 100, 0.75f, 1, 0, 1}, {100, 400, 0, 0.75f, 0, 1}}},
        {{0, 0.5f}, {{0, 400, 0, 1, 0.5f, 1}, {0, 400, 0, 1, 0, 0.5f}}},
    };
    for (const auto& c : cases) {
        img->material->mainTextureOffset = c.offset;
        DrawList list;
        img->Draw(list, ScreenMapper{}, 1);
        auto got = Quads(list);
        ASSERT_EQ(got.size(), c.quads.size()) << c.offset.x << "," << c.offset.y;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x0, c.quads[i].x0, 1e-3f);
            EXPECT_NEAR(got[i].x1, c.quads[i].x1, 1e-3f);
            EXPECT_NEAR(got[i].u0, c.quads[i].u0, 1e-5f);
            EXPECT_NEAR(got[i].u1, c.quads[i].u1, 1e-5f);
            EXPECT_NEAR(got[i].v0, c.quads[i].v0, 1e-5f);
            EXPECT_NEAR(got[i].v1, c.quads[i].v1, 1e-5f);
        }
    }
    // Without a sprite there is no picture to shift: one plain rectangle.
    img->sprite = nullptr;
    img->material->mainTextureOffset = {0.25f, 0};
    DrawList plain;
    img->Draw(plain, ScreenMapper{}, 1);
    EXPECT_EQ(Quads(plain).size(), 1u);
}

}  // namespace
