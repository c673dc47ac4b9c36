#pragma once
// Sign-in gift packs: the pop-up with the offer and its three day cards, one day card, and the main
// screen's entry with the offer countdown and the red dot of a day waiting to be claimed.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/data/game_item_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/shop/shop_data.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;
class RewardItem;

// The pack is bought once its purchases left reach 0; a lapsed offer keeps them.
inline bool SignGiftBought(const ShopGiftPackData& p) { return p.buyCount.Get() <= 0; }

class ShopSignGiftItem : public MainMonoBase {
public:
    static constexpr const char* kTaken = "今日奖励已领取，明天再来哦~";
    static constexpr const char* kLater = "继续每日签到，即可获取该奖励哦~";

    engine::Ref<ButtonExt> Btn_Recive;
    engine::Ref<engine::GameObject> Img_Recived, Light;
    engine::Ref<TextExt> Txt_Title;
    std::vector<engine::Ref<RewardItem>> rewardItems;
    std::vector<std::string> gameItems;

    void SetData(const std::string& packId, int day, const std::vector<std::string>& rewards);
    void OnReciveClicked();
    // The claim of day `day` of the pack: "" when granted, the refusal's toast, or "-" for a tap
    // that does nothing.
    static std::string Claim(const std::string& packId, int day, const std::vector<std::string>& rewards);

protected:
    void AddListners() override;

private:
    std::string packId_;
    int _signDay = 0;
};

class ShopSignGiftPopUI : public UIBase {
public:
    static constexpr float kCloseDelay = 2.0f;
    engine::Ref<TextExt> Txt_Time, Txt_TimeLabel, Txt_Dialog, Txt_Priec, Txt_OrgPriec;
    engine::Ref<engine::GameObject> Trans_Content;
    engine::Ref<ButtonExt> Btn_Buy, Btn_Close;
    const Configs::ShopGiftItem* cfg = nullptr;
    std::string packId;
    bool isClick = false;

    void SetData(const ShopGiftPackData& pack);
    void Redraw();
    void RefreshSignItem();
    void OnRefreshShopGift(EventRefreshShopGift&) { Redraw(); }
    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void Tick();
    EventSubscriptions events_;
    Tools::SecondsLoopCall _SecondsLoopCall;
    Tools::DelayCallOnce closeCall_;
};

class ShopGiftEnter : public MainMonoBase {
public:
    engine::Ref<ButtonExt> Btn_Enter;
    engine::Ref<TextExt> Txt_Desc, Txt_Time;
    engine::Ref<engine::GameObject> RedDotObj;
    std::string packId;

    void SetData(const std::string& id);
    void Redraw();
    void OnRefreshShopGift(EventRefreshShopGift&) { Redraw(); }
    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void Lapse();
    EventSubscriptions events_;
    Tools::SecondsLoopCall _SecondsLoopCall;
};

}  // namespace Tolmek_HotFix
