#pragma once
// A small main board for the merge tests: two chains ("2001" -> "2002" -> the top piece "2006";
// "2101" merges onto "2001" into "2102", one way only), a producer "2601" of three taps, energy
// rules (limit 20, a point a minute) and a new board in a fresh save with the screen manager up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/configs/configs.h"
#include "game/core/core.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/ui_type.h"
#include "game/managers/item_manager.h"
#include "game/merge/merge_manager.h"
#include "tests/game/merge/board_test_support.h"

namespace merge_test {

using namespace Tolmek_HotFix;

inline const char* kMerge =
    "##Header##|id|name|introduce|level|show|weight|type|mergeResult|product|time|Cost|price\r\n"
    "##Type##|string|string|string|int|bool|int|int|string[]|string[]|int|int|int\r\n"
    "2001|青菜籽|种子|1|true|10|0|2001:2002||0|0|5\r\n"
    "2002|嫩芽|芽|2|true|0|0|2002:2006||0|0|20\r\n"
    "2006|前菜灵感|灵感|6|false|0|0|||0|0|180\r\n"
    "2101|茶叶|叶|1|true|0|1|2001:2102||0|0|5\r\n"
    "2102|茶包|包|2|true|0|1|||0|0|20\r\n"
    "2601|菜篮子|篮|1|true|0|0||2001:1|3|2|0\r\n";
inline const char* kItems =
    "##Header##|id|name|Type|atlas|iconSmall\r\n##Type##|string|string|int|string|string\r\n"
    "1001|gold|1||\r\n1002|diamond|1||\r\n1003|strength|1||\r\n6001|walnut|1||\r\n"
    "2001|p|2||\r\n2002|p|2||\r\n2006|top|2||\r\n2101|p|2||\r\n2102|p|2||\r\n2601|p|2||\r\n";
inline const char* kGlobal =
    "##Header##|id|const1|param1|param2\r\n##Type##|string|int|int[]|string[]\r\n"
    "G001|20||\r\nG002|60||\r\nG003|0|10^50|\r\nG004|20||\r\nG005|5||\r\nG006|30||\r\nG022|30||\r\n";

class MergeTest : public board_test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        for (auto [name, text] : {std::pair{"Merge", kMerge}, {"GameItem", kItems}, {"Global", kGlobal}})
            Configs::InjectCacheData(name, text);
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        MergeManager::updateTaskProgress = [this](int32_t kind, int32_t value) { tasks.emplace_back(kind, value); };
        MergeData::DeSerialize("", false);
        RewardUI::RegisterTemplate();
        Manager();
        Core::GameLoaded = true;  // the frame lists run
        Frames(2);
    }
    static MergeManager& Board() { return *MergeManager::instance(); }
    static MergeData& Record() { return *MergeManager::mergeData(); }
    // The board as "slot:id" in slot order.
    static std::vector<std::string> Layout() { return LayoutOf(Record()); }
    // The board of these pieces, one per slot from slot 0 (no piece for an empty id).
    static void Lay(const std::vector<std::string>& ids) { LayOn(Record(), ids, Configs::instance().Merge()); }
    static void Fill(const char* id = "2102") {
        while (Board().GetEmptySlotCount() > 0) Board().AddMergeItem(id);
    }
    static bool Invariants() {
        std::vector<bool> used(MergeData::kSlotCount, false);
        for (const auto& p : Record().mergeItemDatas) {
            const int32_t i = p->index.Get();
            if (i < 0 || i >= MergeData::kSlotCount || used[static_cast<size_t>(i)]) return false;
            used[static_cast<size_t>(i)] = true;
        }
        for (int i = 0; i < MergeData::kSlotCount; ++i)
            if (Record().mergeSlotDatas[static_cast<size_t>(i)].hasAnything != used[static_cast<size_t>(i)] ||
                Record().mergeSlotDatas[static_cast<size_t>(i)].index.Get() != i)
                return false;
        return true;
    }

    std::vector<std::pair<int32_t, int32_t>> tasks;
};

}  // namespace merge_test
