#pragma once
// The media kinds of the asset system: sprites, sprite atlases and audio clips, each a thin asset
// around the module's own type, so the game loads them by address like any other asset.
//
// Files: a sprite is a PNG; an atlas is a JSON page description
//   { "page": "<sprite address>", "sprites": [ { "name": "a", "rect": [x, y, w, h],
//     "pivot": [0.5, 0.5], "border": [l, b, r, t], "ppu": 100 } ] }
// (without a page its sprites are placeholders of their rect size); a clip is WAV or OGG. A catalogue
// entry without a file is a placeholder: a sprite panel of 100 x 100, a silent clip, an empty atlas.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_loaders.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteAsset : public Asset {
public:
    static constexpr const char* kKind = "sprite";
    SpritePtr sprite;
};

class SpriteAtlasAsset : public Asset {
public:
    static constexpr const char* kKind = "spriteatlas";
    std::vector<SpritePtr> sprites;
    // Null when the atlas has no sprite of that name.
    SpritePtr GetSprite(const std::string& spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites.size()); }
};

class AudioClipAsset : public Asset {
public:
    static constexpr const char* kKind = "audio";
    std::shared_ptr<AudioClip> clip;
};

namespace detail {
// Adds the three kinds to the loader table (called once when the table is first built).
struct MediaKind {
    const char* kind;
    std::vector<std::string> extensions;
    AssetLoaders::Loader load;
};
std::vector<MediaKind> MediaKinds();
}  // namespace detail

}  // namespace engine
