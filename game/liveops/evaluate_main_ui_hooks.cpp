// What the main screen asks of the evaluations, the blessing pool and the daily buffs.
#include "game/liveops/bless_data.h"
#include "game/liveops/daily_bless_data.h"
#include "game/liveops/evaluate_manager.h"
#include "game/ui/main_ui_hooks.h"

namespace Tolmek_HotFix {
namespace {
[[maybe_unused]] const bool kInstalled = [] {
    MainUIHooks::evaluateHasReward.Install([] { return EvaluateManager::instance()->HasRewardToFetch(); });
    MainUIHooks::dailyBlessCanFetch.Install([] { return DailyBlessData::Current().CanFetch(); });
    MainUIHooks::blessState.Install([]() -> std::optional<BlessState> {
        const BlessData* d = BlessData::Live();
        return BlessState{d->serverTable, std::to_string(d->Level), d->freePrayTimes};
    });
    return true;
}();
}  // namespace
}  // namespace Tolmek_HotFix
