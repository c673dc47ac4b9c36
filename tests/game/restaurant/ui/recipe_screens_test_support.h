#pragma once
// A screen manager and a live save with a small recipe table: seven starters' worth of front dishes
// (type 0), one drink and one main dish, gold and ink in the item table, and the recipe upgrade
// feature "28" opening at store level 2. The table menu and recipe book templates are registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/events/red_dot_manager.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/ui/menu_ui.h"
#include "game/restaurant/ui/recipe_ui.h"
#include "game/ui/rows/row_templates.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

// Rows of the same shape: price cell L holds 10L+S+10 at small level S (cell 10: 999), points L*10+S,
// flash chance 1.5 per star, gold costs (L+1)*100+S*10, the star step 1001:(L+1)*1000#1004:(L+1).
inline std::string RecipeRow(const std::string& id, int type, int rank) {
    std::string price, point, chance, lvUp, starUp;
    for (int l = 0; l <= 10; ++l) {
        std::string sep = l ? "^" : "";
        std::string p, q, g;
        for (int s = 0; s < 5; ++s) {
            p += (s ? ":" : "") + std::to_string(10 * l + s + 10);
            q += (s ? ":" : "") + std::to_string(l * 10 + s);
            if (s < 4) g += (s ? ":" : "") + std::to_string((l + 1) * 100 + s * 10);
        }
        price += sep + (l == 10 ? "999" : p);
        point += sep + (l == 10 ? "500" : q);
        char c[16];
        std::snprintf(c, sizeof c, "%g", 1.5 * l);
        chance += sep + c;
        lvUp += sep + (l == 10 ? "0" : g);
        starUp += sep + (l == 10 ? "0" : "1001:" + std::to_string((l + 1) * 1000) + "#1004:" + std::to_string(l + 1));
    }
    return id + "|name_" + id + "|info_" + id + "|" + std::to_string(type) + "|" + std::to_string(rank) + "|" + price +
           "|" + point + "|" + chance + "|" + lvUp + "|" + starUp + "|8|recipe_shiny|s_" + id + "|b_" + id + "\r\n";
}

inline std::string RecipeTable() {
    std::string t =
        "##Header##|id|name|info|type|rank|starUpPrice|starUpPoint|shinyChance|lvUpCost|starUpCost|time|shinyWord|iconSmall|"
        "iconBig\r\n##Type##|string|string|string|int|int|string[]|string[]|float[]|string[]|string[]|int|string|string|"
        "string\r\n";
    for (int i = 1; i <= 7; ++i) t += RecipeRow("Q" + std::to_string(i), 0, i % 5 + 1);
    t += RecipeRow("Y1", 1, 1);
    t += RecipeRow("Z1", 2, 2);
    return t;
}

inline const char* kRecipeLanguage =
    "##Header##|id|Chinese\r\n##Type##|string|string\r\n"
    "name_Q1|凉拌黄瓜\r\nname_Q2|拍黄瓜\r\nname_Q3|口水鸡\r\nname_Q4|皮蛋豆腐\r\nname_Q5|夫妻肺片\r\n"
    "name_Q6|凉拌木耳\r\nname_Q7|酱牛肉\r\nname_Y1|酸梅汤\r\nname_Z1|红烧肉\r\ninfo_Q1|爽口的凉菜。\r\n"
    "recipe_shiny|有{num}%的概率闪光，{num}%！\r\nGuide_701|升级菜谱\r\nGuide_702|升星\r\n"
    "hallDining_table1|1号桌\r\nsys_28_tip0|店铺2级开放\r\n";

class RecipeScreensTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Configs::InjectCacheData("Recipe", RecipeTable());
        Configs::InjectCacheData("Language", kRecipeLanguage);
        Configs::InjectCacheData("GameItem", "##Header##|id|name|Type\r\n##Type##|string|string|int\r\n"
                                             "1001|gold|1\r\n1004|ink|1\r\n");
        Configs::InjectCacheData("SystemOpen", "##Header##|id|name|openCond|visibleStatus|tips\r\n"
                                               "##Type##|string|string|string[]|int|string[]\r\n"
                                               "28|菜谱升级|1:2|1|sys_28_tip0\r\n");
        Configs::InjectCacheData("Global", "##Header##|id|param2\r\n##Type##|string|string[]\r\nG014|Q1^Y1\r\n");
        PlayerData::data().sensitiveData->sceneLevel = 2;
        ItemManager::DeSerializeCloudData("");
        RestaurantHooks::updateTaskProgress = [this](int32_t kind, int32_t value) { tasks.emplace_back(kind, value); };
        // The main screen's recipe nodes: the button's dot follows the new recipes.
        RedDotManager::instance()->InitRedDotTree(
            {std::make_shared<RedDotTreeNode>(eRedDotDefine::RecipeRoot, eRedDotDefine::None,
                                              [](RedDotTreeNode& n) { n.redDotActive = book().GetNewRecipeCount() > 0; }),
             std::make_shared<RedDotTreeNode>(eRedDotDefine::Recipe_Item, eRedDotDefine::RecipeRoot)});
        RegisterItemRowTemplates();
        RegisterRecipeScreens();
        Manager();
        Frames(20);  // past the buttons' first debounce window
    }

    static RecipeManager& book() { return *RecipeManager::instance(); }
    static RecipeItemData& Item(const std::string& id) {
        RecipeItemData* d = book().GetRecipeItemData(id);
        EXPECT_NE(d, nullptr) << id;
        return *d;
    }
    static void Own(const std::string& id, int level = 0, int small = 0) {
        RecipeItemData& d = Item(id);
        d.isUnlock = true;
        d.level = level;
        d.smallLevel = small;
    }
    static void Gold(int64_t n) { ItemManager::instance()->goldItem()->count = n; }
    static int64_t Held(const std::string& id) {
        GameItemBase* g = ItemManager::instance()->GetItemData(id);
        return g ? g->count.Get() : 0;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    static bool RecipeButtonDot() { return RedDotManager::instance()->Find(eRedDotDefine::RecipeRoot)->redDotActive; }
    // The gift-pack checks asked for the recipe step trigger (every close asks one of its own).
    int StepGiftChecks() const {
        int n = 0;
        for (const auto& g : giftChecks) n += g.jump == 2 && g.gift == 10 && !g.hasCallback;
        return n;
    }

    template <typename T>
    T* Open(const char* name) {
        UIManager::Show(name);
        Frames(3);
        return UIManager::GetShowInstance<T>(name);
    }
    RecipeInfoUI* OpenInfo(const std::string& id) {
        UIManager::Show<RecipeInfoUI>(eUIType::RecipeInfoUI, [id](RecipeInfoUI* ui) {
            if (ui) ui->SetData(RecipeManager::instance()->GetRecipeItemData(id));
        });
        Frames(3);
        return UIManager::GetShowInstance<RecipeInfoUI>(eUIType::RecipeInfoUI);
    }

    std::vector<std::pair<int32_t, int32_t>> tasks;
};

}  // namespace Tolmek_HotFix::testing
