// The private-room chefs.
#include "game/staff/room_chef_controller.h"

#include "game/extensions/transform_extension.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/kitchen_seat.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table.h"
#include "game/restaurant/table_manager.h"
#include "game/staff/employee_manager.h"

namespace Tolmek_HotFix {

// Before SetData has supplied a row this is false, so the chef counts as a hired one.
bool RoomChefControllerBase::isVirtual() const { return cfg_npc && cfg_npc->id == EmployeeManager::kRoomPlaceholder; }

// FindTable compares with tableId, which OnCreate fills in, so OnCreate must have run before this.
void RoomChefControllerBase::SetData(const Configs::NPCItem* npc) {
    EmployeeControllerBase::SetData(npc);
    FindTable();
}

void RoomChefControllerBase::FindTable() {
    // Reset first, so a failed search leaves null instead of an old table; the methods below test
    // for that and fall back.
    table.reset();
    if (!TableManager::instance) return;
    for (auto& t : TableManager::instance->roomTables)
        if (t && t->editorData.decType == tableId) {
            table = t.get();
            return;
        }
    LogError("没有找到包间餐桌 " + tableId);
}

void RoomChefControllerBase::GoWork() {
    ChefControllerBase::GoWork();
    Towards(eTowardDir::LeftDown);
}

// The table has two cooking places, one for the placeholder and one for a hired chef; without a
// table there is none.
KitchenSeat* RoomChefControllerBase::GetCookSeat() {
    if (!table) return nullptr;
    return isVirtual() ? table->VirtualCook.get() : table->Cook.get();
}

engine::Vector3 RoomChefControllerBase::GetWorkPosition() {
    return table ? table->transform()->position() : transform()->position();
}

// More than a query: for a hired chef it also hides the table's manual-cook prompt. Null can mean
// no order, an order fully cooked, or a placeholder waiting for the tap, so callers can't read it
// as "finished".
Dishes* RoomChefControllerBase::DishesToCook() {
    Menu* menu = GetMenu();
    if (!menu) return nullptr;
    if (!menu->autoCook) {
        // The placeholder waits for the player's tap; a hired chef needs none.
        if (isVirtual()) return nullptr;
        if (table && table->tablePanel) table->tablePanel->ShowManualCook(false, nullptr);
    }
    if (menu->AllCooked()) return nullptr;
    return menu->GetNotCookedDishes();
}

// Goes on dish by dish until DishesToCook has nothing to give, then turns back to patrolling.
void RoomChefControllerBase::AfterCooked() {
    if (DishesToCook()) {
        TryCook();
        return;
    }
    dishes.reset();
    Towards(eTowardDir::LeftDown);
    StartPatrol();
    // The whole order goes to the table at once, with its last dish.
    CustomerGroupController* group = table ? table->customerGroupController() : nullptr;
    // AllCooked is tested again because the chef also gets here with dishes left, as when a
    // placeholder waits for the player.
    if (group && group->menu && group->menu->AllCooked()) group->menu->ServeDish(0);
}

// Without a patrol group the chef's own position is the target, so it stays put; a group without
// children serves as the single point itself.
engine::Vector3 RoomChefControllerBase::GetPatrolPoint() {
    engine::GameObject* group = PatrolGroup();
    if (!group) return transform()->position();
    engine::Transform* child = TransformExtension::mRandomChild(group->transform());
    return child ? child->position() : group->transform()->position();
}

namespace {
template <int N>
std::shared_ptr<Menu>& RoomMenu() {
    // Returns a reference to the manager's own slot, so each call sees the order that is there
    // now.
    MenuManager* m = MenuManager::instance();
    return N == 1 ? m->Room1Menu : N == 2 ? m->Room2Menu : m->Room3Menu;
}
}  // namespace

template <int N>
void RoomChefController<N>::OnCreate() {
    // For N = 2 this gives "room2_table", the decoration type that CreateEmployees also uses for
    // the second room; the two spellings must agree.
    tableId = "room" + std::to_string(N) + "_table";
    instance = this;
    EmployeeControllerBase::OnCreate();
}

template <int N>
Menu* RoomChefController<N>::GetMenu() {
    // The menu stays owned by the manager; null means the room has no order.
    return RoomMenu<N>().get();
}

template <int N>
engine::Vector3 RoomChefController<N>::GetWorkPosition() {
    KitchenManager* k = KitchenManager::instance.get();
    // Prefers the room's seat in the kitchen; without a kitchen manager, seat or seat point the
    // base falls back to the table, then to the chef's own position.
    KitchenSeat* seat = !k ? nullptr : N == 1 ? k->Room1.get() : N == 2 ? k->Room2.get() : k->Room3.get();
    if (seat && seat->SeatPoint) return seat->SeatPoint->transform()->position();
    return RoomChefControllerBase::GetWorkPosition();
}

template <int N>
engine::GameObject* RoomChefController<N>::PatrolGroup() const {
    MapPoints* p = MapManager::instance()->mapPoints.get();
    if (!p) return nullptr;
    // Any N other than 1 or 2 would end up with the third room's points.
    return N == 1 ? p->Room1PatrolPoint.get() : N == 2 ? p->Room2PatrolPoint.get() : p->Room3PatrolPoint.get();
}

// The template bodies live in this source file, so only the rooms instantiated here can be linked
// from elsewhere; a fourth needs its line here and its own case in the N choices above.
template class RoomChefController<1>;
template class RoomChefController<2>;
template class RoomChefController<3>;

}  // namespace Tolmek_HotFix
