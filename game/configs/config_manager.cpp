#include "game/configs/config_manager.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/assets/addressables.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "game/configs/config_log.h"
#include "game/configs/configs.h"

namespace Tolmek_HotFix {

namespace {

ConfigManager::TextLoader& Loader() {
    static ConfigManager::TextLoader loader;
    return loader;
}

struct Batch {
    std::vector<std::string> pending;
    std::vector<std::string> missing;
    std::function<void()> callBack;
    std::function<void(const std::vector<std::string>&)> onFailed;
    bool finished = false;
};

void LoadFinished(const std::shared_ptr<Batch>& batch, const std::string& name, std::optional<std::string> text) {
    auto it = std::find(batch->pending.begin(), batch->pending.end(), name);
    if (it == batch->pending.end()) return;  // a second answer for the same table
    batch->pending.erase(it);
    if (text)
        Configs::InjectCacheData(name, *text);
    else {
        batch->missing.push_back(name);
        ConfigLog::Error("配置表加载失败:" + name);
    }
    if (!batch->pending.empty() || batch->finished) return;
    batch->finished = true;
    if (batch->missing.empty()) {
        if (batch->callBack) batch->callBack();
    } else if (batch->onFailed) {
        batch->onFailed(batch->missing);
    }
}

}  // namespace

std::string ConfigManager::DefaultFolder() { return engine::Application::streamingAssetsPath + "/Configs"; }

ConfigManager::TextLoader ConfigManager::FileTextLoader(std::string folder) {
    return [folder = std::move(folder)](const std::string& address, TextDone done) {
        std::ifstream in(folder + "/" + address + ".txt", std::ios::binary);
        if (!in) {
            done(std::nullopt);
            return;
        }
        std::ostringstream buffer;
        buffer << in.rdbuf();
        std::string text = std::move(buffer).str();
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        done(std::move(text));
    };
}

ConfigManager::TextLoader ConfigManager::AddressableTextLoader(std::string prefix) {
    return [prefix = std::move(prefix)](const std::string& address, TextDone done) {
        // Held for the whole run, like every table asset.
        static std::vector<std::shared_ptr<engine::AssetLoad>> held;
        auto load = engine::Addressables::LoadAssetAsync<engine::TextAsset>(prefix + address);
        held.push_back(load);
        load->OnCompleted([done = std::move(done)](engine::AsyncOperation& op) {
            auto& result = static_cast<engine::AssetLoad&>(op);
            auto text = result.status() == engine::AsyncStatus::Succeeded ? result.Result<engine::TextAsset>() : nullptr;
            if (text)
                done(text->text());
            else
                done(std::nullopt);
        });
    };
}

void ConfigManager::SetTextLoader(TextLoader loader) { Loader() = std::move(loader); }

void ConfigManager::LoadAllConfigs(std::function<void()> callBack,
                                   std::function<void(const std::vector<std::string>&)> onFailed) {
    if (!Loader()) Loader() = FileTextLoader(DefaultFolder());
    auto batch = std::make_shared<Batch>();
    batch->pending = Configs::ConfigFiles();
    batch->callBack = std::move(callBack);
    batch->onFailed = std::move(onFailed);
    const std::vector<std::string> names = batch->pending;
    TextLoader loader = Loader();
    for (const std::string& name : names)
        loader(name, [batch, name](std::optional<std::string> text) { LoadFinished(batch, name, std::move(text)); });
}

void ConfigManager::ResetForTests() { Loader() = nullptr; }

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &ConfigManager::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
