#pragma once
// Assets by address: packed resources shipped in the content folder (Resources, loaded at once by
// path) and addressable assets (AssetSystem / Addressables), which may come from the content server
// and are kept in a disk cache under the user data folder. See content_catalog.h for the wire format.
//
// Every load makes its own record and hands back its own handle; Release gives one back. Releasing
// an instantiation handle destroys its instance; releasing an asset handle leaves instances made
// from it. Operations complete on the main thread in a later frame (or at once without a runtime).
//
//   auto h = engine::Addressables::LoadAssetAsync<engine::TextAsset>("Item");
//   co_await engine::WaitFor(h);
//   if (h->status() == engine::AsyncStatus::Succeeded) Use(h->Result<engine::TextAsset>()->text());
//   engine::Addressables::Release(h);
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/content_catalog.h"
#include "engine/core/async_operation.h"
#include "engine/core/object.h"

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

// A handle of the asset system: valid until released.
class ContentOperation : public AsyncOperation {
public:
    bool IsValid() const { return !released_; }
    AsyncStatus status() const {
        return !isDone() ? AsyncStatus::None : (error().empty() ? AsyncStatus::Succeeded : AsyncStatus::Failed);
    }

private:
    friend class AssetSystem;
    bool released_ = false;
};

template <typename T>
class ContentResult : public ContentOperation {
public:
    T result{};
};

// One load of an asset, an instantiation or a scene load.
class AssetLoad : public ContentOperation {
public:
    std::string address;
    std::string kind;
    std::shared_ptr<Asset> asset;   // the loaded asset (renamed to the address)
    Ref<GameObject> instance;       // for instantiations
    template <typename T>
    std::shared_ptr<T> Result() const {
        return std::dynamic_pointer_cast<T>(asset);
    }

private:
    friend class AssetSystem;
    enum class What { Asset, Instance, Scene } what_ = What::Asset;
    Ref<GameObject> parent_;
    bool hadParent_ = false;
};

class DownloadOperation : public ContentOperation {
public:
    uint64_t downloadedBytes = 0;
    uint64_t totalBytes = 0;
    float percentComplete() const {
        return totalBytes ? static_cast<float>(static_cast<double>(downloadedBytes) / totalBytes) : (isDone() ? 1 : 0);
    }
};

struct ResourceLocator {
    std::string locatorId;
    std::vector<std::string> keys;
};

struct ContentSettings {
    std::string remoteUrl;     // content base, ending in "/"; empty: no content server
    std::string contentFolder; // packed resources; default Application::streamingAssetsPath
    std::string cacheFolder;   // default <Application::persistentDataPath>/content-cache
};

class AssetSystem {
public:
    explicit AssetSystem(ContentSettings settings = {});
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    const ContentSettings& settings() const { return settings_; }

    // Reads the cached and the packed catalogues.
    std::shared_ptr<ContentOperation> Initialize();
    // The ids of catalogues whose server version differs from the cached one.
    std::shared_ptr<ContentResult<std::vector<std::string>>> CheckForCatalogUpdates();
    // Takes the server's catalogues for those ids into use (and into the disk cache).
    std::shared_ptr<ContentResult<std::vector<ResourceLocator>>> UpdateCatalogs(std::vector<std::string> ids);
    // Bytes still to download for these addresses and their dependencies (0 for an empty list).
    std::shared_ptr<ContentResult<int64_t>> GetDownloadSizeAsync(std::vector<std::string> keys);
    // Downloads what those addresses need into the disk cache.
    std::shared_ptr<DownloadOperation> DownloadDependenciesAsync(std::vector<std::string> keys);

    std::shared_ptr<AssetLoad> LoadAssetAsync(const std::string& address, const std::string& kind);
    template <typename T>
    std::shared_ptr<AssetLoad> LoadAssetAsync(const std::string& address) {
        return LoadAssetAsync(address, T::kKind);
    }
    std::shared_ptr<AssetLoad> InstantiateAsync(const std::string& address, Transform* parent = nullptr);
    // Single mode unless additive; the scene is made active when loaded.
    std::shared_ptr<AssetLoad> LoadSceneAsync(const std::string& address, bool additive = false);

    // Hands one handle back; invalid or already released handles are ignored.
    void Release(const std::shared_ptr<ContentOperation>& handle);
    // Releases the instantiation handle whose instance this is; false when none (nothing destroyed).
    bool ReleaseInstance(GameObject* instance);

