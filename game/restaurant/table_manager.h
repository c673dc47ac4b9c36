#pragma once
// The registry of the restaurant's tables: the hall tables under one root, the private-room tables
// under another, and both together (hall first), in which order the staff look for work.
#include <vector>

#include "engine/core/object.h"
#include "game/core/main_mono_base.h"
#include "game/restaurant/table.h"

namespace Tolmek_HotFix {

class TableManager : public MainMonoBase {
public:
    static inline engine::Ref<TableManager> instance;

    engine::Ref<engine::GameObject> hallToots;
    engine::Ref<engine::GameObject> roomRoots;
    std::vector<engine::Ref<Table>> tables;
    std::vector<engine::Ref<RoomTableBase>> roomTables;
    std::vector<engine::Ref<Table>> allTables;

    // The first hall table, in list order, that can seat a group; null when none.
    Table* FindAnEmptyHallTable() const;
    RoomTableBase* FindAnEmptyRoomTable() const;
    void FindAllTables();

protected:
    void OnCreate() override;
};

}  // namespace Tolmek_HotFix
