/*
 * Keeps one first-in, first-out queue per key: Despawn hides an object and appends it, Spawn takes
 * the front one and shows it.
 */
#include "game/core/pool_manager.h"

namespace Tolmek_HotFix {

engine::GameObject* PoolManager::Spawn(const std::string& key, engine::Transform* parent) {
    auto it = Pools.find(key);
    if (it == Pools.end()) return nullptr;
    auto& queue = it->second;
    // An object destroyed while parked is skipped, never handed out.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return nullptr;
    engine::GameObject* obj = queue.front().get();
    queue.pop_front();
    obj->name = key;
    if (parent) obj->transform()->SetParent(parent, true);
    obj->SetActive(true);
    return obj;
}

void PoolManager::Despawn(const std::string& key, engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->transform()->SetParent(transform(), false);
    obj->SetActive(false);
    // The object is already moved and hidden here, so a repeated Despawn leaves it hidden without
    // a second entry.
    auto& queue = Pools[key];
    // Parked twice it would be handed out twice.
    for (const auto& r : queue)
        if (r.get() == obj) return;
    queue.push_back(obj);
}

// Counts live entries only: with three parked and one destroyed since, the queue may still hold
// three but the result is 2.
int PoolManager::ParkedCount(const std::string& key) const {
    auto it = Pools.find(key);
    if (it == Pools.end()) return 0;
    int n = 0;
    for (const auto& r : it->second)
        if (r) ++n;
    return n;
}

}  // namespace Tolmek_HotFix
