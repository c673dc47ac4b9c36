#pragma once
// Mouse input for in-process screen tests: taps and drags queued into the engine's input, with the
// fixture's own frame stepping in between, as a player's pointer reaches the event system.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/input.h"

namespace kitchen_test {

using StepFrames = std::function<void(int)>;

// Where a screen object stands, in the canvas points a tap uses.
inline engine::Vector2 ScreenPoint(engine::Component* c) {
    const engine::Vector3 p = c->transform()->position();
    return {p.x, p.y};
}

// Press and release at one point; `settle` frames let what the tap started play out.
inline void TapPointer(engine::Vector2 at, const StepFrames& frames, int settle) {
    engine::Input::QueueMouseButton(0, true, at);
    frames(1);
    engine::Input::QueueMouseButton(0, false, at);
    frames(settle);
}

// Press, move through the middle to the end, release; the glides and pulses get `settle` frames.
inline void DragPointer(engine::Vector2 from, engine::Vector2 to, const StepFrames& frames, int settle = 40) {
    engine::Input::QueueMouseButton(0, true, from);
    frames(1);
    engine::Input::QueueMouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
    frames(1);
    engine::Input::QueueMouseMove(to);
    frames(1);
    engine::Input::QueueMouseButton(0, false, to);
    frames(settle);
}

}  // namespace kitchen_test
