/*
 * Draws engine draw lists through an SDL renderer, and opens and measures the fonts for them with
 * SDL_ttf. Render walks the commands in order, passing meshes to DrawMesh and text to DrawText,
 * while pushed clips nest on a stack. Sprite and text textures are made on first use and kept by
 * the drawer, which must therefore end before its renderer does; the faces live in a FontCache
 * shared between drawers. Draw lists have y growing upwards and SDL has it growing downwards, so
 * positions are flipped against the list's height.
 */
#include "engine/backends/sdl/sdl_drawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/backends/sdl/sdl_extras.h"
#include "engine/backends/sdl/sdl_library.h"
#include "engine/core/log.h"
#include "engine/render/render_debug.h"

namespace engine::sdl {

// The first outcome stands for the whole process: later calls return it at once, and a failure is
// neither tried nor logged again.
bool EnsureLibraries() {
    static int state = 0;  // 0 not tried, 1 ok, -1 failed
    if (state != 0) return state > 0;
    if (!SdlLib()) {
        state = -1;
        return false;
    }
    // No SDL_Init: surfaces, the software renderer and memory streams need none, and the window and
    // sound start their own parts. Its start would also open the desktop bus, which a headless run
    // never uses.
    if (Sdl().TTF_Init() != 0) {
        Debug::LogError(std::string("SDL_ttf could not start: ") + Sdl().GetError());
        state = -1;
        return false;
    }
    state = 1;
    return true;
}

FontCache& Fonts() {
    static FontCache* fonts = [] {
        return new FontCache();  // lives for the process: fonts outlive every drawer
    }();
    return *fonts;
}

// As the destructor always reinstalls previous_, it is read before the swap and is right even when
// the fonts failed and nothing was installed.
ScopedFontMetrics::ScopedFontMetrics() : previous_(&TextMetrics::Current()) {
    if (Fonts().ok()) TextMetrics::Install(&Fonts());
}
ScopedFontMetrics::~ScopedFontMetrics() { TextMetrics::Install(previous_); }

FontCache::FontCache(std::string path) : path_(std::move(path)) {
    if (!EnsureLibraries()) return;
    // Every size is a face of its own: opened from the file, each would read and seek it again
    // through small reads (tens of thousands of calls at start). One mapping serves them all.
    std::string why;
    file_ = std::make_unique<MappedFile>(path_, &why);
    if (!file_->data()) {
        Debug::LogError("font " + path_ + " could not be opened: " + why);
        return;
    }
    TTF_Font* probe = Open(16);
    if (!probe) {
        Debug::LogError("font " + path_ + " could not be opened: " + Sdl().GetError());
        return;
    }
    // The first face becomes the regular 16-point one. It never passes through the hinting call in
    // Get, so it keeps the default hinting, and FontMeasures::Advance makes the same exception to
    // stay in step.
    fonts_[{16, false}] = probe;
    ok_ = true;
}

FontCache::~FontCache() {
    for (auto& [k, f] : fonts_) Sdl().TTF_CloseFont(f);
    file_.reset();  // after the faces that read it
}

// The 1 gives the stream to SDL_ttf, which closes it along with the font. The bytes themselves
// stay with file_ and are read for as long as the face is open, so the mapping has to outlive
// every face.
TTF_Font* FontCache::Open(int size) {
    SDL_RWops* rw = Sdl().RWFromConstMem(file_->data(), static_cast<int>(file_->size()));
    return rw ? Sdl().TTF_OpenFontRW(rw, 1, size) : nullptr;
}

TTF_Font* FontCache::Get(int size, bool bold) {
    if (!ok_) return nullptr;
    // Clamped before the key is built, so sizes 1 and 4 share one face and the cache cannot grow
    // past the range.
    size = std::clamp(size, 4, 400);
    auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = Open(size);
    if (!f) return nullptr;
    // Style and hinting are settings of the face itself, so bold and regular need separate faces;
    // changing a shared one would alter text already measured with it.
    if (bold) Sdl().TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    Sdl().TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

float FontCache::Advance(uint32_t cp, int fontSize, bool bold) {
    // Packed as bold in bit 0, the size in the next 19 bits and the code point above. The size is
    // the one asked for, not the clamped one: 400 and 500 use the same face but have separate
    // entries.
    uint64_t key = (uint64_t(cp) << 20) | (uint64_t(std::clamp(fontSize, 0, 0x7FFFF)) << 1) | (bold ? 1 : 0);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float adv = 0;
    TTF_Font* f = Get(fontSize, bold);
    int minx, maxx, miny, maxy, a = 0;
    if (f && Sdl().TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &a) == 0) adv = static_cast<float>(a);
    else adv = fontSize * 0.5f;
    advances_[key] = adv;
    return adv;
}

float FontCache::LineHeight(int fontSize) {
    TTF_Font* f = Get(fontSize, false);
    return f ? static_cast<float>(Sdl().TTF_FontHeight(f)) : std::round(fontSize * 1.2f);
}

// ---- drawer -------------------------------------------------------------------------------------

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlDrawer::~SdlDrawer() {
    for (auto& [k, t] : textures_)
        if (t) Sdl().DestroyTexture(t);
    // TextTexture stores only textures that were really made, so unlike the sprites these need no
    // null test.
    for (auto& [k, t] : texts_) Sdl().DestroyTexture(t.first);
}

namespace {
SDL_Color ToSdl(Color c) {
    // Rounds to the nearest step instead of cutting: 0.5 is 127.5 and becomes 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A stable colour per name, light enough for dark text on it.
Color PlaceholderColor(const std::string& name) {
    // A 32-bit FNV-1a hash. Its unsigned multiply wraps, which is well defined, so a name gets the
    // same colour in every run.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    float hue = (h % 360) / 60.0f;
    // The hue runs from 0 up to 6, one unit a sector, and x is the channel that rises or falls
    // within it. A hue of 1.5 gives x = 1 - |1.5 - 1| = 0.5 in sector 1, so r = 0.5 and g = 1.
    float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    int sector = static_cast<int>(hue);
    switch (sector) {
        case 0: r = 1; g = x; break;
        case 1: r = x; g = 1; break;
        case 2: g = 1; b = x; break;
        case 3: g = x; b = 1; break;
        case 4: r = x; b = 1; break;
        default: r = 1; b = x; break;
    }
    // Squeezes each channel into 0.55 to 0.9; the example above ends as 0.725, 0.9, 0.55.
    return {0.55f + 0.35f * r, 0.55f + 0.35f * g, 0.55f + 0.35f * b, 1};
}

Color Greyed(Color c) {
    // The weights add up to 1, so white stays white, and the alpha is passed through unchanged.
    float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    return {l, l, l, c.a};
}
}  // namespace

// Returns null when there is no picture to draw, which DrawMesh turns into a placeholder. The
// texture belongs to textures_, so callers must not destroy it.
SDL_Texture* SdlDrawer::TextureFor(const Sprite& sprite, bool grey) {
    if (sprite.renderTexture) {
        // Render targets change every frame: upload fresh.
        auto& rt = *sprite.renderTexture;
        // Keyed by the target's address. If another target comes to live at the same address, the
        // size check and the fresh upload below still give it the right texture.
        std::string key = "#rt" + std::to_string(reinterpret_cast<uintptr_t>(&rt));
        // A reference into the map, so the assignments below change the cached entry itself.
        SDL_Texture*& tex = textures_[key];
        if (tex) {
            int w, h;
            Sdl().QueryTexture(tex, nullptr, nullptr, &w, &h);
            if (w != rt.width || h != rt.height) {
                Sdl().DestroyTexture(tex);
                tex = nullptr;
            }
        }
        if (!tex) {
            tex = Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, rt.width, rt.height);
            if (tex) Sdl().SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
        if (tex) Sdl().UpdateTexture(tex, nullptr, rt.pixels.data(), rt.width * 4);
        return tex;
    }
    if (sprite.texturePath.empty()) return nullptr;
    std::string key = grey ? sprite.texturePath + "#grey" : sprite.texturePath;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    // Keyed by the plain path, without the grey suffix, so one failed load stops both variants
    // from reading the file and warning again.
    if (missing_.count(sprite.texturePath)) return nullptr;
    const ImageLibrary* lib = ImageLib();
    SDL_Surface* loaded = lib ? lib->Load(sprite.texturePath.c_str()) : nullptr;
    if (!loaded) {
        Debug::LogWarning("sprite image " + sprite.texturePath + " could not be loaded: " + Sdl().GetError());
        missing_[sprite.texturePath] = true;
        return nullptr;
    }
    SDL_Surface* rgba = Sdl().ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    Sdl().FreeSurface(loaded);
    if (!rgba) return nullptr;
    if (grey) {
        Sdl().LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                Uint8* p = row + x * 4;
                // The weights add up to 256, so the shift divides by their sum: white stays 255,
                // and pure red gives 19635 >> 8 = 76.
                Uint8 l = static_cast<Uint8>((p[0] * 77 + p[1] * 151 + p[2] * 28) >> 8);
                p[0] = p[1] = p[2] = l;
            }
        }
        Sdl().UnlockSurface(rgba);
    }
    SDL_Texture* tex = Sdl().CreateTextureFromSurface(renderer_, rgba);
    Sdl().FreeSurface(rgba);
    if (tex) Sdl().SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // A failed upload is stored as null too, so later calls find it and do not decode the picture
    // again.
    textures_[key] = tex;
    return tex;
}

