#pragma once
// The garden's side screens: the shop (articles grouped by decoration suit, the running garden
// activity's suit first and at its discount price, pages of six, the garden prop pack), the daily
// tasks with their rows, and the countdown label of the garden activity.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/datetime.h"
#include "engine/core/hook.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/configs/configs.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/garden/garden_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

// The time left of the garden activity: days and hours, hours and minutes, or minutes and seconds.
class GardenActivityCutDown : public MainMonoBase {
public:
    engine::Ref<TextExt> Txt_Time;
    std::optional<engine::DateTime> endTime;
    static std::string Format(int64_t secondsLeft);
    void OnEnable() override;
    void OnDisable() override;

protected:
    void DoSecondUpdate() override;
};

// The store pack sold in the garden shop ("clgPropPack_1"), as the shop records hold it.
struct GardenPropPack {
    std::string name;    // text key
    std::string reward;  // the first reward string
    std::string price;   // the store's price text
    int32_t buyCount = 0;
    bool isValid = false;
};

class GardenShopItem : public MainMonoBase {
public:
    GardenData::ShopItem* data = nullptr;
    const Configs::CLShopItem* cfg = nullptr;
    bool IsDiscount = false;
    engine::Ref<TextExt> Txt_Name, Txt_Count, Txt_Price, Txt_OriginPrice;
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::GameObject> Obj_SellOut;
    engine::Ref<ButtonExt> Btn_Buy, Btn_Info;

    int32_t Price() const;
    bool IsSellOut() const;
    void SetData(GardenData::ShopItem* entry, const std::string& currentSuit);
    void Refresh();
    void OnBuyClicked();
    void OnGainClicked();

protected:
    void OnCreate() override;
};

class GardenShopUI : public UIBase {
public:
    static constexpr int32_t kPageSize = 6;
    static constexpr const char* kPackGoods = "clgPropPack_1";
    // The shop's record of the garden prop pack (renewed daily when due), or none; and its purchase.
    static engine::Hook<std::optional<GardenPropPack>()> propPack;  // ShopManager.shopGiftPackDatas
    static engine::Hook<void()> buyPropPack;                        // ShopProductItem.PayForProduct(1)

    std::string currentSuit;
    std::map<std::string, std::vector<GardenData::ShopItem*>> groupByItemDatas;
    std::vector<std::string> suitIds;
    int32_t suitIndex = 0, itemIndex = 0;
    std::optional<GardenPropPack> productData;

    std::vector<engine::Ref<GardenShopItem>> ShopItems;
    engine::Ref<TextExt> Txt_SuitName, Txt_Page, Txt_ProductName, Txt_ProductCount, Txt_ProductPrice;
    engine::Ref<engine::GameObject> Obj_Current, Obj_Product, Obj_SuitInfo;
    engine::Ref<engine::Image> Img_Suit, Img_Product, Img_SuitInfo;
    engine::Ref<TextExt> Txt_SuitInfoName;
    engine::Ref<ButtonExt> Btn_SuitInfo, Btn_SuitInfoPanel;
    engine::Ref<ButtonExt> Btn_SuitLeft, Btn_SuitRight, Btn_PanelLeft, Btn_PanelRight, Btn_Product, Btn_Close;

    void Show() override;
    void RenderContent();
    void RefreshSuit();
    void RefreshItem();
    void RefreshProduct();
    void ButtonSuitLeftClicked();
    void ButtonSuitRightClicked();
    void ButtonPanelLeftClicked();
    void ButtonPanelRightClicked();
    void ButtonProductClicked();
    // The suit header's picture opens its info panel (the name and the picture again); a tap hides it.
    void OnGainClicked();
    void OnRewardPanelClicked();
    bool CanBuyProduct() const;
    const std::vector<GardenData::ShopItem*>* CurrentArticles() const;

    static std::string DiscountSuit();
    static void RegisterTemplate();

protected:
    void AddListners() override;

private:
    void OnShopGift(EventRefreshShopGift&) { RefreshProduct(); }
    EventSubscriptions events_;
};

class GardenTaskItem : public MainMonoBase {
public:
    GardenData::Task* taskData = nullptr;
    const Configs::CLTaskItem* cfg = nullptr;
    std::string rewardID;
    int32_t rewardCount = 0;
    bool fullfilled = false;
    engine::Ref<TextExt> Txt_Desc, Txt_Progress, Txt_Reward;
    engine::Ref<engine::Slider> Slider_Progress;
    engine::Ref<engine::Image> Img_Reward;
    engine::Ref<engine::GameObject> Obj_Finished, Obj_Highlight;
    engine::Ref<engine::RectTransform> Trans_Bg;
    engine::Ref<ButtonExt> Btn_Goto, Btn_Receive;

    void SetData(GardenData::Task* task);
    void UpdateContent();
    void ButtonGotoClicked();
    void ButtonReceiveClicked();
    static std::string Description(const Configs::CLTaskItem& row);

protected:
    void OnCreate() override;
};

class GardenTaskUI : public UIBase {
public:
    std::vector<engine::Ref<GardenTaskItem>> rows;
    engine::Ref<engine::RectTransform> Trans_Rows;
    static constexpr const char* kRowTemplate = "GardenTaskItem";
    engine::Ref<ButtonExt> Btn_Close;

    void Show() override;
    void RenderContent();
    static void RegisterTemplate();

protected:
    void AddListners() override;
};

// The board, the dice pop-up, the album, the shop and the tasks, under their screen names.
void RegisterGardenScreens();

}  // namespace Tolmek_HotFix
