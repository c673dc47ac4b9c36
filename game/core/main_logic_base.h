#pragma once
// Base of the game's plain logic objects (managers, saved records, skills, audio players):
// a log tag, an own asset loader emptied on teardown, listeners subscribed once through Init, and
// opt-in ticks on the tick hub.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/loader_base.h"

namespace Tolmek_HotFix {

class MainLogicBase {
public:
    MainLogicBase();
    MainLogicBase(const MainLogicBase&) = delete;
    MainLogicBase& operator=(const MainLogicBase&) = delete;
    virtual ~MainLogicBase();

    // Subscribes the listeners the first time; again only after a teardown.
    virtual void Init();
    virtual void DoUpdate() {}

    // Tagged lines "【tag】:message"; nothing at all while the engine logger is switched off.
    virtual void Log(std::string_view message);
    virtual void LogError(std::string_view message);
    virtual void LogException(const std::exception& e);
    virtual void LogError(int32_t number);

    // Runs the teardown (an override of OnTeardown included).
    virtual void Clear();

    const std::string& tag() const { return _tag; }

protected:
    virtual void AddListners() {}
    virtual void RemoveListners();
    virtual void DoLateUpdate() {}
    virtual void DoSecondUpdate() {}
    // Releases the loader's assets, unsubscribes and leaves every tick list.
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

    bool hasRegisterListners = false;
    std::unique_ptr<LoaderBase> _loader;
    bool UpdateResistered = false;
    bool LateUpdateResistered = false;
    bool SecUpdateResistered = false;
};

}  // namespace Tolmek_HotFix
