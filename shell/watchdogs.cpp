/*
 * Runs the timed collection loop and the per-frame time scale reset.
 */
#include "shell/watchdogs.h"

#include "engine/core/runtime.h"
#include "shell/utils.h"

namespace Tolmek_Main {

engine::Routine TriggerGC::Loop() {
    while (true) {
        // The duration is read anew each round, so a change applies from the next wait.
        co_await engine::WaitForSeconds(static_cast<float>(duration));
        Utils::TriggerGC();
        ++collections;
    }
}

void TimeScaleWatcher::Update() {
    if (engine::Time::timeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
}

}  // namespace Tolmek_Main
