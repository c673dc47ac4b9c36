#pragma once
// A screen manager and a live save with a small decoration catalogue: two hall tables sharing a
// slot, a lamp, a diamond-priced vase of the offline slot, a room table, two areas (hall, room),
// a suit gift of the table and the lamp, two suits and four store levels (the last not released). The map has the decoration root and a
// point per slot; the scene templates come from the decoration area's own builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/decoration/decoration_templates.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/map_manager.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

inline const char* kDecorationItems =
    "##Header##|id|name|groupType|decType|suit|isOpen|getType|unlockLv|costType|price|decPoint|otherPointType|"
    "otherPointNum|template|pic|repeatReward|info|lockText|lockTips|lockTips2\r\n"
    "##Type##|string|string|string|string|string|bool|string|int|int|int|int|int|int|string|string|string|string|string|"
    "string|string\r\n"
    "T1|dec_T1|hallDining|table_slot|S1|true|level|1|0|0|10|0|0|Dec_T1|dec_T1|1001:10|info_T1|locked|tips_T1|tips2_T1\r\n"
    "T2|dec_T2|hallDining|table_slot|S1|true|level|2|0|100|30|2|5|Dec_T2|dec_T2|1001:10|info_T2|locked|tips_T2|tips2_T2\r\n"
    "L1|dec_L1|hall|lamp_slot|S1|true|level|1|0|50|15|1|20|Dec_L1|dec_L1|1001:10|info_L1|locked|tips_L1|tips2_L1\r\n"
    "V1|dec_V1|hall|hall_dec3|S2|true|shop|1|1|60|50|1|10|Dec_V1|dec_V1|1001:10|info_V1|locked|tips_V1|tips2_V1\r\n"
    "R1|dec_R1|room1|room1_table|S1|true|level|1|0|0|30|0|0|Dec_R1|dec_R1|1001:10|info_R1|locked|tips_R1|tips2_R1\r\n";
inline const char* kDecorationAreas =
    "##Header##|id|name|isOpen|unlockLv|unlockCost|groupType|freeDec|template\r\n"
    "##Type##|string|string|bool|int|int|string[]|string[]|string\r\n"
    "A1|area_A1|true|1|0|hallDining^hall|T1|Area_A1\r\n"
    "A2|area_A2|true|2|300|room1|R1|Area_A2\r\n";
inline const char* kDecorationSuits =
    "##Header##|id|suitName|suitPic|page|jumpID|jumpConst|lockText\r\n"
    "##Type##|string|string|string|int|string|string|string\r\n"
    "S1|suit_S1|suit_S1|1|2|T2|suit_lock\r\n"
    "S2|suit_S2|suit_S2|1|2|V1|suit_lock\r\n";
inline const char* kSceneLevels =
    "##Header##|id|name|isOpen|mark|bornTimeBonus|offlineCashBonus|newPlay|icon|iconLock\r\n"
    "##Type##|string|string|bool|int[]|int|int|string[]|string|string\r\n"
    "1|lv_1|true|0^0^0|0|0||icon_1|lock_1\r\n"
    "2|lv_2|true|10^5^3|5|10|np_a|icon_2|lock_2\r\n"
    "3|lv_3|true|40^5^3|10|20|np_b|icon_3|lock_3\r\n"
    "4|lv_4|false|100^0^0|15|30||icon_4|lock_4\r\n";
// A recipe worth 5 points at its first level and a cook worth 3 at its first.
inline const char* kScoreTables[][2] = {
    {"Recipe", "##Header##|id|starUpPoint\r\n##Type##|string|string[]\r\nR1|5:6:7:8:9^10:11:12:13:14\r\n"},
    {"Employee", "##Header##|id|skill\r\n##Type##|string|string[]\r\nE1|E1_score^E1_attr^E1_sp\r\n"},
    {"EmployeeSkill", "##Header##|id|lv|num\r\n##Type##|string|int|float[]\r\nE1_score|0|3^4^5^6^7\r\n"}};
inline const char* kDecorationGameItems =
    "##Header##|id|name|Type\r\n##Type##|string|string|int\r\n"
    "1001|gold|1\r\n1002|diamond|1\r\nT1|t1|8\r\nT2|t2|8\r\nL1|l1|8\r\nV1|v1|8\r\nR1|r1|8\r\nG1|g1|14\r\n";

class DecorationTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        for (auto [name, text] : {std::pair{"DecorationItemData", kDecorationItems}, {"DecorationArea", kDecorationAreas},
                                  {"DecorationSuit", kDecorationSuits}, {"SceneLevel", kSceneLevels},
                                  {"GameItem", kDecorationGameItems}})
            Configs::InjectCacheData(name, text);
        for (const auto& t : kScoreTables) Configs::InjectCacheData(t[0], t[1]);
        PlayerData::data().sensitiveData->sceneLevel = 1;
        BuildMap();
        ItemManager::DeSerializeCloudData("");
        DecorationManager::DeSerializeCloudData("", "");
        RegisterDecorationSceneTemplates();
        Manager();
        Frames(20);  // past the buttons' first debounce window
    }

    // The map's decoration root and a point per slot and group, as the restaurant map carries them.
    void BuildMap() {
        engine::GameObject* map = engine::GameObject::Create(MapManager::kMapRoot);
        auto* points = engine::GameObject::Create("MapPoints", map->transform())->AddComponent<MapPoints>();
        points->DecorationGroup = engine::GameObject::Create("DecorationGroup", points->transform());
        float x = 0;
        for (const char* p : {"table_slot", "lamp_slot", "hall_dec3", "room1_table", "hallDining", "hall", "room1"})
            engine::GameObject::Create(p, points->DecorationGroup->transform())->transform()->SetPosition({x++, 0, 0});
        points->DecorationRoot = engine::GameObject::Create("DecorationRoot", map->transform());
        for (const char* a : {"A1", "A2"}) engine::GameObject::Create(a, points->DecorationRoot->transform());
        MapManager::instance()->mapRoot = map;
        MapManager::instance()->mapPoints = points;
    }

    static DecorationManager& decorations() { return *DecorationManager::instance(); }
    static DecorationItemData& Record(const std::string& id) {
        DecorationItemData* d = DecorationManager::GetDecorationItemData(id);
        EXPECT_NE(d, nullptr) << id;
        return *d;
    }
    static void Level(int level) { PlayerData::data().sensitiveData->sceneLevel = level; }
    static void Gold(int64_t n) { ItemManager::instance()->goldItem()->count = n; }
    static void Diamonds(int64_t n) { ItemManager::instance()->diamondItem()->count = n; }
    // The ids of the records in use, in list order.
    static std::vector<std::string> InUse() {
        std::vector<std::string> out;
        for (const auto& d : DecorationManager::decorationItems())
            if (d->isUsing) out.push_back(d->id);
        return out;
    }
};

}  // namespace Tolmek_HotFix::testing
