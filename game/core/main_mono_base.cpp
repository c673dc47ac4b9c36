#include "game/core/main_mono_base.h"

#include "engine/core/log.h"
#include "framework/tools/type_name.h"
#include "game/core/core.h"

namespace Tolmek_HotFix {

namespace {
using Cb = Core::Callback;
}

MainMonoBase::MainMonoBase() = default;

// A copy (made by Instantiate) starts with its own loader, tag and ticks.
MainMonoBase::MainMonoBase(const MainMonoBase& o) : engine::Component(o) {}

MainMonoBase::~MainMonoBase() {
    if (UpdateResistered) Core::RemoveUpdateListner(Cb::Bind(this, &MainMonoBase::DoUpdate));
    if (SecUpdateResistered) Core::RemoveSecondUpdateListner(Cb::Bind(this, &MainMonoBase::DoSecondUpdate));
    if (LateUpdateResistered) Core::RemoveLateUpdateListner(Cb::Bind(this, &MainMonoBase::DoLateUpdate));
}

void MainMonoBase::OnCreate() { AddListners(); }

LoaderBase& MainMonoBase::Loader() {
    if (!_loader) _loader = std::make_unique<LoaderBase>();
    return *_loader;
}

void MainMonoBase::StartUpdate() {
    if (UpdateResistered) return;
    UpdateResistered = true;
    Core::AddUpdateListner(Cb::Bind(this, &MainMonoBase::DoUpdate));
}
void MainMonoBase::StopUpdate() {
    if (!UpdateResistered) return;
    UpdateResistered = false;
    Core::RemoveUpdateListner(Cb::Bind(this, &MainMonoBase::DoUpdate));
}
void MainMonoBase::StartLateUpdate() {
    if (LateUpdateResistered) return;
    LateUpdateResistered = true;
    Core::AddLateUpdateListner(Cb::Bind(this, &MainMonoBase::DoLateUpdate));
}
void MainMonoBase::StopLateUpdate() {
    if (!LateUpdateResistered) return;
    LateUpdateResistered = false;
    Core::RemoveLateUpdateListner(Cb::Bind(this, &MainMonoBase::DoLateUpdate));
}
void MainMonoBase::StartSecUpdate() {
    if (SecUpdateResistered) return;
    SecUpdateResistered = true;
    Core::AddSecondUpdateListner(Cb::Bind(this, &MainMonoBase::DoSecondUpdate));
}
void MainMonoBase::StopSecUpdate() {
    if (!SecUpdateResistered) return;
    SecUpdateResistered = false;
    Core::RemoveSecondUpdateListner(Cb::Bind(this, &MainMonoBase::DoSecondUpdate));
}

bool MainMonoBase::EnsureTag() {
    if (!engine::Debug::logEnabled) return false;
    if (_tag.empty()) _tag = NorraModules::ShortTypeName(typeid(*this));
    return true;
}

void MainMonoBase::Log(std::string_view message) {
    if (!EnsureTag()) return;
    engine::Debug::Log("【" + _tag + "】:" + std::string(message));
}

void MainMonoBase::LogError(std::string_view message) {
    if (!EnsureTag()) return;
    engine::Debug::LogError("【" + _tag + "】:" + std::string(message));
}

void MainMonoBase::LogError(int32_t number) {
    if (!EnsureTag()) return;
    engine::Debug::LogError("【" + _tag + "】:" + std::to_string(number));
}

void MainMonoBase::LogException(const std::exception& e) {
    if (!EnsureTag()) return;
    engine::Debug::LogError("【" + _tag + "】:");
    engine::Debug::LogException(e.what());
}

void MainMonoBase::OnTeardown() {
    Destroyed = true;
    Loader().Clear();
    RemoveListners();
    StopUpdate();
    StopSecUpdate();
    StopLateUpdate();
}

}  // namespace Tolmek_HotFix
