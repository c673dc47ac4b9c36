#pragma once
// The screen manager with small tables for unlocking, jumps and items, a live save document whose
// store level and guide steps tests set, the real clock at a fixed server time, stand-in screens for
// every jump target, and the toasts read back from the message screen.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/managers/simulation_timer.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/rows/row_templates.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

// A screen that is only there to be opened.
class StubUI : public UIBase {};

inline const char* kSystemOpen =
    "##Header##|id|name|openCond|visibleStatus|tips\r\n"
    "##Type##|string|string|string[]|int|string[]\r\n"
    "L5T|level then task|1:5^2:T12|1|tip_lv5^tip_task\r\n"
    "T9|task then level|2:T12^1:9|1|tip_task^\r\n"
    "ACT|activity|3:A_NOW|1|\r\n"
    "ACT_EDGE|activity from now|3:A_EDGE|1|\r\n"
    "ACT_OLD|old activity|3:A_OLD|1|\r\n"
    "ACT_NONE|missing activity|3:A_MISSING|1|\r\n"
    "LVX|level not a number|1:x|1|tip_lv5\r\n"
    "FREE|always||1|\r\n"
    "L3|no tip|1:3|2|\r\n"
    "SHORT|tips shorter|1:3^1:6|2|tip_lv3\r\n"
    "BAD|no colon|oops|1|tip_lv5\r\n"
    "ODD|unknown type|9:1|1|tip_lv5\r\n"
    "VIS1|locked, unlocked look|1:5|1|tip_lv5\r\n"
    "VIS2|locked, locked look|1:5|2|tip_lv5\r\n"
    "VIS0|locked, hidden|1:5|0|tip_lv5\r\n"
    "6|merge|1:1|1|\r\n"
    "9|employee|1:3|1|tip_lv3\r\n";

inline const char* kTask =
    "##Header##|missionID|order|chapter\r\n##Type##|string|int|int\r\n"
    "T09|9|1\r\nT12|12|1\r\nT15|15|2\r\n";

// The real clock of the tests reads 2026-07-01 12:00 (server time).
inline const char* kActivity =
    "##Header##|id|startTime|endTime|level|levelTips\r\n##Type##|string|string|string|int|string\r\n"
    "A_NOW|2026-07-01-00:00:00|2026-07-02-00:00:00|3|tip_act_lv\r\n"
    "A_OLD|2025-01-01-00:00:00|2025-02-01-00:00:00|1|tip_act_lv\r\n"
    "A_EDGE|2026-07-01-12:00:00|2026-07-03-00:00:00|1|tip_act_lv\r\n";

inline const char* kLanguage =
    "##Header##|id|Chinese\r\n##Type##|string|string\r\n"
    "tip_lv5|店铺5级开放\r\ntip_lv3|店铺3级开放\r\ntip_task|再完成{num}个任务后开放\r\ntip_act_lv|店铺3级参与活动\r\n"
    "item_gold|金币\r\nitem_gold_desc|餐厅的流通货币\r\nitem_dec|青花瓷瓶\r\nitem_dec_desc|摆放在大堂\r\n"
    "way_a|餐厅营业\r\nway_a_tips|招待顾客即可获得金币\r\nway_b|合成面板\r\nway_b_tips|去合成\r\n"
    "way_c|员工\r\nway_c_tips|去招聘\r\n";

inline const char* kGainWay =
    "##Header##|id|name|iconSmall|systemID\r\n##Type##|string|string|string|string\r\n"
    "G_MERGE|way_b|gw_merge|6\r\nG_EMP|way_c|gw_emp|9\r\n";

inline const char* kItemGetWay =
    "##Header##|id|name|iconSmall|systemID|tips\r\n##Type##|string|string|string|string|string\r\n"
    "W_FREE|way_a|icon_a|FREE|way_a_tips\r\nW_MERGE|way_b|icon_b|6|way_b_tips\r\nW_EMP|way_c|icon_c|9|way_c_tips\r\n";

// Items with none, one, three, four and six ways to get them; a decoration.
inline const char* kGameItem =
    "##Header##|id|name|desc|Type|getWay|atlas|iconSmall\r\n"
    "##Type##|string|string|string|int|string[]|string|string\r\n"
    "1001|item_gold|item_gold_desc|1|W_FREE^W_MERGE|ItemAtlas|item_1001\r\n"
    "W0|item_gold|item_gold_desc|1||ItemAtlas|item_w0\r\n"
    "W1|item_gold|item_gold_desc|1|W_FREE||item_w1\r\n"
    "W3|item_gold|item_gold_desc|1|W_FREE^W_MERGE^W_EMP|ItemAtlas|item_w3\r\n"
    "W4|item_gold|item_gold_desc|1|W_FREE^W_MERGE^W_EMP^W_FREE|ItemAtlas|item_w4\r\n"
    "W6|item_gold|item_gold_desc|1|W_FREE^W_MERGE^W_EMP^W_FREE^W_MERGE^W_EMP|ItemAtlas|item_w6\r\n"
    "D10301|item_dec|item_dec_desc|8|W_MERGE|ItemAtlas|item_d10301\r\n";

inline const char* kCalendar =
    "##Header##|id|date\r\n##Type##|string|string\r\n1|1月1日\r\n5|1月5日\r\n6|1月6日\r\n";

class ServicesTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        for (auto [name, text] : {std::pair{"SystemOpen", kSystemOpen}, {"Task", kTask}, {"Activity", kActivity},
                                  {"Language", kLanguage}, {"GainWay", kGainWay}, {"ItemGetWay", kItemGetWay},
                                  {"GameItem", kGameItem}, {"Calendar", kCalendar}})
            Configs::InjectCacheData(name, text);
        SimulationTimer::ServerDate = engine::DateTime(2026, 7, 1, 12, 0, 0);
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        ApproachHooks::curTaskItemDatas = [this] { return current; };
        ApproachHooks::savedTaskItemDatas = [this] { return saved; };
        Level(1);
        RegisterItemRowTemplates();
        Manager();
        Frames(20);  // past the buttons' first debounce window
    }

    static void Level(int level) { PlayerData::data().sensitiveData->sceneLevel = level; }
    static void RegisterStubs(const std::vector<std::string>& names) {
        for (const auto& n : names) RegisterScreen<StubUI>(n, nullptr, ScreenLook{false, false});
    }
    // The names of the shown screens, in the order they were shown.
    static std::vector<std::string> ShownScreens() {
        std::vector<std::string> out;
        for (const auto& [name, ui] : UIManager::Showing())
            if (ui && !ui->isClosing()) out.push_back(name);
        return out;
    }

    std::vector<TaskRef> current, saved;
};

}  // namespace Tolmek_HotFix::testing
