#pragma once
// Two watchdog components a scene may carry: a periodic memory collection, and a guard that puts the
// time scale back to 1 (it would also undo a rewarded video's pause, so place it with care).
#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace Tolmek_Main {

class TriggerGC : public engine::Component {
public:
    int duration = 120;  // seconds between two collections
    int collections = 0;

    void Start() override { StartCoroutine(Loop()); }

private:
    engine::Routine Loop();
};

class TimeScaleWatcher : public engine::Component {
public:
    void Update() override;
};

}  // namespace Tolmek_Main
