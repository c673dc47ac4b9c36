#pragma once
// A single- or multi-line text entry. It takes the keyboard while focused (pressed or activated);
// typed text is filtered by the content type and the character limit; Return ends a single-line edit.
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Cloneable<InputField, Selectable>,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password };
    enum class LineType { SingleLine, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // code points; 0 means none
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& s) { Set(s, true); }
    void SetTextWithoutNotify(const std::string& s) { Set(s, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // True while any field has the keyboard (the window turns text input on).
    static bool anyFocused();

    // Appends typed text as the keyboard would.
    void Append(const std::string& utf8);
    void Backspace();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(PointerEventData* e) override;
    void OnDeselect(PointerEventData* e) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string s, bool notify);
    bool Accepts(uint32_t cp, const std::u32string& current) const;
    void Refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
