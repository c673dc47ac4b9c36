/*
 * Runs a customer group whose table is fixed from the start. A factory, registered while the
 * file's statics are initialised, claims the room table, links group and table, and then loads the
 * group's data. GoQueue leads from arrival straight to sitting down, with no search for a table.
 * After ordering, the group's menu is shared with the slot of its room in MenuManager and with the
 * table; leaving empties that slot again.
 */
#include "game/restaurant/room_customer_group_controller.h"

#include "game/restaurant/customer_group_manager.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table.h"
#include "game/staff/employee_manager.h"

namespace Tolmek_HotFix {

namespace {
// Where a room's order is stored and who cooks it. `menu` points at MenuManager's own shared_ptr,
// so assigning through it changes the manager; both fields stay null for a table that is none of
// the three rooms.
struct RoomSlots {
    std::shared_ptr<Menu>* menu = nullptr;
    ControllerBase* chef = nullptr;
};

RoomSlots SlotsOf(const Table& t) {
    MenuManager* menus = MenuManager::instance();
    EmployeeManager* staff = EmployeeManager::instance();
    const std::string& d = t.editorData.decType;
    if (d == "room1_table") return {&menus->Room1Menu, staff->room1ChefController.get()};
    if (d == "room2_table") return {&menus->Room2Menu, staff->room2ChefController.get()};
    if (d == "room3_table") return {&menus->Room3Menu, staff->room3ChefController.get()};
    return {};
}
}  // namespace

// An occupied seat fails CanUse, so the room's CanSit turns false before a member has sat down.
// Empty seat references are skipped.
void RoomCustomerGroupController::OccupyTableAndSeats(RoomTableBase* t) {
    table = t;
    if (!t) return;
    for (auto& s : t->seats)
        if (s) s->Occupied(true);
}

// `status` is read again after the teleport: sitting starts only if the group is Birthed by then
// and has a table.
engine::Routine RoomCustomerGroupController::GoQueue() {
    if (status == eGroupStatus::Birthing) co_await AllTeleportTo();
    if (status == eGroupStatus::Birthed && table) co_await SitInTable(table.get());
}

void RoomCustomerGroupController::AfterOrdering() {
    SetTableMenu(true);
    status = eGroupStatus::WaitDishes;
    if (Table* t = table.get()) t->status = eTableStatus::WaitDishes;
    Log(gameObject()->name + " 包间点了 " + std::to_string(menu ? menu->dishesGroup.size() : 0) + " 道菜");
    // Counts one order per group, however many dishes the menu holds.
    RestaurantHooks::updateTaskProgress(TaskKind::Order, 1);
    StartSpeak(eSpeak::WaitDishes);
}

void RoomCustomerGroupController::Leave() {
    CustomerGroupController::Leave();
    SetTableMenu(false);
}

void RoomCustomerGroupController::SetTableMenu(bool inject) {
    Table* t = table.get();
    if (!t) return;
    RoomSlots slots = SlotsOf(*t);
    if (slots.menu) *slots.menu = inject ? menu : nullptr;
    t->SetMenu(menu);
    if (!inject || !slots.menu || !menu) return;
    ControllerBase* chef = slots.chef;
    // The placeholder chef is known by its config id. With another chef, or none, autoCook is left
    // as it is and no bubble is shown.
    const bool placeholder = chef && chef->cfg_npc && chef->cfg_npc->id == EmployeeManager::kRoomPlaceholder;
    if (!placeholder) return;
    menu->autoCook = false;
    if (TablePanel* panel = t->tablePanel.get()) {
        engine::Ref<TablePanel> p = panel;
        // The panel keeps the callback until its slot is overwritten, so the menu is held weakly:
        // a tap after the order is gone only hides the bubble.
        std::weak_ptr<Menu> order = menu;
        panel->ShowManualCook(true, [p, order] {
            if (p) p->ShowManualCook(false, nullptr);
            if (auto m = order.lock()) m->autoCook = true;
        });
    }
}

namespace {
[[maybe_unused]] const bool kInstalled = (CustomerGroupManager::makeRoomGroup.Install(
                                              [](engine::GameObject* g, const Configs::CustomerGroupItem* cfg, Table* t)
                                                  -> CustomerGroupController* {
                                                  // A table that is not a room gives null before a
                                                  // component is added to the object.
                                                  auto* room = dynamic_cast<RoomTableBase*>(t);
                                                  if (!room) return nullptr;
                                                  auto* group = g->AddComponent<RoomCustomerGroupController>();
                                                  group->OccupyTableAndSeats(room);
                                                  room->Sit(group);
                                                  group->SetData(cfg);
                                                  return group;
                                              }),
                                          true);
}  // namespace

}  // namespace Tolmek_HotFix
