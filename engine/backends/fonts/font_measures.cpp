/*
 * Measures glyph advances and line heights from a memory-mapped font through FreeType, in whole
 * pixels. The constructor maps the file, starts the library and sizes a first face before ok_
 * turns true; until then both measures fall back to figures made from the font size alone. Both go
 * through FaceFor, which keeps one face and switches its active size, so what is read from the
 * face holds only until another size is asked for.
 */
#include "engine/backends/fonts/font_measures.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// 26.6 fixed point to whole pixels, rounded up, as SDL_ttf rounds its measures.
int Ceil26_6(FT_Pos v) { return static_cast<int>(((v + 63) & -64) / 64); }

}  // namespace

FontMeasures::FontMeasures(std::string path) : path_(std::move(path)) {
    std::string why;
    file_ = std::make_unique<MappedFile>(path_, &why);
    if (!file_->data()) {
        Debug::LogError("font " + path_ + " could not be opened: " + why);
        return;
    }
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        Debug::LogError("FreeType could not start");
        return;
    }
    // FaceFor tests library_ and not ok_, so it can be called here while ok_ is still false.
    if (!FaceFor(16)) {
        Debug::LogError("font " + path_ + " could not be opened: FreeType cannot read it");
        return;
    }
    ok_ = true;
}

FontMeasures::~FontMeasures() {
    if (face_) FT_Done_Face(face_);  // its sizes with it
    if (library_) FT_Done_FreeType(library_);
    file_.reset();  // after the face that read it
}

FT_FaceRec_* FontMeasures::FaceFor(int fontSize) {
    if (!library_) return nullptr;
    if (!face_ && FT_New_Memory_Face(library_, static_cast<const FT_Byte*>(file_->data()),
                                     static_cast<FT_Long>(file_->size()), 0, &face_) != 0) {
        face_ = nullptr;
        return nullptr;
    }
    int size = std::clamp(fontSize, 4, 400);  // the drawer's range of faces
    auto it = sizes_.find(size);
    if (it == sizes_.end()) {
        FT_Size made = nullptr;
        if (FT_New_Size(face_, &made) != 0) {
            made = nullptr;
        } else if (FT_Activate_Size(made) != 0 || FT_Set_Char_Size(face_, 0, size * 64, 0, 0) != 0) {  // 72 dpi
            FT_Done_Size(made);
            made = nullptr;
            // No clamped size equals 0, so the next call activates its own size again instead of
            // relying on whatever the failed attempt left active.
            activeSize_ = 0;
        } else {
            activeSize_ = size;
        }
        it = sizes_.emplace(size, made).first;
    }
    if (!it->second) return nullptr;
    if (activeSize_ != size) {
        if (FT_Activate_Size(it->second) != 0) return nullptr;
        activeSize_ = size;
    }
    return face_;
}

float FontMeasures::Advance(uint32_t cp, int fontSize, bool bold) {
    // Bit 0 is bold, bits 1 to 19 the size, and the code point sits above them: 65 at size 16 in
    // bold is 65 << 20 | 33.
    uint64_t key = (uint64_t(cp) << 20) | (uint64_t(std::clamp(fontSize, 0, 0x7FFFF)) << 1) | (bold ? 1 : 0);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float adv = fontSize * 0.5f;
    if (FT_Face face = ok_ ? FaceFor(fontSize) : nullptr) {
        // The drawer's faces are hinted lightly, all but its first (16 points, regular), which
        // keeps FreeType's normal hinting; the advances differ between the two.
        bool normal = std::clamp(fontSize, 4, 400) == 16 && !bold;
        FT_Int32 flags = FT_LOAD_DEFAULT | (normal ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_LIGHT);
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), flags) == 0) {
            FT_Pos a = face->glyph->metrics.horiAdvance;
            // A regular face drawn bold is widened by a tenth of its size.
            if (bold && !(face->style_flags & FT_STYLE_FLAG_BOLD)) a += FT_Pos{face->size->metrics.y_ppem / 10} * 64;
            // An advance of 8.25 pixels is 528 units; adding 63 and masking gives 576, which is 9
            // pixels.
            adv = static_cast<float>(Ceil26_6(a));
        }
    }
    advances_[key] = adv;
    return adv;
}

float FontMeasures::LineHeight(int fontSize) {
    FT_Face face = ok_ ? FaceFor(fontSize) : nullptr;
    if (!face) return std::round(fontSize * 1.2f);
    // The descender is normally negative, so subtracting it adds the part below the baseline.
    return static_cast<float>(Ceil26_6(FT_MulFix(face->ascender - face->descender, face->size->metrics.y_scale)));
}

// The current metrics are noted before the swap, because the destructor reinstalls them even when
// nothing was installed. Nested scopes must end in reverse order.
ScopedFontMeasures::ScopedFontMeasures(std::string path) : measures_(std::move(path)), previous_(&TextMetrics::Current()) {
    if (measures_.ok()) TextMetrics::Install(&measures_);
}

ScopedFontMeasures::~ScopedFontMeasures() { TextMetrics::Install(previous_); }

}  // namespace engine
