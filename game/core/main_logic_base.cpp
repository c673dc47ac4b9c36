#include "game/core/main_logic_base.h"

#include "engine/core/log.h"
#include "framework/tools/type_name.h"
#include "game/core/core.h"

namespace Tolmek_HotFix {

namespace {
using Cb = Core::Callback;
}

MainLogicBase::MainLogicBase() = default;

MainLogicBase::~MainLogicBase() {
    // An object that goes away while still ticking must not leave a dangling callback behind.
    if (UpdateResistered) Core::RemoveUpdateListner(Cb::Bind(this, &MainLogicBase::DoUpdate));
    if (SecUpdateResistered) Core::RemoveSecondUpdateListner(Cb::Bind(this, &MainLogicBase::DoSecondUpdate));
    if (LateUpdateResistered) Core::RemoveLateUpdateListner(Cb::Bind(this, &MainLogicBase::DoLateUpdate));
}

void MainLogicBase::Init() {
    if (hasRegisterListners) return;
    hasRegisterListners = true;
    AddListners();
}

void MainLogicBase::RemoveListners() { hasRegisterListners = false; }

LoaderBase& MainLogicBase::Loader() {
    if (!_loader) _loader = std::make_unique<LoaderBase>();
    return *_loader;
}

void MainLogicBase::StartUpdate() {
    if (UpdateResistered) return;
    UpdateResistered = true;
    Core::AddUpdateListner(Cb::Bind(this, &MainLogicBase::DoUpdate));
}
void MainLogicBase::StopUpdate() {
    if (!UpdateResistered) return;
    UpdateResistered = false;
    Core::RemoveUpdateListner(Cb::Bind(this, &MainLogicBase::DoUpdate));
}
void MainLogicBase::StartLateUpdate() {
    if (LateUpdateResistered) return;
    LateUpdateResistered = true;
    Core::AddLateUpdateListner(Cb::Bind(this, &MainLogicBase::DoLateUpdate));
}
void MainLogicBase::StopLateUpdate() {
    if (!LateUpdateResistered) return;
    LateUpdateResistered = false;
    Core::RemoveLateUpdateListner(Cb::Bind(this, &MainLogicBase::DoLateUpdate));
}
void MainLogicBase::StartSecUpdate() {
    if (SecUpdateResistered) return;
    SecUpdateResistered = true;
    Core::AddSecondUpdateListner(Cb::Bind(this, &MainLogicBase::DoSecondUpdate));
}
void MainLogicBase::StopSecUpdate() {
    if (!SecUpdateResistered) return;
    SecUpdateResistered = false;
    Core::RemoveSecondUpdateListner(Cb::Bind(this, &MainLogicBase::DoSecondUpdate));
}

bool MainLogicBase::EnsureTag() {
    if (!engine::Debug::logEnabled) return false;
    if (_tag.empty()) _tag = NorraModules::ShortTypeName(typeid(*this));
    return true;
}

void MainLogicBase::Log(std::string_view message) {
    if (!EnsureTag()) return;
    engine::Debug::Log("【" + _tag + "】:" + std::string(message));
}

void MainLogicBase::LogError(std::string_view message) {
    if (!EnsureTag()) return;
    engine::Debug::LogError("【" + _tag + "】:" + std::string(message));
}

void MainLogicBase::LogError(int32_t number) {
    if (!EnsureTag()) return;
    engine::Debug::LogError("【" + _tag + "】:" + std::to_string(number));
}

void MainLogicBase::LogException(const std::exception& e) {
    if (!EnsureTag()) return;
    engine::Debug::LogError("【" + _tag + "】:");
    engine::Debug::LogException(e.what());
}

void MainLogicBase::OnTeardown() {
    Loader().Clear();
    RemoveListners();
    StopUpdate();
    StopSecUpdate();
    StopLateUpdate();
}

void MainLogicBase::Clear() { OnTeardown(); }

}  // namespace Tolmek_HotFix
