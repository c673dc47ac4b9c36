#pragma once
// The offline pop-up: the minutes gathered on the earning clock and their gold, collected once or
// doubled by a rewarded video. Its static side is the entry the main screen calls one second after
// it shows (the monthly card's daily reward first, then the time away and the pop-up) and the
// counting routine that fills the clock by one second per second of play.
//
// OfflineButton is the main screen's small button: the gold once ten minutes have gathered, paid at
// once below 35 % of the cap, the pop-up from there on.
#include <optional>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/datetime.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;

class OfflineUI : public UIBase {
public:
    static constexpr const char* kName = "OfflineUI";

    // When the last TryPopUp ran, and the time away it found.
    static inline engine::DateTime openTime;
    static inline engine::TimeSpan duration;
    // The last moment the previous run was alive, handed over when the real clock starts; the time
    // away is counted once per start, so it is cleared when counted.
    static inline std::optional<engine::DateTime> offlineTime;
    // The gold the pop-up offers once.
    static inline double totalMoney = 0;

    engine::Ref<ButtonExt> Btn_Close, Btn_Receive, Btn_DoubleReceive;
    engine::Ref<TextExt> Txt_OfflineTime, Txt_OfflineTimeLimit, Txt_Amount, Txt_DoubleAmount, Txt_ADBtn;

    static void TryPopUp();
    static void ShowOfflineUI();
    // The counting routine on the shared routine host: stopped and started again by TryPopUp.
    static engine::Routine RecordOnlineTime();
    static void StopRecordOnlineTime();
    static bool Recording();

    void Show() override;
    void Render();
    void OnReceiveClicked();
    void OnDoubleReceiveClicked();

    static void RegisterTemplate();
    static void ResetForTests();

protected:
    void AddListners() override;

private:
    // Pays `gold` once per showing: a second press while the pop-up closes pays nothing.
    void Pay(int64_t gold, ButtonExt* from);
    bool paid_ = false;
};

class OfflineButton : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "OfflineButton";

    engine::Ref<ButtonExt> Btn_Offline;
    engine::Ref<TextExt> Txt_Amount, Txt_GreenAmount;
    int totalOfflineTime = 0;  // the cap in minutes

    void Refresh();
    void OnClicked();

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void RemoveListners() override;

private:
    void OnRefresh(EventRefreshOfflineBtn&) { Refresh(); }
    EventSubscriptions events;
};

}  // namespace Tolmek_HotFix
