// When only transforms moved, the kept UI batches are brought up to date from the last walk instead
// of walking the objects again; what comes out must be exactly what a walk from scratch makes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "engine/ui/ui_kind.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Compares bytes, not values: 0.0f and -0.0f are equal to == but differ here, so a product that
// gets only the sign of a zero wrong still fails.
bool SameBits(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// Compares the kept batches with a fresh walk, item by item and bit for bit.
void ExpectSameAsFreshWalk() {
    const std::vector<UIBatch>& kept = CurrentUIBatches();
    std::vector<UIBatch> fresh;
    CollectUIBatches(fresh);
    // The sizes must agree before the loop, which indexes fresh by kept's count. A failed ASSERT
    // leaves only this helper; the test that called it goes on.
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t b = 0; b < kept.size(); ++b) {
        SCOPED_TRACE("batch " + std::to_string(b));
        ASSERT_EQ(kept[b].canvas, fresh[b].canvas);
        ASSERT_EQ(kept[b].items.size(), fresh[b].items.size());
        for (size_t i = 0; i < kept[b].items.size(); ++i) {
            const UIItem& k = kept[b].items[i];
            const UIItem& f = fresh[b].items[i];
            SCOPED_TRACE(k.graphic->gameObject()->name);
            EXPECT_EQ(k.graphic, f.graphic);
            EXPECT_TRUE(SameBits(k.world, f.world));
            EXPECT_TRUE(SameBits(k.inverse(), f.inverse()));
            EXPECT_EQ(k.clipped, f.clipped);
            // The rectangle is compared only for clipped items; on the others the two sides may
            // hold different ones.
            if (k.clipped) {
                EXPECT_EQ(k.clip, f.clip);
            }
            EXPECT_EQ(k.alpha, f.alpha);
            EXPECT_EQ(k.blocksRaycasts, f.blocksRaycasts);
        }
    }
}

struct MoveCase {
    const char* name;
    std::function<void(ui::W& root)> move;
};

}  // namespace

class BatchReplayTest : public UiFixture {};

// Each case gets a screen of its own, which is checked before the move too, so that a later
// failure belongs to the move.
TEST_F(BatchReplayTest, BatchesAfterAMoveAreWhatAFreshWalkMakes) {
    const MoveCase cases[] = {
        {"list scrolled by its setter", [](ui::W& r) {
             auto* c = r.Find("Scroll").Content().rect();
             c->SetAnchoredPosition(c->anchoredPosition() + Vector2{0, 37.5f});
         }},
        {"row moved through its field", [](ui::W& r) { r.Find("Scroll").Content().Find("Row3").transform()->localPosition.x += 11; }},
        {"row turned", [](ui::W& r) { r.Find("Scroll").Content().Find("Row2").transform()->localEulerAngles = {0, 0, 30}; }},
        {"row scaled", [](ui::W& r) { r.Find("Scroll").Content().Find("Row1").transform()->localScale = {0.5f, 2, 1}; }},
        {"the clipping panel moved", [](ui::W& r) { r.Find("Scroll").transform()->localPosition.y -= 300; }},
        {"the inner mask moved", [](ui::W& r) { r.Find("Scroll").Content().Find("Row7/Inner").transform()->localPosition.x += 25; }},
        {"the lifted canvas moved", [](ui::W& r) { r.Find("Scroll").Content().Find("Row0/Lifted").transform()->localPosition.y += 9; }},
        {"moved and moved back", [](ui::W& r) {
             Transform* t = r.Find("Scroll").Content().Find("Row3").transform();
             t->localPosition.x += 5;
             (void)CurrentUIBatches();
             // The batches were asked for while the row stood 5 to the right, so they must follow
             // it there and back. Without that call the two writes would cancel out before the
             // next check.
             t->localPosition.x -= 5;
         }},
        {"the whole screen turned", [](ui::W& r) { r.Find("Scroll").transform()->localEulerAngles = {0, 0, -12}; }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::W root = ui::RootCanvas("Screen");
        ui::W scroll = root.ScrollView("Scroll").Stretch(20, 200, 20, 200);
        ui::W list = scroll.Content();
        auto* v = list.Add<VerticalLayoutGroup>();
        v->childControlHeight = false;
        v->childForceExpandHeight = false;
        list.FitContent(false, true);
        for (int i = 0; i < 8; ++i) {
            ui::W row = list.Row("Row" + std::to_string(i), 4).Size(0, 120);
            row.Panel("Icon").Size(80, 80);
            row.Label("Name", "菜品", 26).Size(200, 40);
            // Rows 0 and 7 carry the special cases: a nested canvas, and a clip inside the
            // scrolled list. Masked is 160 wide in a clip 100 wide, so part of it is cut off.
            if (i == 0) row.SubCanvas("Lifted", 3).Size(60, 60).Panel("Badge").Size(40, 40);
            if (i == 7) row.Node("Inner").Size(100, 100).Clip().Panel("Masked").Size(160, 40);
        }
        Canvas::ForceUpdateCanvases();
        (void)CurrentUIBatches();
        ExpectSameAsFreshWalk();
        c.move(root);
        // Layout may move rectangles itself after the change. It runs before the comparison, so
        // that both sides read the same settled positions.
        Canvas::ForceUpdateCanvases();
        ExpectSameAsFreshWalk();
        ExpectSameAsFreshWalk();  // and again when nothing moved since
        Object::DestroyImmediate(root.go());
        Frame();
    }
}

TEST(MatrixProductTest, WrittenOutProductsGiveTheBitsOfThePlainSum) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(-50, 50);
    // The reference: each entry is summed from +0 in the order k = 0 to 3. Float sums depend on
    // their order, and +0 plus four terms of -0 is +0, where a product that begins with its first
    // term would end at -0. SameBits tells the two apart.
    auto plain = [](const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float v = 0;
                for (int k = 0; k < 4; ++k) v += a.at(i, k) * b.at(k, j);
                r.at(i, j) = v;
            }
        return r;
    };
    for (int round = 0; round < 200; ++round) {
        Matrix4x4 a = Matrix4x4::TRS({any(rng), any(rng), any(rng)}, {0, 0, any(rng) * 7}, {any(rng), any(rng), 1});
        if (round % 3 == 0) a.at(2, 1) = -0.0f;  // signed zeros must come out as the plain sum makes them
        Matrix4x4 b;
        // Every entry of b is random, the bottom row included, so the product may not count on b
        // being a mere move, turn and scale.
        for (float& f : b.m) f = any(rng);
        ASSERT_TRUE(SameBits(a * b, plain(a, b))) << round;
        // The y scale is zero every fourth round and the z move is -0 every fifth, to bring in
        // zeros whose sign could go wrong.
        Vector3 s{any(rng), round % 4 == 0 ? 0.0f : any(rng), 1}, t{any(rng), any(rng), round % 5 == 0 ? -0.0f : any(rng)};
        Matrix4x4 local;  // scale, then move; no rotation
        local.at(0, 0) = s.x;
        local.at(1, 1) = s.y;
        local.at(2, 2) = s.z;
        local.at(0, 3) = t.x;
        local.at(1, 3) = t.y;
        local.at(2, 3) = t.z;
        ASSERT_TRUE(SameBits(TimesScaleTranslate(a, s, t), plain(a, local))) << round;
    }
}
