#pragma once
// The text widget of every screen: the engine text with underline markup (<u>text</u> and
// <u=name>text</u>) drawn as real underlines, links that report their name when tapped, and an
// adaptive size (grow in height, or best fit down to 20 when too wide as well).
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/ui/events.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace Tolmek_HotFix {

struct HyperlinkInfo {
    int32_t startIndex = 0;  // first vertex of the span (4 per drawn character)
    int32_t endIndex = 0;    // the vertex after its last character
    std::string name;        // empty for <u>
    std::vector<engine::Rect> boxes;  // one per line the span covers, in the text's local space
    std::vector<int32_t> linefeedIndexList;
};

// One corner of a character quad: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
struct TextVertex {
    engine::Vector2 position;
    engine::Color color;
};

class TextExt : public engine::Cloneable<TextExt, engine::Text>, public engine::IPointerClickHandler {
public:
    engine::Color underLineColor{0, 0, 0, 1};  // 下划线颜色
    bool enableClick = false;                  // 下划线是否可点击
    engine::Color innerTextColor{0, 0, 0, 1};
    std::function<void(const std::string&)> onHyperlinkClick;
    // Outline settings the templates carry (是否描边, 描边颜色, 描边粗细); nothing draws them.
    bool outline = false;
    engine::Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 2;

    const std::string& text() const { return engine::Text::text(); }
    void text(std::string value);
    // Assigns like text(value), for callers that hold the engine text's name for it.
    void SetText(std::string value) { text(std::move(value)); }

    void AddHyperlinkClickListner(std::function<void(const std::string&)> cb) { onHyperlinkClick = std::move(cb); }
    void AddValueChangeListner(std::function<void(const std::string&)> cb) { onHyperlinkClick = std::move(cb); }

    bool isUnderLine() const;
    static const std::regex& underLineRegex();
    const std::string& GetHyperlinkInfo() const { return text(); }

    // Strips the spans' tags and rebuilds the link infos.
    virtual std::string GetOutputText(const std::string& text);
    const std::string& outputText();
    const std::vector<HyperlinkInfo>& hrefInfos();

    // The size rule (also run on every text assignment).
    void Adaptive();
    // The character quads of the output text as laid out now, with the links' boxes filled in and
    // the span characters recoloured; also the underline quads (4 vertices each) after them.
    const std::vector<TextVertex>& PopulateMesh();
    const std::vector<TextVertex>& underlineVertices() const { return underlines_; }

    void OnPointerClick(engine::PointerEventData& e) override;
    void Draw(engine::DrawList& list, const engine::ScreenMapper& map, float alpha) override;
    bool TraceDrawInputs(engine::InputTrace& trace) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void Refresh();
    template <typename F>
    auto WithText(const std::string& s, F&& f) const;

    std::string m_OutputText;
    std::vector<HyperlinkInfo> m_HrefInfos;
    std::string computedFrom_;
    bool computed_ = false;
    std::vector<TextVertex> vertices_;
    std::vector<TextVertex> underlines_;
};

// Caps the preferred width and height that a text reports to the layout (0 or less: no cap).
class TextLayoutMaxLimit : public engine::Cloneable<TextLayoutMaxLimit, engine::LayoutElement> {
public:
    int32_t MaxWidth = 0;
    int32_t MaxHeight = 0;
    engine::Ref<engine::Text> text;
    bool isWidthOn = false;
    bool isHeightOn = false;

    void CalculateLayoutInputHorizontal();
    void CalculateLayoutInputVertical();
    void Awake() override;
    void LateUpdate() override {
        CalculateLayoutInputHorizontal();
        CalculateLayoutInputVertical();
    }

private:
    void Publish();
};

}  // namespace Tolmek_HotFix
