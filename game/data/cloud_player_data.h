#pragma once
// The save document: the whole progress of one player. Its JSON members are the 26 fields below,
// in this order; the live records beside them are the truth between two serialisations.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/hook.h"
#include "game/data/game_item_base.h"
#include "game/data/sensitive_data.h"

namespace Tolmek_HotFix {

class CloudPlayerData {
public:
    CloudPlayerData();
    ~CloudPlayerData();
    CloudPlayerData(const CloudPlayerData&) = delete;
    CloudPlayerData& operator=(const CloudPlayerData&) = delete;

    // JSON members, in order.
    std::optional<std::string> _id;
    std::optional<std::string> openId;
    std::optional<std::string> fakeId;
    std::optional<std::string> regTime;
    std::optional<std::string> userName;
    std::optional<std::string> sensitiveDataStr;
    bool newArchive = false;
    std::string PB_GameItems;
    std::string PB_MergeData;
    std::string PB_Employees;
    std::string PB_RecipeData;
    std::string PB_DecorationItems;
    std::string PB_DecorationAreaData;
    std::string PB_EvaluateData;
    std::string PB_ShopData;
    std::string PB_TaskData;
    std::string PB_RandomEventData;
    std::string PB_ScratchData;
    std::string PB_MergeActivityData;
    std::string PB_MergeOrderActivityData;
    std::string PB_GamePassContainers;
    std::string PB_BlessData;
    std::string PB_Floor2Data;
    std::string PB_SimulateDecorationData;
    std::string PB_GardenData;
    std::string PB_DailyBlessData;

    // Live records (not part of the JSON). The document's own two are members; a feature keeps its
    // record on the shelf below (one per type, a default one made on first use) and binds its steps
    // into the orders of save_records.h; until then its PB_ text is carried through unchanged.
    std::unique_ptr<SensitiveData> sensitiveData;
    std::vector<std::unique_ptr<GameItemBase>> gameItems;

    template <typename R>
    std::unique_ptr<R>& Live() {
        size_t i = ShelfIndex<R>();
        if (shelf_.size() <= i) shelf_.resize(i + 1);
        if (!shelf_[i]) shelf_[i] = std::make_shared<std::unique_ptr<R>>(std::make_unique<R>());
        return *static_cast<std::unique_ptr<R>*>(shelf_[i].get());
    }

    // Refreshes every PB_ text and sensitiveDataStr from the live records (save_records.cpp).
    void Serialize();
    // Serialize, newArchive = true, then the JSON under the per-player key "_data".
    void Save();

    // Compact JSON of the 26 members.
    std::string ToJson() const;
    // Reads a document; members it does not declare are ignored, missing ones keep their defaults,
    // a "null" PB_ text reads as empty. Throws on a text that is not a JSON object.
    static std::unique_ptr<CloudPlayerData> Parse(std::string_view text);
    static std::unique_ptr<CloudPlayerData> FromJson(const nlohmann::json& j);

    // Read-only views of the progress counters.
    int64_t offlineTime() const { return sensitiveData->newOfflineTime; }
    float onlineTime() const { return sensitiveData->onlineTime; }
    double runTime() const { return sensitiveData->runTime; }
    int32_t sceneLevel() const { return sensitiveData->sceneLevel; }
    int32_t envScore() const { return sensitiveData->envScore; }
    float maxOfflineTime() const { return sensitiveData->maxOfflineTime; }
    int32_t queueTime() const { return sensitiveData->queueTime; }
    bool enableOffline() const { return sensitiveData->enableOffline; }

    // Currency counts: the count of one item stack, read through the item registry (its cached
    // stack where it keeps one); 0 for an item the list lacks.
    static engine::Hook<int64_t(const std::string& itemId, bool cached)> itemCount;
    int64_t GetGold() const { return itemCount("1001", true); }
    int64_t GetDiamond() const { return itemCount("1002", true); }
    int64_t GetStrength() const { return itemCount("1003", true); }
    int64_t GetSpireme() const { return itemCount("1005", true); }
    int64_t GetHeart() const { return itemCount("3001", true); }
    int64_t GetMaxHeart() const { return itemCount("3002", true); }
    int64_t GetEmployeeUpgrade() const { return itemCount("5001", true); }
    int64_t GetEmployeeAdvanced() const { return itemCount("5002", true); }
    int64_t GetScratchShovel() const { return itemCount("7001", true); }
    int64_t GetScratchStamp() const { return itemCount("7002", true); }
    int64_t GetLingqi() const { return itemCount("18001", true); }
    int64_t GetRebuildFruit() const { return itemCount("18010", false); }
    int64_t GetRebuildSkill() const { return itemCount("18011", false); }
    int64_t GetActivityStrength() const { return itemCount("MA10302", true); }
    int64_t GetDecStrength() const { return itemCount("DM1002", true); }

    // TaskManager.UpdateEnvScoreTask(), asked on every environment score update.
    static engine::Hook<void()> updateEnvScoreTask;

    // Score updates of the decorations; the events fire only when a score drops.
    void UpdateEnvScore(int32_t value, bool notify = true);
    void UpdateMaxOfflineTime(float value, bool notify = true);
    void UpdateQueueTime(int32_t value, bool notify = true);

private:
    static size_t NextShelfIndex();
    template <typename R>
    static size_t ShelfIndex() {
        static const size_t index = NextShelfIndex();
        return index;
    }
    std::vector<std::shared_ptr<void>> shelf_;
};

}  // namespace Tolmek_HotFix
