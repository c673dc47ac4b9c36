#pragma once
// The real clock: the server time last received plus the seconds counted since, on the unscaled
// clock (the game stops its time scale during rewarded videos; the real clock must not stop).
// Dates are UTC+8 wall-clock times whatever the device's zone. Once a second the clock looks for a
// new calendar day (day listeners) and a new minute (EventActivityUpdate) and records the last-seen
// time; on regaining focus it asks the server for the time again.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/coroutine.h"
#include "engine/core/datetime.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class GameDateManager;

class SimulationTimer : public Singleton<SimulationTimer> {
public:
    // Time base kept by the game entry: the login reply's server time (ms) and the unscaled engine
    // time (s) of the last synchronisation.
    static inline int64_t loginTime = 0;
    static inline double startTime = 0;

    static inline int64_t NowTimeStamp = 0;
    static inline engine::DateTime ServerDate;
    static inline bool IsAsyncing = false;

    // OfflineUI.offlineTime: the last-seen time handed to the offline earnings when the clock starts
    // (before the first tick overwrites it); bound by the offline earnings.
    static engine::Hook<void(const engine::DateTime&)> offlineTimeReceiver;

    ~SimulationTimer() override;

    // ServerDate plus the unscaled seconds since the last synchronisation, with fractions.
    static engine::DateTime RealNow();
    // NowTimeStamp plus the whole seconds since the last synchronisation, in milliseconds.
    static int64_t RealTimeStamp();
    static double EngineNow();

    // After the tables and before the save: the clock starts from the login time.
    void SyncGameTime();
    // Starts the once-a-second loop and the focus resync (after the daily reset has registered).
    void Run() override;
    void DoTimeLoop();
    void AsyncTime();
    // Applies a time reply (the request's answer).
    void OnTimeReply(const std::string& text);

    int preDay = 0;
    int preYear = 0;
    int preMinute = 0;

    static std::string GetTimeBody();
    static void ResetForTests();

private:
    class Host;
    engine::Routine Loop();
    engine::Ref<engine::Component> host_;
    engine::CoroutineRef loop_;
};

}  // namespace Tolmek_HotFix
