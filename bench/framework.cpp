// Framework hot paths: an event sent to 100 listeners, and the tick hub's per-frame list of 1,000
// callbacks. Both must run without allocating; the global allocation counter below shows it.
// The counting operator new pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/core/core.h"
#include "engine/core/resets.h"
#include "game/core/main_logic_base.h"
#include "game/events/event_manager.h"

namespace {
// Counts heap allocations made through operator new while events are dispatched and while
// Core::Update runs its callbacks. The replaced operators serve the whole program, so each
// benchmark reads the counter just before and just after its loop and reports the difference per
// iteration. Setup stays outside that window, and Resets::ResetAll brackets each benchmark because
// events and Core flags are reached through static members.
std::atomic<int64_t> g_allocations{0};
}

// Relaxed order is enough, since the counter orders no other data. malloc(0) may return null,
// which would be taken for a failure here, so a zero size asks for one byte.
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Goes through the scalar form, so an array allocation is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Tolmek_HotFix;

struct GoldCounter {
    int64_t n = 0;
    void OnGold(EventRefreshGold&) { ++n; }
    void OnFly(EventFlyingMoney& e) { n += e.count; }
};

class Ticker : public MainLogicBase {
public:
    int64_t n = 0;
    void DoUpdate() override { ++n; }
    void Join() { StartUpdate(); }
};

void BM_DispatchSharedPayload(benchmark::State& state) {
    engine::Resets::ResetAll();
    const int count = static_cast<int>(state.range(0));
    // Sized once and never grown: each listener is bound to an element's address, which a
    // reallocation would leave dangling.
    std::vector<GoldCounter> counters(static_cast<size_t>(count));
    for (auto& c : counters)
        EventManager::AddListener<EventRefreshGold>(
            EventManager::Listener<EventRefreshGold>::Bind(&c, &GoldCounter::OnGold));
    int64_t before = g_allocations.load();
    for (auto _ : state) EventManager::EventRefreshGold();
    int64_t allocs = g_allocations.load() - before;
    // Kept fractional so rare allocations still show: 1 in 1000 dispatches reads 0.001.
    state.counters["allocs_per_dispatch"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    engine::Resets::ResetAll();
}
BENCHMARK(BM_DispatchSharedPayload)->Arg(100);

void BM_DispatchEventWithFields(benchmark::State& state) {
    engine::Resets::ResetAll();
    const int count = static_cast<int>(state.range(0));
    std::vector<GoldCounter> counters(static_cast<size_t>(count));
    for (auto& c : counters)
        EventManager::AddListener<EventFlyingMoney>(
            EventManager::Listener<EventFlyingMoney>::Bind(&c, &GoldCounter::OnFly));
    int64_t before = g_allocations.load();
    // The event is built anew for each dispatch, so its construction is part of both the time and
    // the count.
    for (auto _ : state) EventManager::Dispatch(EventFlyingMoney({1, 2, 0}, 5));
    int64_t allocs = g_allocations.load() - before;
    state.counters["allocs_per_dispatch"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    engine::Resets::ResetAll();
}
BENCHMARK(BM_DispatchEventWithFields)->Arg(100);

void BM_CorePerFrameList(benchmark::State& state) {
    engine::Resets::ResetAll();
    engine::Debug::SetStderr(false);
    {
        // Lives in an inner scope so that it is destroyed before the final ResetAll.
        engine::Runtime rt;
        auto* core = engine::GameObject::Create("GameManager")->AddComponent<Core>();
        const int count = static_cast<int>(state.range(0));
        std::vector<std::unique_ptr<Ticker>> tickers;
        for (int i = 0; i < count; ++i) {
            // Held by pointer, so a ticker that has joined keeps its address when the vector
            // grows.
            tickers.push_back(std::make_unique<Ticker>());
            tickers.back()->Join();
        }
        Core::GameLoaded = true;
        Core::canTick = true;
        // One whole frame before the counter is read keeps first-frame allocations out of the
        // result.
        rt.Step(0.016f);
        int64_t before = g_allocations.load();
        // Called directly instead of through rt.Step, which leaves the rest of the engine's frame
        // out of the measurement.
        for (auto _ : state) core->Update();
        int64_t allocs = g_allocations.load() - before;
        state.counters["allocs_per_run"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
        state.SetItemsProcessed(state.iterations() * count);
        // The tickers go while the Runtime and its Core still exist.
        tickers.clear();
    }
    engine::Resets::ResetAll();
    engine::Debug::SetStderr(true);
}
BENCHMARK(BM_CorePerFrameList)->Arg(1000);

}  // namespace
