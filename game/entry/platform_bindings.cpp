// The platform facade's calls into the screens above it: the settings screen signs in through it, and
// the background music comes back after every ad.
#include "game/sdk/sdk_manager.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/setting/setting_ui.h"

namespace Tolmek_HotFix {
namespace {

[[maybe_unused]] const bool kInstalled = [] {
    SettingUI::login.Install([](SettingUI::LoginCallback callback) { SDKManager::Login(std::move(callback)); });
    SDKManager::playBgm.Install([] {
        if (MainUI::Instance) MainUI::PlayBGM();
    });
    return true;
}();

}  // namespace
}  // namespace Tolmek_HotFix
