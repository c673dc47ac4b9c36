#pragma once
// The focus mask over one button of the main screen, for the lines that start there.
#include <functional>

#include "engine/core/math.h"
#include "game/guide/guide_graph.h"

namespace engine {
class RectTransform;
}

namespace Tolmek_HotFix {

// Puts the mask's hole (the button's own rectangle; width x height only when it has none) over the main screen's button `name`,
// which waits non-interactable so the tap through the hole does not press it; that tap closes the
// mask, ends `step`, gives the button back and then runs `after` (when set), in this order.
void FocusMainButton(SubStep& step, const char* name, float width, float height, std::function<void()> after = {});

class DigHoleUI;

// Opens the focus mask with its hole (the widget's rectangle, else width x height; on the widget's centre
// moved by `offset`) over
// `target`; a tap in the hole reaches the widget and then runs `tapped` (when set). A screen that has
// just opened may still be moving in: the hole goes on once the widget has stopped moving (a few frames
// at most), then `placed` runs with the mask. Nothing opens when the widget is gone.
void FocusWidget(engine::RectTransform* target, float width, float height, std::function<void()> tapped,
                 std::function<void(DigHoleUI*)> placed = {}, engine::Vector2 offset = {});

}  // namespace Tolmek_HotFix
