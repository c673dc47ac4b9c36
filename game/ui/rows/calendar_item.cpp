/*
 * Keeps one calendar badge in step with the game clock. Creation gives the badge its own material
 * and starts a repeating call; that call and the day-night event both end in Refresh, which reads
 * the clock afresh. The year and day labels are rewritten only when their number changes, while
 * the strip's offset is set on every pass.
 */
#include "game/ui/rows/calendar_item.h"

#include <cmath>
#include <string>

#include "engine/core/text_format.h"
#include "game/configs/configs.h"
#include "game/events/event_manager.h"
#include "game/managers/game_date_manager.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

void CalendarItem::OnCreate() {
    MainMonoBase::OnCreate();
    // Refresh writes the texture offset into this copy; writing it into the shared template would
    // scroll whatever else draws with it.
    material = materialTemplate ? std::make_shared<engine::Material>(*materialTemplate)
                                : std::make_shared<engine::Material>();
    if (engine::Image* bg = flowBg.get()) {
        bg->material = material;
        if (!stripSprite.empty()) Loader().SetSpriteIcon(bg, stripSprite, nullptr, false);
    }
    // Returning false keeps the call repeating until OnTeardown clears it.
    loop_.DoDelayCall(0.1f, [this] {
        Refresh();
        return false;
    });
    Refresh();
}

void CalendarItem::OnTeardown() {
    // The repeating call captures this, so it has to end with the badge.
    loop_.Clear();
    MainMonoBase::OnTeardown();
}

void CalendarItem::AddListners() {
    MainMonoBase::AddListners();
    events_.Listen(this, &CalendarItem::OnDayNight);
}

void CalendarItem::RemoveListners() {
    MainMonoBase::RemoveListners();
    events_.Clear();
}

void CalendarItem::OnDayNight(EventDayNightChanged&) { Refresh(); }

void CalendarItem::Refresh() {
    GameDateManager* clock = GameDateManager::instance();
    if (clock->TotalYears != TotalYears) {
        TotalYears = clock->TotalYears;
        if (TextExt* t = Txt_Year.get()) t->text(engine::Format(kYearFormat, {TotalYears}));
    }
    if (clock->ThisYearDays != ThisYearDays) {
        ThisYearDays = clock->ThisYearDays;
        if (const Configs::CalendarItem* row = Configs::Get_Calendar(std::to_string(ThisYearDays)))
            if (TextExt* t = Txt_Day.get()) t->text(row->date);
    }
    // Single precision, as the strip's offset is: 360 s into the day lands exactly on a whole width.
    float x = clock->curTime / GameDateManager::secEveryDay + 0.4f;
    // Keeps only the fraction, from 0 up to but not including 1: three quarters into a day gives
    // 0.75 + 0.4 = 1.15, which wraps to 0.15.
    x -= std::floor(x);
    m_start = {x, 0};
    if (material) material->mainTextureOffset = m_start;
}

}  // namespace Tolmek_HotFix
