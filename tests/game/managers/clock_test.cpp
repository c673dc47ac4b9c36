// The real clock (UTC+8 from server time plus unscaled engine time), its resync on focus, its minute
// and day announcements, the time request's failures, and the 600 s game day.
#include "items_test_support.h"

#include "engine/services/web_request.h"
#include "game/consts/const.h"
#include "game/core/core.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/game_date_manager.h"
#include "game/managers/real_date_manager.h"
#include "game/tools/utils.h"
#include "server/local_server.h"
#include "shell/shell_settings.h"
#include "shell/shell_test_support.h"

namespace {

using namespace Tolmek_HotFix;
using items_test::ItemsTest;
using items_test::ScopedTimeZone;

int64_t Stamp(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return static_cast<int64_t>(Utils::ConverDateTimeToTimeStamp(engine::DateTime(y, mo, d, h, mi, s, ms)));
}

// Each clock test runs with the process in UTC+8 and in a zone far from it.
class ClockTest : public ItemsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        zone = std::make_unique<ScopedTimeZone>(GetParam());
        ItemsTest::SetUp();
        RealDateManager::instance()->RegisterEvents_Day(dayCounter);
        EventManager::AddListener<EventActivityUpdate>(
            EventManager::Listener<EventActivityUpdate>([this](EventActivityUpdate&) { ++minutes; }));
    }
    void TearDown() override {
        ItemsTest::TearDown();
        zone.reset();
    }
    // The loading sequence's order: sync, the daily reset registers, then the clock runs.
    void StartClock(int64_t loginMs, int64_t lastSeenMs) {
        SimulationTimer::loginTime = loginMs;
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        SimulationTimer::instance()->SyncGameTime();
        doc().sensitiveData->newOfflineTime = lastSeenMs;
        DaySpanManager::instance();
        SimulationTimer::instance()->Run();
    }

    std::unique_ptr<ScopedTimeZone> zone;
    int days = 0;
    int minutes = 0;
    RealDateManager::DayCallback dayCounter = RealDateManager::DayCallback([this] { ++days; });
};

TEST_P(ClockTest, RealNowCountsFractionsAndTheStampWholeSecondsEvenAtTimeScaleZero) {
    const int64_t login = Stamp(2026, 3, 10, 12, 0, 0);
    StartClock(login, login);
    EXPECT_EQ(SimulationTimer::RealNow(), engine::DateTime(2026, 3, 10, 12, 0, 0));
    runtime->SetTimeScale(0);  // a rewarded video
    Run(2.5, 0.1f);
    EXPECT_NEAR((SimulationTimer::RealNow() - engine::DateTime(2026, 3, 10, 12, 0, 0)).TotalSeconds(), 2.5, 1e-3);
    EXPECT_EQ(SimulationTimer::RealTimeStamp(), login + 2000);
    // The last-seen time follows once a second, also while the time scale stands still.
    EXPECT_EQ(doc().offlineTime(), login + 2000);
    // The device copy follows within the lag, and exactly once flushed.
    EXPECT_LE(login + 2000 - PlayerData::GetLong(Const::offlineTime), PlayerData::kOfflineTimeLagMs);
    PlayerData::FlushOfflineTime();
    EXPECT_EQ(PlayerData::GetLong(Const::offlineTime), login + 2000);
}

