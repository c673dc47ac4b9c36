/*
 * Fetches the table texts through a replaceable source and hands them to Configs. LoadAllConfigs
 * makes one request per table, and the answers meet in LoadFinished, which strikes names off a
 * shared Batch and runs one of the two callbacks when none is left. The source and the asset
 * loader are process-wide and made lazily; ResetForTests drops both.
 */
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

ConfigManager::TextLoader& Source() {
    static ConfigManager::TextLoader source;
    return source;
}

std::unique_ptr<LoaderBase>& TableLoader() {
    static std::unique_ptr<LoaderBase> loader;
    return loader;
}

// Shared by the answer callbacks of one LoadAllConfigs call, so it lives until the last of them is
// released.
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
    // The text is stored before the pending check below, so callBack finds every table in place.
    // With three tables and one missing, the third answer runs onFailed with that one name.
    if (text)
        Configs::InjectOwnedCacheData(name, std::move(*text));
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
        // An empty file yields an empty text, not nullopt; only a failed open counts as missing.
        buffer << in.rdbuf();
        std::string text = std::move(buffer).str();
        // Compares at most three bytes, so texts shorter than the mark are fine too.
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        done(std::move(text));
    };
}

ConfigManager::TextLoader ConfigManager::AddressableTextLoader(std::string prefix) {
    return [prefix = std::move(prefix)](const std::string& address, TextDone done) {
        Loader().Load<engine::TextAsset>(prefix + address, [done = std::move(done)](std::shared_ptr<engine::TextAsset> text) {
            if (text)
                done(text->text());
            else
                done(std::nullopt);
        });
    };
}

LoaderBase& ConfigManager::Loader() {
    if (!TableLoader()) TableLoader() = std::make_unique<LoaderBase>();
    return *TableLoader();
}

void ConfigManager::SetTextLoader(TextLoader loader) { Source() = std::move(loader); }

void ConfigManager::LoadAllConfigs(std::function<void()> callBack,
                                   std::function<void(const std::vector<std::string>&)> onFailed) {
    if (!Source()) Source() = AddressableTextLoader();
    auto batch = std::make_shared<Batch>();
    // Filled before the first request because a source may answer at once; adding names one by one
    // would let the first answer empty the list and end the batch early.
    batch->pending = Configs::ConfigFiles();
    batch->callBack = std::move(callBack);
    batch->onFailed = std::move(onFailed);
    // The loop needs its own copy, since LoadFinished erases from batch->pending while requests
    // are still going out.
    const std::vector<std::string> names = batch->pending;
    // A copy keeps the running function alive even if a callback calls SetTextLoader.
    TextLoader source = Source();
    for (const std::string& name : names)
        source(name, [batch, name](std::optional<std::string> text) { LoadFinished(batch, name, std::move(text)); });
}

// With the source empty, the next LoadAllConfigs falls back to the addressable loader.
void ConfigManager::ResetForTests() {
    Source() = nullptr;
    TableLoader().reset();  // its handles belong to the asset system of the test that ends
}

namespace {
// Registers the reset during static initialisation; the value itself is not read.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &ConfigManager::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
