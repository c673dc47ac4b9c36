#pragma once
// The switch between the restaurant and the extension scenes (the second floor). Every floor reads whether the
// player is upstairs (the gold flight and skill tips are suppressed there); the switch itself, defined with
// the second floor (game/floor2), runs behind the curtain and asks the main screen through the hooks below.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class ExtensionSceneManager : public MonoSingleton<ExtensionSceneManager> {
public:
    static constexpr const char* kBusy = "2楼加载中";
    // The main screen's side groups and layouts, bound by the main screen.
    static engine::Hook<void()> hideSides, showSides, showFloor1UI, showFloor2UI;
    static engine::Hook<void(bool)> showMainUI;

    bool IsFloor2 = false;              // set when going up starts, cleared when going down starts
    bool IsLoadingFloor2 = false;       // going up is in progress
    bool ExtensionFloorLoaded = false;  // the second-floor assets have loaded
    bool IsGoingDown() const { return goingDown_; }
    // The second floor's templates, placed in this order.
    std::vector<std::string> assetKeys{"Floor2Scene", "ElfTree"};

    // Goes up; `callback` runs once the floor is there. False (with the busy tip) while a switch runs.
    bool Load(std::function<void()> callback);
    // Goes down; refused the same way while going up or down is still running.
    bool ExitFloor2();
    void StartLoad2Floor(std::function<void()> callback);
    void StopLoad2Floor();
    void LoadActiveElves();
    void ReleaseDecorations();

private:
    engine::Routine LoadRoutine(std::function<void()> callback);
    void Floor2Arrived(std::function<void()> callback);
    bool goingDown_ = false;
    engine::CoroutineRef loadRoutine_;
};

}  // namespace Tolmek_HotFix
