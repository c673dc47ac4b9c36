/*
 * Pointer handlers set two flags and DoUpdate turns a held press into timed repeats.
 */
#include "game/ui/widgets/button_on_long_press.h"

#include "engine/core/runtime.h"

namespace Tolmek_HotFix {

void ButtonOnLongPress::DoUpdate() {
    if (!isPointerDown || longPressTriggered) return;
    float dt = engine::Time::deltaTime();
    time += dt;
    duration += dt;
    // At most one repeat fires per update and the excess is dropped: with steps of 0.25 s the
    // second reaches 0.5, passes 0.3 and restarts from 0.
    if (duration >= Interval(time)) {
        onLongPress.Invoke();
        duration = 0;
    }
}

void ButtonOnLongPress::OnPointerDown(engine::PointerEventData&) {
    time = 0;
    duration = 0;
    isPointerDown = true;
    longPressTriggered = false;
}

void ButtonOnLongPress::OnPointerUp(engine::PointerEventData&) {
    isPointerDown = false;
    longPressTriggered = true;
}

void ButtonOnLongPress::OnPointerExit(engine::PointerEventData&) {
    isPointerDown = false;
    longPressTriggered = true;
}

void ButtonOnLongPress::OnPointerClick(engine::PointerEventData&) {
    isPointerDown = false;
    longPressTriggered = false;
    onClick.Invoke();
}

}  // namespace Tolmek_HotFix
