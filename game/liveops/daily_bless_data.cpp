#include "game/liveops/daily_bless_data.h"

#include "engine/core/resets.h"
#include "game/managers/simulation_timer.h"

namespace Tolmek_HotFix {

DailyBlessData& DailyBlessData::Current() {
    static DailyBlessData data;
    return data;
}

int DailyBlessData::TryActive() {
    int64_t now = SimulationTimer::RealTimeStamp();
    int active = 0;
    for (Buff& b : buffs) {
        b.active = b.endTime > now;
        active += b.active ? 1 : 0;
    }
    return active;
}

void DailyBlessData::ResetForTests() { Current().buffs.clear(); }

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &DailyBlessData::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
