/*
 * Passes the loading sequence's two requests on to UIManager and MainUI; shown may be empty and is
 * tested before the call.
 */
#include "game/entry/entry_links.h"

#include "game/ui/main/main_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

void EntryLinks::ShowMainUI(std::function<void()> shown) {
    UIManager::Show(eUIType::MainUI, [shown](UIBase*) {
        if (shown) shown();
    }, false);
}

void EntryLinks::PlayMainBGM() { MainUI::PlayBGM(); }

}  // namespace Tolmek_HotFix
