/*
 * Supplies garden tests with configuration tables as text and a fixture that loads them into the
 * game's global managers. The tables point at each other by id, so the shop, tasks, suits,
 * activity and language rows have to change together. GardenTest::SetUp runs the UI set-up first,
 * injects the tables, fixes the random seed and the clock, and only then loads the item,
 * decoration and garden managers from empty saves. The fixture's helpers work on that same global
 * state, and Retable swaps one table for a test that needs different rows.
 */
#pragma once
// A small garden catalogue on a live save: one open 36-cell ring and one closed layout, seven event
// kinds, two sticker pages (3 insects, 2 flowers), five tasks, a shop of two suits, the garden
// Global rows, and a garden activity whose reward icon is the picture of suit S2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/garden/garden_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

// A ring of 36 cells on a 10 by 10 square, cell 0 at the top left.
inline std::string RingRows(const std::string& key, bool open) {
    // Walks the square's edge clockwise. Each loop starts one cell past the corner the previous
    // one ended on, so no corner is listed twice: 10 + 9 + 9 + 8 = 36.
    std::vector<std::pair<int, int>> cells;  // (y, x)
    for (int x = 0; x < 10; ++x) cells.push_back({0, x});
    for (int y = 1; y < 10; ++y) cells.push_back({y, 9});
    for (int x = 8; x >= 0; --x) cells.push_back({9, x});
    // Stops at y = 1, because cell (0, 0) already opened the list.
    for (int y = 8; y > 0; --y) cells.push_back({y, 0});
    std::string out;
    // Ids count from 1 while the index counts from 0, and only the first cell of an open ring is
    // open. With key "ring", i = 0 gives "ring|1|0|0|true" and i = 35 gives "ring|36|1|0|false".
    for (size_t i = 0; i < cells.size(); ++i)
        out += key + "|" + std::to_string(i + 1) + "|" + std::to_string(cells[i].first) + "|" + std::to_string(cells[i].second) +
               "|" + (i == 0 && open ? "true" : "false") + "\r\n";
    return out;
}

// Both maps share one table and one pair of header lines. Ids 1 to 36 occur in each map, so a row
// is identified by map_id and id together.
inline std::string GardenMapTable() {
    return "##Header##|map_id|id|Y|X|isOpen\r\n##Type##|string|string|int|int|bool\r\n" + RingRows("ring", true) +
           RingRows("shut", false);
}

// The marker cell that opens a header line has no counterpart in the data rows: E1, ev_back and 1
// fill id, text and type. The weights add up to 56, and the maxEventNum values to 19, which is
// more than the 12 in row G060.
inline const char* kGardenEvents =
    "##Header##|id|text|type|num|times|maxEventNum|weight|atlas|icon\r\n"
    "##Type##|string|string|int|string[]|int|int|int|string|string\r\n"
    "E1|ev_back|1|2|0|3|10|GardenAtlas|gd_back\r\n"
    "E2|ev_forward|2|3|0|3|10|GardenAtlas|gd_forward\r\n"
    "E3|ev_bonus|3|50|3|2|6|GardenAtlas|gd_double\r\n"
    "E4|ev_malus|4|30|2|2|6|GardenAtlas|gd_minus\r\n"
    "E5|ev_coin|5|CL1001:20|0|4|12|GardenAtlas|gd_coin\r\n"
    "E6|ev_sticker|6||0|2|4|GardenAtlas|gd_sticker\r\n"
    "E7|ev_item|7|1003:10|0|3|8|GardenAtlas|gd_item\r\n";
inline const char* kGardenStickers =
    "##Header##|id|name|type|pageName|atlas|icon\r\n##Type##|string|string|int|string|string|string\r\n"
    "ST101|st_a|1|page_insects|StickerAtlas|st_a\r\nST102|st_b|1|page_insects|StickerAtlas|st_b\r\n"
    "ST103|st_c|1|page_insects|StickerAtlas|st_c\r\nST201|st_d|2|page_flowers|StickerAtlas|st_d\r\n"
    "ST202|st_e|2|page_flowers|StickerAtlas|st_e\r\n";
