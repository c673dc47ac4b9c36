/*
 * Types a text onto a label step by step from a coroutine, and ends each print through one
 * completion callback. SetText fixes the delay, stops the previous print and starts TypeText,
 * which grows _currentText and puts it on the label after each typed character. A print ends
 * either in Finish, when the text runs out, or in SkipTypeText, which shows _finalText. Both share
 * completed_, so whichever comes first runs the callback. The utility functions at the end reach
 * the same printer from a label.
 */
#include "game/ui/text/text_printer.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/render/text_metrics.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

namespace {

// Works in code points, so that one index step is one character and a multibyte character such as
// 世 is never cut in half.
std::u32string Decode(const std::string& s) {
    std::vector<uint32_t> cps = engine::DecodeUtf8(s);
    return std::u32string(cps.begin(), cps.end());
}

// A count that runs past the end stops at the last character.
void Append(std::string& out, const std::u32string& text, size_t from, size_t count) {
    for (size_t k = from; k < from + count && k < text.size(); ++k) engine::AppendUtf8(out, text[k]);
}

// Whether the ASCII text `what` stands in `text` at `i`, whole.
bool At(const std::u32string& text, size_t i, std::string_view what) {
    // The length test comes first, so the loop below cannot read past the end of the text.
    if (i + what.size() > text.size()) return false;
    for (size_t k = 0; k < what.size(); ++k)
        if (text[i + k] != static_cast<char32_t>(static_cast<unsigned char>(what[k]))) return false;
    return true;
}

// The number of a size tag: digits with at most one decimal point.
bool IsNumber(const std::u32string& text, size_t from, size_t to) {
    if (from >= to) return false;
    bool digit = false, point = false;
    for (size_t k = from; k < to; ++k) {
        char32_t c = text[k];
        if (c >= U'0' && c <= U'9') digit = true;
        else if (c == U'.' && !point) point = true;
        else return false;
    }
    // "30" and "1.5" pass, while "." has no digit and "1.2.3" fails at its second point.
    return digit;
}

}  // namespace

void TextPrinter::Awake() {
    if (!gameObject()->GetComponent<TextExt>()) gameObject()->AddComponent<TextExt>();
}

// Looks the label up once and keeps it; a label that was set beforehand wins over the object's
// own.
TextExt* TextPrinter::Label() {
    if (!label) label = gameObject()->GetComponent<TextExt>();
    return label.get();
}

void TextPrinter::ShowOnLabel(const std::string& text) {
    if (TextExt* l = Label()) l->text(text);
}

std::string TextPrinter::RemoveSpeedMarks(const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t mark = text.find("[speed=", pos);
        if (mark == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        // Keeps what stands before the mark and goes on behind its bracket: in "a[speed=2]b" the
        // mark is at 1 and the "]" at 9, so pos becomes 10 and the result is "ab".
        out.append(text, pos, mark - pos);
        size_t close = text.find(']', mark);
        if (close == std::string::npos) break;
        pos = close + 1;
    }
    return out;
}

void TextPrinter::SetText(const std::string& text, float speed) {
    Label();
    std::u32string raw = Decode(text);
    if (speed <= 0) speed = _defaultSpeed;
    // The default of 0.05 holds up to 80 characters (4 / 80); 200 characters bring it down to
    // 0.02. Tags count in the size although they are copied without a wait. The empty test avoids
    // a division by zero.
    if (!raw.empty()) speed = std::min(speed, maxPrinterTime / static_cast<float>(raw.size()));
    _defaultSpeed = speed;
    _finalText = RemoveSpeedMarks(text);
    ShowOnLabel(std::string());
    // The old coroutine has to stop before the new one starts, or both would append to the same
    // _currentText.
    if (typing_) StopCoroutine(typing_);
    typing_.reset();
    // Must be cleared before StartCoroutine, because Finish may already set it again inside that
    // call.
    completed_ = false;
    // An empty text ends inside this call, so its completion runs before SetText returns.
    engine::CoroutineRef started = StartCoroutine(TypeText(std::move(raw)));
    if (!completed_) typing_ = std::move(started);
}

