/*
 * Sorts the customer group configs into lists by head count, then runs two endless routines on the
 * shared coroutine host that pick a row at random and build a group from it. Both routines end up
 * in the same step, which makes a numbered object under one root, and they differ in how the
 * controller gets onto it. Init must come before Run, because the routines draw from the lists
 * that Init fills. The manager keeps no list of the groups it makes; the queue list changes only
 * through the add and remove calls.
 */
#include "game/restaurant/customer_group_manager.h"

#include <algorithm>

#include "game/core/coroutine_mgr.h"
#include "game/extensions/list_extension.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/rest_area_manager.h"
#include "game/restaurant/table.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

// The default yields no chefs, so until something is bound the room routine just retries. Being
// constinit, the hook is ready before any dynamic initialisation runs.
constinit engine::Hook<std::vector<CustomerGroupManager::RoomChef>()> CustomerGroupManager::roomChefs{
    "EmployeeManager.roomChefs", [] { return std::vector<RoomChef>{}; }};
constinit engine::Hook<CustomerGroupController*(engine::GameObject*, const Configs::CustomerGroupItem*, Table*)>
    CustomerGroupManager::makeRoomGroup{"RoomCustomerGroupController"};

void CustomerGroupManager::Init() {
    Singleton<CustomerGroupManager>::Init();
    groupRoot = engine::GameObject::Create(kGroupRoot);
    FillterHallCustomerGroups();
    FillterRoomCustomerGroups();
}

// Rows with any other head count land in neither list. The lists hold pointers to the config rows,
// so the rows must outlive them, and clearing first keeps a second call from doubling the entries.
void CustomerGroupManager::FillterHallCustomerGroups() {
    hallGroupCfgs2.clear();
    hallGroupCfgs4.clear();
    for (const auto& [key, row] : Configs::instance().CustomerGroup()) {
        if (row.customers.size() == 2) hallGroupCfgs2.push_back(&row);
        else if (row.customers.size() == 4) hallGroupCfgs4.push_back(&row);
    }
}

void CustomerGroupManager::FillterRoomCustomerGroups() {
    roomGroupCfgs.clear();
    for (const auto& [key, row] : Configs::instance().CustomerGroup())
        if (row.customers.size() == 7) roomGroupCfgs.push_back(&row);
}

void CustomerGroupManager::Run() {
    Singleton<CustomerGroupManager>::Run();
    StartCreateHallGroup();
    StartCreateRoomGroup();
    Log("顾客生成开始");
}

