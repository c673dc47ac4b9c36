#pragma once
// The ink shop beside recipe development: one recipe not owned yet, drawn by weight, and the goods
// of the InkShop table after its first row, all paid in ink.
#include <string>

#include "engine/ui/graphic.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class RecipeShopUI : public UIBase {
public:
    static constexpr const char* kInk = "1004";
    static constexpr const char* kNoInk = "记忆墨水不足~";
    // Said when no recipe left to buy can be drawn; the ink is kept then.
    static constexpr const char* kNothingToBuy = "暂时没有可以兑换的菜谱~";

    engine::Ref<TextExt> Txt_ItemCount, Txt_ResidueCount, Txt_Price;
    engine::Ref<ButtonExt> Btn_ChangeRecipe, Btn_Close;
    engine::Ref<engine::RectTransform> Trans_ShopItems;
    engine::Ref<engine::GameObject> Img_SellOut;
    int price = 0;
    int count = 0;

    void Show() override;
    void RefreshInkCount();
    void RenderRecipeShopItem();
    void OnButtonClicked();
    // The merge item that develops recipes of the recipe's menu type ("" for none).
    static std::string GetMergeId(const std::string& recipeId);

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }

private:
    void OnShopProp(EventRefreshShopProp&) { RefreshInkCount(); }
    void RenderGoods();
    EventSubscriptions events;
};

}  // namespace Tolmek_HotFix
