#pragma once
// The speech bubble over every character, and the quiz button above the quiz character.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"

namespace engine {
class RectTransform;
}

namespace Tolmek_HotFix {

class TextExt;
class ButtonExt;

class PlayerDialogItem : public MainMonoBase {
public:
    static constexpr float kMaxWidth = 280;
    static constexpr float kMaxHeight = 80;

    engine::Ref<engine::RectTransform> NormalBg;
    engine::Ref<TextExt> Text;
    Tools::DelayCallOnce callOnce;

    // The text of a key, translated.
    void Speak(const std::string& key, float seconds, std::function<void()> callback = nullptr);
    // Shows the line for `seconds`, then hides and calls back; a newer line replaces it and its call.
    void SpeakWords(const std::string& text, float seconds, std::function<void()> callback = nullptr);
    // A line never lies over a table's tap bubble, which the player must reach: it rises above the
    // shown ones it would cover, and comes back down when they go.
    void LateUpdate() override;
    void Hide();

protected:
    void OnTeardown() override;
};

class PlayerPanel : public MainMonoBase {
public:
    engine::Ref<PlayerDialogItem> Dialog;
    engine::Ref<ButtonExt> Btn_EventQA;

    void Speak(const std::string& key, int type, float seconds, std::function<void()> callback = nullptr);
    void SpeakWords(const std::string& text, int type, float seconds, std::function<void()> callback = nullptr);
    void ShowEventQABtn(bool show);
    void Clear();
};

}  // namespace Tolmek_HotFix
