#pragma once
// What the logic base and the component base share: a log tag taken from the class name, an own asset
// loader, and opt-in membership of Core's update, late-update and one-second lists. The owner names
// itself as Self (and a friend) so the lists call its virtual DoUpdate, DoLateUpdate and DoSecondUpdate.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "framework/tools/type_name.h"
#include "game/core/core.h"
#include "game/core/loader_base.h"

namespace Tolmek_HotFix {

template <typename Self>
class TaggedTicks {
public:
    TaggedTicks(const TaggedTicks&) = delete;
    TaggedTicks& operator=(const TaggedTicks&) = delete;

    // Tagged lines "【tag】:message"; nothing at all while the engine logger is switched off.
    void Log(std::string_view message) {
        if (EnsureTag()) engine::Debug::Log(Tagged(message));
    }
    void LogError(std::string_view message) {
        if (EnsureTag()) engine::Debug::LogError(Tagged(message));
    }
    void LogError(int32_t number) {
        if (EnsureTag()) engine::Debug::LogError(Tagged(std::to_string(number)));
    }
    void LogException(const std::exception& e) {
        if (!EnsureTag()) return;
        engine::Debug::LogError(Tagged(""));
        engine::Debug::LogException(e.what());
    }

    const std::string& tag() const { return _tag; }

protected:
    TaggedTicks() = default;
    // The owner calls LeaveTickLists from its own destructor, while the bound methods are still its.
    ~TaggedTicks() = default;

    LoaderBase& Loader() {
        if (!_loader) _loader = std::make_unique<LoaderBase>();
        return *_loader;
    }

    void StartUpdate() { Join(UpdateResistered, &Core::AddUpdateListner, &Self::DoUpdate); }
    void StopUpdate() { Leave(UpdateResistered, &Core::RemoveUpdateListner, &Self::DoUpdate); }
    void StartLateUpdate() { Join(LateUpdateResistered, &Core::AddLateUpdateListner, &Self::DoLateUpdate); }
    void StopLateUpdate() { Leave(LateUpdateResistered, &Core::RemoveLateUpdateListner, &Self::DoLateUpdate); }
    void StartSecUpdate() { Join(SecUpdateResistered, &Core::AddSecondUpdateListner, &Self::DoSecondUpdate); }
    void StopSecUpdate() { Leave(SecUpdateResistered, &Core::RemoveSecondUpdateListner, &Self::DoSecondUpdate); }

    // An object that goes away while still ticking must not leave a dangling callback behind.
    void LeaveTickLists() {
        StopUpdate();
        StopSecUpdate();
        StopLateUpdate();
    }
    std::string _tag;

private:
    using Cb = Core::Callback;

    void Join(bool& joined, void (*add)(const Cb&), void (Self::*method)()) {
        if (joined) return;
        joined = true;
        add(Cb::Bind(static_cast<Self*>(this), method));
    }
    void Leave(bool& joined, void (*remove)(const Cb&), void (Self::*method)()) {
        if (!joined) return;
        joined = false;
        remove(Cb::Bind(static_cast<Self*>(this), method));
    }

    bool EnsureTag() {
        if (!engine::Debug::logEnabled) return false;
        if (_tag.empty()) _tag = NorraModules::ShortTypeName(typeid(*static_cast<Self*>(this)));
        return true;
    }
    std::string Tagged(std::string_view message) const { return "【" + _tag + "】:" + std::string(message); }

    std::unique_ptr<LoaderBase> _loader;
    bool UpdateResistered = false;
    bool LateUpdateResistered = false;
    bool SecUpdateResistered = false;
};

}  // namespace Tolmek_HotFix
