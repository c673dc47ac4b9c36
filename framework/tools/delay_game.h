#pragma once
// Carries work from any thread onto the main thread: posts are queued and run at the next fixed step,
// optionally after a delay on the game or the real clock. While the time scale is 0 there are no
// fixed steps, so the queue is drained once a frame instead (an ad's end arrives while the game is
// paused under the ad). Make the instance on the main thread
// (DelayGame::Inst()) before another thread first posts.
#include <functional>

#include "engine/core/concurrent_queue.h"
#include "engine/core/coroutine.h"
#include "framework/core/single.h"

namespace NorraModules {

class DelayGame : public MonoSingle<DelayGame> {
public:
    enum class TimeType { Game = 0, Realtime = 1 };
    struct Entry {
        std::function<void()> callback;
        float time = 0;
        TimeType type = TimeType::Game;
    };

    // Thread-safe once the instance exists.
    static void Do(std::function<void()> callback, float time = 0, TimeType type = TimeType::Game);

    // Drains the queue completely; a throwing callback ends the drain and the rest waits for the next step.
    void FixedUpdate() override;
    // Drains the queue only while the time scale is 0.
    void Update() override;

    engine::ConcurrentQueue<Entry> delayQueue;

private:
    static engine::Routine Delayed(std::function<void()> callback, float time, TimeType type);
};

}  // namespace NorraModules
