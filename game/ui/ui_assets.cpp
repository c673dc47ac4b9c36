/*
 * Thin static helpers between the screen code and an asset loader: null images, empty names and
 * dead objects are filtered here, and what is left goes on to the loader. Only LoadPacked works
 * without a loader, reading the packed resources directly.
 */
#include "game/ui/ui_assets.h"

#include "engine/assets/addressables.h"
#include "engine/assets/asset_types.h"
#include "game/core/loader_base.h"

namespace Tolmek_HotFix {

void UIAssets::LoadSceneObject(LoaderBase& loader, const std::string& key, engine::Transform* parent,
                               std::function<void(engine::GameObject*)> done) {
    loader.LoadSceneObject(key, parent, std::move(done));
}

engine::GameObject* UIAssets::LoadPacked(const std::string& name, engine::Transform* parent) {
    auto tpl = engine::Resources::Load<engine::TemplateAsset>("UI/" + name);
    if (!tpl) return nullptr;
    engine::GameObject* go = tpl->Instantiate(parent);
    // Renamed to the bare name, without the "UI/" prefix used for the lookup, so a packed screen
    // is called the same as one loaded by address.
    if (go) go->name = name;
    return go;
}

void UIAssets::SetSpriteIcon(LoaderBase& loader, engine::Image* image, const std::string& key) {
    if (image && !key.empty()) loader.SetSpriteIcon(image, key);
}

void UIAssets::SetAtlasSprite(LoaderBase& loader, engine::Image* image, const std::string& atlas,
                              const std::string& sprite) {
    if (!image) return;
    if (atlas.empty())
        loader.SetSpriteIcon(image, sprite);
    else
        loader.GetSpriteAtlas(image, atlas, sprite);
}

void UIAssets::Release(LoaderBase& loader, engine::GameObject* obj) {
    if (obj && obj->IsAlive()) loader.Release(obj);
}

}  // namespace Tolmek_HotFix