SDL_Texture* SdlDrawer::TextTexture(const std::string& text, int size, bool bold, int& w, int& h) {
    TextKey key{text, size, bold};
    if (auto it = texts_.find(key); it != texts_.end()) {
        w = it->second.second.first;
        h = it->second.second.second;
        return it->second.first;
    }
    // The whole cache is dropped once it has passed 1024 runs, which bounds its memory. Any call
    // can do this, so a returned texture must be drawn before the next one is asked for.
    if (texts_.size() > 1024) {
        for (auto& [k, t] : texts_) Sdl().DestroyTexture(t.first);
        texts_.clear();
    }
    TTF_Font* font = fonts_.Get(size, bold);
    if (!font) return nullptr;
    // Rendered in white so that the colour modulation at draw time can give any colour; one
    // texture then serves a text in all its colours, and the key needs none.
    SDL_Surface* s = Sdl().TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* tex = Sdl().CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    Sdl().FreeSurface(s);
    if (!tex) return nullptr;
    Sdl().SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    texts_[key] = {tex, {w, h}};
    return tex;
}

void SdlDrawer::ApplyClip() {
    if (clips_.empty()) {
        Sdl().RenderSetClipRect(renderer_, nullptr);
        return;
    }
    Rect r = clips_.back();
    // The top edge for SDL is the height less the clip's upper edge: at height 100, a clip with y
    // = 20 and a height of 30 starts at 50.
    SDL_Rect sr{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(height_ - (r.y + r.height))),
                static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    // A single pixel outside the target hides everything without handing SDL a rectangle of no
    // size.
    if (sr.w <= 0 || sr.h <= 0) sr = {-10, -10, 1, 1};  // nothing visible
    Sdl().RenderSetClipRect(renderer_, &sr);
}