// CT02 and CT04 carry an id in num where CT01 carries an amount. CT02's D1 has to exist in the
// decoration table. Rewards are written as item id, colon, count.
inline const char* kGardenTasks =
    "##Header##|missionID|order|type|num|reward|mode|desc|jumpID\r\n"
    "##Type##|string|int|int|string|string|int|string|string\r\n"
    "CT01|1|7|5000|8001:2|1|task_income|3\r\n"
    "CT02|2|2|D1|8001:1|1|task_decoration|4\r\n"
    "CT03|3|27|3:2|CL1001:80|1|拥有{num}星菜谱|8\r\n"
    "CT04|4|1|A1|CL1001:50|1|解锁{num}|16\r\n"
    "CT05|5|13|2|1002:5|1|招聘{num}名员工|11\r\n";
// All three rows name activity 201, which must stay in the activity table. Row 402 is the one
// whose price is in 1002 instead of CL1001, and 402 and 403 have a nowPrice below their price.
inline const char* kGardenShop =
    "##Header##|id|itemID|suit|activityId|times|num|priceType|nowPrice|price\r\n"
    "##Type##|string|string|string|string[]|int|int|string|int|int\r\n"
    "401|1003|S1|201|5|20|CL1001|40|40\r\n"
    "402|8001|S2|201|10|1|1002|8|10\r\n"
    "403|D1|S2|201|1|1|CL1001|200|260\r\n";
// List cells are split by ^, and a colon stays inside one entry. G067 therefore holds the two
// numbers 2 and 4, and G068 the two entries 1001:2000 and 1002:30, one for each number.
inline const char* kGardenGlobals =
    "##Header##|id|desc|const1|const2|const3|param1|param2|param3\r\n"
    "##Type##|string|string|int|string|float|int[]|string[]|float[]\r\n"
    "G060|events|12||0|||\r\n"
    "G061|colour|0|CL1001:20|0|||\r\n"
    "G062|page|0|1002:10|0|||\r\n"
    "G063|other|0|CL1001:10|0|||\r\n"
    "G064|dice|0|1:3:5|0|||\r\n"
    "G065|videos|3||0|||\r\n"
    "G066|diamonds|0|20:5|0|||\r\n"
    "G067|stages|0||0|2^4||\r\n"
    "G068|stage rewards|0||0||1001:2000^1002:30|\r\n";
// D1 is listed here as well as in the decoration table, since the shop sells it by item id.
inline const char* kGardenItems =
    "##Header##|id|name|Type|atlas|iconSmall\r\n##Type##|string|string|int|string|string\r\n"
    "1001|item_1001|1|ItemAtlas|item_1001\r\n1002|item_1002|1|ItemAtlas|item_1002\r\n1003|item_1003|1|ItemAtlas|item_1003\r\n"
    "8001|item_8001|1|ItemAtlas|item_8001\r\n8002|item_8002|1|ItemAtlas|item_8002\r\nCL1001|item_CL1001|1|ItemAtlas|item_CL1001\r\n"
    "D1|d1|8|ItemAtlas|item_D1\r\n";
inline const char* kGardenDecorations =
    "##Header##|id|name|groupType|decType|suit|isOpen|unlockLv|costType|price|decPoint|template|pic\r\n"
    "##Type##|string|string|string|string|string|bool|int|int|int|int|string|string\r\n"
    "D1|dec_D1|hall|lamp_slot|S2|true|1|0|0|5||dec_D1\r\n";
inline const char* kGardenSuits =
    "##Header##|id|suitName|suitPic|page|jumpID|jumpConst|lockText\r\n##Type##|string|string|string|int|string|string|string\r\n"
    "S1|suit_S1|suit_S1|1|2||lock\r\nS2|suit_S2|suit_S2|1|2||lock\r\n";
