#pragma once
// The saved game passes (PB_GamePassContainers): one record per pass season the player has seen,
// with its level and experience inside the level, the day's drawn tasks, the premium purchase and
// the two rewards of every level. A pass counts tasks while its season runs (start..end), and its
// rewards and levels can still be taken and bought until it closes (..close); a closed pass is
// dropped at the next load or refresh.
//
//   GamePassContainer& c = GamePassContainer::Live();
//   if (GamePass* p = c.Find("1003"); p && p->IsInActivityTime()) p->AddExp(40);
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/datetime.h"
#include "game/configs/configs.h"
#include "game/data/proto_data_base.h"
#include "game/pass/game_pass_data.pb.h"

namespace Tolmek_HotFix {

enum class eGamePassLevelStatus { NotOK = 0, Fullfilled = 1 };
enum class eGamePassRewardStatus { Fetched = 0, NotFetched = 1 };

// The two rewards of one level.
struct GamePassReward {
    std::string id;  // pass id
    int32_t level = 0;
    bool fullfilled = false;
    bool normalFetched = false;
    bool premiumFetched = false;
    const Configs::GamePassLevelItem* cfg = nullptr;  // runtime

    void SetCfg(const Configs::GamePassLevelItem& row);
    void Init();
    void SetFullfilled();
    void SetNormalFetched();
    void SetPremiumFetched();
};

// One task of the day's draw.
struct GamePassTask {
    std::string id;  // pass id
    std::string taskId;
    bool fetched = false;
    float progress = 0;
    const Configs::GamePassTaskItem* cfg = nullptr;  // runtime

    void SetCfg(const Configs::GamePassTaskItem& row);
    void Init();
    void AddProgress(int32_t value);
    int32_t Target() const { return cfg ? cfg->testNum : 0; }
    bool Claimable() const { return cfg && !fetched && progress >= static_cast<float>(cfg->testNum); }
};

class GamePass : public MainLogicBase {
public:
    static constexpr const char* kLevelUp = "通行证升至{0}级";
    static constexpr const char* kEnded = "活动已结束";
    static constexpr int32_t kTopExp = 999;

    std::string id;
    int32_t level = 1;
    std::vector<GamePassTask> dailyTasks;
    int32_t day = -1;
    bool hasBuy = false;
    std::vector<GamePassReward> gamePassRewards;
    int32_t exp = 0;

    // Runtime, rebuilt by Init.
    const Configs::GamePassItem* cfg = nullptr;
    int32_t maxLevel = 1;
    std::map<int32_t, const Configs::GamePassLevelItem*> levels;
    GamePassReward* curReward = nullptr;
    engine::DateTime startTime, endTime, closeTime;

    ~GamePass() override;

    // A new pass of that id, already set up.
    static std::unique_ptr<GamePass> CreateNew(const std::string& id);

    void Init() override;
    void RefreshDailyTask();
    void AddExp(int32_t value);
    void LevelUp();
    void Purchased();
    bool IsStillOpen() const;
    bool IsInActivityTime() const;
    const Configs::GamePassLevelItem* curLevelCfg() const;
    // The experience that leaves the current level (0 without a row).
    int32_t CurRequirement() const;

    pb::GamePass ToProto() const;
    static std::unique_ptr<GamePass> FromProto(const pb::GamePass& m);

protected:
    void AddListners() override;
    void RemoveListners() override;

private:
    void CreateGamePassRewards();
    void SetCurReward();
    bool timesParsed_ = false;
};

class GamePassContainer : public ProtoDataBase, public iSerializedData {
public:
    using Message = pb::GamePassContainer;

    std::vector<std::unique_ptr<GamePass>> gamePasses;

    // The live record of the save.
    static GamePassContainer& Live();
    static void DeSerialize(const std::string& content, bool isCloudData = false);
    static void SavePass();

    void SaveNextFrame() override;
    void Serialize() override;
    Message ToProto() const;
    static std::unique_ptr<GamePassContainer> FromProto(const Message& m);

    // The first pass of that id; null when there is none.
    GamePass* Find(const std::string& passId) const;
    void RefreshDecPass();
    void RefreshSkinPass();

private:
    // Tears down and drops the passes that are no longer open; true when one was dropped.
    bool DropClosed();
    void EnsurePass(const std::string& passId);
};

}  // namespace Tolmek_HotFix
