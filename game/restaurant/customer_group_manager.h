#pragma once
// Brings customers into the restaurant: the hall spawner sends a group of two or four at the pace of
// the store level while the queue has room; the room spawner seats a group of seven at the first
// free private-room table whose chef is not busy. Each group then lives by itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "game/configs/configs.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class CustomerGroupController;
class Table;

class CustomerGroupManager : public Singleton<CustomerGroupManager> {
public:
    static constexpr const char* kGroupRoot = "CustomerGroups";
    static constexpr float kRetrySeconds = 1;

    // One private room's chef as the room spawner sees it, in room order.
    struct RoomChef {
        Table* table = nullptr;
        bool isBusy = false;
    };
    // The room chefs that exist, room 1, 2, 3 (the staff fill it; none until then).
    static engine::Hook<std::vector<RoomChef>()> roomChefs;
    // Makes the private-room group of a row at a room table (the room groups bind it).
    static engine::Hook<CustomerGroupController*(engine::GameObject*, const Configs::CustomerGroupItem*, Table*)>
        makeRoomGroup;

    CustomerGroupManager() { _tag = "CustomerGroupManager"; }

    engine::Ref<engine::GameObject> groupRoot;  // "CustomerGroups", the parent of every group
    std::vector<engine::Ref<CustomerGroupController>> queuingGroups;
    engine::CoroutineRef m_CreateNormalCo, m_CreateRoomCo;
    std::vector<const Configs::CustomerGroupItem*> hallGroupCfgs2, hallGroupCfgs4, roomGroupCfgs;
    int32_t index = 0;

    void Init() override;
    // Starts the hall and the private-room spawners (again: each restarts).
    void Run() override;
    void StartCreateHallGroup();
    void StopCreateHallGroup();
    void StartCreateRoomGroup();
    void StopCreateRoomGroup();
    bool hallSpawnerRunning() const;
    bool roomSpawnerRunning() const;

    CustomerGroupController* CreateGroup(const Configs::CustomerGroupItem* cfg);
    CustomerGroupController* CreateRoomGroup(const Configs::CustomerGroupItem* cfg, Table* table);
    void AddQueuingGroup(CustomerGroupController* group);
    void RemoveQueuingGroup(CustomerGroupController* group);
    void FillterHallCustomerGroups();
    void FillterRoomCustomerGroups();

private:
    engine::Routine CreateCustomerNormalGroup();
    engine::Routine CreateCustomerRoomGroup();
    engine::GameObject* NewGroupObject(const Configs::CustomerGroupItem* cfg);
};

}  // namespace Tolmek_HotFix
