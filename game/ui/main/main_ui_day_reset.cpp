// The main screen's part of the daily reset: the day's one-time reward buttons come back.
#include "game/managers/day_span_manager.h"
#include "game/ui/main/main_ui.h"

namespace Tolmek_HotFix {
namespace {
[[maybe_unused]] const bool kInstalled = (DaySpanManager::refreshAddDesktopButton.Install(&MainUI::RefreshAddDesktopButton),
                                          DaySpanManager::refreshGameClubButton.Install(&MainUI::RefreshGameClubButton),
                                          true);
}  // namespace
}  // namespace Tolmek_HotFix
