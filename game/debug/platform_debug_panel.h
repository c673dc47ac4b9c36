#pragma once
// The developer's platform panel (F9 in the window, a strip at the bottom of the screen): rewarded videos through the facade, with and
// without their cooldown, a diamond pack bought through the store in use, the store's update flow
// and the sign-in, and a memory drop in the restaurant. Until the shop is built this is where its products are set up for the store:
// every diamond pack of the shop table, priced and named from its row.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace Tolmek_HotFix {

class PlatformDebugPanel : public engine::Component {
public:
    static constexpr const char* kRootName = "PlatformDebugPanel";
    static constexpr int kSortingOrder = 20000;  // above every screen, below the phone's overlays

    engine::Ref<engine::Text> Txt_Status;

    void Update() override;

    // Opens the panel (made on first use), or closes it when open.
    static void Toggle();
    static bool IsOpen();
    // The status line: the last result and the cooldown left of the honouring placement.
    static void SetStatus(const std::string& text);
    // Declares the shop table's diamond packs to the purchasing service and starts it (once).
    static void SetUpProducts();
    // The F9 watcher, kept across scene loads (the program starts it once the first scene is there).
    static void InstallKey();
    static void ResetForTests();
};

}  // namespace Tolmek_HotFix
