#pragma once
// The special offers' pop-ups: the daily special bundle (each pack alone or all together), the
// clothes gift with its countdown, and the countdown widget of a special offer.
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/shop/shop_data.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;

class ShopDailyGiftSpPopUI : public UIBase {
public:
    static constexpr const char* kName = "ShopDailyGiftSpPopUI";

    // One pack row of the bundle.
    class ShopGift : public MainMonoBase {
    public:
        engine::Ref<engine::GameObject> Trans_RewardContent;
        engine::Ref<ButtonExt> Btn_Enter;
        engine::Ref<TextExt> Txt_Price, Txt_Count, Txt_SoldOut;
        std::string packId;
        double price = 0;
        void SetData(const ShopGiftPackData& data);
        void Refresh();
    };

    engine::Ref<ButtonExt> Btn_Enter, Btn_Close;
    engine::Ref<TextExt> Txt_Price, Txt_OriginPrice;
    engine::Ref<engine::GameObject> packRow;
    const Configs::ShopGiftSpItem* cfg = nullptr;
    std::vector<engine::Ref<ShopGift>> shopGifts;

    void SetData(const Configs::ShopGiftSpItem& row);
    void Refresh();
    void OnRefreshShopGift(EventRefreshShopGift&) { Refresh(); }
    void OnRefreshSpecial(EventRefreshShopSpecialGift&) { Refresh(); }
    static void RegisterTemplate();

protected:
    void AddListners() override;

private:
    EventSubscriptions events_;
};

class ShopGiftClothesPopUI : public UIBase {
public:
    static constexpr const char* kName = "ShopGiftClothesPopUI";
    engine::Ref<ButtonExt> Btn_Buy, Btn_Close;
    engine::Ref<TextExt> Txt_SkinName, Txt_SkinDesc, Txt_SkinTips, Txt_Time, Txt_TitlePrice, Txt_Price, Txt_OrgPrice;
    engine::Ref<engine::GameObject> Trans_Content, Trans_RoleContent, Trans_ItemContent;
    const Configs::ShopGiftClothesItem* cfg = nullptr;
    double endTime = 0;
    bool isClick = false;

    void SetData(const Configs::ShopGiftClothesItem& row);
    void Refresh();
    void OnRefreshSpecial(EventRefreshShopSpecialGift&) { Refresh(); }
    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void Tick();
    EventSubscriptions events_;
    Tools::SecondsLoopCall secondCall_;
    Tools::DelayCallOnce closeCall_;
};

// The countdown of a special offer on other screens' templates; its offer id is set there.
class ShopSpecialGiftCutDown : public MainMonoBase {
public:
    engine::Ref<TextExt> Txt_Time;
    engine::Ref<engine::GameObject> Img_Icon;
    std::string dataId;
    double endTime = 0;

    void SetData(const std::string& id);
    void Tick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    Tools::SecondsLoopCall secondCall_;
};

// "hh'时'mm'分'" above one hour left, "mm':'ss" from one hour down.
std::string SpecialCountdown(double leftMs);

}  // namespace Tolmek_HotFix
