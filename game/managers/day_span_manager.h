#pragma once
// The daily reset: when the real clock sees a new calendar day (UTC+8), the day-bound counters of
// every feature are refreshed in one fixed order. A step that fails is logged and the later steps
// still run, so one broken feature cannot keep the others from their new day. The order is the one
// list in day_span_manager.cpp; a feature binds its step into its place (BindStep, from the
// feature's own .cpp when the program starts), and an empty place is a feature not built yet.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/hook.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class DaySpanManager : public Singleton<DaySpanManager> {
public:
    struct Step {
        const char* name;
        std::function<void()> run;  // empty: the owning feature is not in the game yet
    };
    // The 20 steps in their order: the one list, kept in one place.
    static const std::vector<Step>& Steps();
    // Binds a feature's step into its place; an unknown or already bound place is a wiring fault
    // (logged, false).
    static bool BindStep(std::string_view name, std::function<void()> run);

    // Runs every step in order.
    void RefreshData();

    void RefreshOfflineAD();
    void RefreshSevenSign();
    void RefreshBulletin();
    void RefreshEvaluateTaskData();
    void RefreshDeskTop();
    void RefreshGameClub();

    // Called with each step's name just before it runs (also for steps not in the game yet); what
    // it throws counts as that step's failure. Debug pages and tests watch the reset with it.
    static inline std::function<void(const std::string& step)> beforeStep;

    // Owners above this floor, or not in the game yet, that steps 14 to 16 call.
    // The evaluation record: its day's counters (advertisement refreshes G025, doubled rewards
    // G069, the two daily boxes, the refresh times), a new set of daily tasks, and its save.
    static engine::Hook<void()> resetEvaluateCounters;
    static engine::Hook<void()> resetDailyTask;
    static engine::Hook<void()> saveEvaluateData;
    // Whether the screen of that name is showing (the screen manager).
    static engine::Hook<bool(const std::string& screen)> screenShowing;
    // The main screen's buttons of the day's one-time rewards (nothing while there is none).
    static engine::Hook<void()> refreshAddDesktopButton;
    static engine::Hook<void()> refreshGameClubButton;

protected:
    void AddListners() override;
    void RemoveListners() override;
};

}  // namespace Tolmek_HotFix
