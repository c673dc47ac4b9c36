#pragma once
// The shop screen: six tabs along its top (props, wealth, growth packs, daily packs, limited packs,
// grow fund), the prop page with its stamp card and paid refresh, the wealth page with the monthly
// card, free diamonds, diamond packs bought for money and gold bought with diamonds, and the grow
// fund's milestone rows; the gift-pack pages are built by shop_gift_pages.
#include <array>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "game/shop/shop_data.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;

enum class eShopPageType { Prop = 1, Wealth = 2, Grown = 3, Daily = 4, Limit = 5, GrowFund = 6 };

class ShopPropPanel : public MainMonoBase {
public:
    static constexpr const char* kStampsMissing = "印花数量未集齐";
    static constexpr const char* kStampTaken = "奖励已领取，请明天再来";
    static constexpr const char* kNoDiamonds = "钻石不足";
    static constexpr const char* kNoRefreshes = "次数已用完";

    engine::Ref<TextExt> Txt_StampRefreshTime, Txt_PropRefreshTime, Txt_PropRefreshConsume, Txt_PropRefreshCount;
    engine::Ref<ButtonExt> Btn_StampReward, Btn_PropRefresh;
    engine::Ref<engine::GameObject> Trans_StampItem, Trans_PropItem;
    Tools::SecondsLoopCall StampLoopCall, PropLoopCall;

    // The diamonds the next paid refresh costs: the G017 entry of the refreshes used today, the last
    // entry repeating.
    static int RefreshCost();
    // "{0:00}时{1:00}分{2:00}秒" of the span up to `endStamp` (whole days not shown).
    static std::string Countdown(double endStamp);

    void RenderStamp();
    void RenderStampMarks();
    void RenderProps();
    void RenderPropTiles();
    void RenderRefreshCount();
    void OnStampRewardClicked();
    void OnPropRefreshClicked();
    void OnRefreshShopProp(EventRefreshShopProp&) { RenderStampMarks(); }

protected:
    void Start() override;
    void AddListners() override;
    void RemoveListners() override;
};

class ShopDiamondItem : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> Img_DoubleTag;
    engine::Ref<ButtonExt> Btn_Buy;
    engine::Ref<TextExt> Txt_Title, Txt_Count, Txt_Price;
    int diamondCount = 0;
    std::string id;

    void SetData(const ShopDiamondData& data);
    void OnBuyClicked();
    void OnRefreshShopDiamond(EventRefreshShopDiamond&);

protected:
    void AddListners() override;
    void RemoveListners() override;
};

class ShopMoneyItem : public MainMonoBase {
public:
    static constexpr const char* kNoFree = "今日广告次数已用完，请明日再来~";
    engine::Ref<ButtonExt> Btn_Buy, Btn_Free;
    engine::Ref<TextExt> Txt_Count, Txt_Name, Txt_Price, Txt_FreeCount;
    std::string id;
    int moneyCount = 0;
    bool isFree = false;
    Tools::SecondsLoopCall SecondsLoopCall;

    void SetData(const std::string& rowId, bool free);
    void OnBuyClicked();
    void OnFreeClicked();

protected:
    void AddListners() override;
};

class ShopWealthPanel : public MainMonoBase {
public:
    static constexpr const char* kTooMany = "超过最大购买次数";
    static constexpr const char* kNoFreeDiamonds = "今日领取次数已用完，请明日再来吧";

    engine::Ref<ButtonExt> Btn_BuyMonthlyCard, Btn_FreeDiamond;
    engine::Ref<TextExt> Txt_MonthlyCardTime, Txt_MonthlyCardPrice, Txt_FreeDiamond, Txt_ADCount;
    engine::Ref<engine::GameObject> Trans_DiamondItem, Trans_MoneyItem, content;
    Tools::SecondsLoopCall SecondsLoopCall;
    int freeRewardCount = 0;
    bool drawn = false;

    // Whole days left on a stamp's end from server now, truncated; 0 for no end.
    static int DaysLeft(double endStamp);
    // The monthly card may be bought: its days left + 30 stay within 90.
    static bool CanBuyMonthlyCard();

