#pragma once
// The font's glyph measures for text layout, read with FreeType alone. They are the figures the SDL
// backend's font gives (faces sized, hinted and emboldened the same way), without loading SDL and
// the window, sound and desktop libraries it brings; a headless run lays its text out with these.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backends/fonts/mapped_file.h"
#include "engine/render/text_metrics.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_SizeRec_;

namespace engine {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class FontMeasures : public TextMetrics {
public:
    explicit FontMeasures(std::string path = kDefaultFontFile);
    ~FontMeasures() override;
    FontMeasures(const FontMeasures&) = delete;
    FontMeasures& operator=(const FontMeasures&) = delete;

    // False (with the reason logged once) when the font could not be read; the measures are then
    // the fallbacks the backend uses for a missing face.
    bool ok() const { return ok_; }

    float Advance(uint32_t codepoint, int fontSize, bool bold) override;
    float LineHeight(int fontSize) override;

private:
    FT_FaceRec_* FaceFor(int fontSize);

    std::string path_;
    FT_LibraryRec_* library_ = nullptr;
    std::unique_ptr<MappedFile> file_;
    bool ok_ = false;
    // One face for every size: opening a face reads the whole font's tables, a size only scales
    // (and hints) it. Each size keeps its own hinted state, so switching between them is cheap.
    FT_FaceRec_* face_ = nullptr;
    std::map<int, FT_SizeRec_*> sizes_;  // by point size; null: it could not be sized
    int activeSize_ = 0;
    std::unordered_map<uint64_t, float> advances_;
};

// Installs a font's measures for its lifetime (when the font can be read).
class ScopedFontMeasures {
public:
    explicit ScopedFontMeasures(std::string path = kDefaultFontFile);
    ~ScopedFontMeasures();
    ScopedFontMeasures(const ScopedFontMeasures&) = delete;
    ScopedFontMeasures& operator=(const ScopedFontMeasures&) = delete;
    bool ok() const { return measures_.ok(); }

private:
    FontMeasures measures_;
    TextMetrics* previous_;
};

}  // namespace engine
