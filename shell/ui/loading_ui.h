#pragma once
// The shell's loading screen: status, progress text and slider, the animated "加载中" label, the age
// button, and the download of changed content (asking first when not on a local network).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "shell/ui/ui_base.h"

namespace Tolmek_Main {

class LoadingUI : public UIBase {
public:
    static LoadingUI* Instance;
    engine::Ref<engine::Text> text_status, text_progress, text_Loading;
    engine::Ref<engine::Slider> ProgressSlider;
    engine::Ref<engine::Button> ageAlertButton;
    bool canStart = false, isLoading = false, hasFinished = false;
    std::function<void(bool)> cb;
    std::shared_ptr<engine::DownloadOperation> handler;
    bool silence = false;

    static void SetStatus(const std::string& text);
    static void UpdateProgressDesc(const std::string& text);
    static void UpdateProgressPercent(float value);
    static void DownloadResources(const std::vector<std::string>& keys, float sizeBytes, std::function<void(bool)> callback);
    static void ShowAgeAlert();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void StartDownLoad(const std::vector<std::string>& keys);
    void Clear();
    void DoProgress();
    void Finished();

private:
    engine::Routine ShowLoadingText();
};

}  // namespace Tolmek_Main
