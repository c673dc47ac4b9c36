/*
 * Loads assets, instances and sprites by key and keeps one record per started load in handlers, so
 * that its handle can be given back later. Start stores the record, WhenDone runs the follow-up
 * once the load completes, and the follow-up notes the asset or object in the record, where the
 * Release overloads look for it. Objects taken from the pool start no load and add no record.
 * Clear gives back what is still held.
 */
#include "game/core/loader_base.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "game/extensions/image_extension.h"
#include "game/core/pool_manager.h"

namespace Tolmek_HotFix {

using engine::AssetLoad;
using engine::GameObject;

namespace {
std::shared_ptr<AssetLoad> AsLoad(const std::shared_ptr<engine::ContentOperation>& h) {
    return std::dynamic_pointer_cast<AssetLoad>(h);
}

// An object hidden while its sprite loads, and whether it was shown before.
struct Hidden {
    engine::Ref<GameObject> go;
    bool wasShown = false;
    // Notes the object's own switch, not its parents'. One already hidden gets wasShown false, and
    // ShowAgain leaves it alone: of two overlapping loads on one image, only the first can bring
    // it back.
    static Hidden Hide(GameObject* g) {
        Hidden h{g, g && g->activeSelf()};
        if (h.wasShown) g->SetActive(false);
        return h;
    }
    void ShowAgain() const {
        if (wasShown)
            if (GameObject* g = go.get()) g->SetActive(true);
    }
};
}  // namespace

LoaderBase::~LoaderBase() { *alive_ = false; }

std::shared_ptr<AddressHandler> LoaderBase::Start(const std::string& key,
                                                  std::shared_ptr<engine::ContentOperation> handle) {
    auto record = std::make_shared<AddressHandler>(key, std::move(handle));
    handlers.push_back(record);
    return record;
}

void LoaderBase::WhenDone(const std::shared_ptr<AddressHandler>& record, std::function<void(AddressHandler&)> fn) {
    // The handle keeps this callback and the record keeps the handle, so a strong pointer here
    // would tie them in a cycle.
    std::weak_ptr<AddressHandler> weak = record;
    record->handler->OnCompleted([weak, alive = alive_, fn = std::move(fn)](engine::AsyncOperation&) {
        // A record handed back before its load completed reports to nobody: its owner has let go.
        if (!*alive) return;
        // Locking keeps the record alive through fn, even if the caller's callback releases it
        // meanwhile.
        auto r = weak.lock();
        if (!r || !r->handler->IsValid()) return;
        fn(*r);
    });
}

void LoaderBase::LoadAsset(const std::string& key, const char* kind,
                           std::function<void(const std::shared_ptr<engine::Asset>&)> done) {
    auto record = Start(key, engine::Addressables::LoadAssetAsync(key, kind));
    WhenDone(record, [done = std::move(done)](AddressHandler& r) {
        auto load = AsLoad(r.handler);
        // A failed load still calls done, with null; its record stays in handlers until it is
        // cleared.
        std::shared_ptr<engine::Asset> asset = load && load->succeeded() ? load->asset : nullptr;
        if (asset) {
            asset->name = r.key;
            r.obj.asset = asset;
        }
        done(asset);
    });
}

void LoaderBase::LoadTemplateInstance(const std::string& key, engine::Transform* parent, bool poolFirst,
                                      Callback<GameObject*> callback) {
    if (poolFirst)
        if (GameObject* parked = PoolManager::Instance()->Spawn(key, parent)) {
            if (callback) callback(parked);
            return;
        }
    engine::Ref<GameObject> parentRef(parent ? parent->gameObject() : nullptr);
    // Tells no parent from a lost one: with null passed in, the instance is made without a parent;
    // with a parent destroyed during the load, none is made and the callback gets null.
    bool hadParent = parent != nullptr;
    auto record = Start(key, engine::Addressables::LoadAssetAsync<engine::TemplateAsset>(key));
    WhenDone(record, [parentRef, hadParent, callback = std::move(callback)](AddressHandler& r) {
        auto load = AsLoad(r.handler);
        auto tmpl = load && load->succeeded() ? load->Result<engine::TemplateAsset>() : nullptr;
        GameObject* instance = nullptr;
        // A parent that went away meanwhile takes no new child (it would land at the scene root).
        if (tmpl && (!hadParent || parentRef)) {
            instance = tmpl->Instantiate(hadParent ? parentRef->transform() : nullptr);
            if (instance) {
                instance->name = r.key;
                // Ties the instance to the template's handle, so Release on the instance gives the
                // template back as well.
                r.obj.gameObject = instance;
            }
        }
        if (callback) callback(instance);
    });
}

void LoaderBase::InstantiateSceneObjectAsync(const std::string& key, engine::Transform* parent,
                                             Callback<GameObject*> callback) {
    if (GameObject* parked = PoolManager::Instance()->Spawn(key, parent)) {
        if (callback) callback(parked);
        return;
    }
    auto record = Start(key, engine::Addressables::InstantiateAsync(key, parent));
    WhenDone(record, [callback = std::move(callback)](AddressHandler& r) {
        auto load = AsLoad(r.handler);
        GameObject* instance = load && load->succeeded() ? load->instance.get() : nullptr;
        r.obj.gameObject = instance;
        if (instance) instance->name = r.key;
        if (callback) callback(instance);
    });
}

void LoaderBase::SetSpriteIcon(engine::Image* image, const std::string& key, std::function<void()> callback,
                               bool autoHeight) {
    if (key.empty() || !image) {
        // Nothing to load still counts as finished: the callback runs at once and the image keeps
        // its sprite.
        if (callback) callback();
        return;
    }
    engine::Ref<engine::Image> target(image);
    Hidden hidden = Hidden::Hide(image->gameObject());
    LoadAsset(key, engine::SpriteAsset::kKind, [target, hidden, autoHeight, callback](const auto& asset) {
        auto sprite = std::dynamic_pointer_cast<engine::SpriteAsset>(asset);
        if (sprite && sprite->sprite)
            if (engine::Image* img = target.get()) {
                img->sprite = sprite->sprite;
                hidden.ShowAgain();
                if (autoHeight) ImageExtension::mSetNativeSizeByHeight(img);
            }
        // A failed icon stays hidden.
        if (callback) callback();
    });
}

void LoaderBase::SetSpriteIcon(engine::SpriteRenderer* renderer, const std::string& key, std::function<void()> callback) {
    if (key.empty() || !renderer) {
        if (callback) callback();
        return;
    }
    engine::Ref<engine::SpriteRenderer> target(renderer);
    Hidden hidden = Hidden::Hide(renderer->gameObject());
    LoadAsset(key, engine::SpriteAsset::kKind, [target, hidden, callback](const auto& asset) {
        auto sprite = std::dynamic_pointer_cast<engine::SpriteAsset>(asset);
        // Unlike the Image version, this one shows the renderer again after a failed load, with
        // its old sprite. The callback runs before the object is shown, and is skipped if the
        // sprite arrived but the renderer is gone.
        if (sprite && sprite->sprite) {
            if (engine::SpriteRenderer* r = target.get()) {
                r->sprite = sprite->sprite;
                if (callback) callback();
            }
        } else if (callback) {
            callback();
        }
        hidden.ShowAgain();
    });
}

void LoaderBase::GetSpriteAtlas(engine::SpriteRenderer* renderer, const std::string& atlasName,
                                const std::string& spriteName, std::function<void()> callback) {
    if (atlasName.empty() || spriteName.empty() || !renderer) {
        if (callback) callback();
        return;
    }
    engine::Ref<engine::SpriteRenderer> target(renderer);
    // Nothing is hidden here: the old sprite stays until the atlas arrives, or for good if the
    // load fails, and the callback runs either way.
    LoadAsset(atlasName, engine::SpriteAtlasAsset::kKind, [target, spriteName, callback](const auto& asset) {
        if (auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlasAsset>(asset))
            if (engine::SpriteRenderer* r = target.get()) r->sprite = atlas->GetSprite(spriteName);
        if (callback) callback();
    });
}

void LoaderBase::GetSpriteAtlas(engine::Image* image, const std::string& atlasName, const std::string& spriteName,
                                std::function<void()> callback) {
    if (atlasName.empty() || spriteName.empty() || !image) {
        if (callback) callback();
        return;
    }
    engine::Ref<engine::Image> target(image);
    Hidden hidden = Hidden::Hide(image->gameObject());
    LoadAsset(atlasName, engine::SpriteAtlasAsset::kKind, [target, hidden, spriteName, callback](const auto& asset) {
        auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlasAsset>(asset);
        // A loaded atlas calls back only while the image exists; a failed one calls back
        // regardless, and the image returns with its old sprite.
        if (atlas) {
            if (engine::Image* img = target.get()) {
                img->sprite = atlas->GetSprite(spriteName);
                if (callback) callback();
            }
        } else if (callback) {
            callback();
        }
        hidden.ShowAgain();
    });
}

void LoaderBase::Release(AddressHandler& record) {
    if (record.handler && record.handler->IsValid()) engine::Addressables::Release(record.handler);
}

void LoaderBase::RemoveAt(size_t index) {
    // The copy keeps the record alive past the erase, so it is off the list before its handle is
    // released.
    auto record = handlers[index];
    handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(index));
    Release(*record);
}

