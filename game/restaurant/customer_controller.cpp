/*
 * Works out a customer's walking speed from its default and three bonuses, and records the queue
 * seat and table seat it holds. SetSpeed gathers the bonuses anew when the first body loads, when
 * the refresh event arrives and when ExtraSpeed changes the percentage.
 */
#include "game/restaurant/customer_controller.h"

#include "game/events/events.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "game/restaurant/restaurant_map.h"
#include "game/restaurant/seat.h"

namespace Tolmek_HotFix {

constinit engine::Hook<float()> CustomerController::elvesCustomerSpeedUp{
    "Floor2Manager.ConstomerSpeedUp", [] { return 0.0f; }};

// With defaultSpeed 1.5, elves 30, blessParam 100 and speedUp 50 the result is (1.5 + 0.3) × (1 +
// 0.5 + 1) = 4.5. A blessParam of 99 adds nothing, and 150 adds as much as 100.
float CustomerController::WalkSpeed(float defaultSpeed, float elves, int blessParam, float speedUp) {
    float b = static_cast<float>(blessParam / 100);  // whole hundreds only
    return (defaultSpeed + elves / 100) * (b + speedUp / 100 + 1);
}

int CustomerController::SpeedBlessParam() {
    int64_t now = SimulationTimer::RealTimeStamp();
    // A buff whose endTime equals the current time has already run out.
    for (const DailyBlessData::Buff& buff : DailyBlessData::Current().buffs)
        if (buff.id == kSpeedBless && buff.endTime > now)
            if (const auto* row = Configs::Get_DailyBless(kSpeedBless)) return row->param;
    return 0;
}

void CustomerController::OnCreate() {
    ControllerBase::OnCreate();
    type = eNPCType::Customer;
}

void CustomerController::OnTeardown() { ControllerBase::OnTeardown(); }

void CustomerController::AddListners() {
    ControllerBase::AddListners();
    events_.Listen(this, &CustomerController::OnRefreshSpeed);
}

void CustomerController::RemoveListners() {
    events_.Clear();
    ControllerBase::RemoveListners();
}

void CustomerController::OnRefreshSpeed(EventRefreshCustomerMoveSpeed&) { SetSpeed(); }

void CustomerController::SetData(const Configs::NPCItem* npc) {
    ControllerBase::SetData(npc);
    cfg_customer = npc ? Configs::Get_Customer(npc->id) : nullptr;
}

void CustomerController::SetSpeed() {
    if (AI) AI->speed = WalkSpeed(defaultSpeed, elvesCustomerSpeedUp(), SpeedBlessParam(), speedUp);
    SkeletonAnimator->UpdateWalkAnimSpeed();
}

void CustomerController::ExtraSpeed(float percent) {
    speedUp = percent;
    SetSpeed();
}

// Both sides record the booking: the customer keeps the seat and the seat learns its customer. A
// seat held before is not released here; LeaveQueueSeat does that.
void CustomerController::MakeQueueSeatBusy(QueueSeat* s) {
    queueSeat = s;
    if (s) s->MakeBusy(this);
}

void CustomerController::MakeTableSeatBusy(Seat* s) {
    seat = s;
    if (s) s->MakeBusy(this);
}

// Does nothing without a seat, so the group can call it on more than one of its ways out.
void CustomerController::LeaveSeat() {
    if (Seat* s = seat.get()) s->Leave();
    seat.reset();
}

void CustomerController::LeaveQueueSeat() {
    if (QueueSeat* s = queueSeat.get()) s->Leave();
    queueSeat.reset();
}

namespace {
// The constant exists for its initializer, which registers the template during static
// initialization, so a load by kTemplate can build a customer.
[[maybe_unused]] const bool kTemplateAdded = RestaurantMap::AddCharacterTemplate(
    CustomerController::kTemplate, [](engine::GameObject* g) { g->AddComponent<CustomerController>(); });
}  // namespace

}  // namespace Tolmek_HotFix
