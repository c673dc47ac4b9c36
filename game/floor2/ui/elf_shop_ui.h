#pragma once
// The elf shop: the manna tab (the main exchange for spirit energy and the daily diamond offers)
// and the goods tab (one drawn offer per pool, refreshed on a timer or for diamonds).
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/floor2/floor2_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ElfOrderShopItem : public MainMonoBase {
public:
    static constexpr const char* kActiveInk = "#CB9E5B";
    static constexpr const char* kSoldOutInk = "#9D9B98";
    engine::Ref<ButtonExt> Btn_Buy, Btn_Other;
    engine::Ref<TextExt> Txt_Name, Txt_Times, Txt_Amount, Txt_Price, Txt_Currency;
    engine::Ref<engine::GameObject> SoldOut, Icon, Background;
    // Which list and which entry: the entry is looked up again on each use, so a reset of the list
    // never leaves the item pointing at a stale entry.
    bool isGoods = false;
    size_t index = 0;

    ElfOrderShopItemData* Entry() const;
    void SetData(size_t entryIndex, bool goods);
    void Render();
    void OnBuyClicked();
};

class ElfShopGanLuPanel : public MainMonoBase {
public:
    engine::Ref<ButtonExt> Btn_Exchange;
    engine::Ref<TextExt> Txt_Price, Txt_Time;
    std::vector<engine::Ref<ElfOrderShopItem>> offers;
    int64_t LingQiCost = 0;

    void Open();
    void RenderPrice();
    void RenderOffers();
    void OnExchangeClicked();
    void OnDestroy() override;
    bool Tick();

private:
    Tools::SecondsLoopCall timer_;
};

class ElfShopGoodsPanel : public MainMonoBase {
public:
    engine::Ref<ButtonExt> Btn_Refresh;
    engine::Ref<TextExt> Txt_Price, Txt_Left, Txt_Time;
    std::vector<engine::Ref<ElfOrderShopItem>> offers;
    int64_t DiamondCost = 0;

    void Open();
    void RenderPrice();
    void RenderOffers();
    void OnRefreshClicked();
    void OnDestroy() override;
    bool Tick();

private:
    Tools::SecondsLoopCall timer_;
};

class ElfShopUI : public UIBase {
public:
    engine::Ref<ButtonExt> Btn_GanLu, Btn_Goods, Btn_Back;
    engine::Ref<ElfShopGanLuPanel> ganLuPanel;
    engine::Ref<ElfShopGoodsPanel> goodsPanel;
    bool opened = false;

    void Show() override;
    void OnGanLuPanelClicked();
    void OnGoodsPanelClicked();
    // "{0:00}时{1:00}分{2:00}秒" or "{0:00}:{1:00}:{2:00}", the hours of the day part.
    static std::string Countdown(int64_t msLeft, bool chinese);
};

}  // namespace Tolmek_HotFix
