/*
 * Creates the components that start the two analytics backends and passes start-up calls on to
 * them. Each Instance call returns the component behind a function-local reference and makes a new
 * one when that reference is empty; the first backend's object is also marked to survive scene
 * loads. Failures reported as std::exception while instantiating a template or starting the second
 * backend are logged and returned as false.
 */
#include "shell/tracking_manager.h"

#include <exception>

#include "engine/analytics/analytics.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "shell/shell_settings.h"

namespace Tolmek_Main {

namespace {

template <typename T>
T* KeptInstance(engine::Ref<T>& ref, const char* name) {
    if (!ref) {
        auto* go = engine::GameObject::Create(name);
        go->DontDestroyOnLoad();
        ref = go->template AddComponent<T>();
    }
    return ref.get();
}

// A null result and a throw both end in one error line and false, but the address is added to the
// line only for the null result.
bool Instantiate(const char* address, engine::Transform* parent) {
    try {
        if (engine::Templates::Instantiate(address, parent)) return true;
        engine::Debug::LogError(std::string("analytics template missing: ") + address);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
    return false;
}

}  // namespace

TrackingManager* TrackingManager::Instance() {
    static engine::Ref<TrackingManager> inst;
    return KeptInstance(inst, "TrackingManager");
}

bool TrackingManager::InstantiateSDK() { return Instantiate(kSdkTemplate, transform()); }

void TrackingManager::EnableAutoTrack() {
    engine::Analytics::EnableAutoTrack(engine::Analytics::AppStart | engine::Analytics::AppEnd |
                                       engine::Analytics::AppInstall);
}

void InitializeCallbackImpl::OnFailure(const std::string& message) {
    engine::Debug::LogError("register failed  with message " + message);
}

void InitializeCallbackImpl::OnSuccess() {
    engine::Debug::Log("register success");
    // StartBackend lets the action default to empty, and calling an empty std::function throws. It
    // runs before the flush, so its work is done by then.
    if (success) success();
    engine::BackendAnalytics::Flush();
    engine::Debug::Log("register call end");
}

BackendTrackingManager* BackendTrackingManager::Instance() {
    static engine::Ref<BackendTrackingManager> inst;
    if (!inst) {
        auto* go = engine::GameObject::Create("BackendTrackingManager");
        inst = go->AddComponent<BackendTrackingManager>();
    }
    return inst.get();
}

bool BackendTrackingManager::InstantiateSDK() { return Instantiate(kSdkTemplate, transform()); }

bool BackendTrackingManager::StartBackend(const std::string& openId, const std::string& mode,
                                          const std::string& channel, std::function<void()> success) {
    // Set before Init, so the action is in place even if the backend reports back during that
    // call. Init receives the address of this member, so the component must outlive the callback.
    callback_.success = std::move(success);
    try {
        // The token is a build setting of the shell, never a literal of the code.
        engine::BackendAnalytics::Init(ShellSettings::Current().backendAccessToken, openId, mode, channel, &callback_);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return false;
    }
}

}  // namespace Tolmek_Main
