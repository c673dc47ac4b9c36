#pragma once
// One customer: a walking character that belongs to a customer group. The group walks, seats and
// makes it speak; the customer keeps its text row, the queue seat and table seat it holds, and its
// walking speed (house elves, the daily blessing "1002" and a staff skill on the way to the table).
#include <string>

#include "engine/core/hook.h"
#include "game/configs/configs.h"
#include "game/events/event_manager.h"
#include "game/restaurant/controller_base.h"

namespace Tolmek_HotFix {

class Seat;
class QueueSeat;
class EventRefreshCustomerMoveSpeed;

class CustomerController : public ControllerBase {
public:
    static constexpr const char* kTemplate = "CustomerController";
    static constexpr const char* kSpeedBless = "1002";

    // The house elves' customer speed-up, in speed units times 100 (0 without elves).
    static engine::Hook<float()> elvesCustomerSpeedUp;

    CustomerController() { _tag = "CustomerController"; }

    const Configs::CustomerItem* cfg_customer = nullptr;
    engine::Ref<Seat> seat;
    engine::Ref<QueueSeat> queueSeat;
    float speedUp = 0;  // percent, from a staff skill while walking to the table

    void SetData(const Configs::NPCItem* npc) override;
    void SetSpeed() override;
    void ExtraSpeed(float percent);
    void MakeQueueSeatBusy(QueueSeat* s);
    void MakeTableSeatBusy(Seat* s);
    void LeaveSeat();
    void LeaveQueueSeat();

    // (defaultSpeed + s / 100) × (b + speedUp / 100 + 1), b counting the blessing in whole hundreds.
    static float WalkSpeed(float defaultSpeed, float elves, int blessParam, float speedUp);
    // The `param` of blessing "1002" while it is valid, else 0.
    static int SpeedBlessParam();

protected:
    void AddListners() override;
    void RemoveListners() override;
    void OnCreate() override;
    void OnTeardown() override;

private:
    void OnRefreshSpeed(EventRefreshCustomerMoveSpeed&);
    EventSubscriptions events_;
};

}  // namespace Tolmek_HotFix