    // Live (unreleased) asset loads of an address, for tools and tests.
    int LoadCount(const std::string& address) const;
    const ContentCatalog* remoteCatalog() const { return remote_ ? &*remote_ : nullptr; }

private:
    struct Source;
    struct Pending;
    const CatalogEntry* Resolve(const std::string& address, bool& remote) const;
    std::string CachePathOf(const std::string& sha256) const;
    bool IsCached(const CatalogFile& f) const;
    std::shared_ptr<Asset> LoadNow(const std::string& address, const std::string& kind, std::string& error);
    void Finish(const std::shared_ptr<AsyncOperation>& op, std::string error);
    void FinishLoad(const std::shared_ptr<AssetLoad>& op);
    void FetchCatalog(std::function<void(std::optional<ContentCatalog>, std::string)> done);
    void DownloadNext(std::shared_ptr<DownloadOperation> op, std::shared_ptr<std::vector<std::string>> files,
                      size_t index, uint64_t doneBytes);
    std::vector<std::string> MissingFiles(const std::vector<std::string>& keys, std::string& error) const;

    ContentSettings settings_;
    std::optional<ContentCatalog> remote_;   // the catalogue in use (cached or just updated)
    std::optional<ContentCatalog> fetched_;  // the server's, from the last check
    std::optional<ContentCatalog> packed_;
    std::map<std::string, int> loadCounts_;
    std::map<std::string, std::weak_ptr<Asset>> loaded_;  // shares one asset between live loads
    std::vector<std::shared_ptr<AssetLoad>> instances_;  // live instantiations, for ReleaseInstance
    std::shared_ptr<bool> alive_;
};

// The process-wide asset system in the engine's vocabulary.
class Addressables {
public:
    static AssetSystem& Instance();
    // Replaces the process-wide system (start-up, tests).
    static void Configure(ContentSettings settings);
    static void Shutdown();

    static std::shared_ptr<ContentOperation> InitializeAsync() { return Instance().Initialize(); }
    static auto CheckForCatalogUpdates() { return Instance().CheckForCatalogUpdates(); }
    static auto UpdateCatalogs(std::vector<std::string> ids) { return Instance().UpdateCatalogs(std::move(ids)); }
    static auto GetDownloadSizeAsync(std::vector<std::string> keys) {
        return Instance().GetDownloadSizeAsync(std::move(keys));
    }
    static auto DownloadDependenciesAsync(std::vector<std::string> keys) {
        return Instance().DownloadDependenciesAsync(std::move(keys));
    }
    static auto LoadAssetAsync(const std::string& address, const std::string& kind) {
        return Instance().LoadAssetAsync(address, kind);
    }
    template <typename T>
    static auto LoadAssetAsync(const std::string& address) {
        return Instance().LoadAssetAsync<T>(address);
    }
    static auto InstantiateAsync(const std::string& address, Transform* parent = nullptr) {
        return Instance().InstantiateAsync(address, parent);
    }
    static auto LoadSceneAsync(const std::string& address, bool additive = false) {
        return Instance().LoadSceneAsync(address, additive);
    }
    static void Release(const std::shared_ptr<ContentOperation>& h) { Instance().Release(h); }
    static bool ReleaseInstance(GameObject* g) { return Instance().ReleaseInstance(g); }
};

// Packed resources in one local file: a catalogue of the packed form (file paths relative to the
// bundle file's folder) with one more member, "main", the address of the bundle's main asset.
//   { "id": "shop_sign", "version": "1", "main": "ShopSign", "files": {},
//     "entries": [ { "address": "ShopSign", "kind": "template" } ] }
class AssetBundle {
public:
    // Null, with `error` set, when the text is not such a catalogue or names no main entry of it.
    static std::shared_ptr<AssetBundle> Parse(const std::string& json, std::string folder, std::string& error);
    const std::string& mainAsset() const { return main_; }
    const CatalogEntry& mainEntry() const { return *catalog_.Find(main_); }
    // An asset of the bundle, at once; null with `error` set when it cannot be had.
    std::shared_ptr<Asset> LoadAsset(const std::string& address, const std::string& kind, std::string& error) const;
    // An instance of the main asset (a template) under `parent`, named after it; null with `error`.
    GameObject* InstantiateMain(Transform* parent, std::string& error) const;

private:
    ContentCatalog catalog_;
    std::string folder_;
    std::string main_;
};

// Packed resources in the content folder, loaded at once by path ("UI/AlertUI", "bgm"). Templates
// registered in code under the path come first; then the packed catalogue; then a file found by
// path with one of the kind's extensions.
class Resources {
public:
    // Null, with an error line naming the path, when nothing is there.
    static std::shared_ptr<Asset> Load(const std::string& path, const std::string& kind);
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, T::kKind));
    }
};

}  // namespace engine
