/*
 * Walks one ordered table of named steps when RealDateManager reports a new day, and keeps each
 * step's failure to itself. Places in the table either call this class's own methods or wait for
 * BindStep to fill them; a place bound after a reset has run first takes part in the next one. The
 * steps change the player's saved data directly and reach screens and the evaluation record
 * through hooks, so this code does not depend on either. Within a step the data is changed first
 * and buttons, panels or saves follow.
 */
#include "game/managers/day_span_manager.h"

#include "engine/core/resets.h"
#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/consts/const.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/real_date_manager.h"

namespace Tolmek_HotFix {

namespace {

// A missing row throws instead of giving a default; called from a step, that ends the step and
// RefreshData logs it.
int32_t GlobalConst1(const char* key) {
    const Configs::GlobalItem* row = Configs::Get_Global(key);
    if (!row) throw std::runtime_error(std::string("Global ") + key + " missing");
    return row->const1;
}

}  // namespace

namespace {

// The order. Places of features that are not in the game yet are empty; each feature binds its own.
std::vector<DaySpanManager::Step>& Order() {
    using D = DaySpanManager;
    // Wraps a method so that the instance is asked for when the step runs, not while the table is
    // being built.
    auto own = [](void (D::*step)()) { return [step] { (D::instance()->*step)(); }; };
    // Built on first use, so a BindStep call from another file's static initialiser finds a
    // complete table whatever the initialisation order.
    static std::vector<DaySpanManager::Step> steps = {
        {"RefreshMergeADTime", nullptr},        // merge board
        {"RefreshMonthlyCard", nullptr},        // shop: monthly card reward, elf basket
        {"RefreshAdFree", nullptr},             // shop: ad-free subscription reward
        {"RefreshShopAD", nullptr},             // shop: free diamond and money counts
        {"RefreshOfflineAD", own(&D::RefreshOfflineAD)},
        {"RefreshSevenSign", own(&D::RefreshSevenSign)},
        {"RefreshEventTime", nullptr},          // random events: uses per RandomQA row
        {"RefreshBulletin", own(&D::RefreshBulletin)},
        {"RefeshShopRefreshTime", nullptr},     // shop: prop refreshes
        {"RefeshScratchRefreshAD", nullptr},    // scratch cards
        {"RefeshActivityData", nullptr},        // merge order activity
        {"RefeshLoginTask", nullptr},           // tasks
        {"RefeshShopSignGift", nullptr},        // shop: sign-in gift packs
        {"RefreshEvaluateTaskData", own(&D::RefreshEvaluateTaskData)},
        {"RefreshDeskTop", own(&D::RefreshDeskTop)},
        {"RefreshGameClub", own(&D::RefreshGameClub)},
        {"RefreshFloor2Data", nullptr},         // second floor: elf order videos
        {"RefreshDecMergeData", nullptr},       // decoration board
        {"RefreshGarden", nullptr},             // garden
        {"RefreshDailyBless", nullptr},         // daily buffs
    };
    return steps;
}

}  // namespace

const std::vector<DaySpanManager::Step>& DaySpanManager::Steps() { return Order(); }

// Names must match the table letter for letter, including spellings such as "RefeshLoginTask".
bool DaySpanManager::BindStep(std::string_view name, std::function<void()> run) {
    for (Step& step : Order()) {
        if (name != step.name) continue;
        // The first binding stays; a second one for the same name leaves the loop and ends in the
        // error log.
        if (step.run) break;
        step.run = std::move(run);
        return true;
    }
    engine::Debug::LogError("daily reset: no free place for " + std::string(name));
    return false;
}

void DaySpanManager::AddListners() {
    RealDateManager::instance()->RegisterEvents_Day(RealDateManager::DayCallback::Bind(this, &DaySpanManager::RefreshData));
}

void DaySpanManager::RemoveListners() {
    // Asks for the date manager only while it exists. The callback is built from the same object
    // and method as in AddListners so that it matches the registered one.
    if (RealDateManager::HasInstance())
        RealDateManager::instance()->RemoveEvents_Day(
            RealDateManager::DayCallback::Bind(this, &DaySpanManager::RefreshData));
    Singleton<DaySpanManager>::RemoveListners();
}

void DaySpanManager::RefreshData() {
    for (const Step& step : Steps()) {
        try {
            if (beforeStep) beforeStep(step.name);
            if (step.run) step.run();
        } catch (const std::exception& e) {
            // This step has its own log text; the others are logged with the step's name in front.
            if (std::string_view(step.name) == "RefreshMonthlyCard")
                engine::Debug::LogError(std::string("跨天月卡数据更新失败：") + e.what());
            else
                LogError(std::string(step.name) + " : " + e.what());
        }
    }
}

void DaySpanManager::RefreshOfflineAD() {
    SensitiveData& s = *PlayerData::data().sensitiveData;
    // The lookup comes before the assignment, so a missing row leaves the old count in place and
    // nothing is saved.
    s.offlineAD = GlobalConst1("G023");
    s.Save();
}

void DaySpanManager::RefreshSevenSign() {
    SensitiveData& s = *PlayerData::data().sensitiveData;
    // The day advances only once the current one has been claimed, so days away skip no reward.
    // Day 3 with 3 received becomes 4; day 4 with 3 received stays; day 7 stays, as 6 is the last
    // value that can still advance.
    if (s.SevenSignDay.Get() == s.SevenSignReceive.Get() && s.SevenSignDay.Get() <= 6) {
        s.SevenSignDay += 1;
        s.Save();
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::SevenSignRoot);
    }
}

