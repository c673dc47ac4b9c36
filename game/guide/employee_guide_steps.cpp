#include "game/guide/employee_guide_steps.h"

#include <functional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/configs/configs.h"
#include "game/guide/focus_main_button.h"
#include "game/staff/employee_guide_hooks.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// Runs `then` on the staff screen: at once when it is shown (`opened` false), else once it has
// opened (`opened` true).
void OnStaffScreen(std::function<void(UIBase*, bool opened)> then) {
    if (UIBase* shown = UIManager::GetShowInstance(eUIType::EmployeeUI)) return then(shown, false);
    UIManager::Show(eUIType::EmployeeUI, [then](UIBase* ui) {
        if (ui) then(ui, true);
    });
}

void CloseMask() { UIManager::Close(eUIType::DigHoleUI); }

void SetInteractable(engine::RectTransform* widget, bool on) {
    if (!widget) return;
    if (auto* sel = widget->gameObject()->GetComponent<engine::Selectable>()) sel->SetInteractable(on);
}

}  // namespace

void FocusEmployeeStep::Run() {
    SubStep::Run();
    // The next step has asked for the staff screen already; a second request would only raise it.
    FocusMainButton(*this, "Btn_Employee", kHoleWidth, kHoleHeight, [] {
        if (!UIManager::GetShowInstance(eUIType::EmployeeUI)) UIManager::Show(eUIType::EmployeeUI);
    });
}

void FocusEmployeePageStep::Run() {
    SubStep::Run();
    OnStaffScreen([this](UIBase* ui, bool) {
        engine::Ref<UIBase> screen(ui);
        FocusWidget(EmployeeGuideHooks::pageTab(ui, kPage), kHoleWidth, kHoleHeight, [this, screen] {
            if (UIBase* s = screen.get()) EmployeeGuideHooks::approachPage(s, kPage);
            CloseMask();
            End();
        });
    });
}

void FocusEmployeeMsgStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    lanID = node.Text("lanID");
}

void FocusEmployeeMsgStep::Run() {
    SubStep::Run();
    std::string text = Configs::TranslateLanguage(lanID);
    OnStaffScreen([this, text](UIBase* ui, bool opened) {
        if (opened) EmployeeGuideHooks::approachPage(ui, FocusEmployeePageStep::kPage);
        EmployeeGuideHooks::setEmployeeGuide(ui, text, [this] { End(); });
    });
}

void FocusEmployeeInterviewStep::Run() {
    SubStep::Run();
    OnStaffScreen([this](UIBase* ui, bool opened) {
        if (opened) EmployeeGuideHooks::approachPage(ui, FocusEmployeePageStep::kPage);
        engine::Ref<UIBase> screen(ui);
        // The hire button waits non-interactable, so the tap through the hole hires once, here: a short
        // purse shows the screen's own toast and the step ends all the same.
        engine::Ref<engine::RectTransform> button(EmployeeGuideHooks::firstInterviewButton(ui));
        // Nobody left to interview on the page: nothing to point at, the step is done.
        if (!button) return End();
        SetInteractable(button.get(), false);
        FocusWidget(button.get(), kHoleWidth, kHoleHeight, [this, screen, button] {
            SetInteractable(button.get(), true);
            if (UIBase* s = screen.get()) EmployeeGuideHooks::interviewFirst(s);
            CloseMask();
            End();
        });
    });
}

void EmployeeGuideEnd::Run() {
    SubStep::Run();
    End();
}

namespace {
[[maybe_unused]] const bool kSteps = RegisterSubStep<FocusEmployeeStep>("FocusEmployeeStep") &&
                                     RegisterSubStep<FocusEmployeePageStep>("FocusEmployeePageStep") &&
                                     RegisterSubStep<FocusEmployeeMsgStep>("FocusEmployeeMsgStep") &&
                                     RegisterSubStep<FocusEmployeeInterviewStep>("FocusEmployeeInterviewStep") &&
                                     RegisterSubStep<EmployeeGuideEnd>("EmployeeGuideEnd");
}  // namespace

}  // namespace Tolmek_HotFix
