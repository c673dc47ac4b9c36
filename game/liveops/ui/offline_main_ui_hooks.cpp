// The main screen's entry into the offline earnings, one second after it shows.
#include "game/liveops/ui/offline_ui.h"
#include "game/ui/main_ui_hooks.h"

namespace Tolmek_HotFix {
namespace {
[[maybe_unused]] const bool kInstalled = (MainUIHooks::offlineTryPopUp.Install([] { OfflineUI::TryPopUp(); }), true);
}  // namespace
}  // namespace Tolmek_HotFix
