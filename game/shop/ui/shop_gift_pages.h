#pragma once
// The shop's three gift-pack pages (growth packs by category, daily and weekly packs, limited
// packs) and the pack tile they share.
#include <string>
#include <vector>

#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/shop/shop_data.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;

class ShopGiftPackItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "ShopGiftPackItem";
    static constexpr const char* kSoldOut = "今日购买次数已用完";
    static constexpr const char* kBoardFull = "合成面板已满";

    engine::Ref<TextExt> Txt_GiftPackName, Txt_GiftPackDesc, Txt_GiftPackDiscount, Txt_GiftPackPrice;
    engine::Ref<engine::GameObject> Img_GiftPackIcon, Img_Discount, Trans_RewardItem, Trans_Bgs, Trans_Effect;
    engine::Ref<ButtonExt> Btn_BuyGiftPack;
    std::string packId;
    const Configs::ShopGiftItem* cfg = nullptr;
    std::vector<std::string> items;
    Tools::SecondsLoopCall _SecondsLoopCall;

    void SetData(const ShopGiftPackData& data);
    void Draw();
    void UpdatePanel();
    void OnBuyClicked();
    // The buy refusal of the pack now, or "" when the purchase may start.
    static std::string BuyRefusal(const ShopGiftPackData& pack, const std::vector<std::string>& rewards);
    // The name with "(left/max)" for the kinds 2 to 5.
    static std::string NameLine(const ShopGiftPackData& pack, const Configs::ShopGiftItem& row);
    // "{0:00}天{1:00}时{2:00}分{3:00}秒" or "{0:00}时{1:00}分{2:00}秒" of a span.
    static std::string DayCountdown(double leftMs);
    static std::string HourCountdown(double leftMs);
    void OnRefreshShopGift(EventRefreshShopGift& e) {
        if (e.shopGiftId == packId) UpdatePanel();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AddListners() override;
    void OnTeardown() override;

private:
    ShopGiftPackData* Pack() const;
    double Target() const;
    void Tick();
    EventSubscriptions events_;
};

// The growth-pack page: one category group per page type 1 to 7.
class ShopGiftPaclPanel : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> Trans_Content;
    static std::string CategoryTitle(int pageType);
    void Show(bool isShow);
};
class ShopGiftType : public MainMonoBase {
public:
    engine::Ref<TextExt> Txt_Title;
    void SetData(int pageType, ShopGiftPaclPanel& panel);
};
class ShopDailyGiftPackPanel : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> Trans_Content, Trans_DailyGiftPack, Trans_WeekGiftPack;
    void Show(bool isShow);
};
class ShopLimitPackPanel : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> Trans_Content, Trans_LimitGiftPack, Trans_LimitDailyGiftPack;
    void Show(bool isShow);
};

// The pack ids a page shows, in its order: `kind` 3 growth packs of one category (`pageType`),
// 2 daily, 4 weekly, 3 limited and 5 limited-daily for the other pages.
std::vector<std::string> GiftPageIds(int kind, int pageType = 0);

// Builds the pack page of a shop tab (3 Grown, 4 Daily, 5 Limit) under `page`.
void BuildGiftPackPage(engine::ui::W& page, int tab);
void RegisterGiftPackTemplates();

}  // namespace Tolmek_HotFix
