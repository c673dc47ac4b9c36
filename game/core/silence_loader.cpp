/*
 * Runs one dependency download at a time and reports through a single replaceable callback.
 * DownloadResources starts the operation, Completed takes it over and releases it, and OnDestroy
 * releases one still held.
 */
#include "game/core/silence_loader.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/core/singleton.h"
#include "shell/ui/alert_ui.h"

namespace Tolmek_HotFix {

SilenceLoader* SilenceLoader::Instance() {
    if (SilenceLoader* live = _Instance.get()) return live;
    engine::GameObject* host = engine::GameObject::Find("GameRoot");
    if (!host) {
        host = engine::GameObject::Create("SilenceLoader");
        host->DontDestroyOnLoad();
    }
    _Instance = host->GetOrAddComponent<SilenceLoader>();
    return _Instance.get();
}

void SilenceLoader::Unload() {
    if (SilenceLoader* s = _Instance.get()) s->cb = nullptr;
}

void SilenceLoader::DownloadResources(const std::vector<std::string>& keys, int64_t, std::function<void(bool)> callback) {
    engine::Debug::Log("DownloadResources==");
    cb = std::move(callback);
    if (isLoading) return;
    isLoading = true;
    hasFinished = false;
    handler = engine::Addressables::DownloadDependenciesAsync(keys);
    // The completion goes through a Ref, so it does nothing once this component is gone.
    engine::Ref<SilenceLoader> self(this);
    handler->OnCompleted([self](engine::AsyncOperation&) {
        if (SilenceLoader* s = self.get()) s->Completed();
    });
}

void SilenceLoader::Completed() {
    isLoading = false;
    hasFinished = true;
    // Taken out of the member before any callback runs, so a callback may start a new download and
    // OnDestroy cannot release this handle again.
    auto done = std::move(handler);
    handler.reset();
    bool ok = done && done->status() == engine::AsyncStatus::Succeeded;
    engine::Addressables::Release(done);
    if (ok) {
        if (cb) cb(true);
        return;
    }
    engine::Ref<SilenceLoader> self(this);
    Tolmek_Main::AlertUI::ShowAlertWindow("下载失败", "下载失败，请重试", [self] {
        // The callback is looked up at confirm time, so Unload or a newer DownloadResources in
        // between decides who hears the failure.
        if (SilenceLoader* s = self.get())
            if (s->cb) s->cb(false);
        Tolmek_Main::AlertUI::CloseUI();
    });
}

void SilenceLoader::OnDestroy() {
    if (handler) engine::Addressables::Release(handler);
    handler.reset();
}

}  // namespace Tolmek_HotFix
