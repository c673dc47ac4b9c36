/*
 * Puts the static state of the game, the framework, the shell and the engine services back to its
 * beginning, in one fixed sequence that finishes with the asset system.
 */
#include "game/entry/start_reset.h"

#include "engine/analytics/analytics.h"
#include "adapters/platform_reset.h"
#include "engine/assets/addressables.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/core/framework_reset.h"
#include "game/data/local_storage_player_keys.h"
#include "game/data/player_data.h"
#include "game/data/save_links.h"
#include "game/entry/game_manager.h"
#include "game/entry/loading_manager.h"
#include "game/entry/remote_resources_manager.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "game/ui/ui_manager.h"
#include "shell/game_config.h"
#include "shell/shell_settings.h"
#include "shell/start_up.h"
#include "shell/ui/ui_manager.h"

namespace Tolmek_HotFix {

void ResetStartForTests() {
    // Goes first, so the progress tween is stopped before the shell's screens it writes to are
    // reset.
    LoadingManager::ResetForTests();
    // Releases its content handles through Addressables, so it has to come before the Shutdown at
    // the end.
    RemoteResourcesManager::ResetForTests();
    GameManager::ResetForTests();
    PlayerData::ResetForTests();
    PlayerDataKeys::ResetForTests();
    SaveLinks::ResetForTests();
    SimulationTimer::ResetForTests();
    DailyBlessData::ResetForTests();
    ConfigManager::ResetForTests();
    Configs::ResetForTests();
    UIManager::ResetForTests();
    ResetFrameworkForTests();
    Tolmek_Main::UIManager::ResetForTests();
    Tolmek_Main::StartUp::ResetForTests();
    // Overwrites the shared settings object with a default-constructed one, which drops every
    // value set for the previous start.
    Tolmek_Main::ShellSettings::Current() = Tolmek_Main::ShellSettings{};
    Tolmek_Main::GameConfig::Reset();
    NorraModules::ResetPlatformForTests();
    engine::Analytics::ResetForTests();
    engine::Addressables::Shutdown();
}

}  // namespace Tolmek_HotFix
