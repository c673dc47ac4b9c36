#pragma once
// Base of the game's scene and screen components: the contract of MainLogicBase, with listeners
// subscribed on every creation and a teardown run by the engine when the component goes away.
#include "engine/core/object.h"
#include "game/core/tagged_ticks.h"

namespace Tolmek_HotFix {

class MainMonoBase : public engine::Component, public TaggedTicks<MainMonoBase> {
public:
    MainMonoBase();
    MainMonoBase(const MainMonoBase& o);
    ~MainMonoBase() override;

    // Subclasses put their own start here (MonoSingleton calls it on a component it makes).
    virtual void Init() {}
    virtual void DoUpdate() {}

    // Set once the component has been torn down; late callbacks test it and do nothing.
    bool Destroyed = false;

    // The engine's creation and teardown hooks.
    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnTeardown(); }

protected:
    friend class TaggedTicks<MainMonoBase>;

    virtual void OnCreate();
    virtual void AddListners() {}
    virtual void RemoveListners() {}
    virtual void DoLateUpdate() {}
    virtual void DoSecondUpdate() {}
    virtual void OnTeardown();
};

}  // namespace Tolmek_HotFix
