/*
 * Keeps a pass entry's countdown and icon current. Enabling the widget draws the time at once and
 * starts a one-second loop, which disabling or teardown stops. The subclasses supply the pass id
 * and publish themselves through a static Instance.
 */
#include "game/pass/ui/game_pass_cut_down.h"

#include "engine/core/resets.h"
#include "engine/core/text_format.h"
#include "game/managers/simulation_timer.h"
#include "game/pass/activity_utils.h"
#include "game/pass/game_pass.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

// Minutes are dropped, not rounded: 2 days 5 hours 59 minutes still reads 02天05时, and the last
// hour reads 00天00时.
std::string GamePassCutDown::TimeText(engine::TimeSpan left) {
    return engine::Format("{0:00}天{1:00}时", {left.Days(), left.Hours()});
}

// Looks the record up anew on every use, since a closed pass can be dropped and would leave the
// stored pointer dangling.
GamePass* GamePassCutDown::FindPass() {
    const std::string id = GetId();
    pass = id.empty() ? nullptr : GamePassContainer::Live().Find(id);
    return pass;
}

void GamePassCutDown::RefreshIcon() {
    GamePass* p = FindPass();
    if (!p || !p->cfg || !icon.get() || p->cfg->mainIcon.empty()) return;
    Loader().SetSpriteIcon(icon.get(), p->cfg->mainIcon.str());
}

bool GamePassCutDown::RenderTime() {
    GamePass* p = FindPass();
    TextExt* t = Text_Time.get();
    if (!t) return false;
    const engine::DateTime now = SimulationTimer::RealNow();
    if (!p || !p->cfg || now > p->endTime) t->text("");
    else t->text(TimeText(p->endTime - now));
    return false;
}

void GamePassCutDown::Start() {
    if (FindPass()) RefreshIcon();
}

void GamePassCutDown::OnEnable() {
    // Clearing first keeps a single loop running however often the widget is enabled.
    secondsLoop.Clear();
    RenderTime();
    engine::Ref<GamePassCutDown> self(this);
    secondsLoop = Tools::SecondsLoopCall::Do(1, [self] {
        GamePassCutDown* w = self.get();
        // A destroyed widget returns true, which ends the loop.
        return w ? w->RenderTime() : true;
    });
}

void GamePassCutDown::OnDisable() { secondsLoop.Clear(); }

void GamePassCutDown::OnTeardown() {
    secondsLoop.Clear();
    MainMonoBase::OnTeardown();
}

std::string DecorationGamePassCutDown::GetId() const { return ActivityUtils::CommonGamePassId(); }

void DecorationGamePassCutDown::OnCreate() {
    Instance = this;
    GamePassCutDown::OnCreate();
}

void DecorationGamePassCutDown::OnTeardown() {
    // Cleared only if it still points here, so a newer widget's registration survives this one's
    // teardown.
    if (Instance == this) Instance = nullptr;
    GamePassCutDown::OnTeardown();
}

std::string SkinGamePassCutDown::GetId() const { return ActivityUtils::SkinGamePassId(); }

void SkinGamePassCutDown::OnCreate() {
    Instance = this;
    GamePassCutDown::OnCreate();
}

void SkinGamePassCutDown::OnTeardown() {
    if (Instance == this) Instance = nullptr;
    GamePassCutDown::OnTeardown();
}

}  // namespace Tolmek_HotFix
