#pragma once
// Base of the game's scene and screen components: the contract of MainLogicBase, with listeners
// subscribed on every creation and a teardown run by the engine when the component goes away.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/core/loader_base.h"

namespace Tolmek_HotFix {

class MainMonoBase : public engine::Component {
public:
    MainMonoBase();
    MainMonoBase(const MainMonoBase& o);
    ~MainMonoBase() override;

    // Subclasses put their own start here (MonoSingleton calls it on a component it makes).
    virtual void Init() {}
    virtual void DoUpdate() {}

    virtual void Log(std::string_view message);
    virtual void LogError(std::string_view message);
    virtual void LogException(const std::exception& e);
    virtual void LogError(int32_t number);

    const std::string& tag() const { return _tag; }

    // Set once the component has been torn down; late callbacks test it and do nothing.
    bool Destroyed = false;

    // The engine's creation and teardown hooks.
    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnTeardown(); }

protected:
    virtual void OnCreate();
    virtual void AddListners() {}
    virtual void RemoveListners() {}
    virtual void DoLateUpdate() {}
    virtual void DoSecondUpdate() {}
    virtual void OnTeardown();

    LoaderBase& Loader();

    void StartUpdate();
    void StopUpdate();
    void StartLateUpdate();
    void StopLateUpdate();
    void StartSecUpdate();
    void StopSecUpdate();

    std::string _tag;

private:
    bool EnsureTag();

    std::unique_ptr<LoaderBase> _loader;
    bool UpdateResistered = false;
    bool LateUpdateResistered = false;
    bool SecUpdateResistered = false;
};

}  // namespace Tolmek_HotFix
