#include "shell/shell_bootstrap.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/ad_network.h"
#include "engine/ui/event_system.h"
#include "framework/native/native_api.h"
#include "shell/game_config.h"
#include "shell/net_work_manager.h"
#include "shell/project_layers.h"
#include "shell/shell_settings.h"
#include "shell/start_up.h"

namespace Tolmek_Main {

std::vector<std::function<void(engine::GameObject& root)>>& ShellBootstrap::RootBuilders() {
    static std::vector<std::function<void(engine::GameObject&)>> builders;
    return builders;
}

StartUp* ShellBootstrap::Start(const ShellBootstrapOptions& options) {
    std::string file = options.settingsFile.empty()
                           ? engine::Application::streamingAssetsPath + "/config/shell_settings.json"
                           : options.settingsFile;
    ShellSettings& settings = ShellSettings::Current();
    std::string why;
    if (!ShellSettings::LoadFromFile(file, settings, &why)) {
        engine::Debug::LogError("shell start-up stopped: " + why);
        return nullptr;
    }
    if (settings.deviceStoreKey.empty()) {
        // Values written under another key could never be read back by a configured build.
        engine::Debug::LogError("shell start-up stopped: " + file + " has no \"deviceStoreKey\"");
        return nullptr;
    }
    if (!options.serverUrl.empty()) {
        settings.functionHost = options.serverUrl;
        while (!settings.functionHost.empty() && settings.functionHost.back() == '/') settings.functionHost.pop_back();
    }
    if (!settings.appVersion.empty()) engine::Application::version = settings.appVersion;
    if (!settings.packageId.empty()) NorraModules::BaseNativeAPI::packageId = settings.packageId;
    GameConfig::Reset();
    ProjectLayers::Register();

    engine::Runtime& rt = engine::Runtime::Current();
    rt.CreateScene("StartUp", true);
    // Taps, drags and typing reach every screen from the first frame to the last: the event system
    // survives the switch to the main scene and the end of the shell.
    if (!engine::EventSystem::current()) {
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->DontDestroyOnLoad();
    }
    engine::GameObject* root = engine::GameObject::Create("LoadingRoot");
    for (auto& build : RootBuilders()) build(*root);
    auto* startUp = root->AddComponent<StartUp>();
    startUp->startUpRoot = root;
    return startUp;
}

}  // namespace Tolmek_Main

namespace Tolmek_Main {

bool ShellBootstrap::NetworkBusy() {
    if (StartUp::Instance && StartUp::Instance->isRequesting()) return true;
    if (NetWorkManager::HasPending()) return true;
    // The ad network raises its video events on its own thread; they arrive between frames.
    return engine::platform::AdNetwork::Busy();
}

}  // namespace Tolmek_Main
