#pragma once
// A fresh save per test with a small item catalogue: every fixed currency, a board piece and two top
// pieces, a stored-piece box, a mana pack, two decorations (one in an unlocked group), a group gift,
// a recipe inspiration and a set of clothes. The live document is loaded as a new player's.
#include <gtest/gtest.h>

#include "support/scoped_time_zone.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/save_test_support.h"
#include "game/events/event_manager.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"

namespace items_test {

inline const char* kGameItem =
    "##Header##|id|name|Type|mapping|content|iconSmall|iconBig\r\n"
    "##Type##|string|string|int|string|string[]|string|string\r\n"
    "1001|gold|1|||gold_s|gold_b\r\n"
    "1002|diamond|1||||\r\n"
    "1003|strength|1||||\r\n"
    "1004|ink|1||||\r\n"
    "1005|spireme|1||||\r\n"
    "3001|heart|1||||\r\n"
    "3002|maxheart|1||||\r\n"
    "5001|upgrade|1||||\r\n"
    "5002|advance|1||||\r\n"
    "7001|shovel|1||||\r\n"
    "7002|stamp|1||||\r\n"
    "16001|purple|1||||\r\n"
    "18001|lingqi|1||||\r\n"
    "18010|rebuildFruit|1||||\r\n"
    "18011|rebuildSkill|1||||\r\n"
    "20001|adcard|1||||\r\n"
    "DM1001|deccoin|1||||\r\n"
    "DM1002|decstrength|1||||\r\n"
    "MA10101|actcoin|1||||\r\n"
    "MA10102|actstuff|1||||\r\n"
    "MA10301|ordercoin|1||||\r\n"
    "MA10302|orderstrength|1||||\r\n"
    "2001|piece|2||||\r\n"
    "2006|top_a|2||||\r\n"
    "2106|top_b|2||||\r\n"
    "2801|box|7||2006^2106|||\r\n"
    "18023|mana|19||1001^1002|||\r\n"
    "D101|sofa|8||||\r\n"
    "D102|lamp|8||||\r\n"
    "G1|suit|14||||\r\n"
    "R000|inspiration|15||||\r\n"
    "C101|clothes|17|YG101_c2|||\r\n";

inline const char* kMerge =
    "##Header##|id|show|time\r\n##Type##|string|bool|int\r\n2001|true|3\r\n2006|false|0\r\n2106|false|0\r\n";
inline const char* kGlobal =
    "##Header##|id|const1\r\n##Type##|string|int\r\nG005|5\r\nG023|3\r\n";
inline const char* kDecorationItemData =
    "##Header##|id|groupType|decType|unlockLv|decPoint|otherPointType|otherPointNum|repeatReward\r\n"
    "##Type##|string|string|string|int|int|int|int|string\r\n"
    "D101|g1|hall_dec1|1|10|1|60|1001:50\r\n"
    "D102|g2|hall_dec2|1|5|0|0|1002:3\r\n";
inline const char* kDecorationArea = "##Header##|id|groupType\r\n##Type##|string|string[]\r\nA1|g1\r\nA2|g2\r\n";
inline const char* kRecipe = "##Header##|id|pickWeight\r\n##Type##|string|int\r\nR1|1\r\nR2|3\r\n";
inline const char* kEmployee =
    "##Header##|id|type|clothes\r\n##Type##|string|int|string[]\r\nYG101|1|YG101_c1^YG101_c2\r\nYG000|5|\r\n";

// The shown reward screens, newest last.
struct ShownRewards {
    std::vector<Tolmek_HotFix::RewardList> lists;
    std::vector<std::function<void()>> closes;
};

class ItemsTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        using Tolmek_HotFix::Configs;
        Configs::InjectCacheData("GameItem", kGameItem);
        Configs::InjectCacheData("Merge", kMerge);
        Configs::InjectCacheData("Global", kGlobal);
        Configs::InjectCacheData("DecorationItemData", kDecorationItemData);
        Configs::InjectCacheData("DecorationArea", kDecorationArea);
        Configs::InjectCacheData("Recipe", kRecipe);
        Configs::InjectCacheData("Employee", kEmployee);
        Tolmek_HotFix::ItemManager::showRewardUI = [this](const Tolmek_HotFix::RewardList& list,
                                                       std::function<void()> onClose) {
            shown.lists.push_back(list);
            shown.closes.push_back(std::move(onClose));
        };
        // Every key gets a root node that records its refresh, so each refresh records one key.
        std::vector<Tolmek_HotFix::RedDotNodePtr> nodes;
        for (int k = 1; k <= 29; ++k)
            nodes.push_back(std::make_shared<Tolmek_HotFix::RedDotTreeNode>(
                static_cast<Tolmek_HotFix::eRedDotDefine>(k), Tolmek_HotFix::eRedDotDefine::None,
                [this, k](Tolmek_HotFix::RedDotTreeNode&) { redDots.push_back(k); }));
        Tolmek_HotFix::RedDotManager::instance()->InitRedDotTree(nodes);
        // A new player: every record loads from empty texts.
        Tolmek_HotFix::CloudPlayerData fresh;
        Tolmek_HotFix::PlayerData::SetNewLocalData(fresh);
        Run(0.5);  // the loading saves settle
        saves0 = Tolmek_HotFix::PlayerData::wholeSaveCount;
    }

    static Tolmek_HotFix::ItemManager& items() { return *Tolmek_HotFix::ItemManager::instance(); }
    static Tolmek_HotFix::GameItemBase& Item(const std::string& id) {
        auto* r = items().GetItemData(id);
        EXPECT_NE(r, nullptr) << id;
        return *r;
    }
    static Tolmek_HotFix::CloudPlayerData& doc() { return Tolmek_HotFix::PlayerData::data(); }
    // Whole saves written since the set-up, after the pending ones have run.
    int64_t SavesSinceSetUp() {
        Run(0.3);
        return Tolmek_HotFix::PlayerData::wholeSaveCount - saves0;
    }

    ShownRewards shown;
    std::vector<int> redDots;
    int64_t saves0 = 0;
};

