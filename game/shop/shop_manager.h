#pragma once
// The shop's rules over the live ShopData: the first fill of a new record, the prop offers and their
// re-rolls, paid refreshes, the stamp card, first-purchase doubles of diamond packs, free video
// rewards, the monthly card, the elf baskets and the ad-free subscriptions, and the shop's steps of
// the daily reset. Main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/core/singleton.h"
#include "game/shop/shop_data.h"

namespace Tolmek_HotFix {

class ShopManager : public Singleton<ShopManager> {
public:
    // Opens the shop screen on its limited-pack tab (bound by the shop screen).
    static engine::Hook<void()> openLimitPack;
    static constexpr int kMaxStamps = 5;
    static constexpr const char* kMonthlyCardId = "yueka101";
    static constexpr const char* kAdRewardId = "ad101";

    ShopData& shopData();
    SubscriptionManager& Subscription() { return shopData().subscription; }
    void Save() { shopData().Save(); }

    // Fills a new record (named apart from the singleton's own Init, which runs on first use).
    void InitData();
    void RandomShopPropData();
    void SetPropRefreshTime();
    void SetPropRefreshCount();
    void SetPropRefreshCount(int count);
    void SetShopPropStatus(const std::string& propId);
    void SetStampCount(int count);
    void SetStampRefreshTime();
    void SetStampReceive(bool isReceive);
    bool GetShopDiamondStatus(const std::string& id);
    void SetShopDiamondStatus(const std::string& id);
    void SetFreeDiamondCount(int count);
    void SetFreeMoneyCount(int count);
    void SetMonthlyCardTime(double time);
    bool HasMonthlyExpired();
    int GetMonthlyDailyRewardTimes();
    void SetLastGetMonthlyRewardDate();
    void SetBasketTime(double time);
    bool HasBasketExpired();
    bool CanAutoCollect();
    // A pack's purchases left − 1 (saved); no record: nothing.
    void SetShopGiftPackBuyCount(const std::string& id);

    // ---- gift packs (shop_gift_pack.cpp) ----
    // One new pack record per ShopGift row, in table order.
    void SetShopGiftPackData();
    void SetGrowFundData();
    // Reconciles the record with the tables after a load: new rows, edited windows, special gifts.
    void CheckNewGift();
    bool CheckConditionIsFull(int type, const std::string& num);
    bool CheckJumpConditionIsFull(int type, const std::string& num, int giftType);
    // Every condition of the basket row "elfBasket101" holds (a row without conditions is open).
    bool CheckBasketIsOpen();
    // Recomputes the shown packs; pops up when jumpType != 0; calls back with whether any qualified.
    void RefreshShopGiftPack(int jumpType, int giftType, const std::function<void(bool)>& callback = nullptr);
    void PopUpShopGiftPanel(const std::vector<ShopGiftPackData*>& list);
    void SetPopUpGiftSatus(const std::string& id);
    // The period reset of one pack by its kind; stored with the record's next save.
    void ResetShopGiftPack(const std::string& id);
    ShopGiftPackData* GetGiftPack(const std::string& id);
    // Sign-in packs offered (limitFinishTime != 0) and not fully claimed, in record order.
    std::vector<ShopGiftPackData*> GetSignGiftData();
    // An unbought sign-in offer whose time ran out: it is withdrawn once (limitFinishTime = 0, saved),
    // its purchases left untouched, so it never reads as bought. False when there was nothing to end.
    bool LapseSignGift(const std::string& id);
    // The day change: an offered sign-in pack whose unlocked day was claimed unlocks the next (up to 3).
    void RefreshSignGift();
    // The pack's row, or null with a logged line when the row left the table.
    static const Configs::ShopGiftItem* GiftRow(const ShopGiftPackData& pack);
    // Tomorrow 00:00 and the following Monday 00:00 of the server date, as stamps.
    static double NextMidnight();
    static double NextMonday();
    // A free video of the wealth tab is left today.
    bool HasFreeGoods();
    // A reached grow-fund row (its id <= the store level) has a reward to take: the free one, or the
    // high one once the fund is bought.
    bool CheckGrowFundIsReceive();
    // Every grow-fund row has both rewards taken (an empty list counts as finished).
    bool CheckIsFinishGrowFund();
    bool AdFreeIsValid();
    void UseAdFree();
    void ProvideAdFree();

    // The daily reset's steps.
    void RefreshMonthlyCard();
    void RefreshShopAD();
};

}  // namespace Tolmek_HotFix
