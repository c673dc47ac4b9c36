// The bodies of the staff at work: their character templates and the hooks the spawn queue calls,
// and what the room spawner asks of the room chefs.
#include "engine/core/resets.h"
#include "game/restaurant/customer_group_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "game/restaurant/table.h"
#include "game/staff/casher_controller.h"
#include "game/staff/chef_controller_base.h"
#include "game/staff/employee_manager.h"
#include "game/staff/room_chef_controller.h"
#include "game/staff/waiter_controller.h"

namespace Tolmek_HotFix {

namespace {
template <typename T>
bool BindBody(EmployeeManager::BodyFactory& hook) {
    // The template carries the walking parts; the role's component comes with the spawn.
    RestaurantMap::AddCharacterTemplate(T::kTemplate, [](engine::GameObject*) {});
    hook.Install([](engine::GameObject* loaded) -> ControllerBase* { return loaded->AddComponent<T>(); });
    return true;
}

// The room chefs that exist, room 1, 2, 3.
std::vector<CustomerGroupManager::RoomChef> RoomChefs() {
    std::vector<CustomerGroupManager::RoomChef> out;
    for (RoomChefControllerBase* chef : {static_cast<RoomChefControllerBase*>(Room1ChefController::instance.get()),
                                         static_cast<RoomChefControllerBase*>(Room2ChefController::instance.get()),
                                         static_cast<RoomChefControllerBase*>(Room3ChefController::instance.get())})
        if (chef) out.push_back({chef->table.get(), chef->isBusy});
    return out;
}

void ResetInstances() {
    HeroController::instance.reset();
    QianCaiController::instance.reset();
    YinPinController::instance.reset();
    TianDianController::instance.reset();
    Room1ChefController::instance.reset();
    Room2ChefController::instance.reset();
    Room3ChefController::instance.reset();
}

[[maybe_unused]] const bool kInstalled =
    BindBody<HeroController>(EmployeeManager::heroBody) && BindBody<QianCaiController>(EmployeeManager::qianCaiBody) &&
    BindBody<YinPinController>(EmployeeManager::yinPinBody) && BindBody<TianDianController>(EmployeeManager::tianDianBody) &&
    BindBody<Room1ChefController>(EmployeeManager::room1ChefBody) &&
    BindBody<Room2ChefController>(EmployeeManager::room2ChefBody) &&
    BindBody<Room3ChefController>(EmployeeManager::room3ChefBody) && BindBody<WaiterController>(EmployeeManager::waiterBody) &&
    BindBody<CasherController>(EmployeeManager::casherBody) &&
    (CustomerGroupManager::roomChefs.Install(RoomChefs), true) &&
    engine::Resets::Join(engine::Resets::Floor::Game, &WaiterController::ResetForTests) &&
    engine::Resets::Join(engine::Resets::Floor::Game, ResetInstances);
}  // namespace

}  // namespace Tolmek_HotFix
