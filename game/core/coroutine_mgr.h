#pragma once
// The shared host of waiting routines: the tick hub's one-second routine, the delayed-call handles and
// the routines features start directly all run on it.
#include "engine/core/coroutine.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class CoroutineMgr : public MonoSingleton<CoroutineMgr> {
public:
    engine::CoroutineRef DoCoroutine(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    void DoStopCoroutine(const engine::CoroutineRef& routine) { StopCoroutine(routine); }

protected:
    // Every routine stops when the application quits; the instance stays.
    void OnQuit() override { StopAllCoroutines(); }
};

// A second host of the same form that nothing uses.
class CoroutineManager : public MonoSingleton<CoroutineMgr> {
public:
    engine::CoroutineRef DoCoroutine(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    void DoStopCoroutine(const engine::CoroutineRef& routine) { StopCoroutine(routine); }

protected:
    void OnQuit() override { StopAllCoroutines(); }
};

}  // namespace Tolmek_HotFix
