#include "game/restaurant/map_manager.h"

namespace Tolmek_HotFix {

void MapManager::LoadShop(std::function<void()> callback) {
    mapRoot = engine::GameObject::Find(kMapRoot);
    floor2Root = engine::GameObject::Find(kFloor2Root);
    mapPoints.clear();
    if (!mapRoot) LogError(std::string("场景里没有 ") + kMapRoot);
    if (!floor2Root) LogError(std::string("场景里没有 ") + kFloor2Root);
    if (mapRoot)
        if (engine::Transform* points = mapRoot->transform()->Find(kMapPoints))
            for (const auto& group : points->Children()) {
                if (!group->IsAlive()) continue;
                auto& list = mapPoints[group->name];
                for (const auto& p : group->transform()->Children())
                    if (p->IsAlive()) list.push_back(p.get());
            }
    if (callback) callback();
}

const std::vector<engine::Ref<engine::GameObject>>& MapManager::Points(const std::string& group) const {
    static const std::vector<engine::Ref<engine::GameObject>> none;
    auto it = mapPoints.find(group);
    return it == mapPoints.end() ? none : it->second;
}

}  // namespace Tolmek_HotFix