    void Render();
    void RenderMonthlyCardTime();
    void RenderFreeDiamond();
    void RenderDiamondItems();
    void RenderMoneyItems();
    void OnBuyMonthlyCardClicked();
    void OnFreeDiamondClicked();
    // Brings the diamond or gold tiles to the top of the page.
    void OnSkipToDiamondButtonClicked();
    void OnSkipToGoldButtonClicked();
    void OnRefreshMonthlyCard(EventRefreshMonthlyCard&) { RenderMonthlyCardTime(); }

protected:
    void OnEnable() override;
    void AddListners() override;
    void RemoveListners() override;

private:
    void ScrollTo(engine::Ref<engine::GameObject> target);
    Tools::FrameCallOnce navigateCall_;
};

class GrowFundItem : public MainMonoBase {
public:
    static constexpr const char* kAhead = "达到目标等级后即可继续领取哦~";
    engine::Ref<engine::GameObject> Img_LockBg, Img_UnlockBg, Img_NormalRewardReceive, Img_HightRewardReceive,
        Img_BarMask, Txt_AllReceive;
    engine::Ref<TextExt> Txt_SceneLevel, Txt_NormalReward, Txt_HightReward;
    engine::Ref<ButtonExt> Btn_Receive, Btn_KeepOnReceive, Btn_Condition;
    std::string id;

    void SetData(const GrowFundItemData& data);
    void OnReceiveClicked();
    void OnKeepOnClicked();

protected:
    void AddListners() override;
};

class GrowFundPanel : public MainMonoBase {
public:
    engine::Ref<ButtonExt> Btn_Buy;
    engine::Ref<engine::GameObject> Btn_HasBuy, Trans_Content;
    engine::Ref<TextExt> Txt_Discount, Txt_Price;

    void RenderContent();
    void OnBuyClicked();
    void OnRefreshGrowFund(EventRefreshGrowFund&) { RenderContent(); }

protected:
    void OnEnable() override;
    void AddListners() override;
    void RemoveListners() override;
};

class GrowFundConfirmUI : public UIBase {
public:
    engine::Ref<ButtonExt> Btn_Close, Btn_Buy;
    engine::Ref<TextExt> Txt_Price;
    std::function<void()> action_confirm;

    void SetData(std::function<void()> confirm) { action_confirm = std::move(confirm); }
    void Show() override;
    static void RegisterTemplate();

protected:
    void AddListners() override;
};

class ShopUI : public UIBase {
public:
    static constexpr const char* kEmptyPacks = "暂无礼包，敬请期待~";

    engine::Ref<ButtonExt> Bnt_Close;
    std::array<engine::Ref<ButtonExt>, 6> tabButtons;  // Prop, Wealth, Grown, Daily, Limit, GrowFund
    std::array<engine::Ref<engine::GameObject>, 6> pages, selectedMarks, titles;
    engine::Ref<ShopPropPanel> propPanel;
    engine::Ref<ShopWealthPanel> wealthPanel;
    engine::Ref<GrowFundPanel> growFundPanel;
    eShopPageType current = eShopPageType::Prop;

    // Which optional tabs a shop opened now shows.
    static bool LimitTabShown();
    static bool GrownTabShown();
    static bool GrowFundTabShown();
    // The wealth tab's red dot: a free video left today.
    static bool HasFree();
    // A reached grow-fund row with a reward to take.
    static bool GrowFundReceivable();

    void OnPropClicked() { SwitchTab(eShopPageType::Prop); }
    void OnWealthClicked() { SwitchTab(eShopPageType::Wealth); }
    void OnGrownGiftPackClicked() { SwitchTab(eShopPageType::Grown); }
    void OnDailyPackClicked() { SwitchTab(eShopPageType::Daily); }
    void OnLimitPackClicked() { SwitchTab(eShopPageType::Limit); }
    void OnGrowFundClicked() { SwitchTab(eShopPageType::GrowFund); }
    void JumpToDiamond();
    void JumpToGold();
    void SwitchTab(eShopPageType t);
    bool TabShown(eShopPageType t) const;

    static void RegisterTemplate();

    void Initialize() override;

protected:
    void OnCreate() override;
    void OnTeardown() override;
    void AddListners() override;

private:
    Tools::DelayCallOnce marksCall_;
    // The wealth tab's (a free video left) and the grow fund's (a reward to take).
    std::vector<std::shared_ptr<RedDotTreeNode>> redDotTreeNodes;
};

}  // namespace Tolmek_HotFix
