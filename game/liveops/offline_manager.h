#pragma once
// Offline earnings: an earning clock (`onlineTime`, seconds) fills up to a cap with the time away
// and the time in the game, and pays the store level's `offlineCash` gold per whole minute on it.
// From 35 % of the cap the offline pop-up offers the gold (doubled by a rewarded video); below it
// the main screen's small button pays directly once ten minutes have gathered. It works from the
// first unlock of a "hall_dec3" decoration on; decorations raise the cap.
//
// The monthly card's daily reward is paid through the same entry when the main screen shows; the
// card's rules are the shop's, reached through the hooks below.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/hook.h"
#include "game/configs/configs.h"

namespace Tolmek_HotFix {

class OfflineManager {
public:
    static constexpr float kPopUpShare = 0.35f;
    static constexpr int64_t kButtonMinutes = 9;  // the button shows above this
    static constexpr const char* kMonthlyCard = "yueka101";

    static bool Enabled();
    static float OnlineTime();
    // The row of the current store level (null when the tables lack it).
    static const Configs::SceneLevelItem* Level();
    // (offlineCashTime + whole minutes added by decorations), in minutes and in seconds.
    static int CapMinutes();
    static int CapSeconds() { return CapMinutes() * 60; }
    static int64_t Minutes();  // whole minutes on the clock
    static int64_t CashPerMinute();
    static int64_t Amount() { return CashPerMinute() * Minutes(); }
    // The clock has reached the pop-up's share of the cap.
    static bool PopUpDue();

    // Adds the whole seconds of a time away, up to the cap. A clock moved back adds nothing.
    static void AddTimeAway(double seconds);
    // One second of play on the clock; false (nothing added) when off or at the cap.
    static bool Tick();
    // Pays `gold` with the offline source, empties the clock and saves both together.
    static void Collect(int64_t gold);

    // What the small button on the main screen shows.
    enum class eButton { Hidden, Plain, Ready };
    static eButton ButtonState();

    // The monthly card's daily reward: stamped as taken, granted (then `onGranted`), the card
    // cleared when it has expired, and reported.
    static void PayMonthlyReward(std::function<void()> onGranted);

    // Calls into the shop (its rules of the monthly card) and the second-floor guide.
    static engine::Hook<int()> monthlyDailyRewardTimes;       // ShopManager.GetMonthlyDailyRewardTimes
    static engine::Hook<void()> setLastGetMonthlyRewardDate;  // ShopManager.SetLastGetMonthlyRewardDate
    static engine::Hook<bool()> hasMonthlyExpired;            // ShopManager.HasMonthlyExpired
    static engine::Hook<void(double)> setMonthlyCardTime;     // ShopManager.SetMonthlyCardTime
    static engine::Hook<double()> monthlyCardTime;            // ShopData.monthlyCardTime (ms), 0 = none
    static engine::Hook<void()> floor2CheckGuide;             // Floor2GuideManager.CheckGuideFinished
};

}  // namespace Tolmek_HotFix
