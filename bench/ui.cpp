// Layout and raycast of a screen of 500 widgets: a scrolling list of 100 rows, each row laid out by a
// horizontal group (icon, name, price, buy button with its label). The "AfterScroll" ones move the
// list by one point first (every widget's place changes, nothing else), as a drag or a fling does
// each frame: what the layout and a raycast cost right after a change.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/ui/builder.h"

using namespace engine;

namespace {

struct Screen500 {
    Runtime rt;
    ui::W root;
    RectTransform* content = nullptr;
    Screen500() {
        rt.CreateScene("Bench");
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        root = ui::RootCanvas("Shop");
        ui::W scroll = root.ScrollView("Scroll").Stretch(20, 20, 20, 120);
        ui::W list = scroll.Content();
        content = list.go()->GetComponent<RectTransform>();
        auto* v = list.Add<VerticalLayoutGroup>();
        v->spacing = 4;
        v->childControlHeight = false;
        v->childForceExpandHeight = false;
        list.FitContent(false, true);
        for (int i = 0; i < 100; ++i) {
            ui::W row = list.Row("Row" + std::to_string(i), 8).Size(0, 90);
            row.Image("Icon", "icon_" + std::to_string(i % 7)).Size(80, 80);
            row.Label("Name", "菜品 " + std::to_string(i), 26).Size(260, 40);
            row.Label("Price", "<color=#D03030>" + std::to_string(i * 10) + "</color>", 26).Size(120, 40);
            row.Button("Btn_Buy", "购买").Size(140, 70);
        }
        rt.RunFrames(2, 1.0f / 60);
    }
    // Moves the list one point up or down (by turns, so it stays in place over the run).
    void ScrollOnePoint(int i) {
        Vector2 at = content->anchoredPosition();
        content->SetAnchoredPosition({at.x, at.y + ((i & 1) ? -1.0f : 1.0f)});
    }
    int WidgetCount() { return static_cast<int>(root.go()->GetComponentsInChildren<Graphic>().size()); }
};

void BM_Layout(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    state.counters["widgets"] = s.WidgetCount();
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Screen500 s;
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::current()->RaycastAll({400, 700}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

// One frame's UI work: layout, then a raycast for a pointer.
void BM_LayoutAndRaycastFrame(benchmark::State& state) {
    Screen500 s;
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        EventSystem::current()->RaycastAll({400, 700}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["widgets"] = s.WidgetCount();
}
BENCHMARK(BM_LayoutAndRaycastFrame)->Unit(benchmark::kMicrosecond);

void BM_LayoutAfterScroll(benchmark::State& state) {
    Screen500 s;
    int i = 0;
    for (auto _ : state) {
        s.ScrollOnePoint(i++);
        Canvas::ForceUpdateCanvases();
    }
    state.counters["widgets"] = s.WidgetCount();
}
BENCHMARK(BM_LayoutAfterScroll)->Unit(benchmark::kMicrosecond);

void BM_RaycastAfterScroll(benchmark::State& state) {
    Screen500 s;
    std::vector<RaycastResult> hits;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.ScrollOnePoint(i++);
        Canvas::ForceUpdateCanvases();
        state.ResumeTiming();
        EventSystem::current()->RaycastAll({400, 700}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
    state.counters["widgets"] = s.WidgetCount();
}
BENCHMARK(BM_RaycastAfterScroll)->Unit(benchmark::kMicrosecond);

// A frame of a drag: the list moves a point, its layout runs, the pointer is cast.
void BM_LayoutAndRaycastAfterScroll(benchmark::State& state) {
    Screen500 s;
    std::vector<RaycastResult> hits;
    int i = 0;
    for (auto _ : state) {
        s.ScrollOnePoint(i++);
        Canvas::ForceUpdateCanvases();
        EventSystem::current()->RaycastAll({400, 700}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["widgets"] = s.WidgetCount();
}
BENCHMARK(BM_LayoutAndRaycastAfterScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
