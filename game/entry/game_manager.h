#pragma once
// Turns the login reply into the player record, and once the map is ready starts the world: the
// tick hub, the decorations, the beginner guide, then the main screen and the simulation.
#include <string>

#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class GameManager : public MonoSingleton<GameManager> {
public:
    // The accepted login reply's server time (ms since 1970 UTC) and the engine time (s) it arrived.
    static inline double loginTime = 0;
    static inline float startTime = 0;

    // Parses the kept login reply; true when the game may go on. An error reply shows the shell's
    // alert without buttons (10004 also deletes every stored preference).
    bool DeserializePlayerData();
    void Run() override;
    void RunGame();

    static void ResetForTests();

private:
    void OnDecorationsLoaded();
    void OnMainUIShown();
    void ApplyDeviceSettings();
};

}  // namespace Tolmek_HotFix