void DaySpanManager::RefreshBulletin() { PlayerData::SetBool("Bulletin", true); }

namespace {
// Until a screen manager is bound no screen counts as showing, so the evaluation step takes the
// resetDailyTask branch.
bool NoScreen(const std::string&) { return false; }
void Nothing() {}
}  // namespace

// constinit sets these hooks up before any dynamic initialiser runs, so other files can install
// into them at program start in any order.
constinit engine::Hook<void()> DaySpanManager::resetEvaluateCounters{"EvaluateData.ResetDailyCounters"};
constinit engine::Hook<void()> DaySpanManager::resetDailyTask{"EvaluateManager.ResetDailyTask"};
constinit engine::Hook<void()> DaySpanManager::saveEvaluateData{"EvaluateData.Save"};
constinit engine::Hook<bool(const std::string&)> DaySpanManager::screenShowing{"UIManager.GetShowInstance", &NoScreen};
constinit engine::Hook<void()> DaySpanManager::refreshAddDesktopButton{"MainUI.RefreshAddDesktopButton", &Nothing};
constinit engine::Hook<void()> DaySpanManager::refreshGameClubButton{"MainUI.RefreshGameClubButton", &Nothing};

// The save comes last so that it covers the counters and the tasks changed before it.
void DaySpanManager::RefreshEvaluateTaskData() {
    PlayerData::SetBool("CheckEvaluateTask", false);
    resetEvaluateCounters();
    if (GameItemBase* purple = ItemManager::instance()->GetItemData(Const::purpleScore)) {
        auto all = static_cast<int32_t>(purple->count.Get());
        // The score is emptied by adding its negative: a count of 35 adds -35. Going through
        // AddItem also puts the removal in a resource report under DailyTaskReset.
        ItemManager::instance()->AddItem(eOtherSource::DailyTaskReset, Const::purpleScore, -all);
    }
    // An open evaluation screen keeps its tasks and is told to refresh its panel instead.
    if (screenShowing("EvaluateUI"))
        EventManager::Dispatch(EventRefreshDailyTaskPanel());
    else
        resetDailyTask();
    saveEvaluateData();
}

void DaySpanManager::RefreshDeskTop() {
    // No save of its own: the flag reaches the device with the whole save the other steps ask for.
    PlayerData::data().sensitiveData->miniPRewardToday = false;
    refreshAddDesktopButton();
}

void DaySpanManager::RefreshGameClub() {
    PlayerData::data().sensitiveData->gameClubRewardToday = false;
    refreshGameClubButton();
}

namespace {
// Drops the watcher when the Game floor is reset, so a callback does not outlive the page or test
// that set it.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, [] { DaySpanManager::beforeStep = nullptr; });
}  // namespace

}  // namespace Tolmek_HotFix
