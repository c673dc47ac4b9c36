// The bodies of the staff at work: their character templates and the hooks the spawn queue calls.
#include "engine/core/resets.h"
#include "game/restaurant/restaurant_map.h"
#include "game/staff/casher_controller.h"
#include "game/staff/employee_manager.h"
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

[[maybe_unused]] const bool kInstalled =
    BindBody<WaiterController>(EmployeeManager::waiterBody) && BindBody<CasherController>(EmployeeManager::casherBody) &&
    engine::Resets::Join(engine::Resets::Floor::Game, &WaiterController::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
