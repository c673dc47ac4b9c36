#pragma once
// The age notice and the blocking mask of the start-up shell.
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "shell/ui/ui_base.h"

namespace Tolmek_Main {

class AgeUI : public UIBase {
public:
    engine::Ref<engine::Button> confirm;
    void Awake() override;
};

// The notice text inside the age screen; refilled every time it is enabled.
class AgeAlert : public engine::Component {
public:
    engine::Ref<engine::Button> closeBtn, confirmBtn;
    engine::Ref<engine::Text> content;
    static const char* const kParagraphs[5];
    static std::string NoticeText();

    void Awake() override;
    void OnEnable() override;
};

class LoadingMaskUI : public UIBase {};

}  // namespace Tolmek_Main
