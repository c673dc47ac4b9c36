#pragma once
// Base of the game's plain logic objects (managers, saved records, skills, audio players):
// a log tag, an own asset loader emptied on teardown, listeners subscribed once through Init, and
// opt-in ticks on the tick hub.
#include "game/core/tagged_ticks.h"

namespace Tolmek_HotFix {

class MainLogicBase : public TaggedTicks<MainLogicBase> {
public:
    MainLogicBase();
    virtual ~MainLogicBase();

    // Subscribes the listeners the first time; again only after a teardown.
    virtual void Init();
    virtual void DoUpdate() {}

    // Runs the teardown (an override of OnTeardown included).
    virtual void Clear();

protected:
    friend class TaggedTicks<MainLogicBase>;

    virtual void AddListners() {}
    virtual void RemoveListners();
    virtual void DoLateUpdate() {}
    virtual void DoSecondUpdate() {}
    // Releases the loader's assets, unsubscribes and leaves every tick list.
    virtual void OnTeardown();

private:
    bool hasRegisterListners = false;
};

}  // namespace Tolmek_HotFix
