#pragma once
// The asset kinds the engine loads itself: text (and raw bytes), templates and scenes by address.
// Textures are engine::Texture2D (engine/services/texture.h). Other kinds (sprites, atlases, clips,
// graphs, skeleton data) are defined by their own modules and plug in through AssetLoaders.
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/async_operation.h"

namespace engine {

class GameObject;
class Transform;

// A text or binary file; text() is the bytes as UTF-8 (a leading byte-order mark is dropped).
class TextAsset : public Asset {
public:
    static constexpr const char* kKind = "text";
    std::string bytes;
    std::string text() const;
};

// A named object-tree builder (engine::Templates); `data` is the entry's file, if it has one.
class TemplateAsset : public Asset {
public:
    static constexpr const char* kKind = "template";
    std::string address;
    std::string data;
    // Null (and an error line naming the address) when no builder is registered under it.
    GameObject* Instantiate(Transform* parent = nullptr) const;
};

class SceneAsset : public Asset {
public:
    static constexpr const char* kKind = "scene";
    std::string sceneName;
    std::string data;
};

}  // namespace engine
