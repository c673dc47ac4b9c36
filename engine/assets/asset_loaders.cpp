#include "engine/assets/asset_loaders.h"

#include <map>
#include <mutex>

#include "engine/assets/asset_types.h"
#include "engine/assets/media_assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/texture.h"

namespace engine {

namespace {

struct Registered {
    std::vector<std::string> extensions;
    AssetLoaders::Loader loader;
};

std::shared_ptr<Asset> LoadText(const AssetSource& src, std::string&) {
    auto t = std::make_shared<TextAsset>();
    t->bytes = src.bytes;
    return t;
}

std::shared_ptr<Asset> LoadTexture(const AssetSource& src, std::string& error) {
    auto t = std::make_shared<Texture2D>();
    if (!t->LoadImage(src.bytes, &error)) return nullptr;
    return t;
}

std::shared_ptr<Asset> LoadTemplate(const AssetSource& src, std::string& error) {
    if (!Templates::Has(src.address)) {
        error = "no template builder is registered under \"" + src.address + "\"";
        return nullptr;
    }
    auto t = std::make_shared<TemplateAsset>();
    t->address = src.address;
    t->data = src.bytes;
    return t;
}

std::shared_ptr<Asset> LoadScene(const AssetSource& src, std::string& error) {
    if (!SceneManager::Has(src.address)) {
        error = "no scene builder is registered under \"" + src.address + "\"";
        return nullptr;
    }
    auto s = std::make_shared<SceneAsset>();
    s->sceneName = src.address;
    s->data = src.bytes;
    return s;
}

std::map<std::string, Registered>& Table() {
    static std::map<std::string, Registered> table = [] {
        std::map<std::string, Registered> t;
        std::vector<std::string> textExt = {".txt", ".json", ".bytes", ".csv", ".xml", ""};
        t["text"] = {textExt, LoadText};
        t["bytes"] = {textExt, LoadText};
        t["texture"] = {{".png"}, LoadTexture};
        t["template"] = {{".json", ""}, LoadTemplate};
        t["scene"] = {{".json", ""}, LoadScene};
        for (auto& k : detail::MediaKinds()) t[k.kind] = {std::move(k.extensions), std::move(k.load)};
        return t;
    }();
    return table;
}

std::mutex& TableMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

void AssetLoaders::Register(const std::string& kind, std::vector<std::string> extensions, Loader loader) {
    std::lock_guard<std::mutex> lock(TableMutex());
    Table()[kind] = {std::move(extensions), std::move(loader)};
}

bool AssetLoaders::Has(const std::string& kind) { return Find(kind) != nullptr; }

const AssetLoaders::Loader* AssetLoaders::Find(const std::string& kind) {
    std::lock_guard<std::mutex> lock(TableMutex());
    auto it = Table().find(kind);
    return it == Table().end() ? nullptr : &it->second.loader;
}

std::vector<std::string> AssetLoaders::Extensions(const std::string& kind) {
    std::lock_guard<std::mutex> lock(TableMutex());
    auto it = Table().find(kind);
    return it == Table().end() ? std::vector<std::string>{} : it->second.extensions;
}

std::string TextAsset::text() const {
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
    return bytes;
}

GameObject* TemplateAsset::Instantiate(Transform* parent) const { return Templates::Instantiate(address, parent); }

}  // namespace engine
