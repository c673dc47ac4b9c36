#pragma once
// The loading sequence behind the loading screen: the remote-resource check, the tables with the
// server time, the save and the platform services, the game's screen manager and the main scene,
// then the restaurant map. Each stage shows its status and a fake progress from 0 to 99 %.
#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "game/core/loader_base.h"

namespace Tolmek_HotFix {

class LoadingManager {
public:
    static inline engine::Tween tweener;
    static LoaderBase& Loader();
    static inline bool _MainSceneLoaded = false;

    static void Run() { Initialize(); }
    // Called by the main screen while it shows itself: ends the shell and reports the loading time.
    static void UnloadLoadingUI();
    // Whether the main screen has ended the shell (true from the first UnloadLoadingUI on).
    static bool LoadingUIUnloaded() { return unloaded_; }

    // The stages, in order (public so the debug console and tests can name them).
    static void Initialize();
    static void HitFixUpdate(bool success);
    static void GameSetup();
    static void CreateUIManager();
    static void LoadMainScene();
    static void MainSceneLoaded(bool ok);

    // Stage lengths of the fake progress, in seconds.
    static constexpr float kCheckSeconds = 1;
    static constexpr float kSetupSeconds = 5;
    static constexpr float kSceneSeconds = 10;

    static void ResetForTests();

private:
    static void StartStage(const std::string& status, float seconds);
    static void StopTween();
    static inline bool unloaded_ = false;
};

}  // namespace Tolmek_HotFix
