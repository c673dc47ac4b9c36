/*
 * Fills three lists from the components found under the scene roots and scans them in order for a
 * table whose CanSit agrees. A static instance gives other code access and is cleared by a reset
 * joined at the Game floor.
 */
#include "game/restaurant/table_manager.h"

#include "engine/core/resets.h"

namespace Tolmek_HotFix {

void TableManager::OnCreate() {
    instance = this;
    MainMonoBase::OnCreate();
    if (tables.empty() && roomTables.empty()) FindAllTables();
    allTables.clear();
    for (auto& t : tables) allTables.push_back(t);
    for (auto& t : roomTables) allTables.push_back(engine::Ref<Table>(t));
}

Table* TableManager::FindAnEmptyHallTable() const {
    for (const auto& t : tables)
        if (t && t->CanSit()) return t.get();
    return nullptr;
}

RoomTableBase* TableManager::FindAnEmptyRoomTable() const {
    for (const auto& t : roomTables)
        if (t && t->CanSit()) return t.get();
    return nullptr;
}

void TableManager::FindAllTables() {
    tables.clear();
    roomTables.clear();
    // Both roots may be the same object, as TableScene sets them, so room tables are filtered out
    // here to keep each one from being listed twice.
    if (hallToots)
        for (Table* t : hallToots->GetComponentsInChildren<Table>(true))
            if (!dynamic_cast<RoomTableBase*>(t)) tables.push_back(t);
    if (roomRoots)
        for (RoomTableBase* t : roomRoots->GetComponentsInChildren<RoomTableBase>(true)) roomTables.push_back(t);
}

namespace {
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, [] { TableManager::instance.reset(); });
}  // namespace

}  // namespace Tolmek_HotFix
