/*
 * Holds a text edit as UTF-8 in text_ and converts it to code points for each edit, so limits and
 * deletions count characters, not bytes. While the field is focused, Update passes the frame's
 * typed text and keys to Append and Backspace; both the typed path and Set filter through Accepts.
 * A change ends in Refresh, then onValueChanged where notification is wanted. Focus changes go
 * through ActivateInputField and DeactivateInputField, which keep focusedCount in step with
 * focused_.
 */
#include "engine/ui/input_field.h"

#include "engine/render/text_metrics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

namespace engine {

namespace {
int focusedCount = 0;

std::u32string ToU32(const std::string& s) {
    std::u32string out;
    for (uint32_t cp : DecodeUtf8(s)) out.push_back(static_cast<char32_t>(cp));
    return out;
}
std::string ToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) AppendUtf8(out, static_cast<uint32_t>(cp));
    return out;
}
}  // namespace

bool InputField::anyFocused() { return focusedCount > 0; }

// Judges cp against the text accepted so far, so earlier characters matter: in a decimal field
// "-1.5.2" becomes "-1.52", because the second point is refused. A minus sign passes only as the
// first character.
bool InputField::Accepts(uint32_t cp, const std::u32string& cur) const {
    if (cp == '\n' || cp == '\r') return lineType == LineType::MultiLineNewline;
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return (cp >= '0' && cp <= '9') || (cp == '-' && cur.empty());
        case ContentType::DecimalNumber:
            if (cp == '.') return cur.find(U'.') == std::u32string::npos;
            return (cp >= '0' && cp <= '9') || (cp == '-' && cur.empty());
        case ContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
        default: return true;
    }
}

void InputField::Set(std::string s, bool notify) {
    // Filter and cut what comes in, the same as typed text.
    std::u32string in = ToU32(s), kept;
    for (char32_t cp : in) {
        // Refused characters don't use up the limit: with a limit of 3, "1a234" in an integer
        // field gives "123".
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        if (Accepts(cp, kept)) kept.push_back(cp);
    }
    std::string next = ToUtf8(kept);
    // Compared after filtering, so input that filters down to the current text raises no
    // onValueChanged.
    if (next == text_) {
        Refresh();
        return;
    }
    text_ = std::move(next);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Append(const std::string& utf8) {
    if (readOnly) return;
    std::u32string cur = ToU32(text_);
    bool changed = false;
    for (uint32_t cp : DecodeUtf8(utf8)) {
        if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) break;
        if (!Accepts(cp, cur)) continue;
        cur.push_back(static_cast<char32_t>(cp));
        changed = true;
    }
    if (!changed) return;
    text_ = ToUtf8(cur);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (readOnly || text_.empty()) return;
    std::u32string cur = ToU32(text_);
    cur.pop_back();
    text_ = ToUtf8(cur);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        // One star per code point, so a two-byte letter shows one star.
        if (contentType == ContentType::Password) t->SetText(std::string(ToU32(text_).size(), '*'));
        else t->SetText(text_);
        t->supportRichText = false;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // The early return on an already focused field lets a click and a select both arrive while
    // focusedCount rises once.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    ++focusedCount;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    --focusedCount;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect(PointerEventData*) { ActivateInputField(); }
void InputField::OnDeselect(PointerEventData*) { DeactivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    // A disabled field must give up the keyboard, or focusedCount would stay raised; onEndEdit
    // fires here too.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    // Text goes in before Backspace: "ab" typed in the same frame as Backspace adds just "a".
    if (!Input::inputString().empty()) Append(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    if (enter && lineType == LineType::MultiLineNewline) {
        Append("\n");
    } else if (enter) {
        onSubmit.Invoke(text_);
        // Focus is dropped before the selection is cleared, so an OnDeselect that follows returns
        // early and onEndEdit isn't raised twice.
        DeactivateInputField();
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
    }
}

}  // namespace engine
