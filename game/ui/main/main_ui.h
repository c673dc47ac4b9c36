#pragma once
// The main screen, as far as the start of the game uses it: showing it ends the loading screen,
// its music follows day and night, and its top bar shows the store level, gold and diamonds. The
// feature buttons and their screens are not built yet.
#include <string>

#include "engine/ui/text.h"

#include "game/events/event_manager.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class EventRefreshStoreLight;
class EventActivityUpdate;
class EventDayNightChanged;
class EventRefreshGold;
class EventRefreshDiamond;
class ButtonExt;

class MainUI : public UIBase {
public:
    static constexpr const char* kName = "MainUI";
    static inline MainUI* Instance = nullptr;

    engine::Ref<engine::Text> Txt_Level, Txt_Gold, Txt_Diamond;
    engine::Ref<ButtonExt> Btn_Setting;  // opens "SettingUI"
    engine::Ref<ButtonExt> Btn_Store;    // the store level; opens "StoreUI"

    void Show() override;
    // "bgm_day" while the game clock has daytime, else "bgm_night".
    static void PlayBGM();
    static void RefreshAddDesktopButton();
    static void RefreshGameClubButton();

    void RefreshTopBar();

    // Registers the screen's template "MainUI".
    static void RegisterTemplate();

protected:
    void OnCreate() override;
    void OnTeardown() override;
    void AddListners() override;
    void RemoveListners() override;

private:
    void OnStoreLight(EventRefreshStoreLight&);
    void OnActivity(EventActivityUpdate&);
    void OnDayNight(EventDayNightChanged&);
    void OnGold(EventRefreshGold&);
    void OnDiamond(EventRefreshDiamond&);

    EventSubscriptions events;
};

}  // namespace Tolmek_HotFix