// Both activities run from 2000 to 2099, which covers the date the fixture sets. Activity 201 has
// level 2, the same as the fixture's sceneLevel.
inline const char* kGardenActivities =
    "##Header##|id|name|type|startTime|endTime|level|levelTips|rewardIcon\r\n"
    "##Type##|string|string|int|string|string|int|string|string\r\n"
    "101|merge|1|2000-01-01-00:00:00|2099-01-01-00:00:00|1|tips|act_101\r\n"
    "201|garden|3|2000-01-01-00:00:00|2099-01-01-00:00:00|2|tips|suit_S2\r\n";

// The keys are the name and text cells of the other tables, so a renamed cell needs its key
// renamed here. Placeholders come in two forms, {0} and {num}.
inline const char* kGardenLanguage =
    "##Header##|id|Chinese\r\n##Type##|string|string\r\n"
    "item_8001|骰子\r\nitem_8002|幸运骰子\r\nitem_CL1001|花园币\r\nitem_1002|钻石\r\nitem_1003|体力\r\n"
    "ev_back|后退{0}格\r\nev_forward|前进{0}格\r\nev_bonus|加成{0}%\r\nev_malus|减少{0}%\r\nev_sticker|发现贴纸\r\n"
    "ev_item|获得道具×{0}\r\npage_insects|昆虫\r\npage_flowers|花卉\r\nNoItem|{0}不足\r\n"
    "task_income|累计营业收入{num}金币\r\ntask_decoration|解锁装饰{num}\r\ndec_D1|花园灯\r\nsuit_S2|田园小清新\r\n";

inline void InjectGardenTables() {
    for (auto [name, text] : std::initializer_list<std::pair<const char*, std::string>>{
             {"CLMap", GardenMapTable()}, {"CLEvents", kGardenEvents}, {"CLStickers", kGardenStickers},
             {"CLTask", kGardenTasks}, {"CLShop", kGardenShop}, {"Global", kGardenGlobals},
             {"GameItem", kGardenItems}, {"DecorationItemData", kGardenDecorations},
             {"DecorationSuit", kGardenSuits}, {"Activity", kGardenActivities}, {"Language", kGardenLanguage}})
        Configs::InjectCacheData(name, text);
}

// Replaces a table already read (a second text would add its rows to the first).
inline void Retable(const std::string& name, const std::string& text) {
    Configs::ConfigCache().erase(name);
    Configs::InjectCacheData(name, text);
    Configs::Set(std::make_unique<Configs>());
}

class GardenTest : public UITest {
protected:
    // The tables go in before any manager loads, and the fixed seed makes the random draws repeat
    // from run to run.
    void SetUp() override {
        UITest::SetUp();
        InjectGardenTables();
        engine::Random::InitState(11);
        SimulationTimer::ServerDate = engine::DateTime(2026, 7, 1, 12, 0, 0);
        PlayerData::data().sensitiveData->sceneLevel = 2;
        ItemManager::DeSerializeCloudData("");
        DecorationManager::DeSerializeCloudData("", "");
        GardenManager::DeSerialize("");
    }
    static GardenData& Garden() { return GardenManager::gardenData(); }
    // Gives -1 when the item has no record, which keeps that case apart from a record with a count
    // of 0.
    static int64_t Count(const std::string& id) {
        GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
        return item ? item->count.Get() : -1;
    }
    // Does nothing when the item has no record, so Count still gives -1 afterwards.
    static void SetCount(const std::string& id, int64_t n) {
        if (GameItemBase* item = ItemManager::instance()->GetItemData(id, false)) item->count = n;
    }
    // The round trip through the save text.
    static void Reload() {
        GardenManager::Serialize();
        // A copy of the text is taken, so loading cannot change its own input while it reads.
        std::string text = PlayerData::data().PB_GardenData;
        GardenManager::DeSerialize(text);
    }
};

}  // namespace Tolmek_HotFix::testing
