/*
 * Keeps one shared list of callbacks with due times and runs them from a thread the instance owns.
 * Do appends under the list lock; TimerLoop wakes each period and passes the current time to
 * UpdateAt, which takes the due entries off and calls them. The destructor stops the thread before
 * it clears the list.
 */
#include "framework/tools/delay_async.h"

#include "engine/core/log.h"

namespace NorraModules {

std::mutex& DelayAsync::Lock() {
    static std::mutex m;
    return m;
}

std::vector<DelayAsync::Entry>& DelayAsync::Actions() {
    static std::vector<Entry> actions;
    return actions;
}

DelayAsync::DelayAsync() { timer_ = std::thread([this] { TimerLoop(); }); }

DelayAsync::~DelayAsync() {
    {
        // Set under the mutex the wait uses, so the flag cannot change between the loop's check
        // and its sleep, where the notification would be lost.
        std::lock_guard<std::mutex> lock(timerMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (timer_.joinable()) timer_.join();
    std::lock_guard<std::mutex> lock(Lock());
    Actions().clear();
}

void DelayAsync::Do(std::function<void()> callback, float time) {
    Inst();
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(time));
    std::lock_guard<std::mutex> lock(Lock());
    Actions().push_back(Entry{std::move(callback), due});
}

size_t DelayAsync::PendingCount() {
    std::lock_guard<std::mutex> lock(Lock());
    return Actions().size();
}

void DelayAsync::UpdateAt(Clock::time_point now) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(Lock());
        auto& actions = Actions();
        // Walking from the back keeps the indices still to visit valid after an erase.
        for (size_t i = actions.size(); i-- > 0;) {
            if (actions[i].due > now) continue;
            due.push_back(std::move(actions[i].callback));
            actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (auto& cb : due) {
        if (!cb) continue;
        try {
            cb();
        } catch (...) {
            // The timer thread has nobody to hand the error to; the other calls still run.
            engine::Debug::LogCurrentException("DelayAsync callback");
        }
    }
}

void DelayAsync::TimerLoop() {
    std::unique_lock<std::mutex> lock(timerMutex_);
    while (!stopping_) {
        if (wake_.wait_for(lock, kPeriod, [this] { return stopping_; })) break;
        // Released during the tick so the destructor can set the flag while callbacks run; join
        // then waits for that tick to end.
        lock.unlock();
        UpdateAt(Clock::now());
        lock.lock();
    }
}

}  // namespace NorraModules
