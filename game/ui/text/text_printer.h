#pragma once
// The typewriter: types a text into a TextExt label one character at a time, copying the engine
// text's tags (bold, italic, size, colour) whole so that every partial text renders, and closing
// the span that is still open. A tap usually skips to the end.
//
//   TypeTextComponentUtility::Print(label, "你好<color=#ff0000>世界</color>", 0, [] { ShowNext(); });
//   if (TypeTextComponentUtility::IsSkippable(label)) TypeTextComponentUtility::SkipTypeText(label);
#include <functional>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace Tolmek_HotFix {

class TextExt;

class TextPrinter : public engine::Cloneable<TextPrinter> {
public:
    using OnComplete = std::function<void()>;

    static constexpr float maxPrinterTime = 4.0f;  // the longest a whole text may take
    // The tags copied whole: openings built as "<{0}>", closings as "</{0}>".
    static constexpr const char* _uguiSymbols[] = {"b", "i"};
    static constexpr const char* _uguiCloseSymbols[] = {"b", "i", "size", "color"};

    engine::Ref<TextExt> label;  // taken from this object when not set
    float speed = 0;             // seconds per character of the running print

    // Starts typing `text`; a speed of 0 or less uses the stored default. The delay is capped so the
    // whole text takes at most maxPrinterTime, and the capped delay becomes the new default.
    void SetText(const std::string& text, float speed);
    // Shows the whole text at once. The completion action runs once per print: a skip after the end
    // (or a second skip) only shows the text again.
    void SkipTypeText();
    bool IsSkippable() const;
    void SetOnComplete(OnComplete callback) { _onCompleteCallback = std::move(callback); }
    // Changes the delay of the running print from its next character on.
    void SpeedUp(float value) { speed = value; }

    // A printer needs its label: one is added to the object when it has none.
    void Awake() override;

    float defaultSpeed() const { return _defaultSpeed; }
    const std::string& currentText() const { return _currentText; }
    const std::string& finalText() const { return _finalText; }

    // The text without its speed marks: each "[speed=" up to and including the next "]" goes; a mark
    // without "]" takes the rest of the text with it.
    static std::string RemoveSpeedMarks(const std::string& text);

private:
    engine::Routine TypeText(std::u32string text);
    void Finish();
    void ShowOnLabel(const std::string& text);
    TextExt* Label();

    float _defaultSpeed = 0.05f;
    std::string _currentText;
    std::string _finalText;
    engine::CoroutineRef typing_;
    OnComplete _onCompleteCallback;
    bool completed_ = true;  // the completion action of the current print has run
};

struct TypeTextComponentUtility {
    static void Print(TextPrinter* printer, const std::string& text, float speed, TextPrinter::OnComplete onComplete);
    // The label's printer; one is added to the label's object when it has none.
    static void Print(TextExt* label, const std::string& text, float speed, TextPrinter::OnComplete onComplete);
    static bool IsSkippable(TextExt* label);
    static void SkipTypeText(TextExt* label);
    static TextPrinter* PrinterOf(TextExt* label);
};

}  // namespace Tolmek_HotFix
