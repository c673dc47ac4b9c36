#pragma once
// The small helpers the staff screens share: showing and hiding parts, filling labels, and binding a
// button to a member of a screen or widget that may be gone by the time it is pressed.
#include <string>

#include "engine/core/object.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix::staff_ui {

inline void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
inline void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
inline void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (t) t->text(s);
}

// A click of `button` runs `fn` on `owner` while the owner lives.
template <typename C>
void OnClick(C* owner, ButtonExt* button, void (C::*fn)()) {
    if (!button) return;
    engine::Ref<C> self(owner);
    button->AddClickListner([self, fn] {
        if (C* s = self.get()) (s->*fn)();
    }, 0.2f);
}

}  // namespace Tolmek_HotFix::staff_ui
