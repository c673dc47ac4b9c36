// Offline earnings: the earning clock filled by the time away when the main screen starts and by
// play, its cap from the store level and the decorations, the pop-up from 35 % of the cap, the main
// screen's button below it, collection once or doubled by a video, and the monthly card's reward
// paid first.
#include "offline_test_support.h"

#include <cmath>

#include "game/liveops/offline_manager.h"
#include "game/liveops/ui/offline_ui.h"
#include "game/ui/button_ext.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix::testing {
namespace {

using Button = OfflineManager::eButton;

class OfflineEarnings : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Core::GameLoaded = true;
    }
    // The player's state before the main screen shows: the store level, the minutes decorations
    // add, the clock, and the last moment the previous run was alive (`away` seconds ago).
    void Prepare(int level, float extraMinutes, float clock, double away, bool enabled = true) {
        PlayerData::instance().SetSceneLevel(level);
        PlayerData::data().UpdateMaxOfflineTime(extraMinutes, false);
        PlayerData::instance().SetOnlineTime(clock);
        if (enabled != OfflineManager::Enabled()) PlayerData::instance().SetEnableOffline(enabled);
        // The real clock starts again on the previous run's last-seen time (as a start does).
        Counters().newOfflineTime = SimulationTimer::RealTimeStamp() - static_cast<int64_t>(away * 1000);
        SimulationTimer::instance()->Run();
    }
    // The main screen's call one second after it shows, and the pop-up's load.
    void MainScreenShows() {
        MainUIHooks::offlineTryPopUp();
        Frames(3);
    }
    static OfflineUI* PopUp() {
        return UIManager::IsActive(OfflineUI::kName) ? UIManager::GetShowInstance<OfflineUI>(OfflineUI::kName) : nullptr;
    }
    OfflineUI* OpenWithFullClock() {
        Prepare(1, 60, 0, 5 * 3600);  // cap 120 minutes, reached
        MainScreenShows();
        return PopUp();
    }
};

// Time away x cap x thresholds. The counting routine's first second counts at once, below the cap.
TEST_F(OfflineEarnings, TheTimeAwayFillsTheClockUpToTheCapAndDecidesPopUpOrButton) {
    struct Case {
        const char* what;
        int level;
        float extraMinutes;  // added by decorations, truncated
        float clock;         // seconds on the clock before
        double away;         // seconds
        bool enabled;
        float clockAfter;
        bool popUp;
        Button button;
        int64_t amount;  // gold of the whole minutes on the clock
    } cases[] = {
        {"nine minutes", 1, 60, 0, 539, true, 540, false, Button::Hidden, 90},
        {"ten minutes", 1, 60, 0, 599, true, 600, false, Button::Plain, 100},
        {"just under 35 %", 1, 60, 0, 2518, true, 2519, false, Button::Plain, 410},
        {"35 % of 120 minutes", 1, 60, 0, 2519, true, 2520, true, Button::Ready, 420},
        {"five hours, cap 120 minutes", 1, 60, 0, 5 * 3600, true, 7200, true, Button::Ready, 1200},
        {"added to the clock", 1, 60, 1000, 1800, true, 2801, true, Button::Ready, 460},
        {"cap of level 2 and 20.7 minutes", 2, 20.7f, 0, 5 * 3600, true, 6000, true, Button::Ready, 4000},
        {"switched off", 1, 60, 0, 5 * 3600, false, 0, false, Button::Hidden, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.level, c.extraMinutes, c.clock, c.away, c.enabled);
        MainScreenShows();
        EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), c.clockAfter);
        EXPECT_EQ(PopUp() != nullptr, c.popUp);
        EXPECT_EQ(OfflineManager::ButtonState(), c.button);
        EXPECT_EQ(OfflineManager::Amount(), c.amount);
        if (OfflineUI* ui = PopUp()) {
            EXPECT_EQ(ui->Txt_Amount->text(), Utils::ConvertToThousand(static_cast<float>(c.amount), 2));
            EXPECT_EQ(ui->Txt_OfflineTimeLimit->text(), "离线收益时长：" + std::to_string(OfflineManager::CapMinutes()) + "分钟");
            ui->Close();
            Frames(40);
        }
    }
}

// A clock moved back (the server's or the device's) is no time away: the clock keeps what it had.
TEST_F(OfflineEarnings, AClockMovedBackTakesNothingFromTheClock) {
    Prepare(1, 60, 1200, -2 * 3600);
    MainScreenShows();
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 1201);
    EXPECT_EQ(PopUp(), nullptr);
}

