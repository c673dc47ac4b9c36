/*
 * Turns time away and time in play into gold that the player collects from a pop-up or from a
 * small main-screen button. OfflineManager keeps the clock and the amounts, while the code here
 * feeds it and draws the result. TryPopUp adds the time away, restarts the counting routine and
 * moves on to ShowOfflineUI, after the monthly reward if one is owed. The pop-up and the button
 * both pay through OfflineManager::Collect. Render stores the offer in the static totalMoney,
 * which the pop-up's pay handlers read, so it has to run before a press.
 */
#include "game/liveops/ui/offline_ui.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/core/coroutine_mgr.h"
#include "game/core/core.h"
#include "game/data/player_data.h"
#include "game/liveops/offline_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

// The handle of the single counting routine. A function-local static is constructed on the first
// call, so it does not depend on the order in which other statics are initialised.
engine::CoroutineRef& Routine() {
    static engine::CoroutineRef routine;
    return routine;
}

std::string Thousands(double value) { return Utils::ConvertToThousand(static_cast<float>(value), 2); }

// Null unless the pop-up is active, so the counting routine can redraw it without keeping a
// pointer of its own.
OfflineUI* OpenPopUp() {
    return UIManager::IsActive(OfflineUI::kName) ? UIManager::GetShowInstance<OfflineUI>(OfflineUI::kName) : nullptr;
}

}  // namespace

// ---- the entry and the clock ----

void OfflineUI::TryPopUp() {
    openTime = SimulationTimer::RealNow();
    // Without a handed-over moment the time away is zero, as on a second call after the reset
    // below.
    duration = offlineTime ? openTime - *offlineTime : engine::TimeSpan();
    engine::Debug::LogError("离线时长（分钟）：" + std::to_string(duration.TotalMinutes()));
    const bool owesMonthly = OfflineManager::monthlyDailyRewardTimes() > 0;
    // With the feature off, the monthly reward is still paid but no pop-up follows it. The method
    // returns before the time away is counted, so offlineTime keeps its value.
    if (!OfflineManager::Enabled()) {
        if (owesMonthly) OfflineManager::PayMonthlyReward(nullptr);
        OfflineManager::floor2CheckGuide();
        return;
    }
    OfflineManager::AddTimeAway(duration.TotalSeconds());
    offlineTime.reset();  // counted; a second show of the main screen adds no time away again
    EventManager::Dispatch(EventRefreshOfflineBtn());
    // The old routine is stopped before a new one starts. Two running at once would both call Tick
    // and fill the clock at double speed.
    StopRecordOnlineTime();
    Routine() = CoroutineMgr::Instance()->DoCoroutine(RecordOnlineTime());
    if (!owesMonthly) return ShowOfflineUI();
    engine::Debug::LogError("Show(ShopMonthlyRewardUI)");
    // The pop-up waits in the callback, so it follows the monthly reward instead of opening
    // together with it.
    OfflineManager::PayMonthlyReward([] { ShowOfflineUI(); });
}

void OfflineUI::ShowOfflineUI() {
    engine::Debug::LogError("在线时长（秒）：" + std::to_string(OfflineManager::OnlineTime()));
    // Checking IsLoading as well as IsActive prevents a second Show while the first is still
    // loading. When the pop-up is not shown, the guide check runs right away; otherwise it runs
    // from Pay.
    if (Core::GameLoaded && !UIManager::IsActive(kName) && !UIManager::IsLoading(kName) && OfflineManager::PopUpDue()) {
        UIManager::Show(kName);
        return;
    }
    OfflineManager::floor2CheckGuide();
}

engine::Routine OfflineUI::RecordOnlineTime() {
    engine::WaitForSeconds second(1.0f);
    // Tick runs before the first wait, so a restart counts at once. The routine ends by itself
    // when Tick returns false, and Recording then reports false.
    while (OfflineManager::Tick()) {
        // Redraws only when the seconds divide evenly by 60: 120 leaves 0 and refreshes, 121
        // leaves 1 and does not.
        if (std::fmod(OfflineManager::OnlineTime(), 60.0f) == 0) {
            EventManager::Dispatch(EventRefreshOfflineBtn());
            if (OfflineUI* ui = OpenPopUp()) ui->Render();
        }
        co_await second;
    }
}

void OfflineUI::StopRecordOnlineTime() {
    engine::CoroutineRef& routine = Routine();
    // HasInstance is asked first, so that stopping does not go through Instance() when there is no
    // routine host.
    if (routine && CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->DoStopCoroutine(routine);
    routine = nullptr;
}

bool OfflineUI::Recording() {
    const engine::CoroutineRef& routine = Routine();
    return routine && !routine->IsDone();
}

void OfflineUI::ResetForTests() {
    openTime = {};
    duration = {};
    offlineTime.reset();
    totalMoney = 0;
    Routine() = nullptr;
}

// ---- the pop-up ----

void OfflineUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
    if (ButtonExt* b = Btn_Receive.get()) b->AddClickListner([this] { OnReceiveClicked(); });
    if (ButtonExt* b = Btn_DoubleReceive.get()) b->AddClickListner([this] { OnDoubleReceiveClicked(); });
}

void OfflineUI::Show() {
    UIBase::Show();
    // Reopens payment for this showing. Without it, an instance shown a second time would refuse
    // both buttons.
    paid_ = false;
    Render();
}

