/*
 * Answers a press on one sign-in row by comparing its day with two saved counters, then pays out
 * the reward. An early or repeated press ends in a toast; otherwise the collected counter moves on
 * first, and the grant, the save and the red dot follow. The counters are read from the player's
 * progress record on every call, so nothing is cached here. A reward is a text cell that is split
 * into id and count, and the row's type decides whether it becomes items or an employee.
 */
#include "game/liveops/seven_sign_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/events/red_dot_manager.h"
#include "game/managers/item_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void(const std::string&)> SevenSignManager::showEmployeeGain{"EmployeeGainUI.SetData"};

namespace {
SensitiveData& Counters() { return *PlayerData::data().sensitiveData; }
}  // namespace

int SevenSignManager::SignDay() { return Counters().SevenSignDay.Get(); }
int SevenSignManager::ReceiveDay() { return Counters().SevenSignReceive.Get(); }

// The rest after the first colon must be a number in full: "5001:3" gives count 3, while "5001:3x"
// gives 0. Without a colon the whole text becomes the id, because substr with npos takes
// everything.
void SevenSignManager::SplitReward(const std::string& reward, std::string& id, int& count) {
    size_t colon = reward.find(':');
    id = reward.substr(0, colon);
    count = 0;
    if (colon == std::string::npos) return;
    const char* first = reward.data() + colon + 1;
    const char* last = reward.data() + reward.size();
    int n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec == std::errc() && end == last) count = n;
}

// The collected test comes first. With day 3 unlocked and 2 rewards collected, pressing 2 answers
// AlreadyReceived, 4 answers NotYet, and 3 goes through.
SevenSignManager::eClaim SevenSignManager::Claim(int signDay) {
    const int receiveDay = ReceiveDay();
    if (receiveDay >= signDay) {
        UIManager::ShowMessage(kAlreadyReceived);
        return eClaim::AlreadyReceived;
    }
    if (signDay != SignDay()) {
        UIManager::ShowMessage(kKeepSigning);
        return eClaim::NotYet;
    }
    const Configs::SignSevenRewardItem* cfg = Configs::Get_SignSevenReward(std::to_string(signDay));
    // The day is used up before its row is looked at, so a day without a row logs an error and
    // still returns Claimed.
    Counters().SevenSignReceive += 1;
    Counters().Save();
    if (cfg) Grant(*cfg);
    else engine::Debug::LogError("七日签到缺少第" + std::to_string(signDay) + "天的奖励");
    // The day and its reward are on the device before the player sees either.
    PlayerData::SaveNow();
    if (RedDotManager::HasInstance()) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::SevenSignRoot);
    return eClaim::Claimed;
}

void SevenSignManager::Grant(const Configs::SignSevenRewardItem& cfg) {
    std::string id;
    int count = 0;
    SplitReward(cfg.reward.str(), id, count);
    if (cfg.type == 0 || cfg.type == 2) {
        ItemManager::instance()->GetRewards(eOtherSource::SignSeven, id, count, true);
        return;
    }
    if (cfg.type != 1) return;  // an unknown kind grants nothing; the day still counts
    EmployeeData* employee = EmployeeManager::GetEmployeeData(id);
    if (!employee) {
        engine::Debug::LogError("七日签到的员工不存在：" + id);
        return;
    }
    if (employee->hired()) {
        const int repeat = employee->cfg ? employee->cfg->repeatReward : 0;
        ItemManager::instance()->AddEmployeeUpgrade(eOtherSource::SignSeven, repeat);
        // This stack is what the reward screen displays. The callback captures the shared pointer
        // by value, which keeps the stack alive until the screen is ready.
        std::shared_ptr<GameItemBase> stack = GameItemBase::CreateNew(kEmployeeUpgradeItem, repeat);
        UIManager::Show<RewardUI>(eUIType::RewardUI, [stack](RewardUI* ui) {
            if (!ui) return;
            ui->SetData(RewardList{stack}, "");
            ui->ShowEmployeeTip();
        });
        return;
    }
    EmployeeManager::instance()->CreateNewEmployee(id);
    showEmployeeGain(id);
}

}  // namespace Tolmek_HotFix
