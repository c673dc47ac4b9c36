#pragma once
// Parks scene objects that are no longer shown, by key, and hands them out again oldest first, so a
// template is not loaded and instantiated again for every row or effect. The asset loader asks here
// before it instantiates a template.
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/core/object.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class PoolManager : public MonoSingleton<PoolManager> {
public:
    // The oldest object parked under `key`, named `key`, moved under `parent` (keeping its world
    // position) when one is given, and active; null when nothing is parked under the key.
    engine::GameObject* Spawn(const std::string& key, engine::Transform* parent = nullptr);
    // Moves the object under the pool's own object (its world position not kept), deactivates it and
    // queues it under `key`.
    void Despawn(const std::string& key, engine::GameObject* obj);

    // Objects parked under a key (tests and tools).
    int ParkedCount(const std::string& key) const;

private:
    std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>> Pools;
};

}  // namespace Tolmek_HotFix
