// A full restaurant (every open area bought, every hall and room table working, every roster
// employee hired) run by the whole game in this process against the in-process local server, on
// the manual clock at 60 frames a second:
// - BM_GameDay: one 600 s game day, all its frames; "Time" is the game thread's CPU time for the
//   day's frames. Its counters say what the day did: the tables that work, the groups that paid
//   and those that left angry (followed between frames, outside the measured time).
// - BM_GameDayAtSize: the same day in an unfurnished, a half and a full restaurant.
// - BM_GameFrame: one frame of game logic at full restaurant (customers, staff, kitchen, screens'
//   per-frame hooks; no drawing).
// - BM_UnchangedScreenUI: the screens' layout and draw batches of a frame in which nothing on
//   screen changed (both are kept from the last frame).
// - BM_UnchangedFrameDraw: the whole draw list of such a frame (scene sprites, figures, screens).
// Each reports the peak resident memory of the process so far ("peak_rss_mb").
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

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

std::string DayFolder() {
    return (std::filesystem::temp_directory_path() / ("kitchen-day-bench-" + std::to_string(getpid()))).string();
}

// One restaurant at a time (the game is one per process): made on first use at the asked share of
// a full one and kept until another share is asked for.
RestaurantDay* Day(double share, std::string& why) {
    static std::unique_ptr<RestaurantDay> day;
    static double dayShare = -1;
    static std::string error;
    static const bool cleanup = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(DayFolder(), ec);
        });
        return true;
    }();
    (void)cleanup;
    if (dayShare != share) {
        day.reset();
        error.clear();
        dayShare = share;
        day = std::make_unique<RestaurantDay>(DayFolder(), 7);
        day->track = false;
        engine::Debug::logEnabled = false;
        if (!day->Open(error) || (share > 0 && !day->Furnish(share, error))) day.reset();
        else day->Run(120);  // the hall fills and the first visits are under way
        // Torn down before the engine's and the game's statics that the day made as it opened: a
        // handler registered after they were made runs before they are destroyed.
        std::atexit([] { day.reset(); });
    }
    why = error;
    return day.get();
}
RestaurantDay* Full(std::string& why) { return Day(1.0, why); }

void Counters(benchmark::State& state, RestaurantDay& day) {
    state.counters["tables"] = day.Tables();
    state.counters["working_tables"] = day.WorkingTables();
    state.counters["staff"] = static_cast<double>(day.HiredStaff().size());
    state.counters["gold"] = static_cast<double>(day.Gold());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Days of 600 s; the groups are followed between the frames, outside the measured time. Pausing
// the benchmark's timer around each of the 36 000 follow-ups would read the thread's CPU clock
// (a system call) four times a frame, and part of that lands in the measured time: instead the
// day's thread CPU is read once and the follow-ups' own time (read on the steady clock, which
// costs no system call) is taken off it.
void RunDays(benchmark::State& state, RestaurantDay& day) {
    int64_t goldBefore = day.Gold();
    size_t visitsBefore = day.visits.size();
    const int frames = static_cast<int>(600 * 60);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const double cpu0 = ThreadCpuSeconds();
        Clock::duration following{};
        for (int i = 0; i < frames; ++i) {
            day.Frame();
            const Clock::time_point t0 = Clock::now();
            day.Observe();
            following += Clock::now() - t0;
        }
        const double cpu = ThreadCpuSeconds() - cpu0 - std::chrono::duration<double>(following).count();
        state.SetIterationTime(std::max(cpu, 0.0));
    }
    double paid = 0, angry = 0, gone = 0;
    for (size_t i = visitsBefore; i < day.visits.size(); ++i) {
        const auto& v = day.visits[i];
        if (v.gone < 0) continue;
        ++gone;
        paid += v.paid;
        angry += v.angry;
    }
    const double days = static_cast<double>(state.iterations());
    state.counters["gold_per_day"] = static_cast<double>(day.Gold() - goldBefore) / days;
    state.counters["groups_gone_per_day"] = gone / days;
    state.counters["paid_groups_per_day"] = paid / days;
    state.counters["angry_groups_per_day"] = angry / days;
    Counters(state, day);
}

void BM_GameDay(benchmark::State& state) {
    std::string why;
    RestaurantDay* day = Full(why);
    if (!day) return state.SkipWithError(why.c_str());
    RunDays(state, *day);
}
BENCHMARK(BM_GameDay)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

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

// A day at three sizes, to show how the cost grows with the restaurant: an unfurnished one (the
// areas and staff of a new store level, nothing bought), half of it bought and hired, all of it.
// Runs last: each size replaces the restaurant the others use. "Time" is the game thread's CPU time
// for the day's frames, as in BM_GameDay.
void BM_GameDayAtSize(benchmark::State& state) {
    std::string why;
    RestaurantDay* day = Day(static_cast<double>(state.range(0)) / 100.0, why);
    if (!day) return state.SkipWithError(why.c_str());
    RunDays(state, *day);
}
BENCHMARK(BM_GameDayAtSize)->ArgName("percent")->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
