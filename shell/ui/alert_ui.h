#pragma once
// The shell's alert box: a title, a text and up to two buttons. With neither action it has no
// buttons and the player cannot dismiss it.
#include <functional>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "shell/ui/ui_base.h"

namespace Tolmek_Main {

class AlertUI : public UIBase {
public:
    engine::Ref<engine::Button> btn_confirm, btn_cancel;
    engine::Ref<engine::Text> txt_title, txt_desc, btn_confirm_text;
    std::function<void()> confirm_callback, cancel_callback;

    static void ShowAlertWindow(const std::string& title, const std::string& text,
                                std::function<void()> confirm = {}, std::function<void()> cancel = {});
    static void ConfirmButtonText(const std::string& text);
    static void CloseUI();

    void Awake() override;
    void SetData(const std::string& title, const std::string& text, std::function<void()> confirm,
                 std::function<void()> cancel);
    void ConfirmButtonClicked();
    void CancleButtonClicked();
};

}  // namespace Tolmek_Main
