/*
 * Adds underlined, clickable spans, written <u>text</u> or <u=name>text</u>, to the engine's text,
 * and limits the preferred size of a text in a layout. The raw text stays in the base class;
 * Refresh derives from it the output text without the span tags and the vertex range of each span.
 * PopulateMesh turns those ranges into boxes, which feed both the underlines in Draw and the hit
 * test in OnPointerClick. Measuring and drawing put a derived text into the base for the length of
 * one call through WithText. The layout limiter at the end is independent of the spans.
 */
#include "game/ui/text_ext.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/rect_transform.h"

namespace Tolmek_HotFix {

namespace {

std::string HexColor(engine::Color c) {
    auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

size_t Utf8Length(const std::string& s) { return engine::DecodeUtf8(s).size(); }

}  // namespace

// Group 4 is the name and group 5 the inner text: "<u=shop>Go</u>" gives "shop" and "Go", and a
// plain "<u>" leaves the name empty. The lazy match ends at the first "</u>", so two spans are not
// joined into one.
const std::regex& TextExt::underLineRegex() {
    // ECMAScript has no single-line flag: [\s\S] lets a span run over line breaks.
    static const std::regex r("(<u)(>|(=([^>\\n\\s]+)>))([\\s\\S]*?)(</u>)");
    return r;
}

template <typename F>
auto TextExt::WithText(const std::string& s, F&& f) const {
    // Calls the base SetText and not text(), which would drop the cached spans and run Adaptive
    // again for a text that is only borrowed.
    auto* self = const_cast<TextExt*>(this);
    std::string raw = engine::Text::text();
    self->engine::Text::SetText(s);
    struct Restore {
        TextExt* t;
        std::string raw;
        // Restoring in a destructor brings the raw text back after f has produced its result, and
        // also when f throws.
        ~Restore() { t->engine::Text::SetText(std::move(raw)); }
    } restore{self, std::move(raw)};
    return f();
}

void TextExt::text(std::string value) {
    engine::Text::SetText(std::move(value));
    computed_ = false;
    // Comes last because it measures the text that was just set.
    Adaptive();
}

bool TextExt::isUnderLine() const { return std::regex_search(text(), underLineRegex()); }

// Returns the text without its span tags and, as a side effect, refills m_HrefInfos. The new
// entries have no boxes until PopulateMesh runs.
std::string TextExt::GetOutputText(const std::string& raw) {
    std::string out;
    m_HrefInfos.clear();
    size_t skipped = 0;  // spaces and line feeds outside spans: they draw no quad
    auto begin = std::sregex_iterator(raw.begin(), raw.end(), underLineRegex());
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        std::string piece = raw.substr(last, static_cast<size_t>(m.position(0)) - last);
        out += piece;
        // Counting bytes is enough here, since a space or line feed never occurs inside a
        // multibyte UTF-8 character.
        skipped += static_cast<size_t>(std::count_if(piece.begin(), piece.end(), [](char c) { return c == ' ' || c == '\n'; }));
        // Vertex indices count characters, not bytes.
        size_t chars = Utf8Length(out);
        HyperlinkInfo info;
        // Four vertices per drawn character: for "Hi <u=a>you</u>" chars is 3 and skipped is 1, so
        // the span starts at 8, behind the quads of "H" and "i", and ends at 20.
        info.startIndex = static_cast<int32_t>((chars - skipped) * 4);
        info.endIndex = static_cast<int32_t>((chars - skipped + Utf8Length(m.str(5))) * 4);
        info.name = m.str(4);
        m_HrefInfos.push_back(std::move(info));
        out += m.str(5);
        last = static_cast<size_t>(m.position(0) + m.length(0));
    }
    out += raw.substr(last);
    return out;
}

void TextExt::Refresh() {
    // Comparing the text as well catches a change made through the base SetText, which leaves
    // computed_ true.
    if (computed_ && computedFrom_ == text()) return;
    computedFrom_ = text();
    m_OutputText = GetOutputText(computedFrom_);
    computed_ = true;
}

const std::string& TextExt::outputText() {
    Refresh();
    return m_OutputText;
}

const std::vector<HyperlinkInfo>& TextExt::hrefInfos() {
    Refresh();
    return m_HrefInfos;
}

float TextExt::preferredWidth() const {
    auto* self = const_cast<TextExt*>(this);
    // Fetched before the swap, because Refresh has to read the raw text and not the borrowed one.
    const std::string& out = self->outputText();
    return WithText(out, [this] { return engine::Text::preferredWidth(); });
}

float TextExt::preferredHeight() const {
    auto* self = const_cast<TextExt*>(this);
    const std::string& out = self->outputText();
    return WithText(out, [this] { return engine::Text::preferredHeight(); });
}

void TextExt::Adaptive() {
    // Once best fit is on, by the branch below or by the owner, the box is no longer resized.
    if (resizeTextForBestFit) return;
    engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    engine::Vector2 size = rt->size();
    float ph = preferredHeight();
    if (size.y >= ph) return;
    // Too tall and too wide: the font may shrink instead. A text that is only too tall gets a
    // higher box, so one that needs 150 x 60 in a box of 200 x 30 sets the height to 60.
    if (size.x < preferredWidth()) {
        resizeTextForBestFit = true;
        resizeTextMaxSize = fontSize;
        resizeTextMinSize = 20;
        return;
    }
    rt->SetSizeDelta({rt->sizeDelta().x, ph});
}

const std::vector<TextVertex>& TextExt::PopulateMesh() {
    Refresh();
    vertices_.clear();
    underlines_.clear();
    engine::RectTransform* rt = rectTransform();
    if (!rt) return vertices_;
    engine::TextLayout l = WithText(m_OutputText, [this] { return Layout(); });
    engine::Rect r = rt->rect();
    // The alignment value counts row by row: 5 gives column 2 and row 1, which is right and
    // middle.
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // y grows upwards. For a rect from -50 with height 100 and a text 40 high, the top is at 50,
    // 20 or -10 for rows 0, 1 and 2.
    float blockTop = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + l.height) / 2 : r.y + l.height;
    engine::TextMetrics& tm = engine::TextMetrics::Current();
    for (auto& run : l.runs) {
        size_t line = static_cast<size_t>(run.line);
        float lw = line < l.lineWidths.size() ? l.lineWidths[line] : 0;
        // Uses the width of the run's own line, so each line is aligned by itself.
        float x = (col == 0 ? r.x : col == 1 ? r.x + (r.width - lw) / 2 : r.x + r.width - lw) + run.topLeft.x;
        float top = blockTop + run.topLeft.y;
        float bottom = top - tm.LineHeight(run.fontSize) * lineSpacing;
        engine::Color c = run.hasColor ? run.color : color;
        for (uint32_t cp : engine::DecodeUtf8(run.text)) {
            float adv = tm.Advance(cp, run.fontSize, run.bold || fontStyle == engine::FontStyle::Bold);
            // Spaces and line feeds move x but add no quad; the skipped count in GetOutputText
            // relies on this.
            if (cp != ' ' && cp != '\n') {
                vertices_.push_back({{x, top}, c});
                vertices_.push_back({{x + adv, top}, c});
                vertices_.push_back({{x + adv, bottom}, c});
                vertices_.push_back({{x, bottom}, c});
            }
            x += adv;
        }
    }
    const int32_t count = static_cast<int32_t>(vertices_.size());
    for (auto& info : m_HrefInfos) {
        info.boxes.clear();
        info.linefeedIndexList.clear();
        // A span that starts behind the last vertex gets no box, and the read of its first vertex
        // below stays in range.
        if (info.startIndex >= count) continue;
        auto at = [&](int32_t i) { return vertices_[static_cast<size_t>(i)].position; };
        engine::Vector2 mn = at(info.startIndex), mx = mn;
        info.linefeedIndexList.push_back(info.startIndex);
        for (int32_t i = info.startIndex; i < info.endIndex && i < count; ++i) {
            vertices_[static_cast<size_t>(i)].color = innerTextColor;
            engine::Vector2 p = at(i);
            engine::Vector2 bmn = mn, bmx = mx;
            mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
            mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
            // Every fourth vertex from the start is a character's top-left corner. One that lies
            // both left of and below the previous corner begins a new line, as (0, -24) does after
            // (100, 0).
            if (i >= 5 && (i - info.startIndex) % 4 == 0) {
                engine::Vector2 prev = at(i - 4);
                if (p.x < prev.x && p.y < prev.y) {
                    // Uses the bounds saved before this vertex was merged, so the closed box does
                    // not reach into the next line.
                    info.boxes.push_back({bmn.x, bmn.y, bmx.x - bmn.x, bmx.y - bmn.y});
                    info.linefeedIndexList.push_back(i);
                    mn = mx = p;
                }
            }
        }
        // The last line has no break after it, so its box is closed here.
        info.boxes.push_back({mn.x, mn.y, mx.x - mn.x, mx.y - mn.y});
    }
    const float f = static_cast<float>(fontSize);
    for (auto& info : m_HrefInfos) {
        if (info.startIndex >= count) continue;
        for (auto& b : info.boxes) {
            // At font size 32 the line starts 2 units below the box and is 3.2 thick.
            float y0 = b.y - f / 16, y1 = b.y - f / 16 - 0.1f * f;
            underlines_.push_back({{b.x, y0}, underLineColor});
            underlines_.push_back({{b.x + b.width, y0}, underLineColor});
            underlines_.push_back({{b.x + b.width, y1}, underLineColor});
            underlines_.push_back({{b.x, y1}, underLineColor});
        }
    }
    return vertices_;
}

