#pragma once
// The registry over the live save's item list: finds records, changes counts, hands the uncounted
// items to their features, loads and saves the list with the document, and grants rewards.
//
//   ItemManager::instance()->AddGold(eGoldSource::Business, 120);
//   ItemManager::instance()->GetRewards(eOtherSource::Task, row->reward);   // list cell of "id:count"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/game_item_base.h"
#include "engine/core/hook.h"
#include "game/managers/item_sources.h"

namespace Tolmek_HotFix {

// One entry of a resource report.
struct ReportResource {
    std::string item_id;
    std::string item_type;
    int32_t change_num = 0;
    int32_t after_num = 0;
    std::string ToJson() const;
};

// A prepared resource report: "change_reason", "change_detail" (both the source's member name) and
// "resource_info" (one ReportResource JSON text each). Nothing sends it.
struct ResourceReport {
    std::string change_reason;
    std::string change_detail;
    std::vector<std::string> resource_info;
};

using RewardList = std::vector<std::shared_ptr<GameItemBase>>;

class ItemManager : public Singleton<ItemManager> {
public:
    using Callback = std::function<void()>;

    // UIManager.Show("RewardUI") without closing others; its SetData gets the list and an empty
    // title, its close action becomes the callback. Until the reward screen is built a grant is
    // complete (everything is added and reported) and only the display is missing.
    static engine::Hook<void(const RewardList&, Callback onClose)> showRewardUI;

    // The first record of the item list with that id, or null (logged as "道具不存在{0}" when
    // forceExist is set).
    GameItemBase* GetItemData(const std::string& id, bool forceExist = true);

    // Cached records, each looked up on its first read and kept from then on.
    GameItemBase* goldItem() { return Cached(gold_, "1001"); }
    GameItemBase* spiremeItem() { return Cached(spireme_, "1005"); }
    GameItemBase* diamondItem() { return Cached(diamond_, "1002"); }
    GameItemBase* strengthItem() { return Cached(strength_, "1003"); }
    GameItemBase* heartItem() { return Cached(heart_, "3001"); }
    GameItemBase* maxHeartItem() { return Cached(maxHeart_, "3002"); }
    GameItemBase* employeeUpgradeItem() { return Cached(employeeUpgrade_, "5001"); }
    GameItemBase* employeeAdvancedItem() { return Cached(employeeAdvanced_, "5002"); }
    GameItemBase* scratchShovelItem() { return Cached(scratchShovel_, "7001"); }
    GameItemBase* scratchStampItem() { return Cached(scratchStamp_, "7002"); }
    GameItemBase* activityStrengthItem() { return Cached(activityStrength_, "MA10302"); }
    GameItemBase* lingqi() { return Cached(lingqi_, "18001"); }
    GameItemBase* decStrength() { return Cached(decStrength_, "DM1002"); }
    GameItemBase* adCard() { return Cached(adCard_, "20001"); }
    // The cached record of one of the ids above (any other id: GetItemData).
    GameItemBase* CachedItem(const std::string& id);

    // A 64-bit change: a price above the 32-bit range must not wrap (the report clamps it).
    void AddItem(eOtherSource from, const std::string& itemId, int64_t count);
    void AddGold(eGoldSource from, int32_t count);
    void AddDiamond(eDiamondSource from, int32_t count);
    void AddStrength(eStrengthSource from, int32_t count);
    void AddHeart(eOtherSource from, int32_t count);
    void AddMaxHeart(eOtherSource from, int32_t count);
    void AddEmployeeUpgrade(eOtherSource from, int32_t count);
    void AddScratchShovel(eOtherSource from, int32_t count);
    void AddScratchStamp(eOtherSource from, int32_t count);
    void AddDecStrength(int32_t count);
    // Adds each listed record's count to the owned record of its id (misses skipped).
    void AddItems(const RewardList& items);

    // The item list of the live document.
    static void DeSerializeCloudData(const std::string& content);
    static void DeSerializeLocalData();
    static void Serialize();

    // ---- reward grants ----
    // Entries "id:count"; throws std::invalid_argument before anything is granted when an entry
    // has no ":".
    void GetRewards(eOtherSource from, const std::vector<std::string>& rewards, bool autoAdd = true,
                    Callback callback = {});
    void GetRewards(eOtherSource from, const std::string& itemId, int64_t count, bool autoAdd = true,
                    Callback callback = {});
    void GetRewards(eOtherSource from, const std::shared_ptr<GameItemBase>& item, bool autoAdd = true,
                    Callback callback = {});
    void GetRewards(eOtherSource from, const RewardList* items, bool autoAdd = true, Callback callback = {});
    void GetRewards(eOtherSource from, const RewardList& items, bool autoAdd = true, Callback callback = {}) {
        GetRewards(from, &items, autoAdd, std::move(callback));
    }

    // A clone of the owned record of the entry's id carrying the entry's count; null on a miss.
    std::unique_ptr<GameItemBase> GetGameItemByString(const std::string& reward);
    // Draws from the `content` of rows "2801" and "18023".
    RewardList ConverMaxMerge(int32_t count);
    RewardList ConverRandomMana(int32_t count);

    void Report(const GameItemBase& item, const std::string& source, int32_t amount);
    void ReportCurrency(const GameItemBase* item, int32_t amount, const std::string& source);
    void Report(const RewardList& items, const std::string& source);
    // The report prepared by the latest grant.
    const ResourceReport& lastReport() const { return lastReport_; }

private:
    GameItemBase* Cached(GameItemBase*& slot, const char* id) {
        if (!slot) slot = GetItemData(id);
        return slot;
    }
    // The owned record of a reward id with the repeat reward applied to owned decorations.
    GameItemBase* ResolveRepeat(GameItemBase* record, int32_t& n);
    RewardList Draw(const char* rowId, int32_t count);
    RewardList Expand(const RewardList& items);
    void Show(const RewardList& list, Callback callback);

    GameItemBase* gold_ = nullptr;
    GameItemBase* spireme_ = nullptr;
    GameItemBase* diamond_ = nullptr;
    GameItemBase* strength_ = nullptr;
    GameItemBase* heart_ = nullptr;
    GameItemBase* maxHeart_ = nullptr;
    GameItemBase* employeeUpgrade_ = nullptr;
    GameItemBase* employeeAdvanced_ = nullptr;
    GameItemBase* scratchShovel_ = nullptr;
    GameItemBase* scratchStamp_ = nullptr;
    GameItemBase* activityStrength_ = nullptr;
    GameItemBase* lingqi_ = nullptr;
    GameItemBase* decStrength_ = nullptr;
    GameItemBase* adCard_ = nullptr;
    ResourceReport lastReport_;
};

}  // namespace Tolmek_HotFix
