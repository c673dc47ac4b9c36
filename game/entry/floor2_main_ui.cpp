// The second floor's wiring to the main screen: its layouts and sides for the floor switch, the
// second-floor and elf-house red points, the return button and the basket button.
#include "game/floor2/floor2_data.h"
#include "game/floor2/floor2_manager.h"
#include "game/floor2/floor2_scene.h"
#include "game/floor2/ui/elf_luokuang_ui.h"
#include "game/managers/extension_scene_manager.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/main_ui_hooks.h"

namespace Tolmek_HotFix {

namespace {

void WithMain(void (MainUI::*f)()) {
    if (MainUI* m = MainUI::Instance) (m->*f)();
}

[[maybe_unused]] const bool kInstalled =
    (ExtensionSceneManager::hideSides.Install(&MainUI::HideSides), ExtensionSceneManager::showSides.Install(&MainUI::ShowSides),
     ExtensionSceneManager::showFloor1UI.Install([] { WithMain(&MainUI::ShowFloor1UI); }),
     ExtensionSceneManager::showFloor2UI.Install([] {
         WithMain(&MainUI::ShowFloor2UI);
         if (MainUI* m = MainUI::Instance) ButtonBasketAdapter::Attach(m->Btn_Basket.get());
         ButtonBasketAdapter::Refresh();
     }),
     ExtensionSceneManager::showMainUI.Install(&MainUI::ShowMainUI),
     Floor2Manager::showFloor2Red.Install([](bool on) {
         if (MainUI* m = MainUI::Instance) m->ShowFloor2Red(on);
     }),
     Floor2Data::refreshElfHouseRed.Install([] { WithMain(&MainUI::RefreshElfHouseRed); }),
     MainUIHooks::elfHasUnread.Install([] { return Elf::HasUnread(); }),
     MainUIHooks::floor2CheckRedPoint.Install([] {
         StairButton::EnsureInRestaurant();
         Floor2Manager::instance()->CheckNeedShowRedPoint();
     }),
     MainUIHooks::exitFloor2.Install([] { ExtensionSceneManager::Instance()->ExitFloor2(); }), true);

}  // namespace

}  // namespace Tolmek_HotFix
