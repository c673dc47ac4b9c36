#pragma once
// The one place where the screen framework asks an asset loader for scene objects: screens, toasts
// and corner tips are templates loaded by address under a parent, and handed back through the same
// loader. Packed screens (shipped with the application) are read from the packed resources instead.
#include <functional>
#include <string>

#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace Tolmek_HotFix {

class LoaderBase;

struct UIAssets {
    // An instance of the template `key` under `parent`, named after the key, from the object pool
    // when one is parked; `done` gets it, or null when the load fails (never before this returns).
    static void LoadSceneObject(LoaderBase& loader, const std::string& key, engine::Transform* parent,
                                std::function<void(engine::GameObject*)> done);
    // The packed template "UI/<name>" instantiated under `parent` at once; null when there is none.
    static engine::GameObject* LoadPacked(const std::string& name, engine::Transform* parent);
    // The sprite `key` into `image` (an empty key leaves it), through the owner's loader.
    static void SetSpriteIcon(LoaderBase& loader, engine::Image* image, const std::string& key);
    // The sprite `sprite` of the atlas `atlas` (a single sprite when the atlas name is empty).
    static void SetAtlasSprite(LoaderBase& loader, engine::Image* image, const std::string& atlas,
                               const std::string& sprite);
    // Hands the object's handle back to `loader` and destroys the object (at the end of the frame).
    static void Release(LoaderBase& loader, engine::GameObject* obj);
};

}  // namespace Tolmek_HotFix
