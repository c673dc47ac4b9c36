#pragma once
// A private-room group of seven: it is given its table when it is made, so it never queues and
// never looks for a table; its order stays with its room (the room's menu slot) for the room's
// chef, and with the placeholder chef the player starts the cooking by a tap.
#include "game/restaurant/customer_group_controller.h"

namespace Tolmek_HotFix {

class RoomTableBase;

class RoomCustomerGroupController : public CustomerGroupController {
public:
    RoomCustomerGroupController() { _tag = "RoomCustomerGroupController"; }

    // Takes the table and every seat of it, so no other group can.
    void OccupyTableAndSeats(RoomTableBase* t);
    void AfterOrdering() override;
    void Leave() override;
    // The room's menu slot and the table take the group's menu (or lose it); with the placeholder
    // chef the order waits for the manual-cook tap.
    void SetTableMenu(bool inject);

protected:
    engine::Routine GoQueue() override;
};

}  // namespace Tolmek_HotFix
