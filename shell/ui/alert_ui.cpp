/*
 * Shows the shell's alert box through UIManager and runs the action behind each button. The static
 * calls pass UIManager a function that fills in the AlertUI it is given. SetData stores the two
 * actions and shows a button only when its action is set; a click runs that action and nothing
 * more, so the action itself has to close the box.
 */
#include "shell/ui/alert_ui.h"

#include "engine/core/log.h"
#include "shell/ui/ui_manager.h"

namespace Tolmek_Main {

void AlertUI::ShowAlertWindow(const std::string& title, const std::string& text, std::function<void()> confirm,
                              std::function<void()> cancel) {
    // Capturing by value keeps the texts and actions valid even if the function runs after this
    // call has returned.
    UIManager::Show<AlertUI>(eUIType::AlertUI, [=](AlertUI* ui) { ui->SetData(title, text, confirm, cancel); });
}

void AlertUI::ConfirmButtonText(const std::string& text) {
    UIManager::Show<AlertUI>(eUIType::AlertUI, [=](AlertUI* ui) {
        if (ui->btn_confirm_text) ui->btn_confirm_text->SetText(text);
    });
}

void AlertUI::CloseUI() { UIManager::Close(eUIType::AlertUI); }

void AlertUI::Awake() {
    if (btn_confirm) btn_confirm->onClick.AddListener([this] { ConfirmButtonClicked(); });
    if (btn_cancel) btn_cancel->onClick.AddListener([this] { CancleButtonClicked(); });
}

void AlertUI::SetData(const std::string& title, const std::string& text, std::function<void()> confirm,
                      std::function<void()> cancel) {
    // What the player was told, for whoever reads the log of a run.
    engine::Debug::Log("Alert " + title + ": " + text);
    if (txt_title) txt_title->SetText(title);
    if (txt_desc) txt_desc->SetText(text);
    confirm_callback = std::move(confirm);
    cancel_callback = std::move(cancel);
    if (btn_confirm) btn_confirm->gameObject()->SetActive(static_cast<bool>(confirm_callback));
    if (btn_cancel) btn_cancel->gameObject()->SetActive(static_cast<bool>(cancel_callback));
}

void AlertUI::ConfirmButtonClicked() {
    // Runs a copy, because the action may open another alert, and SetData would then replace the
    // member during the call.
    if (auto cb = confirm_callback) cb();
}

void AlertUI::CancleButtonClicked() {
    if (auto cb = cancel_callback) cb();
}

}  // namespace Tolmek_Main
