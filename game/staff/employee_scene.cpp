#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/staff/employee_manager.h"

namespace Tolmek_HotFix {

void EmployeeManager::CreateEmployees() {
    engine::GameObject* map = engine::GameObject::Find("mapRoot");
    if (!map) {
        LogError("场景里没有 mapRoot，员工未创建");
        return;
    }
    engine::Transform* root = map->transform()->Find(kEmployeeRoot);
    if (!root) root = engine::GameObject::Create(kEmployeeRoot, map->transform())->transform();
    for (const auto& e : EmployeeManager::employees()) {
        if (!e || !static_cast<bool>(e->unlocked)) continue;
        if (root->Find(e->id)) continue;  // already standing in the scene
        engine::GameObject::Create(e->id, root);
    }
}

}  // namespace Tolmek_HotFix
