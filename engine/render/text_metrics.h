#pragma once
// Glyph measures for text layout. The engine lays text out itself (wrapping, alignment, rich text,
// best fit) and asks these measures; the SDL backend installs the real font's, and without it an
// estimate stands in (full-width characters one em, others half an em) so headless layout is stable.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Advance(uint32_t codepoint, int fontSize, bool bold) = 0;
    virtual float LineHeight(int fontSize) = 0;

    // The measures in use (never null).
    static TextMetrics& Current();
    // Installs `m` (null restores the estimate). The caller keeps `m` alive while installed.
    static void Install(TextMetrics* m);
};

class EstimatedTextMetrics : public TextMetrics {
public:
    float Advance(uint32_t codepoint, int fontSize, bool bold) override;
    float LineHeight(int fontSize) override;
};

bool IsWideCodepoint(uint32_t cp);
// UTF-8 to code points; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view s);
void AppendUtf8(std::string& out, uint32_t cp);

}  // namespace engine
