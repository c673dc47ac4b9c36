#pragma once
// Runs delayed work on a timer thread that ticks every 100 ms. Callbacks run on that thread.
// The list of pending calls is shared by callers and the timer thread, so it is guarded by a lock; the
// callbacks themselves run outside the lock, so a callback may post again.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/core/single.h"

namespace NorraModules {

class DelayAsync : public Single<DelayAsync> {
public:
    using Clock = std::chrono::system_clock;
    struct Entry {
        std::function<void()> callback;
        Clock::time_point due;
    };

    DelayAsync();
    ~DelayAsync() override;

    static void Do(std::function<void()> callback, float time = 0);

    // One timer tick at `now`: due entries are taken off, the last added first, and called.
    void UpdateAt(Clock::time_point now);

    static size_t PendingCount();
    static constexpr std::chrono::milliseconds kPeriod{100};

private:
    static std::mutex& Lock();
    static std::vector<Entry>& Actions();
    void TimerLoop();

    std::mutex timerMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread timer_;
};

}  // namespace NorraModules
