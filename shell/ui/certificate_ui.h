#pragma once
// The real-name form: a name and a resident identity number, checked before they go to the caller.
#include <functional>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "shell/ui/ui_base.h"

namespace Tolmek_Main {

class CertificateUI : public UIBase {
public:
    static CertificateUI* Instance;
    engine::Ref<engine::Button> SubmitButton;
    engine::Ref<engine::InputField> inputID, inputName;
    std::function<void(const std::string& id, const std::string& name)> callback;

    static void ShowCertificateUI(std::function<void(const std::string& id, const std::string& name)> callback);
    // An 18-character resident identity number with its MOD 11-2 check character.
    static bool CheckIDFormat(const std::string& text);
    static void ShowMessage(const std::string& text);

    void Awake() override;
    void OnDestroy() override;
    void SubmitButtonClicked();
    void CloseButtonClicked();
};

}  // namespace Tolmek_Main
