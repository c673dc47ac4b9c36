#pragma once
// Binds buttons to a screen's member functions: a click calls the function while the screen lives
// and does nothing once it is gone.
#include "engine/core/object.h"
#include "game/ui/button_ext.h"

namespace Tolmek_HotFix {

template <class Screen>
class ClickBinder {
public:
    explicit ClickBinder(Screen* screen) : self_(screen) {}
    template <class Owner>
    void operator()(ButtonExt* button, void (Owner::*fn)()) const {
        if (!button) return;
        engine::Ref<Screen> self = self_;
        button->AddClickListner([self, fn] {
            if (Screen* s = self.get()) (s->*fn)();
        });
    }

private:
    engine::Ref<Screen> self_;
};

}  // namespace Tolmek_HotFix
