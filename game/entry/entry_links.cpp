#include "game/entry/entry_links.h"

#include "engine/core/log.h"
#include "game/ui/main/main_ui.h"

#if __has_include("game/ui/ui_manager.h")
#include "game/ui/ui_manager.h"
#define KITCHEN_GAME_SCREENS 1
#else
#include "engine/core/runtime.h"
#define KITCHEN_GAME_SCREENS 0
#endif

namespace Tolmek_HotFix {

#if KITCHEN_GAME_SCREENS
void EntryLinks::ShowMainUI(std::function<void()> shown) {
    UIManager::Show(eUIType::MainUI, [shown](auto*) {
        if (shown) shown();
    }, false);
}
#else
// Until the game's screen manager is in: the main screen is made from its template under the
// screen-manager object's content layer and shown directly.
void EntryLinks::ShowMainUI(std::function<void()> shown) {
    engine::GameObject* host = engine::GameObject::Find("UIManager/contentRoot");
    if (!host) host = engine::GameObject::Find("UIManager");
    engine::GameObject* go = engine::Templates::Instantiate(MainUI::kName, host ? host->transform() : nullptr);
    MainUI* ui = go ? go->GetComponent<MainUI>() : nullptr;
    if (!ui) {
        engine::Debug::LogError(std::string(MainUI::kName) + " 加载失败");
        return;
    }
    go->name = MainUI::kName;
    ui->Show();
    if (shown) shown();
}
#endif

void EntryLinks::PlayMainBGM() { MainUI::PlayBGM(); }

}  // namespace Tolmek_HotFix
