#pragma once
// The random events of the restaurant, as far as the start of the game uses them: Start schedules
// the next event. The events themselves (quizzes and the like) are not built yet.
#include <string>

#include "game/core/delay_calls.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class EventRunManager : public Singleton<EventRunManager> {
public:
    // Whether an event is on now (set by the events themselves).
    bool hasCurrentEvent = false;
    // Seconds until the next event as last scheduled; negative when none is scheduled.
    float nextEventDelay = -1;
    int eventsDue = 0;

    // With a store level above 1 and no event on: the next event after a random number of seconds
    // from the store level's randomTime range.
    void Start();

private:
    void OnEventDue();
    Tools::DelayCallOnce delay_;
};

}  // namespace Tolmek_HotFix