void OfflineUI::Render() {
    const int64_t minutes = OfflineManager::Minutes();
    // With 30 minutes at 50 a minute the offer is 1500, and the double label shows 3000. The
    // routine calls this again while the pop-up is open, so the offer can grow.
    totalMoney = static_cast<double>(OfflineManager::CashPerMinute() * minutes);
    const int offlineAD = PlayerData::data().sensitiveData->offlineAD.Get();
    if (TextExt* t = Txt_ADBtn.get()) t->text("双倍领取(" + std::to_string(offlineAD) + ")");
    if (TextExt* t = Txt_OfflineTimeLimit.get())
        t->text("离线收益时长：" + std::to_string(OfflineManager::CapSeconds() / 60) + "分钟");
    if (TextExt* t = Txt_OfflineTime.get()) t->text(std::to_string(minutes));
    if (TextExt* t = Txt_Amount.get()) t->text(Thousands(totalMoney));
    if (TextExt* t = Txt_DoubleAmount.get()) t->text(Thousands(totalMoney * 2));
}

void OfflineUI::Pay(int64_t gold, ButtonExt* from) {
    OfflineManager::Collect(gold);
    // The button's position is read before Close, while the pop-up is still up.
    if (from) EventManager::Dispatch(EventFlyingMoney(from->transform()->position(), 10));
    OfflineManager::floor2CheckGuide();
    Close();
}

void OfflineUI::OnReceiveClicked() {
    if (paid_ || _isClosing) return;
    // Set before paying, so a press that arrives during the payment or the closing is turned away
    // by the check above.
    paid_ = true;
    Pay(static_cast<int64_t>(totalMoney), Btn_Receive.get());
}

void OfflineUI::OnDoubleReceiveClicked() {
    if (paid_ || _isClosing) return;
    SensitiveData& s = *PlayerData::data().sensitiveData;
    // Only checks that a video is left; the count goes down in the callback, so a failed video
    // costs nothing.
    if (s.offlineAD.Get() <= 0) return;
    // The video outlives this call, so the callback holds a Ref and tests it for null instead of
    // using a raw this.
    engine::Ref<OfflineUI> self(this);
    SDKManager::instance()->WatchVideo(
        eVideoType::Offline,
        [self](bool success) {
            OfflineUI* ui = self.get();
            // A video that failed, or one that ends after the pop-up paid or went, changes nothing.
            if (!success || !ui || ui->paid_ || ui->_isClosing) return;
            ui->paid_ = true;
            SensitiveData& counters = *PlayerData::data().sensitiveData;
            counters.offlineAD -= 1;
            counters.Save();
            // The fraction is dropped before doubling, so this pays exactly twice what the single
            // button would.
            ui->Pay(2 * static_cast<int64_t>(totalMoney), ui->Btn_DoubleReceive.get());
        },
        true);
}

// ---- the main screen's button ----

void OfflineButton::AddListners() {
    MainMonoBase::AddListners();
    events.Listen(this, &OfflineButton::OnRefresh);
    if (ButtonExt* b = Btn_Offline.get()) b->AddClickListner([this] { OnClicked(); });
    // Draws the current state at once, since refresh events sent before the subscription were not
    // heard.
    Refresh();
}

void OfflineButton::RemoveListners() { events.Clear(); }

void OfflineButton::Refresh() {
    const std::string amount = Thousands(static_cast<double>(OfflineManager::Amount()));
    if (TextExt* t = Txt_Amount.get()) t->text(amount);
    if (TextExt* t = Txt_GreenAmount.get()) t->text(amount);
    totalOfflineTime = OfflineManager::CapMinutes();
    const OfflineManager::eButton state = OfflineManager::ButtonState();
    if (ButtonExt* b = Btn_Offline.get()) b->gameObject()->SetActive(state != OfflineManager::eButton::Hidden);
    // The labels keep their last visibility while hidden; they are set again when the button
    // returns.
    if (state == OfflineManager::eButton::Hidden) return;
    const bool ready = state == OfflineManager::eButton::Ready;
    if (TextExt* t = Txt_Amount.get()) t->gameObject()->SetActive(!ready);
    if (TextExt* t = Txt_GreenAmount.get()) t->gameObject()->SetActive(ready);
}

void OfflineButton::OnClicked() {
    // The state is read again at the press, because the clock may have moved on since the last
    // Refresh.
    switch (OfflineManager::ButtonState()) {
        case OfflineManager::eButton::Plain: {
            OfflineManager::Collect(OfflineManager::Amount());
            if (ButtonExt* b = Btn_Offline.get()) EventManager::Dispatch(EventFlyingMoney(b->transform()->position(), 10));
            break;
        }
        case OfflineManager::eButton::Ready:
            if (!UIManager::IsActive(OfflineUI::kName)) UIManager::Show(OfflineUI::kName);
            break;
        case OfflineManager::eButton::Hidden:
            break;
    }
    // After a direct payment the amount and the state have changed, so the button is redrawn here
    // without waiting for an event.
    Refresh();
}

namespace {
// Runs during static initialisation. The comma expressions end in true so that the && chain
// continues to the next registration; a false there would skip the rest.
[[maybe_unused]] const bool kInstalled =
    (SimulationTimer::offlineTimeReceiver.Install([](const engine::DateTime& lastSeen) { OfflineUI::offlineTime = lastSeen; }),
     true) &&
    (OfflineUI::RegisterTemplate(), OfflineButton::RegisterTemplate(), true) &&
    engine::Resets::Join(engine::Resets::Floor::Game, &OfflineUI::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
