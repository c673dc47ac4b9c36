// A full restaurant (every open area bought, every hall and room table working, every roster
// employee hired) run by the whole game in this process against the in-process local server, on
// the manual clock at 60 frames a second:
// - BM_GameDay: one 600 s game day, all its frames; "CPU" is the game thread's time for the day.
// - BM_GameFrame: one frame of game logic at full restaurant (customers, staff, kitchen, screens'
//   per-frame hooks; no drawing).
// - BM_UnchangedScreenUI: the screens' layout and draw batches of a frame in which nothing on
//   screen changed (both are kept from the last frame).
// - BM_UnchangedFrameDraw: the whole draw list of such a frame (scene sprites, figures, screens).
// Each reports the peak resident memory of the process so far ("peak_rss_mb").
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "support/restaurant_day.h"

namespace {

using kitchen_test::RestaurantDay;

double PeakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One full restaurant for every benchmark of the program, made on first use and kept to the end.
RestaurantDay* Full(std::string& why) {
    static RestaurantDay* day = nullptr;
    static std::string error;
    if (!day && error.empty()) {
        std::string folder = (std::filesystem::temp_directory_path() / ("kitchen-day-bench-" + std::to_string(getpid()))).string();
        day = new RestaurantDay(folder, 7);  // kept to the end of the process
        day->track = false;
        engine::Debug::logEnabled = false;
        if (!day->Open(error) || !day->MakeFull(error)) {
            day = nullptr;
        } else {
            day->Run(120);  // the hall fills and the first visits are under way
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                                ("kitchen-day-bench-" + std::to_string(getpid())),
                                            ec);
            });
        }
    }
    why = error;
    return day;
}

void Counters(benchmark::State& state, RestaurantDay& day) {
    state.counters["tables"] = day.Tables();
    state.counters["staff"] = static_cast<double>(day.HiredStaff().size());
    state.counters["gold"] = static_cast<double>(day.Gold());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

void BM_GameDay(benchmark::State& state) {
    std::string why;
    RestaurantDay* day = Full(why);
    if (!day) return state.SkipWithError(why.c_str());
    int64_t goldBefore = day->Gold();
    for (auto _ : state) day->Run(600);
    state.counters["gold_per_day"] = static_cast<double>(day->Gold() - goldBefore) / static_cast<double>(state.iterations());
    Counters(state, *day);
}
BENCHMARK(BM_GameDay)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GameFrame(benchmark::State& state) {
    std::string why;
    RestaurantDay* day = Full(why);
    if (!day) return state.SkipWithError(why.c_str());
    for (auto _ : state) day->Frame();
    Counters(state, *day);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_UnchangedScreenUI(benchmark::State& state) {
    std::string why;
    RestaurantDay* day = Full(why);
    if (!day) return state.SkipWithError(why.c_str());
    engine::Canvas::ForceUpdateCanvases();
    for (auto _ : state) {
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(engine::CurrentUIBatches().size());
    }
    Counters(state, *day);
}
BENCHMARK(BM_UnchangedScreenUI)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFrameDraw(benchmark::State& state) {
    std::string why;
    RestaurantDay* day = Full(why);
    if (!day) return state.SkipWithError(why.c_str());
    engine::DrawList list;
    engine::BuildFrame(list);
    for (auto _ : state) {
        engine::BuildFrame(list);
        benchmark::DoNotOptimize(list.commands.size());
    }
    state.counters["draw_commands"] = static_cast<double>(list.commands.size());
    Counters(state, *day);
}
BENCHMARK(BM_UnchangedFrameDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
