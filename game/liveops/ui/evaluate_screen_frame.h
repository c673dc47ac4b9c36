#pragma once
// The evaluation, blessing and daily-buff screens are laid out on the 720 x 1280 canvas points of
// the input scripts and screenshots; their content sits in a frame scaled up to the screens'
// reference size (1080 x 1920).
#include "engine/ui/builder.h"

namespace Tolmek_HotFix::liveops_ui {

inline constexpr float kReferenceWidth = 1080;

inline engine::ui::W Frame(engine::ui::W& root) {
    return root.Node("Frame").Anchor(engine::ui::Center).Size(720, 1280).Scale(kReferenceWidth / 720.0f);
}

}  // namespace Tolmek_HotFix::liveops_ui
