#pragma once
// A two-look switch for tab buttons: shows SelectedGo while selected, NormalGo otherwise.
#include "engine/core/object.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

class ButtonSelectSwitch : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> NormalGo;
    engine::Ref<engine::GameObject> SelectedGo;

    bool selected() const { return _selected; }
    void selected(bool v) {
        _selected = v;
        if (auto* s = SelectedGo.get()) s->SetActive(v);
        if (auto* n = NormalGo.get()) n->SetActive(!v);
    }

private:
    bool _selected = false;
};

}  // namespace Tolmek_HotFix
