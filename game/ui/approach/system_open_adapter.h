#pragma once
// Put on a button of a template to gate it by a feature's unlock: open, it is shown and selected;
// locked, its row's visibleStatus decides (1 unlocked look, 2 locked look, else hidden), and a tap on
// the locked button toasts the tip of the condition that failed.
#include <string>

#include "engine/core/object.h"
#include "game/configs/configs.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"

namespace Tolmek_HotFix {

class ButtonExt;
class EventStoreLevelChanged;
class EventRefreshTask;

class SystemOpenAdapter : public MainMonoBase {
public:
    std::string systemId;
    engine::Ref<ButtonExt> button;
    const Configs::SystemOpenItem* cfg = nullptr;

    void Refresh();

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override;

private:
    EventSubscriptions events_;
    void OnClicked();
    void OnStoreLevel(EventStoreLevelChanged&);
    void OnTask(EventRefreshTask&);
    void SetSelected(bool selected);
};

}  // namespace Tolmek_HotFix
