#pragma once
// Draws a DrawList on an SDL renderer (the window's, or a software renderer on a surface) and measures
// text with the same font, so layout and drawing agree.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backends/fonts/font_measures.h"
#include "engine/backends/fonts/mapped_file.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_metrics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::sdl {

constexpr const char* kDefaultFont = kDefaultFontFile;

// Fonts by size, shared by the measures and the drawers. Needs TTF initialised (EnsureLibraries).
class FontCache : public TextMetrics {
public:
    explicit FontCache(std::string path = kDefaultFont);
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    _TTF_Font* Get(int size, bool bold);
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

    float Advance(uint32_t codepoint, int fontSize, bool bold) override;
    float LineHeight(int fontSize) override;

private:
    _TTF_Font* Open(int size);

    std::string path_;
    std::unique_ptr<MappedFile> file_;
    bool ok_ = false;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    std::unordered_map<uint64_t, float> advances_;
};

// Initialises SDL_ttf once; false with an error line when it fails. SDL_image opens on first use
// (sdl_extras.h).
bool EnsureLibraries();
// The process-wide font cache.
FontCache& Fonts();

// Installs the font's measures for its lifetime (text laid out meanwhile matches what is drawn).
class ScopedFontMetrics {
public:
    ScopedFontMetrics();
    ~ScopedFontMetrics();
    ScopedFontMetrics(const ScopedFontMetrics&) = delete;
    ScopedFontMetrics& operator=(const ScopedFontMetrics&) = delete;

private:
    TextMetrics* previous_;
};

class SdlDrawer : public IRenderBackend {
public:
    SdlDrawer(SDL_Renderer* renderer, FontCache& fonts);
    ~SdlDrawer() override;
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Render(const DrawList& list) override;

private:
    struct TextKey {
        std::string text;
        int size;
        bool bold;
        bool operator<(const TextKey& o) const {
            return std::tie(size, bold, text) < std::tie(o.size, o.bold, o.text);
        }
    };
    SDL_Texture* TextureFor(const Sprite& sprite, bool grey);
    SDL_Texture* TextTexture(const std::string& text, int size, bool bold, int& w, int& h);
    void DrawMesh(const DrawList& list, const DrawCommand& cmd);
    void DrawPlaceholderLabel(const DrawCommand& cmd, int listHeight);
    void DrawText(const std::string& text, float size, Color color, Vector2 topLeftScreen, bool bold, int listHeight);
    void ApplyClip();

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<std::string, SDL_Texture*> textures_;  // by path (+"#grey")
    std::map<std::string, bool> missing_;           // files that failed to load (logged once)
    std::map<TextKey, std::pair<SDL_Texture*, std::pair<int, int>>> texts_;
    std::vector<Rect> clips_;
    int height_ = 0;
};

}  // namespace engine::sdl