void SdlDrawer::Render(const DrawList& list) {
    height_ = list.height;
    // Drops clips that an earlier list pushed and never popped, which would otherwise cut into
    // this one.
    clips_.clear();
    Sdl().RenderSetClipRect(renderer_, nullptr);
    SDL_Color bg = ToSdl(list.clearColor);
    Sdl().SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    Sdl().RenderClear(renderer_);
    // This mode covers the renderer's own lines, such as a label's edge; textures carry their own.
    Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& cmd : list.commands) {
        switch (cmd.kind) {
            case DrawKind::Mesh: DrawMesh(list, cmd); break;
            case DrawKind::Text:
                if (cmd.outline > 0) {
                    // The outline material: the run stamped in the outline colour around its place.
                    const float w = cmd.outline;
                    // About six copies for each unit of radius put neighbours roughly one unit
                    // apart on the circle: an outline of 3 takes 18. The minimum of 8 keeps thin
                    // outlines closed, so 1 takes 8 and not 6.
                    const int steps = std::max(8, static_cast<int>(std::ceil(w * 6)));
                    for (int k = 0; k < steps; ++k) {
                        float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(steps);
                        Vector2 at{cmd.position.x + w * std::cos(a), cmd.position.y + w * std::sin(a)};
                        DrawText(cmd.text, cmd.fontSize, cmd.outlineColor, at, cmd.bold, list.height);
                    }
                }
                // Drawn after the copies, so the fill lies on top of the outline.
                DrawText(cmd.text, cmd.fontSize, cmd.color, cmd.position, cmd.bold, list.height);
                break;
            case DrawKind::PushClip: {
                Rect r = cmd.clip;
                // A new clip is cut to the one around it: 80 to 150 inside 0 to 100 leaves 80 to
                // 100. With no overlap the size becomes 0, not negative, and ApplyClip then hides
                // everything. As the stack holds results already cut, a pop only has to apply the
                // one beneath.
                if (!clips_.empty()) {
                    Rect o = clips_.back();
                    float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
                    float x1 = std::min(r.x + r.width, o.x + o.width), y1 = std::min(r.y + r.height, o.y + o.height);
                    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
                clips_.push_back(r);
                ApplyClip();
                break;
            }
            case DrawKind::PopClip:
                // A pop with nothing pushed is ignored, and an empty stack lifts the clipping
                // altogether.
                if (!clips_.empty()) clips_.pop_back();
                ApplyClip();
                break;
        }
    }
    Sdl().RenderSetClipRect(renderer_, nullptr);
}

