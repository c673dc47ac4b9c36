#pragma once
// The look and the small building helpers the table menu and the recipe book screens share: the
// store screens' paper, ink, labels and buttons, and the cell helpers of their own.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/builder.h"
#include "game/decoration/decoration_ui_kit.h"
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix::recipe_ui {

using decoration_ui::kInk;
using decoration_ui::kPaper;

inline void SetShown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
inline void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
inline bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

// The parts of a table cell between the separators (an empty cell has one empty part).
inline std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == sep) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// The labels and buttons are the store screens' own, placed from the parent's top.
using decoration_ui::Btn;
using decoration_ui::Text;

}  // namespace Tolmek_HotFix::recipe_ui