TEST_P(ClockTest, MidnightInUtc8RunsTheDayListenersOnceWithinASecond) {
    const int64_t login = Stamp(2026, 3, 10, 23, 59, 58, 500);
    StartClock(login, login - 60'000);
    EXPECT_EQ(days, 0);
    PlayerData::SetBool("Bulletin", false);
    Run(1.2, 0.05f);
    EXPECT_EQ(days, 0);
    Run(1.2, 0.05f);  // 00:00:00.9 of the 11th
    EXPECT_EQ(days, 1);
    // The daily reset ran with it.
    EXPECT_TRUE(PlayerData::GetBool("Bulletin"));
    Run(5, 0.05f);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(SimulationTimer::RealNow().Day(), 11);
}

TEST_P(ClockTest, StartUpComparesTheCalendarDateOfTheLastSeenTime) {
    struct Case {
        const char* name;
        int64_t lastSeen;
        int days;
    };
    const int64_t login = Stamp(2026, 3, 10, 9, 30, 0);
    const Case cases[] = {
        {"yesterday", Stamp(2026, 3, 9, 23, 59, 0), 1},
        {"earlier today", Stamp(2026, 3, 10, 0, 0, 1), 0},
        {"same day a year ago", Stamp(2025, 3, 10, 9, 0, 0), 1},
        {"three days ago", Stamp(2026, 3, 7, 12, 0, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        days = 0;
        StartClock(login, c.lastSeen);
        // Before the first second of the clock routine has passed.
        EXPECT_EQ(days, c.days);
        Run(1.5, 0.1f);
        EXPECT_EQ(days, c.days);
    }
}

TEST_P(ClockTest, ActivityUpdateOncePerChangeOfTheMinute) {
    const int64_t login = Stamp(2026, 3, 10, 12, 0, 30);
    StartClock(login, Stamp(2026, 3, 10, 12, 0, 10));
    EXPECT_EQ(minutes, 0);
    Run(100, 0.1f);  // 12:00:30 -> 12:02:10
    EXPECT_EQ(minutes, 2);
}

TEST_P(ClockTest, AFocusRegainResyncsFromTheServer) {
    kitchen_server::LocalServer server({.dataDir = dir + "/server"});
    ASSERT_TRUE(server.Start());
    Tolmek_Main::ShellSettings::Current().functionHost = server.BaseUrl();
    const int64_t login = Stamp(2026, 3, 10, 12, 0, 0);
    const int64_t serverNow = Stamp(2026, 3, 10, 23, 59, 59, 200);
    server.SetFixedTime(serverNow);
    StartClock(login, login);
    Run(3, 0.1f);

    runtime->SetApplicationFocus(false);
    EXPECT_FALSE(SimulationTimer::IsAsyncing);
    runtime->SetApplicationFocus(true);
    EXPECT_TRUE(SimulationTimer::IsAsyncing);
    ASSERT_TRUE(shell_test::PumpUntil(*runtime, [] { return !SimulationTimer::IsAsyncing; }, [] { return true; }));
    EXPECT_EQ(SimulationTimer::NowTimeStamp, serverNow);
    EXPECT_EQ(SimulationTimer::RealNow(), engine::DateTime(2026, 3, 10, 23, 59, 59, 200));
    // The clock goes on from the new time and crosses midnight.
    Run(1.5, 0.1f);
    EXPECT_EQ(days, 1);

    // Replies that say nothing usable leave the clock alone.
    const int64_t stamp = SimulationTimer::NowTimeStamp;
    struct Reply {
        const char* text;
        bool logsParseError;
    };
    const Reply replies[] = {
        {R"({"error":null,"data":"not a number"})", false},
        {R"({"error":{"mErrorCode":10002,"mErrorMsg":"x"},"data":"5"})", false},
        {"", false},
        {"<html>", true},
    };
    for (const Reply& r : replies) {
        SCOPED_TRACE(r.text);
        log->lines.clear();
        SimulationTimer::IsAsyncing = true;
        SimulationTimer::instance()->OnTimeReply(r.text);
        EXPECT_FALSE(SimulationTimer::IsAsyncing);
        EXPECT_EQ(SimulationTimer::NowTimeStamp, stamp);
        EXPECT_EQ(log->Contains("解析错误 "), r.logsParseError);
    }
    server.Stop();
}

// The zone plays no part here, and each hung attempt waits out the stall time-out: run it once.
class HungTimeRequest : public ClockTest {};

TEST_P(HungTimeRequest, EndsAsAFailureAndTheLoopGoesOn) {
    kitchen_server::LocalServer server({.dataDir = dir + "/server"});
    ASSERT_TRUE(server.Start());
    kitchen_server::FaultRule stall;
    stall.kind = "GetTime";
    stall.count = -1;
    stall.fault.type = kitchen_server::FaultType::Stall;  // held until the fault is cleared
    server.Faults().Add(stall);
    Tolmek_Main::ShellSettings::Current().functionHost = server.BaseUrl();
    const double savedStall = engine::WebSettings::stallTimeoutSeconds;
    engine::WebSettings::stallTimeoutSeconds = 0.2;

    const int64_t login = Stamp(2026, 3, 10, 12, 0, 0);
    StartClock(login, login);
    runtime->SetApplicationFocus(true);
    ASSERT_TRUE(SimulationTimer::IsAsyncing);
    Run(2, 0.1f);
    const int64_t heldSeen = doc().offlineTime();
    EXPECT_EQ(heldSeen, login);  // the loop skips its seconds while the request is out
    ASSERT_TRUE(shell_test::PumpUntil(*runtime, [] { return !SimulationTimer::IsAsyncing; }, [] { return true; },
                                      0.02f, 120, 30));
    EXPECT_EQ(SimulationTimer::NowTimeStamp, login);
    Run(2, 0.1f);
    EXPECT_GT(doc().offlineTime(), heldSeen);

    engine::WebSettings::stallTimeoutSeconds = savedStall;
    server.Faults().Clear();
    server.Stop();
}

INSTANTIATE_TEST_SUITE_P(Zones, ClockTest, ::testing::Values("CST-8", "PST8PDT"),
                         [](const auto& info) { return std::string(info.param[0] == 'C' ? "Utc8" : "Pacific"); });
INSTANTIATE_TEST_SUITE_P(Pacific, HungTimeRequest, ::testing::Values("PST8PDT"));

// ---- the game day ----

class GameDayTest : public kitchen_test::FrameworkTest {
protected:
    void SetUp() override {
        EventManager::AddListener<EventDayNightChanged>(
            EventManager::Listener<EventDayNightChanged>([this](EventDayNightChanged&) { ++turns; }));
        EventManager::AddListener<EventGameDayPassed>(
            EventManager::Listener<EventGameDayPassed>([this](EventGameDayPassed&) { ++passed; }));
    }
    int turns = 0;
    int passed = 0;
};

TEST_F(GameDayTest, DaytimeIsTheFirstSixtyPercentAndTheDayPassesAtTheWrap) {
    Core::runTime = 0;
    GameDateManager& gd = *GameDateManager::instance();
    EXPECT_FLOAT_EQ(gd.curTime, 250);  // play time 0 is 250 s into the first day
    EXPECT_TRUE(gd.IsDayTime);
    struct Step {
        double runTime;
        bool day;
        int turns;
        int passed;
    };
    const Step steps[] = {
        {109.9, true, 0, 0},   // 359.9 s into the day
        {110.0, false, 1, 0},  // 360 s: night
        {349.9, false, 1, 0},  // 599.9 s
        {350.05, true, 2, 1},  // wrapped to 0.05 s: a new game day, and day again
        {350.15, true, 2, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.runTime);
        Core::runTime = s.runTime;
        gd.UpdateGameDate();
        EXPECT_EQ(gd.IsDayTime, s.day);
        EXPECT_EQ(turns, s.turns);
        EXPECT_EQ(passed, s.passed);
    }
    Core::runTime = 365.0 * 600 - 250;
    gd.RefreshDate();
    EXPECT_EQ(gd.TotalDays, 365);
    EXPECT_EQ(gd.TotalYears, 2);
    EXPECT_EQ(gd.ThisYearDays, 1);
}

TEST_F(GameDayTest, TheTickRunsEveryTenthOfASecond) {
    Core::runTime = 109.5;
    GameDateManager& gd = *GameDateManager::instance();
    EXPECT_TRUE(gd.IsDayTime);
    Core::runTime = 110.5;  // the play clock moved on; the tick sees it
    runtime->RunFor(0.25, 0.05f);
    EXPECT_FALSE(gd.IsDayTime);
    EXPECT_EQ(turns, 1);
}

}  // namespace