// A mesh without a sprite is drawn in its plain vertex colours. One whose sprite has no usable
// picture, whether a placeholder by itself or because the load failed, is tinted with the colour
// made from its name, or left untinted if the name is empty.
void SdlDrawer::DrawMesh(const DrawList& list, const DrawCommand& cmd) {
    SDL_Texture* tex = nullptr;
    const Sprite* sprite = cmd.sprite.get();
    bool placeholder = !sprite || sprite->isPlaceholder();
    if (sprite && !placeholder) tex = TextureFor(*sprite, cmd.grey);
    if (sprite && !tex) placeholder = true;
    Color tint = placeholder && sprite && !sprite->name.empty() ? PlaceholderColor(sprite->name) : Color::white();
    int texW = 1, texH = 1;
    if (tex) Sdl().QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    std::vector<SDL_Vertex> verts;
    verts.reserve(cmd.vertexCount);
    for (uint32_t i = cmd.firstVertex; i < cmd.firstVertex + cmd.vertexCount; ++i) {
        const DrawVertex& v = list.vertices[i];
        Color c{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        // For a textured mesh the grey was already asked of TextureFor, so only untextured
        // vertices are greyed here, after the tint.
        if (cmd.grey && !tex) c = Greyed(c);
        SDL_Vertex sv;
        sv.position = {v.position.x, static_cast<float>(list.height) - v.position.y};
        sv.color = ToSdl(c);
        if (tex && sprite) {
            // A render texture is used whole, while a sprite from a file may be one rectangle of a
            // larger sheet.
            Rect r = sprite->renderTexture ? Rect{0, 0, float(texW), float(texH)} : sprite->rect;
            float u = (r.x + v.uv.x * r.width) / texW;
            // Sprite rectangles count from the picture's bottom and SDL's coordinates from its
            // top. In a sheet 256 high, a rectangle with y = 0 and a height of 64 has its upper
            // edge at 1 - 64/256 = 0.75.
            float vv = 1 - (r.y + v.uv.y * r.height) / texH;
            sv.tex_coord = {u, vv};
        } else {
            sv.tex_coord = {0, 0};
        }
        verts.push_back(sv);
    }
    std::vector<int> idx;
    idx.reserve(cmd.indexCount);
    // Indices count over the list's whole vertex array, but only this command's vertices were
    // copied: with firstVertex 100, index 105 becomes 5.
    for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i)
        idx.push_back(static_cast<int>(list.indices[i] - cmd.firstVertex));
    Sdl().RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
    if (placeholder && sprite && !sprite->name.empty()) {
        // Noted whether or not labels are switched on.
        RenderDebug::NoteMissingPicture(sprite->name);
        if (RenderDebug::labels) DrawPlaceholderLabel(cmd, list.height);
    }
}

void SdlDrawer::DrawPlaceholderLabel(const DrawCommand& cmd, int listHeight) {
    Rect b = cmd.bounds;
    if (b.width < 24 || b.height < 14) return;
    // The panel's edge, then its name, fitted inside it.
    SDL_FRect edge{b.x, listHeight - (b.y + b.height), b.width, b.height};
    Sdl().SetRenderDrawColor(renderer_, 70, 70, 80, 200);
    Sdl().RenderDrawRectF(renderer_, &edge);
    // A little over a third of the panel's height, kept within 8 to 22: a height of 50 gives 17,
    // and a height of 20 would give 7 and is raised to 8.
    int size = static_cast<int>(std::clamp(std::min(b.height * 0.35f, 22.0f), 8.0f, 22.0f));
    int w = 0, h = 0;
    SDL_Texture* t = TextTexture(cmd.sprite->name, size, false, w, h);
    if (!t) return;
    // Leaves 3 units free on either side and only ever shrinks: a name 200 wide in a panel of 106
    // is drawn at half size, a shorter one at its own.
    float scale = w > b.width - 6 ? (b.width - 6) / w : 1.0f;
    SDL_FRect dst{b.x + (b.width - w * scale) / 2, listHeight - (b.y + b.height / 2) - h * scale / 2, w * scale, h * scale};
    Sdl().SetTextureColorMod(t, 40, 40, 50);
    Sdl().SetTextureAlphaMod(t, 230);
    Sdl().RenderCopyF(renderer_, t, nullptr, &dst);
}

void SdlDrawer::DrawText(const std::string& text, float size, Color color, Vector2 topLeft, bool bold, int listHeight) {
    if (text.empty() || color.a <= 0) return;
    // Faces come in whole sizes, so 15.6 draws at 16, and anything that rounds to 0 is not drawn.
    int px = static_cast<int>(std::lround(size));
    if (px < 1) return;
    int w = 0, h = 0;
    SDL_Texture* t = TextTexture(text, px, bold, w, h);
    if (!t) return;
    SDL_Color c = ToSdl(color);
    // The cached texture keeps the modulation of its last use, perhaps an outline copy or a label,
    // so colour and alpha are both set before every copy.
    Sdl().SetTextureColorMod(t, c.r, c.g, c.b);
    Sdl().SetTextureAlphaMod(t, c.a);
    SDL_FRect dst{topLeft.x, listHeight - topLeft.y, static_cast<float>(w), static_cast<float>(h)};
    Sdl().RenderCopyF(renderer_, t, nullptr, &dst);
}

}  // namespace engine::sdl