void LoaderBase::Release(GameObject* obj) {
    // Counts down without reading below zero: size 3 visits 2, 1, 0, and an empty list none. A
    // null obj matches no record, not even one that holds no object.
    for (size_t i = handlers.size(); i-- > 0;)
        if (obj && handlers[i]->obj.gameObject.raw() == obj) {
            RemoveAt(i);
            break;
        }
    // Reached with or without a record, so an object that came from the pool is destroyed too.
    engine::Object::Destroy(obj);
}

void LoaderBase::Release(const std::shared_ptr<engine::Asset>& asset) {
    if (!asset) return;
    // One call gives back one record, the newest; an asset recorded twice needs two calls.
    for (size_t i = handlers.size(); i-- > 0;)
        if (handlers[i]->obj.asset == asset) {
            RemoveAt(i);
            return;
        }
}

void LoaderBase::Clear() {
    while (!handlers.empty()) RemoveAt(handlers.size() - 1);
    while (!releases_.empty()) {
        // Taken off the list before it runs, so a release that adds another or calls Clear again
        // does not run twice.
        auto release = std::move(releases_.back());
        releases_.pop_back();
        if (release) release();
    }
}

void LoaderBase::Clear(const std::string& path) {
    // Oldest first and one per call: with the keys a, b, a, clearing a leaves b, a.
    for (size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i]->key == path) {
            RemoveAt(i);
            return;
        }
}

bool LoaderBase::IsLoading(const std::string& key) const {
    // The oldest record with the key decides; a finished or released one answers false, as does an
    // unknown key.
    for (const auto& r : handlers)
        if (r->key == key) return r->handler && r->handler->IsValid() && !r->handler->isDone();
    return false;
}

}  // namespace Tolmek_HotFix
