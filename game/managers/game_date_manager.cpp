/*
 * Turns the total run time into a year, a day and a time of day, then compares readings to raise
 * the events; RefreshDate must run before RefreshStatus, which reads what it stored.
 */
#include "game/managers/game_date_manager.h"

#include <cmath>

#include "game/core/core.h"
#include "game/events/event_manager.h"

namespace Tolmek_HotFix {

GameDateManager::~GameDateManager() { Looper.Clear(); }

void GameDateManager::Init() {
    Singleton<GameDateManager>::Init();
    RefreshDate();
    RefreshStatus();
}

void GameDateManager::AddListners() {
    Looper.DoDelayCall(0.1f, [this] {
        UpdateGameDate();
        return false;
    });
}

void GameDateManager::OnTeardown() {
    Looper.Clear();
    Singleton<GameDateManager>::OnTeardown();
}

void GameDateManager::UpdateGameDate() {
    RefreshDate();
    RefreshStatus();
}

void GameDateManager::RefreshDate() {
    double t = Core::totalRunTime();
    auto days = static_cast<int>(t / secEveryDay);
    TotalDays = days;
    // Years and days count from 1: 365 full days give year 2, day 1.
    TotalYears = days / 365 + 1;
    ThisYearDays = days % 365 + 1;
    preTime = curTime;
    curTime = std::fmod(static_cast<float>(t), secEveryDay);
}

void GameDateManager::RefreshStatus() {
    bool day = dayTime.inRange(curTime);
    if (day != IsDayTime) {
        IsDayTime = day;
        EventManager::Dispatch(EventDayNightChanged());
    }
    // Time only climbs within a day, so a reading below 1 after one above 23 means the cycle
    // wrapped, as from 599.9 to 0.0.
    if (preTime > 23 && curTime < 1) EventManager::Dispatch(EventGameDayPassed());
}

}  // namespace Tolmek_HotFix