bool TextExt::TraceDrawInputs(engine::InputTrace& trace) const {
    // Accepts exactly this class: a derived one may draw from state that is not traced here.
    if (typeid(*this) != typeid(TextExt) || !TraceTextInputs(trace)) return false;
    engine::Color c[2] = {underLineColor, innerTextColor};
    trace.Add(c);
    return true;
}

void TextExt::Draw(engine::DrawList& list, const engine::ScreenMapper& map, float alpha) {
    Refresh();
    if (m_HrefInfos.empty()) {
        engine::Text::Draw(list, map, alpha);
        return;
    }
    // The output text, with the spans in their own colour.
    std::string drawn;
    if (supportRichText) {
        const std::string& raw = text();
        std::string tint = "<color=" + HexColor(innerTextColor) + ">";
        size_t last = 0;
        for (auto it = std::sregex_iterator(raw.begin(), raw.end(), underLineRegex()); it != std::sregex_iterator(); ++it) {
            drawn += raw.substr(last, static_cast<size_t>(it->position(0)) - last);
            // The tint has to be in the text because the base draws from the text, not from
            // vertices_. With opaque red, "<u=a>Go</u>" becomes "<color=#FF0000FF>Go</color>".
            drawn += tint + it->str(5) + "</color>";
            last = static_cast<size_t>(it->position(0) + it->length(0));
        }
        drawn += raw.substr(last);
    } else {
        // Without rich text the colour tags would show up as letters, so the plain output is
        // drawn.
        drawn = m_OutputText;
    }
    WithText(drawn, [&] {
        engine::Text::Draw(list, map, alpha);
        return 0;
    });
    // Runs after WithText has put the raw text back, and fills underlines_ in local space; the
    // matrix and map below take it to the screen.
    PopulateMesh();
    if (underlines_.empty()) return;
    engine::Matrix4x4 m = transform()->localToWorldMatrix();
    engine::DrawCommand& cmd = list.BeginMesh(nullptr, false);
    for (size_t q = 0; q + 3 < underlines_.size(); q += 4) {
        // The list wants bottom-left, top-left, top-right, bottom-right.
        const TextVertex* v = &underlines_[q];
        engine::Vector2 pos[4];
        // Underline corners are stored from top-left clockwise, so index 3 is the bottom-left one.
        const int order[4] = {3, 0, 1, 2};
        for (int k = 0; k < 4; ++k) {
            engine::Vector2 p = v[order[k]].position;
            pos[k] = map(m.MultiplyPoint({p.x, p.y, 0}));
        }
        const engine::Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        engine::Color c = underLineColor;
        // The underline fades with the text: an alpha of 0.5 and a text alpha of 0.5 leave a
        // quarter of its own.
        c.a *= alpha * color.a;
        list.AddQuad(cmd, pos, uv, c);
    }
    list.FinishMesh(cmd);
}

