#pragma once
// Game days of the whole game in this process, one start of a returning player a day on the same
// device and server stores: the first day makes the restaurant full (store level 6, every table,
// every employee) and plants the second floor's first fruit; the passes' daily tasks count what is played; each day goes up to the second floor,
// picks what is ripe and lets the restaurant run while the second floor stays loaded. A day starts
// at 23:55 (UTC+8) by the server's clock, so its midnight (the daily reset) falls inside it, and the
// next day starts a day later: the device is offline in between. Each day ends as the executable
// ends, by quitting the application, which writes the whole save.
//
//   kitchen_test::GameWeek week = kitchen_test::PlayWeek(folder, 7, 7, 600);
//   week.why; week.days[i].resets; week.save; week.errors;
//
// Header-only: the benchmarks build one program per file.
#include <sys/resource.h>
#include <time.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/floor2_scene.h"
#include "game/managers/day_span_manager.h"
#include "game/pass/game_pass.h"
#include "support/restaurant_day.h"

namespace kitchen_test {

struct GameWeekDay {
    int resets = 0;        // daily resets run during the day
    int64_t goldAtEnd = 0;
    int visits = 0, paid = 0, angry = 0;
    int elves = 0;         // elves owned at the day's end
    float passProgress = 0;  // the progress of every daily task of the passes in their season, summed
    double cpuSeconds = 0;  // this thread's CPU time of the day's frames (the start not counted)
    int frames = 0;
    long peakRssKb = 0;     // the process's peak resident size at the day's end
    size_t saveBytes = 0;
};

struct GameWeek {
    std::string why;  // empty unless a day could not be played
    std::vector<GameWeekDay> days;
    std::string save;                 // the save document at the end of the last day
    std::vector<std::string> errors;  // faults and exceptions logged by the game
};

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The save document without what the server chooses for a new player (its id).
inline std::string WithoutServerIds(std::string save) {
    const std::string key = "\"_id\":\"";
    if (size_t at = save.find(key); at != std::string::npos)
        if (size_t end = save.find('"', at + key.size()); end != std::string::npos) save.erase(at + key.size(), end - at - key.size());
    return save;
}

// 2026-12-20 23:55 in UTC+8: a week inside the sample content's pass seasons and activity window.
inline constexpr int64_t kWeekStartMs = 1797782100000;

namespace week_detail {

// Up to the second floor (it stays loaded) and every fruit position tapped as a player taps it: a
// ripe fruit is picked, and the first, free fruit is planted.
inline bool GoUpAndTend(RestaurantDay& day, std::string& why) {
    using namespace Tolmek_HotFix;
    bool loaded = false;
    StairButton::LoadFloor2([&loaded] { loaded = true; });
    for (int i = 0; i < 600 && !loaded; ++i) day.Frame();
    if (!loaded) {
        why = "the second floor did not load within 10 s";
        return false;
    }
    day.Frames(60);
    ElfTree* tree = ElfTree::Instance();
    if (!tree) {
        why = "the second floor has no tree";
        return false;
    }
    for (auto& s : tree->slots)
        if (ElfFruitSlot* slot = s.get(); slot && slot->data && slot->data->IsUnlock()) {
            slot->OnSlotButtonClicked();
            day.Frames(30);
        }
    return true;
}

}  // namespace week_detail

// `days` days of `daySeconds` each (game clock at 60 frames a second) with one seed; the stores live
// in `folder`, made anew. `onDay(day, index)` runs after each day's start, before its frames.
inline GameWeek PlayWeek(const std::string& folder, uint32_t seed, int days, double daySeconds,
                         const std::function<void(RestaurantDay&, int)>& onDay = {}) {
    GameWeek week;
    std::filesystem::remove_all(folder);
    const RestaurantDay::Stores stores{folder + "/player", folder + "/server"};
    for (int d = 0; d < days && week.why.empty(); ++d) {
        GameWeekDay today;
        RestaurantDay day(stores, seed);
        day.serverTimeMs = kWeekStartMs + d * 86400000LL;
        int sink = engine::Debug::AddSink([&week](engine::LogType type, std::string_view line) {
            // The game's own faults are tagged with their class ("【TaskManager】..."); some plain
            // progress lines go out as errors too, as the game has always logged them.
            const bool tagged = type == engine::LogType::Error && line.rfind("【", 0) == 0;
            if (tagged || type == engine::LogType::Exception || type == engine::LogType::Assert) week.errors.emplace_back(line);
        });
        Tolmek_HotFix::DaySpanManager::beforeStep = [&today](const std::string& step) {
            if (step == Tolmek_HotFix::DaySpanManager::Steps().front().name) ++today.resets;
        };
        std::string why;
        if (!day.Open(why) || (d == 0 && !day.MakeFull(why)) || !week_detail::GoUpAndTend(day, why)) {
            week.why = "day " + std::to_string(d + 1) + ": " + why;
        } else {
            if (onDay) onDay(day, d);
            day.visits.clear();
            const double cpu = ThreadCpuSeconds();
            const int frames = static_cast<int>(daySeconds * 60 + 0.5);
            day.Frames(frames);
            today.cpuSeconds = ThreadCpuSeconds() - cpu;
            today.frames = frames;
            day.runtime().Quit();
            day.Frame();
            for (const Visit& v : day.visits) {
                ++today.visits;
                today.paid += v.paid;
                today.angry += v.angry;
            }
            today.goldAtEnd = day.Gold();
            today.elves = static_cast<int>(Tolmek_HotFix::Floor2Data::Current().elves.size());
            for (const auto& pass : Tolmek_HotFix::GamePassContainer::Live().gamePasses)
                if (pass && pass->IsInActivityTime())
                    for (const auto& task : pass->dailyTasks) today.passProgress += task.progress;
            week.save = day.SaveText();
            today.saveBytes = week.save.size();
            today.peakRssKb = PeakRssKb();
            week.days.push_back(today);
        }
        Tolmek_HotFix::DaySpanManager::beforeStep = nullptr;
        engine::Debug::RemoveSink(sink);
    }
    std::filesystem::remove_all(folder);
    return week;
}

}  // namespace kitchen_test
