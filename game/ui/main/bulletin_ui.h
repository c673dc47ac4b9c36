#pragma once
// The update notice. Opened from the settings screen it closes normally; opened from the main screen
// it shrinks into the main screen's settings button, where the player finds it again.
#include "engine/tween/tween.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;

class BulletinUI : public UIBase {
public:
    static constexpr const char* kName = "BulletinUI";
    static const char* const kNotice;

    engine::Ref<TextExt> Txt_Content;
    engine::Ref<ButtonExt> Btn_Close;
    engine::Ref<engine::GameObject> content;

    // Sets the notice text only: no open sound, no open animation request.
    void Show() override;
    void OnCloseClicked();

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    engine::Tween scale_, move_;
};

}  // namespace Tolmek_HotFix
