#pragma once
// The game day: a 600 s cycle of play time (the tick hub's run time), daytime its first 60 %.
// Recomputed every 0.1 s; the turn between day and night and the start of each game day are events.
#include "game/core/delay_calls.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

struct TimeRange {
    float start = 0;
    float end = 0;
    bool inRange(float t) const { return start <= t && t < end; }
    bool inRange(int t) const { return inRange(static_cast<float>(t)); }
    float duration() const { return end - start; }
};

class GameDateManager : public Singleton<GameDateManager> {
public:
    static constexpr int secRate = 144;         // game-clock seconds per second of play
    static constexpr float secEveryDay = 600;   // seconds of play per game day
    static inline const TimeRange dayTime{0, secEveryDay * 0.6f};

    int TotalDays = 0;
    int TotalYears = 0;
    int ThisYearDays = 0;
    float curTime = 0;
    float preTime = 0;
    bool IsDayTime = true;

    GameDateManager() = default;
    ~GameDateManager() override;

    void Init() override;
    void UpdateGameDate();
    void RefreshDate();
    void RefreshStatus();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    Tools::SecondsLoopCall Looper;
};

}  // namespace Tolmek_HotFix
