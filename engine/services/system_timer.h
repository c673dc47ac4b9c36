#pragma once
// A timer that calls back on its own worker thread every `interval` until stopped or destroyed.
// The callback must not touch scene objects; hand results to the main thread with Runtime::Post or
// a ConcurrentQueue. Stop() waits for a running callback to return.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class SystemTimer {
public:
    SystemTimer() = default;
    ~SystemTimer() { Stop(); }
    SystemTimer(const SystemTimer&) = delete;
    SystemTimer& operator=(const SystemTimer&) = delete;

    // Restarts the timer with a new period and callback; the first call comes one period from now.
    void Start(std::chrono::milliseconds interval, std::function<void()> callback);
    void Stop();
    bool running() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    bool stop_ = false;
    bool running_ = false;
};

}  // namespace engine
