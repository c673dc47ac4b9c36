// Frame-loop costs: per-frame hook dispatch, routine resumption, object churn.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

// Times the engine's work by stepping a local Runtime by hand, 0.016 s a frame and one frame per
// iteration. Ticker is a deliberately tiny load: its hook bumps a counter, so the time is mostly
// the engine's own. The dispatch and resume benchmarks build their load and run one frame before
// the timed loop, while the churn benchmark creates and destroys its objects inside it.
struct Ticker : engine::Component {
    int64_t n = 0;
    void Update() override { ++n; }
};

void BM_UpdateDispatch(benchmark::State& state) {
    engine::Runtime rt;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
    rt.Step(0.016f);
    for (auto _ : state) rt.Step(0.016f);
    // Each frame makes two passes (per-frame and after-frame hooks) over every component.
    state.SetItemsProcessed(state.iterations() * count);
    // The two flags together give elapsed time divided by this value: 10000 components in a 50 us
    // frame show as 5 ns.
    state.counters["ns_per_hook"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Never returns, so the same routines stay alive through the run and no start or finish falls
// inside the timed loop.
engine::Routine Loop() {
    while (true) co_await engine::NextFrame{};
}

void BM_RoutineResume(benchmark::State& state) {
    engine::Runtime rt;
    const int count = static_cast<int>(state.range(0));
    auto* host = engine::GameObject::Create("host")->AddComponent<Ticker>();
    for (int i = 0; i < count; ++i) host->StartCoroutine(Loop());
    rt.Step(0.016f);
    for (auto _ : state) rt.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateDestroy(benchmark::State& state) {
    engine::Runtime rt;
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> made(count);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            made[i] = engine::GameObject::Create("o");
            made[i]->AddComponent<Ticker>();
        }
        for (auto* g : made) engine::Object::Destroy(g);
        // Stepped inside the timing, so the frame's own work on the destroyed objects is part of
        // the cost.
        rt.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateDestroy)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
