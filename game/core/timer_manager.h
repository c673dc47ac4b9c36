#pragma once
// A pooled list of timers on the scaled clock. Nothing in the game adds timers or drives the list;
// it is kept for the features that may.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/singleton.h"

namespace Tolmek_HotFix::Tools {

class Timer {
public:
    std::function<void()> OnFinished;
    float mFinishTime = 0;
    float mDelayTime = 0;
    bool mLoop = false;
    bool mIsFinish = true;

    bool IsFinish() const { return mIsFinish; }
    void Start(std::function<void()> callback, float delay, bool loop);
    void Stop() { mIsFinish = true; }
    void Update();
};

class TimerManager : public Singleton<TimerManager> {
public:
    std::shared_ptr<Timer> AddTimer(std::function<void()> callback, float delay, bool loop = false);
    // Visits every timer once: finished ones go back to the pool, the others are updated.
    void DoUpdate() override;

    std::vector<std::shared_ptr<Timer>> mUpdateList;
    std::deque<std::shared_ptr<Timer>> mAvailableQueue;
};

}  // namespace Tolmek_HotFix::Tools
