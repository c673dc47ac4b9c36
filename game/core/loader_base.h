#pragma once
// The game's asset loader over the engine's address store. Every load starts at once and reports to
// its callback when it completes (in a later frame); every load also leaves a record of its handle,
// so the owner can hand back all it loaded in one Clear. Loads are counted: loading a key twice makes
// two records, and each record hands back one.
//
//   Loader().LoadSceneObject("RewardItem", content, [this](engine::GameObject* row) { ... });
//   Loader().SetSpriteIcon(icon, row->iconSmall);
//   ...
//   Loader().Clear();  // on teardown (the object bases do this)
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/media_assets.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Tolmek_HotFix {

// What a load produced: an asset, or a scene object instantiated from a template.
struct LoadedObject {
    std::shared_ptr<engine::Asset> asset;
    engine::Ref<engine::GameObject> gameObject;
    explicit operator bool() const { return asset || gameObject; }
};

// One started load.
class AddressHandler {
public:
    AddressHandler(std::string key, std::shared_ptr<engine::ContentOperation> handler)
        : key(std::move(key)), handler(std::move(handler)) {}

    std::string key;  // the address key; for atlas loads the atlas name
    std::shared_ptr<engine::ContentOperation> handler;
    LoadedObject obj;  // empty until the load completes, and after a failed load
};

class LoaderBase {
public:
    LoaderBase() : alive_(std::make_shared<bool>(true)) {}
    LoaderBase(const LoaderBase&) = delete;
    LoaderBase& operator=(const LoaderBase&) = delete;
    virtual ~LoaderBase();

    template <typename T>
    using Callback = std::function<void(T)>;

    // The asset of type T (an engine asset kind), renamed to the key; null on failure.
    template <typename T>
    void Load(const std::string& key, Callback<std::shared_ptr<T>> callback = nullptr) {
        LoadAsset(key, T::kKind, [callback](const std::shared_ptr<engine::Asset>& a) {
            if (callback) callback(std::dynamic_pointer_cast<T>(a));
        });
    }
    // A template, then an instance of it under `parent`, named after the key; the instance's component T.
    template <typename T>
    void LoadSceneObject(const std::string& key, engine::Transform* parent, Callback<T*> callback) {
        LoadTemplateInstance(key, parent, false, [callback](engine::GameObject* g) {
            if (callback) callback(g ? g->GetComponent<T>() : nullptr);
        });
    }
    // A parked instance from the object pool, else a template and an instance of it.
    void LoadSceneObject(const std::string& key, engine::Transform* parent = nullptr,
                         Callback<engine::GameObject*> callback = nullptr) {
        LoadTemplateInstance(key, parent, true, std::move(callback));
    }
    // A parked instance from the object pool, else an instance made by the asset system (released
    // with its handle).
    void InstantiateSceneObjectAsync(const std::string& key, engine::Transform* parent = nullptr,
                                     Callback<engine::GameObject*> callback = nullptr);

    // Sprites and atlases: an empty name calls the callback at once and loads nothing. The image's
    // object is hidden while its sprite loads.
    void SetSpriteIcon(engine::Image* image, const std::string& key, std::function<void()> callback = nullptr,
                       bool autoHeight = true);
    void SetSpriteIcon(engine::SpriteRenderer* renderer, const std::string& key,
                       std::function<void()> callback = nullptr);
    void GetSpriteAtlas(engine::SpriteRenderer* renderer, const std::string& atlasName, const std::string& spriteName,
                        std::function<void()> callback = nullptr);
    void GetSpriteAtlas(engine::Image* image, const std::string& atlasName, const std::string& spriteName,
                        std::function<void()> callback = nullptr);

    // Hands back the newest record holding this object, then destroys the object (record or not).
    void Release(engine::GameObject* obj);
    // Hands back the newest record holding this asset.
    void Release(const std::shared_ptr<engine::Asset>& asset);
    // Hands back every record, newest first.
    virtual void Clear();
    // Hands back the first record (in load order) of this key only.
    virtual void Clear(const std::string& path);
    // The first record of the key decides: its handle is valid and not yet done.
    bool IsLoading(const std::string& key) const;

    const std::vector<std::shared_ptr<AddressHandler>>& Handlers() const { return handlers; }

    // Remembers how to hand back something held outside the address store; run by Clear.
    void Hold(std::function<void()> release) { releases_.push_back(std::move(release)); }
    size_t HeldCount() const { return releases_.size(); }

protected:
    // Hands a valid handle back to the address store; an invalid one is left alone.
    virtual void Release(AddressHandler& record);

    std::vector<std::shared_ptr<AddressHandler>> handlers;

private:
    std::shared_ptr<AddressHandler> Start(const std::string& key, std::shared_ptr<engine::ContentOperation> handle);
    void LoadAsset(const std::string& key, const char* kind, std::function<void(const std::shared_ptr<engine::Asset>&)> done);
    void LoadTemplateInstance(const std::string& key, engine::Transform* parent, bool poolFirst,
                              Callback<engine::GameObject*> callback);
    // Runs `fn` when the handle completes, unless this loader is gone or the record was handed back.
    void WhenDone(const std::shared_ptr<AddressHandler>& record, std::function<void(AddressHandler&)> fn);
    void RemoveAt(size_t index);

    std::vector<std::function<void()>> releases_;
    std::shared_ptr<bool> alive_;
};

}  // namespace Tolmek_HotFix
