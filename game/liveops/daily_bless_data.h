#pragma once
// The daily buffs: four timed boosts switched on by rewarded videos. Each video adds the buff's
// time to what is left of it (from now when it has run out), each buff takes a limited number of
// videos a day, and the day's videos unlock reward tiers. The readers (staff speeds, customers,
// dishes, evaluations) find a buff and test valid(); the start and the end of a buff re-apply
// what they compute from it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/liveops/daily_bless_data.pb.h"
#include "game/sdk/video_type.h"

namespace Tolmek_HotFix {

class DailyBlessData {
public:
    using Message = pb::DailyBlessData;
    static constexpr const char* kStaffSpeed = "1001";
    static constexpr const char* kCustomerSpeed = "1002";
    static constexpr const char* kDoubleHeart = "1003";
    static constexpr const char* kShinyDish = "1004";

    // One buff.
    struct SingleBlessData {
        std::string id;
        int64_t endTime = 0;  // saved as willFinishAt: real milliseconds since the epoch, 0 = never activated
        bool active = false;  // its countdown runs
        int32_t count = 0;    // videos watched for it today
        std::shared_ptr<Tools::SecondsLoopCall> loopCall;  // the running countdown, once activated
        const Configs::DailyBlessItem* cfg_Bless = nullptr;

        bool valid() const;
        bool isMax() const { return cfg_Bless && count >= cfg_Bless->maxNum; }
        void Init() { cfg_Bless = Configs::Get_DailyBless(id); }
        void Reset() { count = 0; }
    };
    using Buff = SingleBlessData;

    // One reward tier.
    struct BlessRewardSingleData {
        std::string id;
        bool fetched = false;
        const Configs::DailyBlessRewardItem* cfg_blessReward = nullptr;

        void Init() { cfg_blessReward = Configs::Get_DailyBlessReward(id); }
        int level() const { return cfg_blessReward ? cfg_blessReward->level : 0; }
        // Grants the tier's reward (its reward screen shows) and marks it collected.
        void FetchReward();
        void Reset() { fetched = false; }
    };

    std::vector<Buff> buffs;                       // one per buff, in the order they were first added
    std::vector<BlessRewardSingleData> tiers;      // the reward tiers

    static DailyBlessData& Current();
    Buff* Find(const std::string& id);
    BlessRewardSingleData* FindTier(const std::string& id);
    int32_t todayAd() const;
    // A tier not collected yet is reached by today's videos.
    bool CanFetch() const;
    static bool CanCollect(const BlessRewardSingleData& tier, int32_t todayAd);
    // The saved buffs and tiers bound to their rows, and the table's new ones added.
    void Init();
    // Activates every buff whose end lies after the real clock's now; returns how many are active.
    int TryActive();
    // One video was watched for the buff (its count already raised): the end grows from
    // max(now, current end), the countdown starts and a whole save is asked for.
    void Active(Buff& buff);
    // Starts (or restarts) the buff's countdown and applies its start effect.
    void DoActive(Buff& buff);
    // True once the buff has ended (its end effect applied).
    bool CountDown(Buff& buff);
    // The start and end effect of a buff: re-applies what its readers compute from it.
    static void ApplyEffect(const std::string& id);
    // The daily reset: counts and collected tiers cleared; running buffs keep running.
    void Reset();
    // The rewarded video of a buff; on success the count rises and the buff is activated, then `done`.
    void WatchVideo(const std::string& id, std::function<void()> done);
    static eVideoType VideoType(const std::string& id);
    // The progress bar's fraction for that many videos today.
    static float Progress(int32_t todayAd);

    Message ToProto() const;
    void Serialize();
    static void DeSerialize(const std::string& content, bool isCloudData);

    // Every employee re-reads its speeds (bound by the staff).
    static engine::Hook<void()> refreshStaffSpeeds;

    static void ResetForTests();
};

using SingleBlessData = DailyBlessData::SingleBlessData;
using BlessRewardSingleData = DailyBlessData::BlessRewardSingleData;

}  // namespace Tolmek_HotFix
