#pragma once
// The kitchen while no chef works: the open hall orders cook by themselves, every dish at its own
// cooking time, so a visit can be served by the player's taps alone. Once the chefs are at work
// (the staff bind `chefsAtWork`), it does nothing and the chefs cook.
#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class UnstaffedKitchen : public Singleton<UnstaffedKitchen> {
public:
    static engine::Hook<bool()> chefsAtWork;

    UnstaffedKitchen() { _tag = "UnstaffedKitchen"; }

    // Starts the cooking (again: restarts).
    void Run() override;
    void Stop();
    // One step of `seconds` for every dish of the open hall orders that no chef has taken.
    void Cook(float seconds);

private:
    engine::Routine Loop();
    engine::CoroutineRef loop_;
};

}  // namespace Tolmek_HotFix