namespace {
// Stops a spawner routine on the shared host, if it runs.
void StopOnHost(engine::CoroutineRef& co) {
    // The handle is reset even when the host is gone, so it never refers to a stale run.
    if (co && CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->DoStopCoroutine(co);
    co.reset();
}
}  // namespace

void CustomerGroupManager::StartCreateHallGroup() {
    // Stopping first keeps a repeated start from leaving two loops spawning at once.
    StopCreateHallGroup();
    m_CreateNormalCo = CoroutineMgr::Instance()->DoCoroutine(CreateCustomerNormalGroup());
}

void CustomerGroupManager::StopCreateHallGroup() { StopOnHost(m_CreateNormalCo); }

void CustomerGroupManager::StartCreateRoomGroup() {
    StopCreateRoomGroup();
    m_CreateRoomCo = CoroutineMgr::Instance()->DoCoroutine(CreateCustomerRoomGroup());
}

void CustomerGroupManager::StopCreateRoomGroup() { StopOnHost(m_CreateRoomCo); }

bool CustomerGroupManager::hallSpawnerRunning() const { return m_CreateNormalCo && !m_CreateNormalCo->IsDone(); }
bool CustomerGroupManager::roomSpawnerRunning() const { return m_CreateRoomCo && !m_CreateRoomCo->IsDone(); }

engine::Routine CustomerGroupManager::CreateCustomerNormalGroup() {
    engine::WaitForSeconds retry(kRetrySeconds);
    while (true) {
        // Looked up on every pass, since the area may appear, go or fill up during a wait.
        RestAreaManager* rest = RestAreaManager::instance.get();
        if (!rest || rest->hasFull()) {
            co_await retry;
            continue;
        }
        const auto* row = CustomerGroupController::SceneRow();
        if (!row) {
            LogError("没有当前店铺等级的配置");
            co_await retry;
            continue;
        }
        // Index 0 picks a group of two; any other result picks a group of four.
        int pick = Utils::MeetWeightIndex(std::span<const int>(row->customerWeight));
        const Configs::CustomerGroupItem* cfg = ListExtension::mRandom(pick == 0 ? hallGroupCfgs2 : hallGroupCfgs4);
        if (cfg) CreateGroup(cfg);  // an empty list is logged by the pick; no group this time
        // This wait also follows a failed pick, so an empty list is retried at the spawn pace, not
        // every second.
        engine::WaitForSeconds born(static_cast<float>(row->bornTime));
        co_await born;
    }
}

engine::Routine CustomerGroupManager::CreateCustomerRoomGroup() {
    engine::WaitForSeconds retry(kRetrySeconds);
    while (true) {
        Table* free = nullptr;
        // The first match wins: with room 1 busy and rooms 2 and 3 free, room 2 gets the group. No
        // wait lies between this choice and the creation, so the raw table pointer is not held
        // across frames.
        for (const RoomChef& chef : roomChefs())
            if (chef.table && !chef.isBusy && chef.table->CanSit()) {
                free = chef.table;
                break;
            }
        const auto* row = CustomerGroupController::SceneRow();
        if (!free || !row) {
            co_await retry;
            continue;
        }
        if (const Configs::CustomerGroupItem* cfg = ListExtension::mRandom(roomGroupCfgs)) CreateRoomGroup(cfg, free);
        engine::WaitForSeconds born(static_cast<float>(row->roomBornTime));
        co_await born;
    }
}

engine::GameObject* CustomerGroupManager::NewGroupObject(const Configs::CustomerGroupItem* cfg) {
    if (!groupRoot) groupRoot = engine::GameObject::Create(kGroupRoot);
    engine::GameObject* g = engine::GameObject::Create(cfg->id + "_" + std::to_string(index), groupRoot->transform());
    // Hall and room groups share this counter, so their names differ even for the same row: index
    // 5 gives a name ending in "_5", and the next group gets "_6".
    ++index;
    return g;
}

CustomerGroupController* CustomerGroupManager::CreateGroup(const Configs::CustomerGroupItem* cfg) {
    if (!cfg) return nullptr;
    engine::GameObject* g = NewGroupObject(cfg);
    auto* group = g->AddComponent<CustomerGroupController>();
    group->SetData(cfg);
    return group;
}

CustomerGroupController* CustomerGroupManager::CreateRoomGroup(const Configs::CustomerGroupItem* cfg, Table* table) {
    if (!cfg || !table) return nullptr;
    engine::GameObject* g = NewGroupObject(cfg);
    CustomerGroupController* group = makeRoomGroup(g, cfg, table);
    // Without a controller the new object would stay under the root as an empty shell. Its number
    // is used up all the same.
    if (!group) engine::Object::Destroy(g);
    return group;
}

void CustomerGroupManager::AddQueuingGroup(CustomerGroupController* group) {
    // Duplicates are not checked here, but removal erases every entry of the group.
    if (group) queuingGroups.emplace_back(group);
}

void CustomerGroupManager::RemoveQueuingGroup(CustomerGroupController* group) {
    std::erase_if(queuingGroups, [group](const engine::Ref<CustomerGroupController>& g) {
        // Entries whose group no longer exists are dropped on the way, so a null argument only
        // prunes those.
        return !g || g.get() == group;
    });
}

}  // namespace Tolmek_HotFix
