/*
 * Drives the loading screen through static entry points that act on the one live instance, so
 * callers need no reference to it. DownloadResources stores the callback and reaches StartDownLoad
 * at once or through a confirm dialog; from then on Update polls the operation's byte counts into
 * the slider and text. The operation's completion leads to Finished, which releases the handle and
 * answers the callback. The flags isLoading and hasFinished keep a run from starting twice or
 * being polled after its end.
 */
#include "shell/ui/loading_ui.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/text_format.h"
#include "shell/ui/alert_ui.h"
#include "shell/ui/ui_manager.h"

namespace Tolmek_Main {

LoadingUI* LoadingUI::Instance = nullptr;

void LoadingUI::Awake() {
    Instance = this;
    if (ageAlertButton) ageAlertButton->onClick.AddListener([] { ShowAgeAlert(); });
}

void LoadingUI::OnDestroy() {
    // A newer screen may already have taken Instance in its Awake; the comparison keeps the old
    // one's destruction from clearing it.
    if (Instance == this) Instance = nullptr;
    if (handler) {
        engine::Addressables::Release(handler);
        handler.reset();
    }
}

void LoadingUI::OnEnable() { StartCoroutine(ShowLoadingText()); }

engine::Routine LoadingUI::ShowLoadingText() {
    static const char* const kLabels[4] = {"加载中", "加载中.", "加载中..", "加载中..."};
    engine::WaitForSeconds half(0.5f);
    // The index wraps 0, 1, 2, 3, 0 and the loop has no exit of its own; at half a second a label,
    // one cycle lasts two seconds.
    for (int i = 0;; i = (i + 1) % 4) {
        if (text_Loading) text_Loading->SetText(kLabels[i]);
        co_await half;
    }
}

void LoadingUI::SetStatus(const std::string& text) {
    if (Instance && Instance->text_status) Instance->text_status->SetText(text);
}
void LoadingUI::UpdateProgressDesc(const std::string& text) {
    if (Instance && Instance->text_progress) Instance->text_progress->SetText(text);
}
void LoadingUI::UpdateProgressPercent(float value) {
    if (Instance && Instance->ProgressSlider) Instance->ProgressSlider->SetValue(value);
}

void LoadingUI::ShowAgeAlert() { UIManager::Show(eUIType::AgeUI); }

void LoadingUI::DownloadResources(const std::vector<std::string>& keys, float sizeBytes,
                                  std::function<void(bool)> callback) {
    engine::Debug::Log("DownloadResources==");
    LoadingUI* self = Instance;
    if (!self) {
        // Nothing can show the download: report it rather than leave the caller waiting.
        engine::Debug::LogError("DownloadResources: the loading screen is gone");
        if (callback) callback(false);
        return;
    }
    self->cb = std::move(callback);
    if (engine::Application::internetReachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        self->StartDownLoad(keys);
        return;
    }
    // A size of 1572864 bytes gives 1572864 / 1024 / 1024 = 1.5, shown with two decimals.
    double mb = static_cast<double>(sizeBytes) / 1024 / 1024;
    AlertUI::ShowAlertWindow("游戏更新", "本次更新大小为" + engine::FormatFixed(mb, 2) + "MB", [keys] {
        // The dialog may be confirmed long after this call returned, so the keys are captured by
        // copy and Instance is looked up again instead of using self.
        if (Instance) Instance->StartDownLoad(keys);
        AlertUI::CloseUI();
    });
}

void LoadingUI::Clear() {
    canStart = true;
    isLoading = true;
    hasFinished = false;
    if (text_progress) text_progress->SetText("");
    if (ProgressSlider) ProgressSlider->SetValue(0);
}

void LoadingUI::StartDownLoad(const std::vector<std::string>& keys) {
    SetStatus("资源更新中");
    // While a download runs, a second call changes the status text and nothing else. The test must
    // precede Clear, which sets isLoading itself.
    if (isLoading) return;
    Clear();
    handler = engine::Addressables::DownloadDependenciesAsync(keys);
    engine::Ref<LoadingUI> self(this);
    std::weak_ptr<engine::DownloadOperation> op = handler;  // weak: the operation owns this callback
    handler->OnCompleted([self, op](engine::AsyncOperation&) {
        LoadingUI* ui = self.get();
        // A completion counts only for the operation this screen still holds; one that was
        // released or replaced in the meantime is ignored.
        if (ui && ui->handler && ui->handler == op.lock()) ui->Finished();
    });
}

void LoadingUI::Update() {
    if (canStart && !hasFinished && handler && handler->IsValid()) DoProgress();
}

void LoadingUI::DoProgress() {
    if (!handler) return;
    double done = static_cast<double>(handler->downloadedBytes) / 1024 / 1024;
    double total = static_cast<double>(handler->totalBytes) / 1024 / 1024;
    // The total can be zero, and the slider then stays at 0 instead of dividing by it. With 3 MB
    // of 12 MB done it stands at 0.25.
    if (ProgressSlider) ProgressSlider->SetValue(total > 0 ? static_cast<float>(done / total) : 0.0f);
    if (text_progress)
        text_progress->SetText("已下载：" + engine::FormatFixed(done, 2) + "MB/" + engine::FormatFixed(total, 2) + "MB");
}

void LoadingUI::Finished() {
    if (!isLoading) return;
    // The last byte counts and the status are both read from the handle, so they come before its
    // release.
    DoProgress();
    isLoading = false;
    hasFinished = true;
    bool ok = handler && handler->status() == engine::AsyncStatus::Succeeded;
    if (handler) engine::Addressables::Release(handler);
    handler.reset();
    if (ok) {
        if (cb) cb(true);
        return;
    }
    // The copy belongs to the dialog, so the failure can still be answered if this screen is
    // destroyed before the player confirms.
    auto callback = cb;
    AlertUI::ShowAlertWindow("下载失败", "下载失败，请重试", [callback] {
        AlertUI::CloseUI();
        if (callback) callback(false);
    });
}

}  // namespace Tolmek_Main
