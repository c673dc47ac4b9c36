#pragma once
// Text labels. Layout (wrapping, alignment, rich-text colour/size/bold/italic tags, best fit) happens
// here with the installed glyph measures; the backend only draws the resulting runs.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// One laid-out run of one style, in the label's local space (top-left of its line box).
struct TextRun {
    std::string text;
    Vector2 topLeft;
    float width = 0;
    int fontSize = 0;
    Color color;          // from a colour tag when hasColor
    bool hasColor = false;
    bool bold = false, italic = false;
    int line = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<float> lineWidths;
    float height = 0;
    int fontSize = 0;       // after best fit
    int visibleChars = 0;   // characters that made it in (truncation drops whole lines)
};

class Text : public Cloneable<Text, Graphic> {
public:
    Text() { color = Color::FromBytes(50, 50, 50); }

    const std::string& text() const { return text_; }
    void SetText(std::string s) {
        text_ = std::move(s);
        ++textVersion_;
    }
    // Counts the assignments, so a pass can tell the text changed without comparing it.
    uint32_t textVersion() const { return textVersion_; }

    int fontSize = 28;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool alignByGeometry = false;

    // Width of the text on one line per paragraph (no wrapping), and height wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Layout at the current rectangle.
    TextLayout Layout() const;
    // Layout for an arbitrary box (wrapWidth < 0: no wrapping).
    TextLayout LayoutFor(float wrapWidth, float boxHeight, int size) const;
    // The text with rich-text tags removed.
    std::string PlainText() const;

    void Draw(DrawList& list, const ScreenMapper& map, float alpha) override;
    bool TraceDrawInputs(InputTrace& trace) const override;

protected:
    bool TraceTextInputs(InputTrace& trace) const;

private:
    TextLayout Compute(float wrapWidth, float boxHeight, int size) const;
    std::string text_;
    uint32_t textVersion_ = 0;
    // Layout is asked for several times a frame (preferred sizes, drawing): keep the last few.
    struct CacheKey {
        std::string text;
        float wrap, box, lineSpacing;
        int size, fontSize;
        FontStyle style;
        VerticalWrapMode vertical;
        bool rich;
        const void* metrics;
        bool operator==(const CacheKey&) const = default;
    };
    mutable std::vector<std::pair<CacheKey, TextLayout>> cache_;
    mutable size_t cacheNext_ = 0;
};

}  // namespace engine
