/*
 * Moves timers between an update list and a reuse queue: AddTimer revives a queued timer or makes
 * one, and DoUpdate fires due timers and queues finished ones.
 */
#include "game/core/timer_manager.h"

#include "engine/core/runtime.h"

namespace Tolmek_HotFix::Tools {

void Timer::Start(std::function<void()> callback, float delay, bool loop) {
    OnFinished = std::move(callback);
    mDelayTime = delay;
    mLoop = loop;
    mFinishTime = engine::Time::time() + delay;
    mIsFinish = false;
}

void Timer::Update() {
    if (mIsFinish) return;
    float now = engine::Time::time();
    if (now < mFinishTime) return;
    // State changes before the callback, so a Stop made inside it holds. A loop counts from now:
    // delay 2, due at 10 but seen at 10.5, is next due at 12.5.
    if (mLoop)
        mFinishTime = now + mDelayTime;
    else
        mIsFinish = true;
    if (OnFinished) OnFinished();
}

std::shared_ptr<Timer> TimerManager::AddTimer(std::function<void()> callback, float delay, bool loop) {
    std::shared_ptr<Timer> t;
    if (mAvailableQueue.empty()) {
        t = std::make_shared<Timer>();
    } else {
        t = std::move(mAvailableQueue.front());
        mAvailableQueue.pop_front();
    }
    t->Start(std::move(callback), delay, loop);
    mUpdateList.push_back(t);
    return t;
}

void TimerManager::DoUpdate() {
    for (size_t i = 0; i < mUpdateList.size();) {
        // Copied pointer and index, since a callback may call AddTimer and reallocate the list.
        auto t = mUpdateList[i];
        if (t->IsFinish()) {
            mAvailableQueue.push_back(t);
            mUpdateList.erase(mUpdateList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        t->Update();
        ++i;
    }
}

}  // namespace Tolmek_HotFix::Tools
