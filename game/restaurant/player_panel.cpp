#include "game/restaurant/player_panel.h"

#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/extensions/text_extension.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

void PlayerDialogItem::Speak(const std::string& key, float seconds, std::function<void()> callback) {
    SpeakWords(Configs::TranslateLanguage(key), seconds, std::move(callback));
}

void PlayerDialogItem::SpeakWords(const std::string& text, float seconds, std::function<void()> callback) {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (Text) TextExtension::mDialogText(Text.get(), text, NormalBg.get(), kMaxWidth, kMaxHeight);
    callOnce.DoDelayCall(seconds, [this, callback = std::move(callback)] {
        Hide();
        if (callback) callback();
    });
}

void PlayerDialogItem::Hide() { gameObject()->SetActive(false); }

void PlayerDialogItem::OnTeardown() {
    callOnce.Clear();
    MainMonoBase::OnTeardown();
}

void PlayerPanel::Speak(const std::string& key, int, float seconds, std::function<void()> callback) {
    if (Dialog) Dialog->Speak(key, seconds, std::move(callback));
}

void PlayerPanel::SpeakWords(const std::string& text, int, float seconds, std::function<void()> callback) {
    if (Dialog) Dialog->SpeakWords(text, seconds, std::move(callback));
}

void PlayerPanel::ShowEventQABtn(bool show) {
    if (Btn_EventQA) Btn_EventQA->gameObject()->SetActive(show);
}

void PlayerPanel::Clear() {
    if (Dialog) Dialog->Hide();
}

}  // namespace Tolmek_HotFix
