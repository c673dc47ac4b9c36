#pragma once
// The shop's goods tile: one of the prop shop's offers (a ShopPropData record, sold for gold or
// diamonds, stamping the stamp card), one row of the recipe ink shop (sold for ink), or a decoration of
// the decoration board's shop (sold for model coins).
#include <functional>
#include <string>

#include "engine/ui/graphic.h"
#include "game/core/main_mono_base.h"
#include "game/shop/shop_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

class GameItemBase;
enum class eOtherSource;

class ShopPropItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "ShopPropItem";
    static constexpr const char* kInk = "1004";
    static constexpr const char* kNoInk = "记忆墨水不足~";
    static constexpr const char* kBoardFull = "合成面板已满";
    static constexpr const char* kNoDiamonds = "钻石不足";
    static constexpr const char* kNoGold = "钞票不足";
    static constexpr const char* kModelCoin = "DM1001";
    static constexpr const char* kNoModelCoin = "模型币不足~";

    engine::Ref<TextExt> Txt_PropName, Txt_PropCount, Txt_ConsumeCount, Txt_Condition;
    engine::Ref<engine::Image> Img_PropIcon, Img_CurrencyIcon;
    engine::Ref<engine::GameObject> Img_SellOut, Img_Condition;
    engine::Ref<ButtonExt> Btn_Buy, Btn_GetWay;

    std::string inkShopId;
    ShopPropData shopPropData;
    std::string decShopId;  // a DecMergeShop row: a decoration sold for model coins
    // Runs after a decoration purchase (the decoration board counts them while it is shown).
    std::function<void()> onDecorationBought;
    GameItemBase* _gameItem = nullptr;
    int resType = 0;
    int propCount = 0;
    int consume = 0;
    bool isOther = false;
    bool isDecoration = false;  // set up from a DecMergeShop row

    // Fills the tile from the InkShop row `id` (nothing for an unknown row or item).
    void SetData(const std::string& id);
    // Fills the tile from a prop offer (nothing for an unknown row or item). Gold prices follow the
    // store level's cash bonus.
    void SetData(const ShopPropData& data);
    // Fills the tile from the DecMergeShop row `id`: one of the item, the price in model coins, sold
    // out once the decoration is unlocked.
    void SetDecorationData(const std::string& id);
    void OnBuyButtonClicked();
    void OnGetWayClicked();

    static void RegisterTemplate();

protected:
    void AddListners() override;

private:
    void BuyProp();
    void Grant(eOtherSource from, const std::string& itemId);
    void SetCurrencyIcon();
};

}  // namespace Tolmek_HotFix