void TextExt::OnPointerClick(engine::PointerEventData& e) {
    if (!enableClick) return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), e.position,
                                                                          e.pressEventCamera(), local))
        return;
    // Rebuilt on each click, so the boxes fit the present rect. They share the local space of the
    // converted point, and a span over several lines has one box per line.
    PopulateMesh();
    for (auto& info : m_HrefInfos)
        for (auto& b : info.boxes)
            if (local.x >= b.x && local.x < b.x + b.width && local.y >= b.y && local.y < b.y + b.height) {
                // A span written as plain "<u>" reports an empty name.
                if (onHyperlinkClick) onHyperlinkClick(info.name);
                engine::Debug::Log("超链接信息：" + info.name);
                return;
            }
}

void TextLayoutMaxLimit::Awake() {
    text = GetComponent<engine::Text>();
    Publish();
}

void TextLayoutMaxLimit::CalculateLayoutInputHorizontal() {
    engine::Text* t = text.get();
    // A maximum below 1 turns the limit off. With MaxWidth 300, a text 420 wide publishes 300 and
    // one 250 wide publishes -1.
    isWidthOn = t && MaxWidth >= 1 && t->preferredWidth() >= static_cast<float>(MaxWidth);
    Publish();
}

void TextLayoutMaxLimit::CalculateLayoutInputVertical() {
    engine::Text* t = text.get();
    isHeightOn = t && MaxHeight >= 1 && t->preferredHeight() >= static_cast<float>(MaxHeight);
    Publish();
}

// With one limit on, the priority is 1 and the other axis stays at -1; with both off, every
// published value is -1.
void TextLayoutMaxLimit::Publish() {
    minWidth = minHeight = -1;
    flexibleWidth = flexibleHeight = -1;
    preferredWidth = isWidthOn ? static_cast<float>(MaxWidth) : -1;
    preferredHeight = isHeightOn ? static_cast<float>(MaxHeight) : -1;
    layoutPriority = (isWidthOn || isHeightOn) ? 1 : -1;
}

}  // namespace Tolmek_HotFix
