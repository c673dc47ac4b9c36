#include "game/liveops/daily_bless_data.h"

#include "engine/core/resets.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/simulation_timer.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void()> DailyBlessData::refreshStaffSpeeds{"EmployeeManager.RefreshBlessSpeed"};

bool DailyBlessData::Buff::valid() const { return endTime != 0 && SimulationTimer::RealTimeStamp() < endTime; }

DailyBlessData& DailyBlessData::Current() {
    static DailyBlessData data;
    return data;
}

DailyBlessData::Buff* DailyBlessData::Find(const std::string& id) {
    for (Buff& b : buffs)
        if (b.id == id) return &b;
    return nullptr;
}

int DailyBlessData::TryActive() {
    int active = 0;
    for (Buff& b : buffs) {
        b.active = b.valid();
        if (!b.active) continue;
        ++active;
        DoActive(b);
    }
    return active;
}

void DailyBlessData::DoActive(Buff& buff) {
    if (CountDown(buff)) return;
    if (!buff.loopCall) buff.loopCall = std::make_shared<Tools::SecondsLoopCall>();
    // Looked up again at each tick: the list may have been rebuilt meanwhile.
    std::string id = buff.id;
    buff.loopCall->DoDelayCall(1, [this, id] {
        Buff* b = Find(id);
        return !b || CountDown(*b);
    });
    ApplyEffect(buff.id);
}

bool DailyBlessData::CountDown(Buff& buff) {
    if (buff.valid()) return false;
    buff.active = false;
    ApplyEffect(buff.id);
    return true;
}

void DailyBlessData::ApplyEffect(const std::string& id) {
    if (id == kStaffSpeed) refreshStaffSpeeds();
    else if (id == kCustomerSpeed) EventManager::Dispatch(EventRefreshCustomerMoveSpeed());
}

void DailyBlessData::ResetForTests() {
    for (Buff& b : Current().buffs)
        if (b.loopCall) b.loopCall->Clear();
    Current().buffs.clear();
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &DailyBlessData::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
