#pragma once
// The seven-day sign-in: one reward per day of play, collected in order. The two counters live in
// the progress record (`SevenSignDay`, the latest unlocked day; `SevenSignReceive`, the rewards
// collected); the daily reset unlocks the next day only once today's reward is collected, so missed
// days never count. Rewards are items, or an employee (its repeat reward when already hired).
//
//   SevenSignManager::Claim(3);   // the row of day 3 pressed
#include <string>

#include "engine/core/hook.h"
#include "game/configs/configs.h"

namespace Tolmek_HotFix {

class SevenSignManager {
public:
    static constexpr const char* kAlreadyReceived = "今日奖励已领取，明天再来哦~";
    static constexpr const char* kKeepSigning = "继续每日签到，即可获取该奖励哦~";
    static constexpr int kDays = 7;
    static constexpr const char* kEmployeeUpgradeItem = "5001";

    enum class eClaim { Claimed, AlreadyReceived, NotYet };

    static int SignDay();
    static int ReceiveDay();
    // Today's reward is unlocked and waits.
    static bool CanReceive() { return ReceiveDay() < SignDay(); }
    static bool Finished() { return ReceiveDay() >= kDays; }

    // The row of day `signDay` pressed: a toast for a collected or a later day; otherwise the day
    // counts as collected, the reward is granted and saved, and then shown.
    static eClaim Claim(int signDay);

    // The reward cell split at ":"; the count is 0 when it is not a number.
    static void SplitReward(const std::string& reward, std::string& id, int& count);

    // EmployeeGainUI: the hire pop-up of a newly hired employee (bound by the staff screens).
    static engine::Hook<void(const std::string& employeeId)> showEmployeeGain;

private:
    static void Grant(const Configs::SignSevenRewardItem& cfg);
};

}  // namespace Tolmek_HotFix
