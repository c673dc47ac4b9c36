#pragma once
// The switch between the restaurant and the extension scenes (the second floor). Every floor reads whether the
// player is upstairs (the gold flight and skill tips are suppressed there).
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class ExtensionSceneManager : public MonoSingleton<ExtensionSceneManager> {
public:
    bool IsFloor2 = false;              // set when going up starts, cleared when going down starts
    bool IsLoadingFloor2 = false;       // going up is in progress
    bool ExtensionFloorLoaded = false;  // the second-floor assets have loaded
};

}  // namespace Tolmek_HotFix
