// 5,000 running tweens advanced by one frame of the engine loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "engine/tween/tweens.h"

using namespace engine;

// Gives each of state.range(0) objects one tween or sequence, five kinds by turns, then times
// single steps of 1/60; setup stays outside the timed loop.
static void BM_FiveThousandTweensPerFrame(benchmark::State& state) {
    Runtime rt;
    Tweens::Clear();
    const int n = static_cast<int>(state.range(0));
    std::vector<GameObject*> objects;
    float value = 0;
    for (int i = 0; i < n; ++i) {
        GameObject* g = GameObject::Create("tweened");
        objects.push_back(g);
        // A realistic mix: moves, scales, yoyo loops, value counters and small sequences.
        switch (i % 5) {
            // At 1/60 a step, a length of 1e6 takes 60 million steps, so this tween outlasts the
            // run; the short ones loop with -1 instead, which keeps the load steady.
            case 0: Tweens::LocalMove(g->transform(), {100, 50, 0}, 1e6f).SetEase(Ease::InOutSine); break;
            case 1: Tweens::Scale(g->transform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo); break;
            case 2: Tweens::Value(0, 99, 1e6f, [&value](float v) { value = v; }); break;
            case 3: Tweens::LocalMoveX(g->transform(), 10, 0.3f).SetLoops(-1).SetEase(Ease::OutBack); break;
            case 4:
                Tweens::Sequence()
                    .Append(Tweens::Scale(g->transform(), 0.95f, 0.1f))
                    .Append(Tweens::Scale(g->transform(), 1.05f, 0.1f))
                    .Append(Tweens::Scale(g->transform(), 1.0f, 0.1f))
                    .SetLoops(-1);
                break;
        }
    }
    // One untimed step first, so work done only on a tween's first step stays out of the figures.
    rt.Step(1.0f / 60);
    for (auto _ : state) {
        rt.Step(1.0f / 60);
        benchmark::DoNotOptimize(value);
    }
    state.counters["tweens"] = Tweens::ActiveCount();
    // The value counters hold a reference to the local value, so they must go before it does.
    Tweens::Clear();
}
BENCHMARK(BM_FiveThousandTweensPerFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);
