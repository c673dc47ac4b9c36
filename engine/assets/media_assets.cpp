#include "engine/assets/media_assets.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_loaders.h"

namespace engine {

// Names are not forced to be unique, so the first sprite in file order wins.
SpritePtr SpriteAtlasAsset::GetSprite(const std::string& spriteName) const {
    for (const auto& s : sprites)
        if (s && s->name == spriteName) return s;
    return nullptr;
}

namespace {

// Reads the size from the header without decoding the picture. A PNG has an 8-byte signature, a
// 4-byte chunk length, "IHDR" at 12, then width at 16 and height at 20, hence the minimum of 24
// bytes.
bool PngSizeOf(const std::string& bytes, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || bytes.compare(0, 8, reinterpret_cast<const char*>(sig), 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return false;
    // PNG numbers are big-endian: bytes 00 00 01 00 give 256. The cast to unsigned char keeps
    // bytes above 127 from turning negative and spoiling the combined value.
    auto be = [&](size_t o) {
        auto b = [&](size_t i) { return static_cast<int>(static_cast<unsigned char>(bytes[o + i])); };
        return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
    };
    w = be(16);
    h = be(20);
    // A size with its top bit set comes out negative as an int, so this refuses it along with
    // zero.
    return w > 0 && h > 0;
}

std::shared_ptr<Asset> LoadSprite(const AssetSource& src, std::string& error) {
    auto a = std::make_shared<SpriteAsset>();
    if (src.bytes.empty() && src.filePath.empty()) {
        // An entry without a file takes the picture of its name from the sprite folders, if any.
        if (SpritePtr drawn = SpriteLibrary::Find(src.address)) {
            a->sprite = drawn;
            return a;
        }
        a->sprite = Sprite::Placeholder(src.address);
        return a;
    }
    // A source with a path but no bytes also lands here and is refused, since the size has to come
    // from the bytes.
    int w = 0, h = 0;
    if (!PngSizeOf(src.bytes, w, h)) {
        error = "\"" + src.address + "\" is not a PNG sprite";
        return nullptr;
    }
    // The rectangle covers the whole picture; the sprite is given the file's path, not the bytes.
    a->sprite = Sprite::Create(src.address, src.filePath, Rect{0, 0, float(w), float(h)});
    return a;
}

// A missing key is a success that leaves the caller's defaults in `out`. A failure may leave some
// elements already overwritten, so the caller must then drop the values.
template <typename T>
bool ReadFloats(const nlohmann::json& j, const char* key, T* out, size_t n) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].template get<T>();
    }
    return true;
}

std::shared_ptr<Asset> LoadAtlas(const AssetSource& src, std::string& error) {
    auto a = std::make_shared<SpriteAtlasAsset>();
    if (src.bytes.empty()) return a;
    nlohmann::json j = nlohmann::json::parse(src.bytes, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "atlas \"" + src.address + "\" is not a JSON object";
        return nullptr;
    }
    std::string texturePath;
    if (auto p = j.find("page"); p != j.end()) {
        if (!p->is_string() || !src.loadOther) {
            error = "atlas \"" + src.address + "\" has a bad page";
            return nullptr;
        }
        std::string pageError;
        // The cast yields null both when the load failed and when the result is some other kind of
        // asset, so one test covers both.
        auto page = std::dynamic_pointer_cast<SpriteAsset>(src.loadOther(p->get<std::string>(), "sprite", pageError));
        if (!page || !page->sprite) {
            error = "atlas \"" + src.address + "\": page: " + pageError;
            return nullptr;
        }
        // Only the path is kept. If it is empty, the sprites below are handled as if the atlas had
        // no page.
        texturePath = page->sprite->texturePath;
    }
    auto list = j.find("sprites");
    if (list == j.end() || !list->is_array()) {
        error = "atlas \"" + src.address + "\" has no sprite list";
        return nullptr;
    }
    // One malformed sprite fails the whole atlas, so a partly filled one is never returned.
    for (const auto& s : *list) {
        float rect[4] = {0, 0, 100, 100}, pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
        // For an item that is not an object, `name` equals the end iterator, and the test below
        // stops before reading through it.
        auto name = s.is_object() ? s.find("name") : s.end();
        if (name == s.end() || !name->is_string() || !ReadFloats(s, "rect", rect, 4) ||
            !ReadFloats(s, "pivot", pivot, 2) || !ReadFloats(s, "border", border, 4)) {
            error = "atlas \"" + src.address + "\" has a malformed sprite";
            return nullptr;
        }
        // Unlike the arrays above, a `ppu` that is not a number falls back to 100 instead of
        // failing.
        float ppu = s.contains("ppu") && s["ppu"].is_number() ? s["ppu"].get<float>() : 100.0f;
        std::string path = texturePath;
        Rect r{rect[0], rect[1], rect[2], rect[3]};
        // A page-less atlas keeps its sprites as single pictures in the sprite folders, where they exist.
        if (path.empty())
            if (SpritePtr drawn = SpriteLibrary::Find(name->get<std::string>())) {
                path = drawn->texturePath;
                r = drawn->rect;
            }
        // Pivot, border and ppu come from the atlas even when the picture and its rectangle were
        // taken from the sprite library.
        a->sprites.push_back(Sprite::Create(name->get<std::string>(), path, r, {pivot[0], pivot[1]}, ppu,
                                            SpriteBorder{border[0], border[1], border[2], border[3]}));
    }
    return a;
}

// The sound is read from the path, not from `src.bytes`. LoadFile logs the detailed reason for a
// failure; `error` carries just the short form.
std::shared_ptr<Asset> LoadClip(const AssetSource& src, std::string& error) {
    auto a = std::make_shared<AudioClipAsset>();
    if (src.filePath.empty()) {
        a->clip = AudioClip::CreateSilent(src.address, AudioClip::PlaceholderLength(src.address));
        return a;
    }
    a->clip = AudioClip::LoadFile(src.filePath, src.address);
    if (!a->clip) {
        error = "\"" + src.address + "\" is not a readable sound";
        return nullptr;
    }
    return a;
}

}  // namespace

namespace detail {
// `kind` points at string constants that live as long as the program, so the table can be copied
// freely.
std::vector<MediaKind> MediaKinds() {
    return {{SpriteAsset::kKind, {".png"}, &LoadSprite},
            {SpriteAtlasAsset::kKind, {".atlas.json", ".json"}, &LoadAtlas},
            {AudioClipAsset::kKind, {".wav", ".ogg"}, &LoadClip}};
}
}  // namespace detail

}  // namespace engine
