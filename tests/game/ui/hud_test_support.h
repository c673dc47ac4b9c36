/*
 * Gives the UI tests a known set of tables and a player who holds a known set of items. The
 * fixture feeds the tables to Configs after the base set-up, then adds records with a count of
 * zero, and registers the reward template last. A test then moves amounts with SetAmount, taps
 * with Press and reads the result through TextOf and Shown. A derived fixture has to call this
 * SetUp before it uses the manager or the items.
 */
#pragma once
// The services' screen manager and tables with the currencies and a few decorations as owned records,
// the reward screen and the fly layer registered, and helpers to press buttons and read toasts.
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/data/game_item_base.h"
#include "game/managers/item_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/fly/fly_layer.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/text_ext.h"
#include "tests/game/ui/services_test_support.h"

namespace Tolmek_HotFix::testing {

// Columns are parted by bars: the first row names them, the second gives their types. An empty
// getWay still needs its bar, or the later fields would shift by one column.
inline const char* kHudItems =
    "##Header##|id|name|desc|Type|getWay|atlas|iconSmall\r\n"
    "##Type##|string|string|string|int|string[]|string|string\r\n"
    "1002|item_gold|item_gold_desc|1||ItemAtlas|item_1002\r\n"
    "1005|item_gold|item_gold_desc|1||ItemAtlas|item_1005\r\n"
    "3001|item_gold|item_gold_desc|1||ItemAtlas|item_3001\r\n"
    "3002|item_gold|item_gold_desc|1||ItemAtlas|item_3002\r\n"
    "5001|item_gold|item_gold_desc|1||ItemAtlas|item_5001\r\n"
    "7001|item_gold|item_gold_desc|1||ItemAtlas|item_7001\r\n"
    "18001|item_gold|item_gold_desc|1||ItemAtlas|item_18001\r\n"
    "18010|item_gold|item_gold_desc|1||ItemAtlas|item_18010\r\n"
    "DM1002|item_gold|item_gold_desc|1||ItemAtlas|item_dm1002\r\n"
    "MA10102|item_gold|item_gold_desc|1||ItemAtlas|item_ma10102\r\n"
    "MA10302|item_gold|item_gold_desc|1||ItemAtlas|item_ma10302\r\n"
    "D10302|item_dec|item_dec_desc|8|W_MERGE|ItemAtlas|item_d10302\r\n"
    "SUIT1|item_dec|item_dec_desc|14||ItemAtlas|item_suit1\r\n"
    "SUIT2|item_dec|item_dec_desc|14||ItemAtlas|item_suit2\r\n";

inline const char* kHudDecorations =
    "##Header##|id|name|groupType|decType\r\n##Type##|string|string|string|string\r\n"
    "D10301|item_dec|hall|vase\r\nD10302|item_dec|garden|lamp\r\n";

// The dec list joins ids with "^": SUIT1 takes both rows of kHudDecorations, SUIT2 only D10301.
inline const char* kHudSuits =
    "##Header##|id|name|decGroup|dec|lockTips\r\n##Type##|string|string|string|string[]|string\r\n"
    "SUIT1|item_dec|grp_spring|D10301^D10302|suit_lock\r\n"
    "SUIT2|item_dec|grp_winter|D10301|suit_lock\r\n";

// The lock text carries a {decType} placeholder, so a screen has to fill it in before showing it.
inline const char* kHudLanguage =
    "##Header##|id|Chinese\r\n##Type##|string|string\r\n"
    "hall|大堂\r\ngarden|花园\r\ngrp_spring|春日主题\r\nsuit_lock|解锁{decType}后可用\r\n";

class HudTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Configs::InjectCacheData("GameItem", kHudItems);
        Configs::InjectCacheData("DecorationItemData", kHudDecorations);
        Configs::InjectCacheData("DecGroupGift", kHudSuits);
        Configs::InjectCacheData("Language", kHudLanguage);
        for (const char* id : {"1001", "1002", "1005", "3001", "3002", "5001", "7001", "18001", "18010", "DM1002",
                               "MA10102", "MA10302"})
            PlayerData::data().gameItems.push_back(GameItemBase::CreateNew(id, 0));
        RewardUI::RegisterTemplate();
    }

    // Dereferences the lookup unchecked, so pass an id that has a record.
    static GameItemBase& Item(const std::string& id) { return *ItemManager::instance()->GetItemData(id); }
    // Sets an amount and sends the item's refresh event, as a grant does.
    static void SetAmount(const std::string& id, int64_t n) {
        // Add takes a difference, not a total: going from 50 to 10 adds -40.
        GameItemBase& item = Item(id);
        item.Add(n - item.count.Get(), true);
    }
    // The wait comes before the click, so two presses in a row both count; the frame after it lets
    // the effects show. Time-sensitive tests must allow for these 16 frames.
    void Press(ButtonExt* b) {
        ASSERT_NE(b, nullptr);
        Frames(15);  // past the debounce of the last press
        b->OnClicked();
        Frames(1);
    }
    static std::string TextOf(TextExt* t) { return t ? t->text() : std::string("<none>"); }
    // A null component counts as not shown, so a check for hidden passes on null too.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* g) { return g && g->activeSelf(); }
};

}  // namespace Tolmek_HotFix::testing
