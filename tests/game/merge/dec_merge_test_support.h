/*
 * Builds the decoration tables as pipe-separated text and injects them before a fresh save is
 * made, so the new board starts from these rules. Tests then write pieces straight into the save's
 * record with Lay and read them back with Layout as "slot:id" strings. The manager and the tests
 * share that one record, so a change made through a screen shows up in Layout.
 */
#pragma once
// A small decoration board for the tests: two chains of six levels ("DM11xx", "DM12xx"), a producer
// "DM1008" of three taps, energy rules (limit 30, a point a minute, two videos and three purchases a
// day) and a new board in a fresh save with the screen manager up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/configs/configs.h"
#include "game/core/core.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/merge/simulate_decoration_manager.h"
#include "tests/game/merge/board_test_support.h"

namespace dec_merge_test {

using namespace Tolmek_HotFix;

inline std::string DecMergeTable() {
    std::string t =
        "##Header##|id|name|introduce|level|show|weight|exchange|exchangeReward|mergeResult|product|product_num|time|Cost|canSell|price\r\n"
        "##Type##|string|string|string|int|bool|int|bool|string|string[]|string[]|int|int|int|bool|int\r\n";
    for (const char* chain : {"DM11", "DM12"})
        for (int lv = 1; lv <= 6; ++lv) {
            std::string id = std::string(chain) + "0" + std::to_string(lv);
            std::string next = std::string(chain) + "0" + std::to_string(lv + 1);
            // Weight 1 goes to DM1101 alone, because chain[3] is '1' in "DM11" and '2' in "DM12";
            // a weighted draw can therefore have one outcome. Level 6 has no merge result and is
            // worth three DM1001 instead. The price is twice the level, so DM1103 sells for 6.
            t += id + "|" + id + "|x|" + std::to_string(lv) + "|true|" + (lv == 1 && chain[3] == '1' ? "1" : "0") +
                 "|" + (lv == 6 ? "true" : "false") + "|" + (lv == 6 ? "DM1001:3" : "") + "|" +
                 (lv < 6 ? id + ":" + next : "") + "||0|0|0|true|" + std::to_string(2 * lv) + "\r\n";
        }
    // This row merges into DM1198, an id that has no row in the table.
    t += "DM1199|坏|x|1|true|0|false||DM1199:DM1198||0|0|0|true|1\r\n";
    t += "DM1008|工具箱|x|1|true|0|false|||DM1201:1|1|3|2|false|0\r\n";
    return t;
}
inline const char* kDecItems =
    "##Header##|id|name|Type|atlas|iconSmall\r\n##Type##|string|string|int|string|string\r\n"
    "1001|gold|1||\r\n1002|diamond|1||\r\n1003|strength|1||\r\nDM1001|coin|1||\r\nDM1002|energy|1||\r\n"
    "DM1101|p|2||\r\nDM1008|p|2||\r\n";

inline const char* kDecGlobal =
    "##Header##|id|const1|param1\r\n##Type##|string|int|int[]\r\n"
    "G044|30|\r\nG045|60|\r\nG046|2|\r\nG047|20|\r\nG048|3|\r\nG049|25|\r\nG050|0|0^30^20^10\r\n";

class DecMergeTest : public board_test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Configs::InjectCacheData("Global", kDecGlobal);
        Configs::InjectCacheData("DecMerge", DecMergeTable());
        Configs::InjectCacheData("GameItem", kDecItems);
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);  // adopts a new decoration board
        Manager();
        Core::GameLoaded = true;
        Frames(2);
    }
    static SimulateDecorationManager& Board() { return *SimulateDecorationManager::instance(); }
    static SimulateDecorationData& Record() { return *SimulateDecorationManager::simulateDecorationData(); }
    static std::vector<std::string> Layout() { return LayoutOf(Record()); }
    // An empty string leaves its slot free: {"DM1103", "", "DM1206"} fills slots 0 and 2.
    static void Lay(const std::vector<std::string>& ids) { LayOn(Record(), ids, Configs::instance().DecMerge()); }
};

}  // namespace dec_merge_test
