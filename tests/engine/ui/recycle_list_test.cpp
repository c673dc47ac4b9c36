#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/ui/recycle_list.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Records which index each row was last filled with.
struct Filler : IRecycleDataSource {
    std::map<GameObject*, int> shown;
    int calls = 0;
    void ProvideData(Transform* row, int index) override {
        shown[row->gameObject()] = index;
        ++calls;
    }
};

// A row source that hands out fresh rows and keeps the ones it gets back, to check the pairing.
struct CountingSource : IRecycleRowSource {
    Transform* holder = nullptr;
    int made = 0;
    std::vector<GameObject*> back;
    std::vector<int> asked;
    GameObject* GetObject(int index) override {
        asked.push_back(index);
        ++made;
        return GameObject::Create("Cell", holder);
    }
    void ReturnObject(Transform* row) override { back.push_back(row->gameObject()); }
};

}  // namespace

class RecycleListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        root = ui::RootCanvas("Root");
        rowTemplate = root.Panel("RowTemplate").Size(10, 10);
        rowTemplate.Active(false);
    }
    // A scroll view of 300×400 in the middle of the 720×1280 screen with a list on it.
    RecycleList* MakeList(bool vertical, Vector2 cell, int count, int perLine = 1) {
        sv = root.ScrollView(vertical ? "V" : "H", vertical).Size(300, 400);
        auto* list = sv.Add<RecycleList>();
        list->direction = vertical ? RecycleList::Direction::Vertical : RecycleList::Direction::Horizontal;
        list->cellSize = cell;
        list->constraintCount = perLine;
        list->totalCount = count;
        list->rowTemplate = rowTemplate.go();
        list->SetDataSource(&filler);
        Canvas::ForceUpdateCanvases();
        return list;
    }
    ScrollRect* scroll() { return sv.Get<ScrollRect>(); }
    int RowObjects() {
        int n = 0;
        rt->ForEachObject([&](GameObject* g) { n += g->name == "RowTemplate" && g != rowTemplate.go(); }, true);
        return n;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    }
    // Every live row is filled with its own index and sits in its slot of a one-column list.
    void ExpectRowsMatch(RecycleList* list, float cellHeight) {
        for (auto& cell : list->cells()) {
            GameObject* row = cell.row.get();
            ASSERT_TRUE(row);
            EXPECT_TRUE(row->activeInHierarchy());
            EXPECT_EQ(filler.shown[row], cell.index);
            EXPECT_NEAR(row->GetComponent<RectTransform>()->anchoredPosition().y, -(cell.index + 0.5f) * cellHeight, 1e-2f);
        }
    }

    ui::W root, rowTemplate, sv;
    Filler filler;
};

TEST_F(RecycleListTest, KeepsOnlyTheRowsInViewAndFollowsTheNormalizedPosition) {
    RecycleList* list = MakeList(true, {300, 100}, 100);
    list->RefillCells();
    EXPECT_NEAR(scroll()->content->size().y, 100 * 100, 1e-2f);
    // 400 in view, one line of margin below (none above the top).
    EXPECT_EQ(list->LiveIndices(), Range(0, 4));
    ExpectRowsMatch(list, 100);

    struct Case {
        float normalized;
        int first, last;
    } cases[] = {
        {0.5f, 47, 52},  // 4800..5200 in view
        {0.0f, 95, 99},  // the bottom
        {1.0f, 0, 4},
    };
    for (const Case& c : cases) {
        scroll()->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_EQ(list->LiveIndices(), Range(c.first, c.last)) << c.normalized;
        ExpectRowsMatch(list, 100);
    }
    // Rows left the view and came back: the same few objects were re-filled, never made anew.
    EXPECT_LE(RowObjects(), 6);
    EXPECT_GE(filler.calls, 16);
    // Sibling order follows the index.
    GameObject* first = list->cells().front().row.get();
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
}

