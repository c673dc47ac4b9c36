#include "game/guide/evaluate_guide_steps.h"

#include <functional>

#include "game/configs/configs.h"
#include "game/guide/focus_main_button.h"
#include "game/liveops/evaluate_guide_hooks.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// Runs `then` on the evaluation screen: at once when it is shown, else once it has opened.
void OnEvaluateScreen(std::function<void(UIBase*)> then) {
    if (UIBase* shown = UIManager::GetShowInstance(eUIType::EvaluateUI)) return then(shown);
    UIManager::Show(eUIType::EvaluateUI, [then](UIBase* ui) {
        if (ui) then(ui);
    });
}

}  // namespace

void FouceEvaluateBtnStep::Run() {
    SubStep::Run();
    // The next step has asked for the evaluation screen already; a second request would only raise it.
    FocusMainButton(*this, "Btn_Evaluate", kHoleWidth, kHoleHeight, [] {
        if (!UIManager::GetShowInstance(eUIType::EvaluateUI)) UIManager::Show(eUIType::EvaluateUI);
    });
}

void FocusHeartBtnStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    lanID = node.Text("lanID");
}

void FocusHeartBtnStep::Run() {
    SubStep::Run();
    std::string text = Configs::TranslateLanguage(lanID);
    OnEvaluateScreen([this, text](UIBase* ui) { EvaluateGuideHooks::showGuideStep1(ui, text, [this] { End(); }); });
}

void FocusContentStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    lanID = node.Text("lanID");
}

void FocusContentStep::Run() {
    SubStep::Run();
    std::string text = Configs::TranslateLanguage(lanID);
    OnEvaluateScreen([this, text](UIBase* ui) { EvaluateGuideHooks::showGuideStep2(ui, text, [this] { End(); }); });
}

namespace {
[[maybe_unused]] const bool kSteps = RegisterSubStep<FouceEvaluateBtnStep>("FouceEvaluateBtnStep") &&
                                     RegisterSubStep<FocusHeartBtnStep>("FocusHeartBtnStep") &&
                                     RegisterSubStep<FocusContentStep>("FocusContentStep");
}  // namespace

}  // namespace Tolmek_HotFix
