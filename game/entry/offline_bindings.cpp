// The main screen's entry into the offline earnings, one second after it shows (the main screen
// sits above the areas, so the binding is made here).
#include "game/liveops/ui/offline_ui.h"
#include "game/ui/main/main_ui_hooks.h"

namespace Tolmek_HotFix {
namespace {
[[maybe_unused]] const bool kInstalled = (MainUIHooks::offlineTryPopUp.Install([] { OfflineUI::TryPopUp(); }), true);
}  // namespace
}  // namespace Tolmek_HotFix
