/*
 * Supplies glyph measures for layout and converts between UTF-8 and code points. Callers reach the
 * measures through Current, which gives the installed object or else a built-in estimate based on
 * font size and character width class. The installed pointer is not owned here.
 */
#include "engine/render/text_metrics.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
EstimatedTextMetrics& Estimate() {
    static EstimatedTextMetrics e;
    return e;
}
TextMetrics* installed = nullptr;
}  // namespace

TextMetrics& TextMetrics::Current() { return installed ? *installed : Estimate(); }
void TextMetrics::Install(TextMetrics* m) { installed = m; }

bool IsWideCodepoint(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1FAFF) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float EstimatedTextMetrics::Advance(uint32_t cp, int fontSize, bool bold) {
    float em = static_cast<float>(fontSize);
    // At size 20 a wide character takes 20, a space 6 and others 11; bold widens that 11 to 11.55.
    float w = IsWideCodepoint(cp) ? em : (cp == ' ' ? em * 0.3f : em * 0.55f);
    return bold ? w * 1.05f : w;
}

float EstimatedTextMetrics::LineHeight(int fontSize) { return std::round(fontSize * 1.2f); }

std::vector<uint32_t> DecodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    // Each code point uses at least one byte, so this reserve is always enough.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot
        // start one.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Also catches a sequence cut off by the end of the text, before the loop below could read
        // past it.
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each following byte adds six bits: E4 B8 AD goes from 4 to 0x138 to 0x4E2D.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Moves on by one byte only, so a good character after a broken lead survives: C3 41
            // gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Picks the shortest form by value and puts the high bits first: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine
