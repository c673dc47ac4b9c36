// The recycling list's row source: rows drawn by the render function, parked in the object pool when
// they scroll out and handed out again from there.
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/ui/builder.h"
#include "engine/ui/recycle_list.h"
#include "game/core/pool_manager.h"
#include "game/ui/widgets/better_init_on_start.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using engine::ui::W;

class BetterInitOnStartTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = engine::ui::RootCanvas("Canvas", 0);
        cellTemplate = canvas.Panel("ElfCell").Size(10, 10);
        AddText(cellTemplate, "Txt", "");
        cellTemplate.Active(false);
        // A grid of three per line, 400 high in view: five lines live (one of margin).
        sv = canvas.ScrollView("Grid").Size(300, 400);
        list = sv.Add<engine::RecycleList>();
        list->cellSize = {100, 100};
        list->constraintCount = 3;
        grid = sv.Add<BetterInitOnStart>();
        grid->item = cellTemplate.go();
        grid->SetRenderFunction([this](int index, engine::GameObject* row) {
            rendered.push_back({index, row});
            EXPECT_TRUE(row->activeInHierarchy());  // drawn live, under the list
            row->transform()->Find("Txt")->gameObject()->GetComponent<TextExt>()->text(std::to_string(index));
        });
        engine::Canvas::ForceUpdateCanvases();
    }
    int Cells() {
        int n = 0;
        rt.ForEachObject([&](engine::GameObject* g) { n += g->name == "ElfCell" && g != cellTemplate.go(); }, true);
        return n;
    }
    std::vector<int> RenderedIndices() const {
        std::vector<int> v;
        for (auto& r : rendered) v.push_back(r.first);
        return v;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    }
    std::string Label(int index) {
        engine::GameObject* row = list->RowAt(index);
        return row ? row->transform()->Find("Txt")->gameObject()->GetComponent<TextExt>()->text() : "<none>";
    }

    W canvas, cellTemplate, sv;
    engine::RecycleList* list = nullptr;
    BetterInitOnStart* grid = nullptr;
    std::vector<std::pair<int, engine::GameObject*>> rendered;
};

TEST_F(BetterInitOnStartTest, RefillDrawsTheVisibleRowsAndScrollingReusesThemThroughThePool) {
    grid->totalCount = 100;  // 34 lines
    grid->RefillCells();
    EXPECT_EQ(RenderedIndices(), Range(0, 14));
    EXPECT_EQ(list->LiveIndices(), Range(0, 14));
    EXPECT_EQ(Label(7), "7");
    EXPECT_EQ(list->RowAt(7)->transform()->parent(), sv.Get<engine::ScrollRect>()->content->transform());
    EXPECT_EQ(Cells(), 15);

    // To the bottom: every row went to the pool and came back out for the last lines.
    rendered.clear();
    sv.Get<engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(list->LiveIndices(), Range(87, 99));  // lines 29..33, the last one a single cell
    EXPECT_EQ(RenderedIndices(), Range(87, 99));
    EXPECT_EQ(Label(99), "99");
    EXPECT_EQ(Cells(), 15);  // no new copies of the template
    EXPECT_EQ(PoolManager::Instance()->ParkedCount("ElfCell"), 2);

    // Fewer records: the same rows redrawn from the first, the rest parked.
    grid->totalCount = 4;
    rendered.clear();
    grid->RefillCells();
    EXPECT_EQ(RenderedIndices(), Range(0, 3));
    EXPECT_EQ(Label(3), "3");
    EXPECT_EQ(Cells(), 15);
    EXPECT_EQ(PoolManager::Instance()->ParkedCount("ElfCell"), 11);
    EXPECT_NEAR(sv.Get<engine::ScrollRect>()->content->anchoredPosition().y, 0, 1e-3f);  // back at the top
}

TEST_F(BetterInitOnStartTest, EmptyListShowsNothingAndParksEveryRow) {
    grid->totalCount = 6;
    grid->RefillCells();
    ASSERT_EQ(Cells(), 6);
    rendered.clear();
    grid->totalCount = 0;
    grid->RefillCells();
    EXPECT_TRUE(list->cells().empty());
    EXPECT_TRUE(rendered.empty());
    EXPECT_EQ(PoolManager::Instance()->ParkedCount("ElfCell"), 6);
    Frames(2);
    EXPECT_TRUE(list->cells().empty());
    // Another list with the same row template takes its rows from the same pool.
    W other = canvas.ScrollView("Other").Size(300, 400);
    other.Add<engine::RecycleList>()->cellSize = {300, 100};
    auto* second = other.Add<BetterInitOnStart>();
    second->item = cellTemplate.go();
    second->totalCount = 2;
    second->RefillCells();
    EXPECT_EQ(other.Get<engine::RecycleList>()->LiveIndices(), Range(0, 1));
    EXPECT_EQ(PoolManager::Instance()->ParkedCount("ElfCell"), 4);
    EXPECT_EQ(Cells(), 6);
}

TEST_F(BetterInitOnStartTest, FaultsAreLoggedAndTheListCarriesOn) {
    // A render function that throws on one row: logged, the row still shown, the others drawn.
    grid->SetRenderFunction([this](int index, engine::GameObject* row) {
        if (index == 2) throw std::runtime_error("bad record");
        rendered.push_back({index, row});
    });
    grid->totalCount = 5;
    grid->RefillCells();
    EXPECT_EQ(list->LiveIndices(), Range(0, 4));
    EXPECT_EQ(RenderedIndices(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const struct Logged& l) {
        return l.type == engine::LogType::Exception && l.text.find("bad record") != std::string::npos;
    }));

    // No row template: nothing shown, an error says why.
    grid->item = nullptr;
    grid->RefillCells();
    EXPECT_TRUE(list->cells().empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "BetterInitOnStart: no row template on Grid"));

    // No recycling list on the object.
    auto* lone = canvas.Node("Lone").Add<BetterInitOnStart>();
    lone->totalCount = 3;
    lone->RefillCells();
    EXPECT_TRUE(Logged(engine::LogType::Error, "BetterInitOnStart: no recycling list on Lone"));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
