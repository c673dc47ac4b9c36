#pragma once
// The blessing pool: a ring of six cells drawn from the level's BlessReward rows, prayers that take
// a cell and fill the level's bar, the served-table counter that earns the free prayer, and the
// day's prayer and refresh counts. The blessing screen performs the prayers through BlessManager.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/configs/configs.h"
#include "game/core/singleton.h"
#include "game/data/proto_data_base.h"
#include "game/liveops/bless_data.pb.h"

namespace Tolmek_HotFix {

class GameItemBase;

// One cell of the ring.
struct BlessReward {
    std::string id;        // level of the cell's row
    std::string rewardId;  // rewardID of the cell's row
    bool hasFetched = false;
    const Configs::BlessRewardItem* cfg = nullptr;

    void Init();
    void SetFetched();
    int rare() const { return cfg ? cfg->rare : 0; }
    // The item the cell grants (null without a row).
    std::shared_ptr<GameItemBase> Item() const;
};

class BlessData : public ProtoDataBase, public iSerializedData {
public:
    using Message = pb::BlessData;
    static constexpr int kRingSize = 6;

    int32_t Level = 1;
    int32_t refreshAdTimes = 0;
    int32_t exp = 0;
    std::vector<BlessReward> rewards;
    int32_t freePrayTimes = 0;
    int32_t serverTable = 0;
    int32_t refreshTimes = 0;
    int32_t dayInYear = -1;
    int32_t moneyBlessTimes = 0;
    int32_t moneyRefreshTimes = 0;

    const Configs::BlessLevelItem* cfg = nullptr;
    int32_t MaxLevel = 1;

    ~BlessData() override;

    static BlessData* Live();

    void Init() override;
    void RefreshConfig();
    void RefreshRewards(bool atLastZi);
    const Configs::BlessRewardItem* GetRandomEnterCfg(int rare) const;
    // The index of the cell a prayer takes, or none when every cell is collected.
    std::optional<size_t> RandomOne(bool atLastZi) const;
    bool AddBlessTime(int value);
    void LevelUp();
    void RealDayPassed();
    static void SaveData();
    bool HasUnfetched() const;
    // The next prayer fills the bar below the top level.
    bool WillLevelUp() const;

    void Serialize() override;
    Message ToProto() const;
    static std::unique_ptr<BlessData> FromProto(const Message& m);
    static void DeSerialize(const std::string& content, bool isCloudData);

    // TaskManager.UpdateTaskProgress(kind, value): one report per prayer.
    static engine::Hook<void(int32_t, int32_t)> updateTaskProgress;
    static constexpr int32_t kPrayForBlessings = 26;

protected:
    void AddListners() override;
    void RemoveListners() override;

private:
    bool listening_ = false;
};

class BlessManager : public Singleton<BlessManager> {
public:
    static constexpr const char* kUsedUp = "今日次数已用尽";
    static constexpr const char* kTablesShort = "接待桌数不足";
    static constexpr const char* kNoGold = "钞票不足";
    static constexpr const char* kNoDiamond = "钻石不足";
    static constexpr const char* kLevelUpTip = "祈福等级升至{0}级";

    // Set once the hall decoration of type "hall_dec3" is in the restaurant; never cleared.
    bool UnlockChuLing = false;

    // The task hub calls this once for every report of the task type Serve, whatever its value.
    void AddServerProgress();

    // What a single prayer took: the cell, its item (granted by the caller after the cell's flight)
    // and whether it raised the level.
    struct Prayer {
        size_t cell = 0;
        std::shared_ptr<GameItemBase> item;
        bool levelUp = false;
    };
    // The three prayers with their rules; a refusal shows its toast and returns none.
    std::optional<Prayer> FreePray();
    std::optional<Prayer> MoneyPray();
    // Every cell left, collected at once; the new ring is drawn and the items granted together.
    bool DiamondPray();
    // The tutorial's prayer: free of every cost and count.
    std::optional<Prayer> GuidePray();
    // The grant of a single prayer's cell; `done` runs when its reward screen closes (a new ring
    // when the last cell went, the level toast).
    void GrantPrayer(const Prayer& prayer, std::function<void()> done);
    // What follows a single prayer's grant.
    void AfterPrayer(bool levelUp);

    // The refreshes; `done` runs after a refresh has drawn the new ring.
    void VideoRefresh(std::function<void()> done);
    bool MoneyRefresh();
    bool DiamondRefresh();

    static void ShowLevelUpTip();

private:
    std::optional<Prayer> Take(bool paidByNothing);
};

class ChuLingManager : public Singleton<ChuLingManager> {};

}  // namespace Tolmek_HotFix
