// The last-seen time the real clock keeps: current in the live document every second, on the device
// at most a few seconds behind (what a killed run leaves), exactly after a whole save, a pause, a
// focus loss or a quit, and written with a disk sync only every few seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "game/data/player_data.h"
#include "game/data/save_test_support.h"
#include "game/managers/simulation_timer.h"
#include "shell/local_storage.h"

namespace {

using namespace Tolmek_HotFix;

constexpr int64_t kLogin = 1'773'000'000'000;

class OfflineTime : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        PlayerData::SetUnicode("p1");
        PlayerData::cachedPlayerData = PlayerData::FromReply(R"({"cloudConfig":{},"_data":{},"error":null})");
        PlayerData::instance().Init();
        SimulationTimer::loginTime = kLogin;
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        SimulationTimer::instance()->SyncGameTime();
        SimulationTimer::instance()->Run();
        Run(0.5);  // the adoption's own whole save settles
    }
    // What the next start would read from the device, whatever this run still holds in memory.
    static int64_t OnDevice() {
        return std::stoll(Tolmek_Main::LocalStorage::Get(PlayerData::StoredKey("offlineTime"), std::string("0")));
    }
    static int64_t Commits() { return engine::PlayerPrefs::Store().commits(); }
};

TEST_F(OfflineTime, AKilledRunLeavesATimeAtMostTheLagOldWithFewDiskSyncs) {
    EXPECT_EQ(OnDevice(), kLogin);  // the first time of a run goes to the device at once
    int64_t commits = Commits();
    int64_t oldest = 0;
    for (int second = 1; second <= 35; ++second) {
        Run(1.0);
        // The live document follows the clock every second.
        int64_t latest = PlayerData::data().offlineTime();
        ASSERT_GE(latest, SimulationTimer::RealTimeStamp() - 1000) << second;
        ASSERT_LE(OnDevice(), latest) << second;
        oldest = std::max(oldest, latest - OnDevice());
    }
    EXPECT_LE(oldest, PlayerData::kOfflineTimeLagMs);
    EXPECT_GT(oldest, 0);  // it does lag: not a disk sync every second
    EXPECT_LE(Commits() - commits, 35 * 1000 / PlayerData::kOfflineTimeLagMs + 1);
}

TEST_F(OfflineTime, LeavingTheGameOrAWholeSaveWritesTheExactTime) {
    struct Case {
        const char* what;
        std::function<void(engine::Runtime&)> leave;
    } cases[] = {
        {"pause", [](engine::Runtime& rt) { rt.SetApplicationPause(true); rt.SetApplicationPause(false); }},
        {"whole save", [](engine::Runtime&) { PlayerData::SaveNow(); }},
        // Focus comes back only with a time request to the server, which holds the clock: not here.
        {"focus loss", [](engine::Runtime& rt) { rt.SetApplicationFocus(false); }},
        {"quit", [](engine::Runtime& rt) { rt.Quit(); }},  // last: the frames stop after it
    };
    for (const Case& c : cases) {
        Run(3.0);
        int64_t latest = PlayerData::data().offlineTime();
        ASSERT_LT(OnDevice(), latest) << c.what;  // lagging before
        c.leave(*runtime);
        EXPECT_EQ(OnDevice(), latest) << c.what;
        // The device copy of the document carries the same time: it never loses the next start's
        // choice to an older server copy.
        auto doc = CloudPlayerData::Parse(PlayerData::GetString("_data").value_or("{}"));
        EXPECT_EQ(SensitiveData::FromJson(doc->sensitiveDataStr.value_or("{}"))->newOfflineTime, latest) << c.what;
    }
}

TEST_F(OfflineTime, AClockSetBackIsWrittenAtOnce) {
    Run(3.0);
    SimulationTimer::instance()->OnTimeReply(R"({"error":null,"data":")" + std::to_string(kLogin - 60'000) + "\"}");
    Run(1.0);
    EXPECT_LT(PlayerData::data().offlineTime(), kLogin);
    EXPECT_EQ(OnDevice(), PlayerData::data().offlineTime());
}

}  // namespace