// A save without a last-alive stamp (a new player's) was never away: its clock keeps what it had
// instead of filling from 1970.
TEST_F(OfflineEarnings, ASaveNeverStampedHasNoTimeAway) {
    PlayerData::instance().SetSceneLevel(1);
    PlayerData::data().UpdateMaxOfflineTime(60, false);
    PlayerData::instance().SetOnlineTime(1200);
    if (!OfflineManager::Enabled()) PlayerData::instance().SetEnableOffline(true);
    Counters().newOfflineTime = 0;
    OfflineUI::offlineTime.reset();
    SimulationTimer::instance()->Run();
    MainScreenShows();
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 1201);
    EXPECT_EQ(PopUp(), nullptr);
}

// The time away counts once a start: the main screen showing again adds only play.
TEST_F(OfflineEarnings, TheTimeAwayCountsOncePerStart) {
    Prepare(1, 60, 0, 1200);
    MainScreenShows();
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 1201);
    MainScreenShows();
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 1202);
}

// One second of play, one second on the clock, up to the cap; the button hears every full minute.
TEST_F(OfflineEarnings, PlayFillsTheClockEachSecondUntilTheCap) {
    Prepare(1, 0, 0, 0);  // cap 60 minutes
    MainScreenShows();
    struct Spy {
        int refreshes = 0;
        void On(EventRefreshOfflineBtn&) { ++refreshes; }
    } spy;
    EventSubscriptions events;
    events.Listen(&spy, &Spy::On);
    rt.RunFor(119.5, 0.05f);
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 120);
    EXPECT_EQ(spy.refreshes, 2);
    rt.RunFor(3700, 0.25f);
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 3600);
    EXPECT_FALSE(OfflineUI::Recording()) << "it ends at the cap";
    // Switched off, nothing counts.
    PlayerData::instance().SetOnlineTime(0);
    PlayerData::instance().SetEnableOffline(false);
    MainScreenShows();
    rt.RunFor(10, 0.05f);
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 0);
}

// Collected once: the gold of the whole minutes, the clock emptied, both on the device at once.
TEST_F(OfflineEarnings, ReceivePaysOnceAndStoresTheGoldWithTheEmptiedClock) {
    OfflineUI* ui = OpenWithFullClock();
    ASSERT_NE(ui, nullptr);
    const int64_t gold = Count("1001");
    ui->Btn_Receive->OnClicked();
    ui->OnReceiveClicked();  // a second press while it closes
    EXPECT_EQ(Count("1001"), gold + 1200);
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 0);
    EXPECT_FLOAT_EQ(StoredCounters()->onlineTime.Get(), 0);
    EXPECT_EQ(Stored()->PB_GameItems, LiveItems());
    Frames(40);
    EXPECT_EQ(PopUp(), nullptr);
}

// Doubled by a video watched to the end; a skipped video, or none left today, changes nothing.
TEST_F(OfflineEarnings, DoubleReceivePaysTwiceForAWatchedVideoAndUsesOneOfTheDay) {
    OfflineUI* ui = OpenWithFullClock();
    ASSERT_NE(ui, nullptr);
    const int videos = Counters().offlineAD.Get();
    ASSERT_GT(videos, 0);
    EXPECT_EQ(ui->Txt_ADBtn->text(), "双倍领取(" + std::to_string(videos) + ")");
    EXPECT_EQ(ui->Txt_DoubleAmount->text(), Utils::ConvertToThousand(2400.0f, 2));
    const int64_t gold = Count("1001");

    ui->Btn_DoubleReceive->OnClicked();
    ASSERT_EQ(ads->shows, 1);
    EndVideo(false);
    EXPECT_EQ(Count("1001"), gold);
    EXPECT_EQ(Counters().offlineAD.Get(), videos);
    ASSERT_NE(PopUp(), nullptr);

    wallMs += 5000;
    Frames(15);
    ui->Btn_DoubleReceive->OnClicked();
    ASSERT_EQ(ads->shows, 2);
    EndVideo(true);
    EXPECT_EQ(Count("1001"), gold + 2400);
    EXPECT_EQ(Counters().offlineAD.Get(), videos - 1);
    EXPECT_EQ(StoredCounters()->offlineAD.Get(), videos - 1);
    EXPECT_FLOAT_EQ(StoredCounters()->onlineTime.Get(), 0);
    Frames(40);
    EXPECT_EQ(PopUp(), nullptr);

    // None left today: the button does nothing.
    Counters().offlineAD = 0;
    ui = OpenWithFullClock();
    ASSERT_NE(ui, nullptr);
    wallMs += 5000;
    ui->Btn_DoubleReceive->OnClicked();
    EXPECT_EQ(ads->shows, 2);
    EXPECT_NE(PopUp(), nullptr);
    // The day's reset gives the videos back.
    NextDay();
    EXPECT_EQ(Counters().offlineAD.Get(), Configs::Get_Global("G023")->const1);
}

