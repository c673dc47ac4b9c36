#pragma once
// The rules of the scratch card over the saved record: drawing a card of 25 cells by rarity,
// starting it (a shovel and a try), finishing and collecting it, shovels by video, and the stamp
// shop with its period that ends at the first midnight after its last renewal.
//
//   if (ScratchManager::instance()->StartScratch() == ScratchManager::StartResult::Started) ...
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/singleton.h"
#include "game/liveops/scratch_data.h"
#include "game/managers/item_manager.h"

namespace Tolmek_HotFix {

class ScratchManager : public Singleton<ScratchManager> {
public:
    static constexpr const char* kShovel = "7001";
    static constexpr const char* kStamp = "7002";
    static constexpr const char* kNoShovel = "刮刮铲数量不足~";
    static constexpr const char* kNoVideoLeft = "今日广告次数已用完，请明日再来~";
    static constexpr const char* kNoStamp = "印花积分不足";
    // Cells drawn per rarity 1..4.
    static constexpr int kDrawsByRare[4] = {1, 2, 3, 19};
    static constexpr int kCells = 25;

    // The live record of the save (a new one on first use).
    static ScratchData* scratchData();

    // A new record's set-up (the singleton's own Init runs at its creation, so this has its own name).
    void InitRecord();
    void InitScratchShopData();
    void ResetScratchADTime();
    void SetStampRefreshTime();
    void ResetScratchShopData();
    void SetScratchADTime(int32_t delta);
    void SetScratchShopBuyTimes(const std::string& id);
    void RandomScratchReward();
    void SetScratchStatus(bool started);
    void SetScratchFinished(bool finished);
    void Save();

    enum class StartResult { NoShovel, NoTries, Started };
    // Pays a shovel and a try for the current card (the no-shovel toast is shown here; the screen
    // opens the shovel pop-up).
    StartResult StartScratch();
    // The whole card as one list: cells of one item summed in order of first appearance, gold times
    // the store level's cashBonus, the first stored-piece box turned into its pieces at the end.
    RewardList CollectList() const;
    // Grants the card, reports it and draws the next one. `onShown` runs when the reward screen is done.
    void CollectScratch(std::function<void()> onShown = {});
    // One shovel for a rewarded video; `done` gets whether one was granted.
    void WatchVideoForShovel(std::function<void(bool)> done = {});
    // Starts a new shop period when the current one has ended; true when it did.
    bool RenewShopIfDue();
    // Milliseconds left of the shop period (0 when it has ended).
    int64_t ShopMillisLeft() const;
    // Whether the entry can be bought at all now (stock left and store level reached).
    bool CanBuy(const ScratchShopItemData& entry) const;
    // Buys one purchase of the entry; false (and the toast when points are short) when refused.
    bool BuyShopItem(const std::string& id);

    // The gold multiplier of the current store level (1 without a row).
    static float CashBonus();
};

}  // namespace Tolmek_HotFix
