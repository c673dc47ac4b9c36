#pragma once
// The focus mask over one button of the main screen, for the lines that start there.
#include <functional>

#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

// Puts the mask's hole (width x height, on the button's centre) over the main screen's button `name`,
// which waits non-interactable so the tap through the hole does not press it; that tap closes the
// mask, ends `step`, gives the button back and then runs `after` (when set), in this order.
void FocusMainButton(SubStep& step, const char* name, float width, float height, std::function<void()> after = {});

}  // namespace Tolmek_HotFix
