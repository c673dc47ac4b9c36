// A week of the whole game in this process (seven starts of a returning player, one a day, a day
// offline between them): a full restaurant, every employee, the second floor loaded and tended, the
// daily reset at each midnight, 600 s of game clock a day at 60 frames a second.
// - BM_GameWeek: the seven days; "cpu_s_per_day" is the game thread's CPU for a day's frames (the
//   start not counted), "logic_us_per_frame" the same per frame, "peak_rss_mb" the process's peak
//   at the last day's end, "rss_growth_mb_per_day" how much the peak rose per day after the first,
//   and "save_growth_kb_per_day" the save document's growth over the same days.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "support/game_week.h"

namespace {

void BM_GameWeek(benchmark::State& state) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("kitchen-week-bench-" + std::to_string(getpid()))).string();
    engine::Debug::logEnabled = false;
    kitchen_test::GameWeek week;
    for (auto _ : state) {
        week = kitchen_test::PlayWeek(folder, 7, 7, 600, [](kitchen_test::RestaurantDay& day, int) { day.track = false; });
        if (!week.why.empty()) return state.SkipWithError(week.why.c_str());
    }
    double cpu = 0, worst = 0;
    int frames = 0;
    for (const auto& d : week.days) {
        cpu += d.cpuSeconds;
        worst = std::max(worst, d.cpuSeconds);
        frames += d.frames;
    }
    const double days = static_cast<double>(week.days.size());
    const auto& first = week.days.front();
    const auto& last = week.days.back();
    state.counters["cpu_s_per_day"] = cpu / days;
    state.counters["cpu_s_worst_day"] = worst;
    state.counters["logic_us_per_frame"] = frames ? cpu * 1e6 / frames : 0;
    state.counters["peak_rss_mb"] = static_cast<double>(last.peakRssKb) / 1024.0;
    state.counters["rss_growth_mb_per_day"] = static_cast<double>(last.peakRssKb - first.peakRssKb) / 1024.0 / (days - 1);
    state.counters["save_growth_kb_per_day"] =
        (static_cast<double>(last.saveBytes) - static_cast<double>(first.saveBytes)) / 1024.0 / (days - 1);
    state.counters["gold_at_end"] = static_cast<double>(last.goldAtEnd);
}
BENCHMARK(BM_GameWeek)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
