#pragma once
// The calendar badge of the main screen: the game year, the date of the game day and a day-night
// strip that scrolls one full width per game day. It refreshes itself every 0.1 s while it exists.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"

namespace Tolmek_HotFix {

class EventDayNightChanged;
class TextExt;

class CalendarItem : public MainMonoBase {
public:
    static constexpr const char* kYearFormat = "第<b>{0}</b>年";

    engine::Ref<TextExt> Txt_Year;
    engine::Ref<TextExt> Txt_Day;
    engine::Ref<engine::Image> flowBg;
    engine::MaterialPtr materialTemplate;  // set in the template; each badge draws with its own copy
    std::string stripSprite;               // the strip's picture, set in the template
    engine::MaterialPtr material;
    int TotalYears = 0;
    int ThisYearDays = 0;
    engine::Vector2 m_start;

    void Refresh();

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override;
    void OnTeardown() override;

private:
    EventSubscriptions events_;
    void OnDayNight(EventDayNightChanged&);
    Tools::SecondsLoopCall loop_;
};

}  // namespace Tolmek_HotFix
