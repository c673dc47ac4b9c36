#include "game/ui/ui_assets.h"

#include <memory>

#include "engine/assets/addressables.h"
#include "engine/assets/asset_types.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "game/core/loader_base.h"

namespace Tolmek_HotFix {

void UIAssets::LoadSceneObject(LoaderBase& loader, const std::string& key, engine::Transform* parent,
                               std::function<void(engine::GameObject*)> done) {
    auto handle = engine::Addressables::InstantiateAsync(key, parent);
    loader.Hold([handle] { engine::Addressables::Release(handle); });
    handle->OnCompleted([handle, key, done = std::move(done)](engine::AsyncOperation&) {
        engine::GameObject* go = handle->succeeded() ? handle->instance.get() : nullptr;
        if (go) go->name = key;
        if (done) done(go);
    });
}

engine::GameObject* UIAssets::LoadPacked(const std::string& name, engine::Transform* parent) {
    auto tpl = engine::Resources::Load<engine::TemplateAsset>("UI/" + name);
    if (!tpl) return nullptr;
    engine::GameObject* go = tpl->Instantiate(parent);
    if (go) go->name = name;
    return go;
}

void UIAssets::SetSpriteIcon(LoaderBase& /*loader*/, engine::Image* image, const std::string& key) {
    if (!image || key.empty()) return;
    image->sprite = engine::SpriteLibrary::Get(key);
}

void UIAssets::SetAtlasSprite(LoaderBase& loader, engine::Image* image, const std::string& atlas,
                              const std::string& sprite) {
    // Atlas pages are not split yet: the sprite is found by its own name.
    (void)atlas;
    SetSpriteIcon(loader, image, sprite);
}

void UIAssets::Release(LoaderBase& /*loader*/, engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    // An instance made by the asset system goes with its handle; a packed one is destroyed here.
    if (!engine::Addressables::ReleaseInstance(obj)) engine::Object::Destroy(obj);
}

}  // namespace Tolmek_HotFix