// The button: below 35 % of the cap it pays at once; from there it opens the pop-up.
TEST_F(OfflineEarnings, TheMainScreenButtonPaysDirectlyBelowThePopUpShare) {
    engine::GameObject* go = engine::Templates::Instantiate(OfflineButton::kTemplate, Manager()->transform());
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<OfflineButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Btn_Offline->gameObject()->activeSelf()) << "nothing gathered";

    Prepare(1, 60, 600, 0);  // 10 of 120 minutes
    MainScreenShows();
    ASSERT_TRUE(button->Btn_Offline->gameObject()->activeSelf());
    EXPECT_TRUE(button->Txt_Amount->gameObject()->activeSelf());
    EXPECT_FALSE(button->Txt_GreenAmount->gameObject()->activeSelf());
    EXPECT_EQ(button->Txt_Amount->text(), Utils::ConvertToThousand(100.0f, 2));
    const int64_t gold = Count("1001");
    button->Btn_Offline->OnClicked();
    EXPECT_EQ(Count("1001"), gold + 100);
    EXPECT_FLOAT_EQ(OfflineManager::OnlineTime(), 0);
    EXPECT_FLOAT_EQ(StoredCounters()->onlineTime.Get(), 0);
    EXPECT_FALSE(button->Btn_Offline->gameObject()->activeSelf());

    PlayerData::instance().SetOnlineTime(42 * 60);
    EventManager::Dispatch(EventRefreshOfflineBtn());
    EXPECT_FALSE(button->Txt_Amount->gameObject()->activeSelf());
    EXPECT_TRUE(button->Txt_GreenAmount->gameObject()->activeSelf());
    Frames(15);
    button->Btn_Offline->OnClicked();
    Frames(3);
    EXPECT_NE(PopUp(), nullptr);
    EXPECT_EQ(Count("1001"), gold + 100) << "the pop-up pays, not the button";
}

// An owed monthly-card reward is paid first: with the earnings on, the pop-up follows the reward
// screen; with them off only the reward is paid. The card's rules answer through the shop's hooks.
TEST_F(OfflineEarnings, AnOwedMonthlyRewardIsPaidBeforeThePopUp) {
    const int64_t cardEnd = SimulationTimer::RealTimeStamp() + 10 * 86'400'000LL + 3'600'000;
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        int owed = 1, stamps = 0;
        std::vector<double> cardTimes;
        OfflineManager::monthlyDailyRewardTimes = [&] { return owed; };
        OfflineManager::setLastGetMonthlyRewardDate = [&] {
            ++stamps;
            owed = 0;
        };
        OfflineManager::monthlyCardTime = [&] { return static_cast<double>(cardEnd); };
        OfflineManager::hasMonthlyExpired = [] { return false; };
        OfflineManager::setMonthlyCardTime = [&](double t) { cardTimes.push_back(t); };
        const int64_t diamonds = Count("1002");
        Prepare(1, 60, 0, 5 * 3600, enabled);
        MainScreenShows();
        EXPECT_EQ(stamps, 1);
        EXPECT_EQ(Count("1002"), diamonds + 100) << "the card's daily diamonds";
        EXPECT_TRUE(cardTimes.empty()) << "a card still running is kept";
        auto* reward = UIManager::GetShowInstance(eUIType::RewardUI);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(PopUp(), nullptr) << "the reward screen first";
        auto reports = Reports();
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().first, "mooncard_receive");
        EXPECT_EQ(reports.back().second["mooncard_days"], 10);
        reward->Close();
        Frames(45);
        EXPECT_EQ(PopUp() != nullptr, enabled);
        if (OfflineUI* ui = PopUp()) ui->Close();
        Frames(40);
    }
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