// Records every refresh event class the item records can send, in order.
class EventLog {
public:
    EventLog() {
        using namespace Tolmek_HotFix;
        Listen<EventRefreshGold>("Gold");
        Listen<EventRefreshDiamond>("Diamond");
        Listen<EventRefreshStrength>("Strength");
        Listen<EventRefreshSpireme>("Spireme");
        Listen<EventRefreshHeart>("Heart");
        Listen<EventRefreshMaxHeart>("MaxHeart");
        Listen<EventRefreshEmployeeUpgrade>("EmployeeUpgrade");
        Listen<EventRefreshEmployeeAdvanced>("EmployeeAdvanced");
        Listen<EventRefreshScratchShovel>("ScratchShovel");
        Listen<EventRefreshScratchStamp>("ScratchStamp");
        Listen<EventRefreshActivityCoin>("ActivityCoin");
        Listen<EventRefreshActivityStuff>("ActivityStuff");
        Listen<EventLingQiChanged>("LingQi");
        Listen<EventRefreshMaxMerge>("MaxMerge");
        Listen<EventRefreshStoreLight>("StoreLight");
        EventManager::AddListener<EventGameItemChange>(EventManager::Listener<EventGameItemChange>(
            [this](EventGameItemChange& e) { names.push_back("GameItemChange:" + (e.data ? e.data->id : "")); }));
    }
    std::vector<std::string> names;

private:
    template <typename T>
    void Listen(const char* name) {
        Tolmek_HotFix::EventManager::AddListener<T>(
            Tolmek_HotFix::EventManager::Listener<T>([this, name](T&) { names.emplace_back(name); }));
    }
};

// Moves the process into another time zone for the life of the object.
using ScopedTimeZone = kitchen_test::ScopedTimeZone;

// The sample tables of content/Configs, loaded as the game loads them.
inline void LoadSampleTables() {
    using namespace Tolmek_HotFix;
    ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
    bool loaded = false;
    ConfigManager::LoadAllConfigs([&] { loaded = true; });
    ASSERT_TRUE(loaded);
    Configs::Init();
}

}  // namespace items_test
