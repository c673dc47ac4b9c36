#pragma once
// Sprites: a named rectangle of a texture file, with a border for sliced drawing. A sprite without a
// file is still a real sprite: the renderers draw it as a coloured panel carrying its name, so a screen
// stays legible where no art exists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Left, bottom, right, top in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// CPU pixels (RGBA8, rows top first) a camera or a screenshot renders into.
class RenderTexture {
public:
    RenderTexture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    int width, height;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR little-endian bytes R,G,B,A
    bool rendered = false;         // false until a backend drew into it
};

class Sprite {
public:
    std::string name;
    std::string texturePath;  // empty: a placeholder
    Rect rect;                // pixels in the texture (x, y from the bottom-left)
    Vector2 pivot{0.5f, 0.5f};  // normalised in the rect
    float pixelsPerUnit = 100;
    SpriteBorder border;
    std::shared_ptr<RenderTexture> renderTexture;  // for sprites made from a render target

    bool isPlaceholder() const { return texturePath.empty() && !renderTexture; }
    Vector2 size() const { return {rect.width, rect.height}; }

    static std::shared_ptr<Sprite> Create(std::string name, std::string texturePath, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {});
    static std::shared_ptr<Sprite> Placeholder(std::string name, float width = 100, float height = 100);
};
using SpritePtr = std::shared_ptr<Sprite>;

// Sprites by name: registered ones first, then "<name>.png" under the search folders (the content
// folder's "sprites" and "ui" folders by default), else a placeholder of the default size.
class SpriteLibrary {
public:
    static void Register(SpritePtr sprite);
    static void AddSearchFolder(std::string folder);
    static SpritePtr Find(const std::string& name);  // null when unknown and no file exists
    static SpritePtr Get(const std::string& name);   // never null
    static void ResetForTests();
};

// Width and height from a PNG file's header; false when it is not a readable PNG.
bool ReadPngSize(const std::string& path, int& width, int& height);

}  // namespace engine
