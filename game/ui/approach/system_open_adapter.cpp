/*
 * Keeps a button's look in step with a feature's unlock state. Refresh runs on creation and on
 * each store level or task event, and asks ApproachManager without toasts; only a tap asks with
 * them.
 */
#include "game/ui/approach/system_open_adapter.h"

#include "game/events/event_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/widgets/button_select_switch.h"

namespace Tolmek_HotFix {

void SystemOpenAdapter::OnCreate() {
    MainMonoBase::OnCreate();
    Refresh();
}

void SystemOpenAdapter::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = button.get()) b->AddClickListner([this] { OnClicked(); }, 0.2f);
    events_.Listen(this, &SystemOpenAdapter::OnStoreLevel);
    events_.Listen(this, &SystemOpenAdapter::OnTask);
}

void SystemOpenAdapter::RemoveListners() {
    MainMonoBase::RemoveListners();
    events_.Clear();
}

void SystemOpenAdapter::OnStoreLevel(EventStoreLevelChanged&) { Refresh(); }
void SystemOpenAdapter::OnTask(EventRefreshTask&) { Refresh(); }

void SystemOpenAdapter::SetSelected(bool selected) {
    if (ButtonExt* b = button.get())
        if (ButtonSelectSwitch* s = b->ButtonSelectSwitch.get()) s->selected(selected);
}

void SystemOpenAdapter::Refresh() {
    engine::Transform* t = transform();
    cfg = systemId.empty() ? nullptr : Configs::Get_SystemOpen(systemId);
    if (!cfg) {
        // Hidden by scale rather than by deactivating, so the object stays active and a later
        // Refresh can bring it back.
        t->localScale = engine::Vector3::zero();
        return;
    }
    // Silent, because this runs on events and not on a press.
    if (ApproachManager::instance()->IsOpen(systemId, false)) {
        t->localScale = engine::Vector3::one();
        SetSelected(true);
        return;
    }
    if (cfg->visibleStatus == 1) {
        SetSelected(true);
    } else if (cfg->visibleStatus == 2) {
        SetSelected(false);
    } else {
        t->localScale = engine::Vector3::zero();
    }
}

// Also runs on an unlocked button, where IsOpen finds nothing to complain about and shows no tip.
void SystemOpenAdapter::OnClicked() {
    if (cfg && !cfg->tips.empty() && cfg->visibleStatus != 0) ApproachManager::instance()->IsOpen(systemId, true);
}

}  // namespace Tolmek_HotFix
