#pragma once
// The look and the small building helpers the store and suit screens share.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/builder.h"
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix::decoration_ui {

inline const engine::Color kPaper = engine::Color::FromBytes(252, 240, 214);
inline const engine::Color kInk = engine::Color::FromBytes(94, 58, 40);

inline void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
inline void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// Binds a button to a member of its owner; the click does nothing once the owner is gone.
template <typename T>
void OnClick(T* owner, ButtonExt* b, void (T::*fn)()) {
    if (!b) return;
    engine::Ref<T> self(owner);
    b->AddClickListner([self, fn] {
        if (T* s = self.get()) (s->*fn)();
    });
}

// A centred label in ink, placed from the parent's top.
inline engine::ui::W Text(engine::ui::W& parent, const char* name, const std::string& s, int size, float x, float y,
                          float w = 300, float h = 70) {
    return TopText(parent, name, s, size, kInk, x, y, w, h);
}
// A button placed from the parent's top.
inline engine::ui::W Btn(engine::ui::W& parent, const char* name, const std::string& label, float x, float y,
                         float w = 200, float h = 90) {
    return TopButton(parent, name, label, x, y, w, h);
}

}  // namespace Tolmek_HotFix::decoration_ui