engine::Routine TextPrinter::TypeText(std::u32string text) {
    _currentText.clear();
    speed = _defaultSpeed;
    std::optional<std::string> open;  // only the innermost open tag is tracked
    size_t i = 0;
    while (i < text.size()) {
        // "[xxxxxx]": an eight-character bracket token.
        if (text[i] == U'[' && i + 7 < text.size() && text[i + 7] == U']') {
            // Only the two brackets are checked, not the six characters between them. The token is
            // copied without a wait and appears with the next typed character.
            Append(_currentText, text, i, 8);
            i += 8;
            continue;
        }
        bool tag = false;
        for (const char* name : _uguiSymbols) {
            std::string opening = "<" + std::string(name) + ">";
            if (At(text, i, opening)) {
                _currentText += opening;
                open = name;
                i += opening.size();
                tag = true;
                break;
            }
        }
        if (tag) continue;
        // "<color=#rrggbb>" goes with the character after it; a tag at the very end goes alone, and so
        // does one followed by another tag, which must stay whole.
        if (At(text, i, "<color=#") && i + 14 < text.size() && text[i + 14] == U'>') {
            size_t n = 15;
            if (i + 15 < text.size() && text[i + 15] != U'<') n = 16;
            // In "<color=#ff0000>世界" the ">" is at offset 14, so 16 characters go at once, 世
            // included. The label is not updated here: 世 appears together with 界 on the next typed
            // step.
            Append(_currentText, text, i, n);
            open = "color";
            i += n;
            continue;
        }
        if (At(text, i, "<size=")) {
            size_t from = i + 6;
            size_t close = from;
            while (close < text.size() && text[close] != U'>') ++close;
            // A tag without its ">" is typed as ordinary text.
            if (close < text.size() && IsNumber(text, from, close)) {
                // For "<size=30>" close is i + 8, so nine characters are copied and typing goes on
                // behind the ">".
                Append(_currentText, text, i, close + 1 - i);
                open = "size";
                i = close + 1;
                continue;
            }
        }
        for (const char* name : _uguiCloseSymbols) {
            std::string closing = "</" + std::string(name) + ">";
            if (At(text, i, closing)) {
                _currentText += closing;
                open.reset();
                i += closing.size();
                tag = true;
                break;
            }
        }
        if (tag) continue;
        Append(_currentText, text, i, 1);
        ++i;
        // The closing tag goes to the label only, not into _currentText: "<size=30>He" is shown as
        // "<size=30>He</size>", and the next character still lands inside the span.
        ShowOnLabel(open ? _currentText + "</" + *open + ">" : _currentText);
        engine::WaitForSeconds wait(speed);
        co_await wait;
    }
    Finish();
}

void TextPrinter::Finish() {
    typing_.reset();
    // Closing tags at the end of the text are copied without a label update, so the full text is
    // set once more.
    ShowOnLabel(_currentText);
    if (completed_) return;
    // Set before the callback, as typing_ is dropped above, so that a SetText made from the
    // callback does not have its new state overwritten here.
    completed_ = true;
    if (_onCompleteCallback) _onCompleteCallback();
}

void TextPrinter::SkipTypeText() {
    // Stopped first, so that no later step replaces the full text with a partial one.
    if (typing_) StopCoroutine(typing_);
    typing_.reset();
    ShowOnLabel(_finalText);
    // completed_ starts as true, so a skip before the first print runs no callback.
    if (completed_) return;
    completed_ = true;
    if (_onCompleteCallback) _onCompleteCallback();
}

bool TextPrinter::IsSkippable() const { return typing_ && !typing_->IsDone(); }

void TypeTextComponentUtility::Print(TextPrinter* printer, const std::string& text, float speed,
                                     TextPrinter::OnComplete onComplete) {
    // Without a printer the callback is dropped, not run.
    if (!printer) return;
    // Stored first, so that a text that ends at once (an empty one) runs it too.
    printer->SetOnComplete(std::move(onComplete));
    printer->SetText(text, speed);
}

// IsSkippable and SkipTypeText come through here too, so even a query can add a printer to the
// label's object. A label the printer already has is kept.
TextPrinter* TypeTextComponentUtility::PrinterOf(TextExt* label) {
    if (!label) return nullptr;
    TextPrinter* printer = label->gameObject()->GetOrAddComponent<TextPrinter>();
    if (!printer->label) printer->label = label;
    return printer;
}

void TypeTextComponentUtility::Print(TextExt* label, const std::string& text, float speed,
                                     TextPrinter::OnComplete onComplete) {
    Print(PrinterOf(label), text, speed, std::move(onComplete));
}

bool TypeTextComponentUtility::IsSkippable(TextExt* label) {
    TextPrinter* printer = PrinterOf(label);
    return printer && printer->IsSkippable();
}

void TypeTextComponentUtility::SkipTypeText(TextExt* label) {
    if (TextPrinter* printer = PrinterOf(label)) printer->SkipTypeText();
}

}  // namespace Tolmek_HotFix
