#pragma once
// The random events of the restaurant: Start arms the next event after a delay drawn from the store
// level's randomTime; when it is due, an event kind is drawn by the level's randomType weights. The
// one kind is the quiz visitor (EventQAManager).
#include <string>

#include "game/core/delay_calls.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

enum class eRandomEventType { randomQA = 0 };

class EventRunManager : public Singleton<EventRunManager> {
public:
    static constexpr const char* kRandomQA = "randomQA";

    // The running event's id; empty when none.
    std::string curEvent;
    // The last drawn delay in seconds; negative before the first.
    float duration = -1;

    // With a store level above 1 and no event on: arms RandomEventType after a delay drawn
    // uniformly from the level's randomTime [min, max).
    void Start();
    // Draws the event kind by the level's randomType weights and starts it.
    void RandomEventType();
    // Whether an event is armed and waiting for its delay.
    bool IsArmed() const { return armed_; }

private:
    Tools::DelayCallOnce delay_;
    bool armed_ = false;
};

}  // namespace Tolmek_HotFix
