/*
 * Fills the offline earning clock, derives the cap, pay and button state from it, and empties it
 * on collection. The clock, kept in PlayerData, is the one shared state: AddTimeAway and Tick fill
 * it up to the cap, Collect pays and resets it. The monthly card's payout is separate and reaches
 * the shop through hooks.
 */
#include "game/liveops/offline_manager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/item_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {
// These answers for the shop hooks agree with each other: no reward times, an expired card and an
// end time of 0 all mean no card.
int Zero() { return 0; }
bool True() { return true; }
double NoCard() { return 0; }
}  // namespace

constinit engine::Hook<int()> OfflineManager::monthlyDailyRewardTimes{"ShopManager.GetMonthlyDailyRewardTimes", &Zero};
constinit engine::Hook<void()> OfflineManager::setLastGetMonthlyRewardDate{"ShopManager.SetLastGetMonthlyRewardDate"};
constinit engine::Hook<bool()> OfflineManager::hasMonthlyExpired{"ShopManager.HasMonthlyExpired", &True};
constinit engine::Hook<void(double)> OfflineManager::setMonthlyCardTime{"ShopManager.SetMonthlyCardTime"};
constinit engine::Hook<double()> OfflineManager::monthlyCardTime{"ShopData.monthlyCardTime", &NoCard};
constinit engine::Hook<void()> OfflineManager::floor2CheckGuide{"Floor2GuideManager.CheckGuideFinished", [] {}};

bool OfflineManager::Enabled() { return PlayerData::data().enableOffline(); }

float OfflineManager::OnlineTime() { return PlayerData::data().onlineTime(); }

const Configs::SceneLevelItem* OfflineManager::Level() {
    return Configs::Get_SceneLevel(std::to_string(PlayerData::data().sceneLevel()));
}

// The cast drops part minutes: a base of 120 with 30.5 added gives 150. Without a level row only
// the added minutes count.
int OfflineManager::CapMinutes() {
    const Configs::SceneLevelItem* row = Level();
    const int base = row ? row->offlineCashTime : 0;
    return base + static_cast<int>(PlayerData::data().maxOfflineTime());
}

int64_t OfflineManager::Minutes() { return static_cast<int64_t>(OnlineTime() / 60); }

int64_t OfflineManager::CashPerMinute() {
    const Configs::SceneLevelItem* row = Level();
    return row ? row->offlineCash : 0;
}

// Compares seconds, so with a cap of 50 minutes it turns true at 1050 s, which is 17.5 minutes.
bool OfflineManager::PopUpDue() { return OnlineTime() >= static_cast<float>(CapSeconds()) * kPopUpShare; }

void OfflineManager::AddTimeAway(double seconds) {
    // A clock set back (the device's or the server's) is no time away: it must not take from the
    // gathered time either.
    const double whole = std::max(0.0, std::floor(seconds));
    // With 5900 s on the clock and a cap of 6000, 300.7 s away count as 300 and fill it to 6000;
    // the rest is lost.
    const double filled = std::min(static_cast<double>(OnlineTime()) + whole, static_cast<double>(CapSeconds()));
    PlayerData::instance().SetOnlineTime(static_cast<float>(std::max(filled, 0.0)));
    PlayerData::Save();
}

// Adds exactly one second, so it must be called once per second. It does not save, unlike
// AddTimeAway.
bool OfflineManager::Tick() {
    if (!Enabled() || OnlineTime() >= static_cast<float>(CapSeconds())) return false;
    PlayerData::instance().SetOnlineTime(OnlineTime() + 1);
    return true;
}

void OfflineManager::Collect(int64_t gold) {
    // A negative amount pays 0 and one beyond the 32-bit range pays INT32_MAX, where a plain cast
    // could change the value.
    const auto paid = static_cast<int32_t>(std::clamp<int64_t>(gold, 0, INT32_MAX));
    ItemManager::instance()->AddGold(eGoldSource::Offline, paid);
    PlayerData::instance().SetOnlineTime(0);
    // The gold and the emptied clock reach the device together: a restart can neither lose the
    // gold nor pay the same minutes again.
    PlayerData::SaveNow();
    engine::Debug::Log("离线收益领取 " + std::to_string(paid) + " 金币");
    // Sent last, so listeners find the clock already empty.
    EventManager::Dispatch(EventRefreshOfflineBtn());
}

// Works on whole minutes: with a cap of 100, up to 9 is Hidden, 10 to 34 Plain, 35 on Ready. With
// a cap of 50, Ready starts at 18, slightly after PopUpDue. A cap of 20 goes from Hidden straight
// to Ready.
OfflineManager::eButton OfflineManager::ButtonState() {
    const int64_t minutes = Minutes();
    if (minutes <= kButtonMinutes) return eButton::Hidden;
    return static_cast<float>(minutes) < static_cast<float>(CapMinutes()) * kPopUpShare ? eButton::Plain : eButton::Ready;
}

void OfflineManager::PayMonthlyReward(std::function<void()> onGranted) {
    setLastGetMonthlyRewardDate();
    const Configs::ShopMonthlyItem* card = Configs::Get_ShopMonthly(kMonthlyCard);
    std::vector<std::string> rewards;
    if (card)
        for (const auto& r : card->dailyReward) rewards.push_back(r.str());
    ItemManager::instance()->GetRewards(eOtherSource::MonthlyCard, rewards, true, std::move(onGranted));
    // Read before an expired card is cleared to 0, so the report still uses the real end time.
    const double end = monthlyCardTime();
    if (hasMonthlyExpired()) setMonthlyCardTime(0);
    const double leftMs = end - Utils::GetCurTimestamp();
    // 86,400,000 ms make a day and the cast cuts toward zero, so 2.5 days left are reported as 2.
    nlohmann::json props = {{"mooncard_days", static_cast<int64_t>(leftMs / 86'400'000.0)}, {"mooncard_reward", rewards}};
    SDKManager::instance()->Report(eEventName::mooncard_receive, props);
}

}  // namespace Tolmek_HotFix
