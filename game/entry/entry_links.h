#pragma once
// What the loading sequence uses of the game's screen framework, which is built elsewhere: opening
// the main screen through the screen manager and its music. Kept in one place so that the screen
// manager plugs in here and nowhere else.
#include <functional>

namespace Tolmek_HotFix {

struct EntryLinks {
    // UIManager.Show("MainUI", shown, closeOthers = false).
    static void ShowMainUI(std::function<void()> shown);
    // MainUI.PlayBGM.
    static void PlayMainBGM();
};

}  // namespace Tolmek_HotFix
