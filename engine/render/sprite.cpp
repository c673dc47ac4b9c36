/*
 * Creates sprites and keeps a library of them by name. Get asks Find first, and Find looks at the
 * stored sprites and then for a PNG file, whose header alone gives the sprite's size. Whatever is
 * found or made up for a non-empty name is stored, so later calls share one object. The map and
 * folder list are shared static state without a lock.
 */
#include "engine/render/sprite.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
struct LibraryState {
    std::map<std::string, SpritePtr> sprites;
    std::vector<std::string> folders;
};
LibraryState& Lib() {
    static LibraryState s;
    return s;
}
}  // namespace

SpritePtr Sprite::Create(std::string name, std::string texturePath, Rect rect, Vector2 pivot, float ppu,
                         SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texturePath = std::move(texturePath);
    s->rect = rect;
    s->pivot = pivot;
    // Keeps the value positive, because world sizes are found by dividing by it.
    s->pixelsPerUnit = ppu > 0 ? ppu : 100;
    s->border = border;
    return s;
}

SpritePtr Sprite::Placeholder(std::string name, float width, float height) {
    return Create(std::move(name), "", Rect{0, 0, width, height});
}

// Reads just the first 24 bytes: the 8-byte signature, the length and type of the first chunk,
// then width and height at offsets 16 and 20.
bool ReadPngSize(const std::string& path, int& width, int& height) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char h[24];
    size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 24 || std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers with the high byte first: 00 00 02 80 gives 640.
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    width = be(16);
    height = be(20);
    return width > 0 && height > 0;
}

void SpriteLibrary::Register(SpritePtr sprite) {
    // Replaces any sprite of the same name. The key is read before the assignment moves the
    // pointer out.
    if (sprite) Lib().sprites[sprite->name] = std::move(sprite);
}

void SpriteLibrary::AddSearchFolder(std::string folder) { Lib().folders.push_back(std::move(folder)); }

SpritePtr SpriteLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& lib = Lib();
    // A placeholder kept by Get stands only until a file of its name is found.
    if (auto it = lib.sprites.find(name); it != lib.sprites.end() && !it->second->isPlaceholder()) return it->second;
    // Names come from tables and templates: never let one climb out of the content folders.
    if (name.find("..") != std::string::npos || name.front() == '/') return nullptr;
    // A copy, so the default folders are appended for this search only and come after the added
    // ones.
    std::vector<std::string> folders = lib.folders;
    if (!Application::streamingAssetsPath.empty()) {
        folders.push_back(Application::streamingAssetsPath + "/sprites");
        folders.push_back(Application::streamingAssetsPath + "/ui");
    }
    for (auto& folder : folders) {
        std::string path = folder + "/" + name + ".png";
        int w = 0, h = 0;
        if (ReadPngSize(path, w, h)) {
            auto s = Sprite::Create(name, path, Rect{0, 0, float(w), float(h)});
            // Takes the place of a stored placeholder; those who already hold the placeholder keep
            // the old object.
            lib.sprites[name] = s;
            return s;
        }
    }
    return nullptr;
}

SpritePtr SpriteLibrary::Get(const std::string& name) {
    if (auto s = Find(name)) return s;
    // Find has refused this entry, so what is stored here is a placeholder. It is reused, yet each
    // Get still tries the files first.
    if (auto it = Lib().sprites.find(name); it != Lib().sprites.end()) return it->second;
    auto s = Sprite::Placeholder(name);
    // An empty name gets a new placeholder each time and is not stored.
    if (!name.empty()) Lib().sprites[name] = s;
    return s;
}

void SpriteLibrary::ResetForTests() {
    Lib().sprites.clear();
    Lib().folders.clear();
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &SpriteLibrary::ResetForTests);
}  // namespace

}  // namespace engine