TEST_F(RecycleListTest, DragAndInertiaReuseRows) {
    RecycleList* list = MakeList(true, {300, 80}, 60);
    list->RefillCells();
    std::set<GameObject*> everSeen;
    auto note = [&] {
        for (auto& c : list->cells()) everSeen.insert(c.row.get());
    };
    note();
    Touch(0, TouchPhase::Began, {360, 500});
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Touch(0, TouchPhase::Moved, {360, 500.0f + i * 40});
        Frame();
        note();
    }
    Touch(0, TouchPhase::Ended, {360, 900});
    Frame();
    for (int i = 0; i < 120; ++i) {
        Frame();
        note();
    }
    float y = scroll()->content->anchoredPosition().y;
    ASSERT_GT(y, 400);  // dragged and flung well past the first rows
    int firstLine = std::max(0, static_cast<int>(std::floor(y / 80)) - 1);
    int lastLine = std::min(59, static_cast<int>(std::ceil((y + 400) / 80)) - 1 + 1);
    EXPECT_EQ(list->LiveIndices(), Range(firstLine, lastLine));
    ExpectRowsMatch(list, 80);
    // A window of about seven rows moved over many: the objects are the same handful throughout.
    EXPECT_LE(static_cast<int>(everSeen.size()), 8);
    EXPECT_EQ(RowObjects(), static_cast<int>(everSeen.size()));
}

TEST_F(RecycleListTest, GridAndHorizontalLayouts) {
    // Three per line, a gap of 10 between lines: 10 cells make 4 lines, 430 long.
    RecycleList* grid = MakeList(true, {100, 100}, 10, 3);
    grid->spacing = {0, 10};
    grid->padding.left = 5;
    grid->RefillCells();
    EXPECT_NEAR(scroll()->content->size().y, 430, 1e-2f);
    EXPECT_EQ(grid->LiveIndices(), Range(0, 9));
    RectTransform* four = grid->RowAt(4)->GetComponent<RectTransform>();
    EXPECT_NEAR(four->anchoredPosition().x, 5 + 100 + 50, 1e-2f);  // second column
    EXPECT_NEAR(four->anchoredPosition().y, -(110 + 50), 1e-2f);   // second line
    EXPECT_NEAR(four->size().x, 100, 1e-3f);
    Object::DestroyImmediate(sv.go());

    // Lines run left to right; at the far end only the last lines live.
    RecycleList* h = MakeList(false, {100, 400}, 20);
    h->RefillCells();
    EXPECT_NEAR(scroll()->content->size().x, 2000, 1e-2f);
    EXPECT_EQ(h->LiveIndices(), Range(0, 3));
    scroll()->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(h->LiveIndices(), Range(16, 19));
    EXPECT_NEAR(h->RowAt(16)->GetComponent<RectTransform>()->anchoredPosition().x, 1650, 1e-2f);
}

TEST_F(RecycleListTest, RefillStartsAtAnIndexAndEmptyOrClearedListsHoldNothing) {
    RecycleList* list = MakeList(true, {300, 100}, 100);
    list->RefillCells(50);
    EXPECT_EQ(list->LiveIndices(), Range(49, 54));
    list->RefillCells(99);  // as far as the content goes
    EXPECT_EQ(list->LiveIndices(), Range(95, 99));

    list->totalCount = 0;
    list->RefillCells();
    EXPECT_TRUE(list->cells().empty());
    EXPECT_NEAR(scroll()->content->size().y, 0, 1e-3f);
    int live = 0;
    rt->ForEachObject([&](GameObject* g) { live += g->name == "RowTemplate" && g->activeInHierarchy(); }, true);
    EXPECT_EQ(live, 0);

    list->totalCount = 3;
    list->RefillCells();
    EXPECT_EQ(list->LiveIndices(), Range(0, 2));
    list->ClearCells();
    EXPECT_TRUE(list->cells().empty());
    Frame();  // a cleared list stays empty when the frame syncs
    EXPECT_TRUE(list->cells().empty());
}

TEST_F(RecycleListTest, RowSourceGetsBackEveryRowItGaveOut) {
    RecycleList* list = MakeList(true, {300, 100}, 30);
    CountingSource src;
    src.holder = root.transform();
    list->SetRowSource(&src);
    list->RefillCells();
    EXPECT_EQ(src.asked, Range(0, 4));
    scroll()->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(list->LiveIndices(), Range(25, 29));
    EXPECT_EQ(src.made - static_cast<int>(src.back.size()), 5);
    for (auto& c : list->cells()) {
        EXPECT_EQ(c.row->transform()->parent(), scroll()->content->transform());  // placed in the content
        EXPECT_EQ(std::count(src.back.begin(), src.back.end(), c.row.get()), 0);
    }
    list->ClearCells();
    EXPECT_EQ(src.made, static_cast<int>(src.back.size()));
}
