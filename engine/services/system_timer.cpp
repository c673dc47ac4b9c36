/*
 * Runs a callback at a fixed rate on a worker thread that sleeps on a condition variable, so Stop
 * can end the wait at once.
 */
#include "engine/services/system_timer.h"

#include "engine/core/log.h"

namespace engine {

void SystemTimer::Start(std::chrono::milliseconds interval, std::function<void()> callback) {
    Stop();
    // A zero period would never move the deadline on, and the loop would spin.
    if (interval.count() <= 0) interval = std::chrono::milliseconds(1);
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = false;
    running_ = true;
    worker_ = std::thread([this, interval, cb = std::move(callback)] {
        auto next = std::chrono::steady_clock::now() + interval;
        std::unique_lock<std::mutex> lk(mutex_);
        while (!stop_) {
            if (wake_.wait_until(lk, next, [this] { return stop_; })) break;
            // Fixed rate: a slow callback does not push later ticks back.
            next += interval;
            // Unlocked while the callback runs, so running() and Stop() can take the mutex
            // meanwhile.
            lk.unlock();
            try {
                if (cb) cb();
            } catch (...) {
                Debug::LogCurrentException("system timer");
            }
            lk.lock();
        }
    });
}

void SystemTimer::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        running_ = false;
    }
    wake_.notify_all();
    // A callback that stops its own timer cannot join its own thread, so that thread is detached.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
    else if (worker_.joinable()) worker_.detach();
}

bool SystemTimer::running() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

}  // namespace engine
