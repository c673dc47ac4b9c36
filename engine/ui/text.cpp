/*
 * Turns a label's string into positioned, styled runs and emits them as draw commands. Parse
 * resolves the tags into one styled glyph per code point, Compute breaks the glyphs into lines and
 * groups them into runs, and LayoutFor keeps recent results under a key of the inputs. Layout
 * picks the font size, searching for it under best fit, and Draw aligns the block in the
 * rectangle, lets mesh effects move the runs and adds them to the list. Layout coordinates start
 * at the block's top-left corner with y falling below zero; Draw adds the rectangle's offset.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/render/text_metrics.h"
#include "engine/ui/mesh.h"

namespace engine {

namespace {

struct Glyph {
    uint32_t cp;
    int size;
    Color color;
    bool hasColor;
    bool bold, italic;
};

// Accepts hex with 3, 4, 6 or 8 digits or a lower-case name, with an optional quote at either end.
// `out` is written only on success, so the caller can treat false as "not a colour" and keep the
// tag as text.
bool ParseColor(std::string v, Color& out) {
    if (!v.empty() && (v.front() == '\'' || v.front() == '"')) v = v.substr(1);
    if (!v.empty() && (v.back() == '\'' || v.back() == '"')) v.pop_back();
    if (!v.empty() && v[0] == '#') {
        std::string hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8 && hex.size() != 3 && hex.size() != 4) return false;
        // strtoul would quietly stop at a bad digit and yield a smaller number, so the digits are
        // checked first. The cast matters because isxdigit is undefined for negative char values.
        for (char ch : hex)
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
        if (hex.size() <= 4) {
            std::string full;
            // Short forms double each digit: "f80" becomes "ff8800", which gives 255, 136, 0 and
            // full alpha.
            for (char ch : hex) full += std::string(2, ch);
            hex = full;
        }
        auto byte = [&](int i) { return static_cast<uint8_t>(std::strtoul(hex.substr(i * 2, 2).c_str(), nullptr, 16)); };
        out = Color::FromBytes(byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 255);
        return true;
    }
    static const struct {
        const char* name;
        Color c;
    } names[] = {{"red", {1, 0, 0}},         {"green", {0, 0.5f, 0}},    {"blue", {0, 0, 1}},
                 {"white", {1, 1, 1}},       {"black", {0, 0, 0}},       {"yellow", {1, 0.92f, 0.016f}},
                 {"cyan", {0, 1, 1}},        {"magenta", {1, 0, 1}},     {"grey", {0.5f, 0.5f, 0.5f}},
                 {"gray", {0.5f, 0.5f, 0.5f}}, {"orange", {1, 0.65f, 0}}, {"purple", {0.5f, 0, 0.5f}},
                 {"brown", {0.65f, 0.16f, 0.16f}}, {"lime", {0, 1, 0}},  {"silver", {0.75f, 0.75f, 0.75f}}};
    for (auto& n : names)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

// Splits rich text into styled glyphs. Tags that do not parse stay as literal text.
std::vector<Glyph> Parse(const std::string& s, bool rich, int size, Color base, bool bold, bool italic) {
    std::vector<Glyph> out;
    std::vector<uint32_t> cps = DecodeUtf8(s);
    // The bottom entry of each stack is the label's own style. Closing tags pop only while more
    // than one entry is left, so back() is valid throughout and a stray closing tag stays literal.
    std::vector<Color> colors{base};
    std::vector<int> sizes{size};
    int boldDepth = bold ? 1 : 0, italicDepth = italic ? 1 : 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (rich && cps[i] == '<') {
            // The scan for '>' gives up at another '<' or after 63 tag characters. In "a < b <b>c"
            // the first '<' meets the second one and is kept as text, while the "<b>" still works.
            size_t j = i + 1;
            while (j < cps.size() && cps[j] != '>' && cps[j] != '<' && j - i < 64) ++j;
            if (j < cps.size() && cps[j] == '>') {
                std::string tag;
                for (size_t k = i + 1; k < j; ++k) AppendUtf8(tag, cps[k]);
                bool handled = true;
                if (tag == "b") ++boldDepth;
                else if (tag == "/b" && boldDepth > 0) --boldDepth;
                else if (tag == "i") ++italicDepth;
                else if (tag == "/i" && italicDepth > 0) --italicDepth;
                else if (tag == "/color" && colors.size() > 1) colors.pop_back();
                else if (tag == "/size" && sizes.size() > 1) sizes.pop_back();
                else if (tag.rfind("color=", 0) == 0) {
                    Color c;
                    if (ParseColor(tag.substr(6), c)) colors.push_back(c);
                    else handled = false;
                } else if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    std::string v = tag.substr(5);
                    long n = std::strtol(v.c_str(), &end, 10);
                    // The whole value must be a number from 1 to 999. "20px" fails because parsing
                    // stops before the end, and an empty value fails because it reads as 0.
                    if (end && *end == '\0' && n > 0 && n < 1000) sizes.push_back(static_cast<int>(n));
                    else handled = false;
                } else handled = false;
                if (handled) {
                    // Leaves i on the '>', which the loop's increment then steps over.
                    i = j;
                    continue;
                }
            }
        }
        // Dropped so that "\r\n" counts as a single line break.
        if (cps[i] == '\r') continue;
        // hasColor records that a colour tag is open, even one that names the label's own colour;
        // Draw needs that to choose between the two.
        out.push_back({cps[i], sizes.back(), colors.back(), colors.size() > 1, boldDepth > 0, italicDepth > 0});
    }
    return out;
}

struct Line {
    // Half-open range; the newline or space that ended the line lies outside it.
    size_t begin, end;  // glyph range
    float width;
    float height;
};

// Sizes in tags scale with the label's font size when best fit shrinks it.
int ScaledSize(int tagSize, int baseSize, int fitSize) {
    if (baseSize == fitSize || baseSize <= 0) return tagSize;
    // A tag size of 40 in a label of size 28 fitted down to 14 becomes 20. The floor of 1 keeps
    // tiny results from rounding to zero.
    return std::max(1, static_cast<int>(std::lround(tagSize * float(fitSize) / baseSize)));
}

}  // namespace

TextLayout Text::LayoutFor(float wrapWidth, float boxHeight, int size) const {
    // The public fields can be assigned without any notice, so the key carries every input Compute
    // reads, down to the current metrics object. A field newly read there must join the key, or
    // stale layouts come back. The horizontal mode needs no entry because callers express it
    // through wrapWidth.
    CacheKey key{text_, wrapWidth, boxHeight, lineSpacing, size, fontSize, fontStyle, verticalOverflow,
                 supportRichText, &TextMetrics::Current()};
    for (auto& [k, v] : cache_)
        if (k == key) return v;
    TextLayout l = Compute(wrapWidth, boxHeight, size);
    if (cache_.size() < 4) {
        cache_.emplace_back(std::move(key), l);
    } else {
        // With four entries stored, the slots are overwritten in turn, whichever was used last.
        cache_[cacheNext_] = {std::move(key), l};
        cacheNext_ = (cacheNext_ + 1) % cache_.size();
    }
    return l;
}

TextLayout Text::Compute(float wrapWidth, float boxHeight, int size) const {
    TextMetrics& tm = TextMetrics::Current();
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    // White is only a placeholder. Untagged runs carry hasColor = false and get the label's colour
    // in Draw, so recolouring a label does not invalidate its cached layout. Parsing uses
    // fontSize, not `size`, so that tagged and untagged glyphs are scaled alike below.
    std::vector<Glyph> glyphs = Parse(text_, supportRichText, fontSize, Color::white(), bold, italic);
    if (size != fontSize)
        for (auto& g : glyphs) g.size = ScaledSize(g.size, fontSize, size);
    std::vector<float> adv(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i)
        adv[i] = glyphs[i].cp == '\n' ? 0 : tm.Advance(glyphs[i].cp, glyphs[i].size, glyphs[i].bold);

    std::vector<Line> lines;
    size_t start = 0;
    float width = 0;
    size_t lastSpace = SIZE_MAX;
    auto lineHeight = [&](size_t b, size_t e) {
        // Starting from the base size gives an empty line a normal height and keeps a line of
        // small tagged text from shrinking.
        int maxSize = size;
        for (size_t k = b; k < e; ++k) maxSize = std::max(maxSize, glyphs[k].size);
        return tm.LineHeight(maxSize) * lineSpacing;
    };
    auto widthOf = [&](size_t b, size_t e) {
        float w = 0;
        for (size_t k = b; k < e; ++k) w += adv[k];
        return w;
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        uint32_t cp = glyphs[i].cp;
        if (cp == '\n') {
            lines.push_back({start, i, width, lineHeight(start, i)});
            start = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // A negative wrapWidth turns wrapping off, and the small slack absorbs float rounding. `i
        // > start` keeps at least one glyph on each wrapped line; without it a glyph wider than
        // the box would first emit an empty line.
        if (wrapWidth >= 0 && width + adv[i] > wrapWidth + 0.01f && i > start) {
            size_t breakAt = i;
            size_t next = i;
            if (cp == ' ') {
                next = i + 1;  // the space is swallowed by the break
            } else if (lastSpace != SIZE_MAX && lastSpace > start && !IsWideCodepoint(cp)) {
                // Break at the last space and carry the partial word over. With advances of 10 and
                // a wrap width of 45, "ab cd" overflows at 'd': the line keeps "ab" with width 20,
                // and the next starts at 'c' with width 10 before 'd' is added. A wide code point
                // skips this branch and breaks right before itself.
                breakAt = lastSpace;
                next = lastSpace + 1;
            }
            lines.push_back({start, breakAt, widthOf(start, breakAt), lineHeight(start, breakAt)});
            start = next;
            // Width of the glyphs already passed that now belong to the new line; zero when the
            // break fell at i itself or swallowed a space.
            width = widthOf(start, i);
            lastSpace = SIZE_MAX;
            if (cp == ' ') continue;
        }
        if (cp == ' ') lastSpace = i;
        width += adv[i];
    }
    // Added unconditionally, so empty text still yields one line and a trailing newline yields an
    // empty last line.
    lines.push_back({start, glyphs.size(), width, lineHeight(start, glyphs.size())});

    TextLayout out;
    out.fontSize = size;
    float y = 0;
    size_t kept = 0;
    for (auto& l : lines) {
        if (verticalOverflow == VerticalWrapMode::Truncate && boxHeight >= 0 && kept > 0 &&
            y + l.height > boxHeight + 0.5f)
            break;
        y += l.height;
        ++kept;
    }
    out.height = y;
    lines.resize(kept);
    float lineTop = 0;
    for (auto& l : lines) {
        int lineIndex = static_cast<int>(out.lineWidths.size());
        out.lineWidths.push_back(l.width);
        float x = 0;
        size_t k = l.begin;
        while (k < l.end) {
            TextRun run;
            run.fontSize = glyphs[k].size;
            run.color = glyphs[k].color;
            run.hasColor = glyphs[k].hasColor;
            run.line = lineIndex;
            run.bold = glyphs[k].bold;
            run.italic = glyphs[k].italic;
            // Runs sit on the bottom of the line box so mixed sizes share a base line.
            float h = tm.LineHeight(run.fontSize) * lineSpacing;
            run.topLeft = {x, -(lineTop + l.height - h)};
            // The run took its style from glyph k, so the first comparison holds and k moves on at
            // least once per run.
            while (k < l.end && glyphs[k].size == run.fontSize && glyphs[k].color == run.color && glyphs[k].hasColor == run.hasColor &&
                   glyphs[k].bold == run.bold && glyphs[k].italic == run.italic) {
                AppendUtf8(run.text, glyphs[k].cp);
                run.width += adv[k];
                ++out.visibleChars;
                ++k;
            }
            x += run.width;
            out.runs.push_back(std::move(run));
        }
        lineTop += l.height;
    }
    return out;
}

TextLayout Text::Layout() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : -1;
    if (!resizeTextForBestFit) return LayoutFor(wrap, r.height, fontSize);
    // The largest size between the limits at which everything fits (the smallest when nothing does).
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    auto fits = [&](int s) {
        // Measured without a box height, since truncation would drop the surplus lines and make
        // any size seem to fit. The width check still matters for unwrapped text and for single
        // glyphs wider than the box.
        TextLayout l = LayoutFor(wrap, -1, s);
        if (l.height > r.height + 0.5f) return false;
        for (float w : l.lineWidths)
            if (w > r.width + 0.5f) return false;
        return true;
    };
    // Binary search, relying on larger sizes not fitting once a smaller one fails. Between 10 and
    // 40 it tries 25 first, then 33 if that fits or 17 if not. `best` stays at the lower limit
    // when nothing fits.
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return LayoutFor(wrap, r.height, best);
}

float Text::preferredWidth() const {
    // Uses fontSize even under best fit, so the preferred size does not depend on the size chosen
    // for the current rectangle.
    TextLayout l = LayoutFor(-1, -1, fontSize);
    float w = 0;
    for (float lw : l.lineWidths) w = std::max(w, lw);
    return std::ceil(w);
}

float Text::preferredHeight() const {
    auto* rt = rectTransform();
    float wrap = rt && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : -1;
    return std::ceil(LayoutFor(wrap, -1, fontSize).height);
}

std::string Text::PlainText() const {
    std::string out;
    for (auto& g : Parse(text_, supportRichText, fontSize, color, false, false)) AppendUtf8(out, g.cp);
    return out;
}

bool Text::TraceDrawInputs(InputTrace& trace) const {
    // A subclass may draw from inputs that are not listed here, so only an exact Text reports its
    // trace as complete.
    return typeid(*this) == typeid(Text) && TraceTextInputs(trace);
}

bool Text::TraceTextInputs(InputTrace& trace) const {
    if (!TraceGraphicInputs(trace)) return false;
    // The version number stands in for the string, which makes a text change visible without
    // comparing characters.
    int v[8] = {static_cast<int>(textVersion_), fontSize, static_cast<int>(fontStyle), static_cast<int>(alignment),
                static_cast<int>(horizontalOverflow), static_cast<int>(verticalOverflow), resizeTextMinSize,
                resizeTextMaxSize};
    trace.Add(v);
    trace.Add(lineSpacing);
    bool flags[3] = {supportRichText, resizeTextForBestFit, alignByGeometry};
    trace.Add(flags);
    return true;
}

void Text::Draw(DrawList& list, const ScreenMapper& map, float alpha) {
    auto* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Color base = FinalColor(alpha);
    if (base.a <= 0) return;
    TextLayout l = Layout();
    Rect r = rt->rect();
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and row 1.
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // y grows upwards here. A block 40 high, centred in a rectangle from 0 to 100, has its top at
    // 70.
    float blockTop = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + l.height) / 2 : r.y + l.height;
    Matrix4x4 m = transform()->localToWorldMatrix();
    float scale = map.Scale(transform());
    std::vector<Vector3> topLefts;
    std::vector<Color> colours;
    for (auto& run : l.runs) {
        size_t line = static_cast<size_t>(run.line);
        float lw = line < l.lineWidths.size() ? l.lineWidths[line] : 0;
        float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - lw) / 2 : r.x + r.width - lw;
        topLefts.push_back({x0 + run.topLeft.x, blockTop + run.topLeft.y, 0});
        Color c = base;
        if (run.hasColor) {
            c = run.color;
            // A tag replaces the label's colour but still fades with it: tag alpha 0.5 under base
            // alpha 0.8 draws at 0.4.
            c.a *= base.a;
        }
        colours.push_back(c);
    }
    std::vector<float> outlines(l.runs.size(), 0);
    if (HasMeshEffects(*this)) {
        // The mesh of a text is one quad per run over its glyph box, the texture spanning 0 to 1.
        VertexHelper vh;
        for (size_t i = 0; i < l.runs.size(); ++i) {
            float x0 = topLefts[i].x, y1 = topLefts[i].y, x1 = x0 + l.runs[i].width, y0 = y1 - l.runs[i].fontSize;
            Color32 c = Color32::From(colours[i]);
            int b = vh.currentVertCount();
            vh.AddVert({x0, y0, 0}, c, {0, 0, 0, 0});
            vh.AddVert({x0, y1, 0}, c, {0, 1, 0, 0});
            vh.AddVert({x1, y1, 0}, c, {1, 1, 0, 0});
            vh.AddVert({x1, y0, 0}, c, {1, 0, 0, 0});
            vh.AddTriangle(b, b + 1, b + 2);
            vh.AddTriangle(b + 2, b + 3, b);
        }
        ApplyMeshEffects(*this, vh);
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        // Effects that keep one quad per run move the run to where its texture's top-left corner now
        // lies; the outline material draws the margin the quad gained around the texture.
        if (stream.size() == l.runs.size() * 6) {
            const bool outline = DrawsOutline(*this);
            for (size_t i = 0; i < l.runs.size(); ++i) {
                float px0 = 1e30f, px1 = -1e30f, py0 = 1e30f, py1 = -1e30f, u0 = 1e30f, u1 = -1e30f, v0 = 1e30f,
                      v1 = -1e30f;
                for (size_t k = i * 6; k < i * 6 + 6; ++k) {
                    const UIVertex& v = stream[k];
                    px0 = std::min(px0, v.position.x), px1 = std::max(px1, v.position.x);
                    py0 = std::min(py0, v.position.y), py1 = std::max(py1, v.position.y);
                    u0 = std::min(u0, v.uv0.x), u1 = std::max(u1, v.uv0.x);
                    v0 = std::min(v0, v.uv0.y), v1 = std::max(v1, v.uv0.y);
                }
                // An axis with no texture span would divide by zero below; the run keeps its
                // earlier position.
                if (u1 - u0 <= 1e-6f || v1 - v0 <= 1e-6f) continue;
                // Extrapolates to the point where u is 0 and v is 1. If an effect widens a
                // 100-wide quad by 2 on each side, x runs from -2 to 102 and u from -0.02 to 1.02,
                // so left comes out as 0 and the margin as 2.
                float left = px0 + (0 - u0) * (px1 - px0) / (u1 - u0);
                float top = py0 + (1 - v0) * (py1 - py0) / (v1 - v0);
                topLefts[i] = {left, top, 0};
                if (outline) outlines[i] = std::max(0.0f, std::min(left - px0, py1 - top)) * scale;
            }
        }
    }
    for (size_t i = 0; i < l.runs.size(); ++i) {
        const TextRun& run = l.runs[i];
        list.AddText(run.text, run.fontSize * scale, colours[i], map(m.MultiplyPoint(topLefts[i])), run.bold,
                     run.italic);
        if (outlines[i] > 0) {
            // Edits the command just added, so nothing may be appended between AddText and here.
            list.commands.back().outline = outlines[i];
            Color oc = material->outlineColor;
            oc.a *= colours[i].a;
            list.commands.back().outlineColor = oc;
        }
    }
}

}  // namespace engine
