/*
 * Moves posted callbacks from a queue into the engine's update steps. Do enqueues; FixedUpdate
 * drains, calling entries without a delay at once and starting a Delayed coroutine for the others,
 * and Update takes over the draining when time stands still.
 */
#include "framework/tools/delay_game.h"

#include <cmath>
#include <limits>

#include "engine/core/runtime.h"

namespace NorraModules {

namespace {
// The engine's tolerant comparison with zero: only values below eight times the smallest float pass.
bool IsZero(float t) { return std::fabs(t) < std::numeric_limits<float>::denorm_min() * 8; }
}  // namespace

void DelayGame::Do(std::function<void()> callback, float time, TimeType type) {
    Inst()->delayQueue.Enqueue(Entry{std::move(callback), time, type});
}

// Parameters are taken by value because the coroutine outlives the queue entry it was started
// from.
engine::Routine DelayGame::Delayed(std::function<void()> callback, float time, TimeType type) {
    if (type == TimeType::Realtime)
        co_await engine::WaitForSecondsRealtime(time);
    else if (type == TimeType::Game)
        co_await engine::WaitForSeconds(time);
    if (callback) callback();
}

void DelayGame::Update() {
    if (engine::Time::timeScale() <= 0) FixedUpdate();
}

void DelayGame::FixedUpdate() {
    while (auto entry = delayQueue.TryDequeue()) {
        // A negative time does not count as zero, so it takes the coroutine path too.
        if (IsZero(entry->time)) {
            if (entry->callback) entry->callback();
        } else {
            StartCoroutine(Delayed(std::move(entry->callback), entry->time, entry->type));
        }
    }
}

}  // namespace NorraModules
