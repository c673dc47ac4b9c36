#pragma once
// The administrator tool (debug builds only): key commands that move the play clock and the server
// date, grant currencies and items, skip the beginner guide and jump tasks, and the opener of the
// debug console (10 quick taps or the keypad * key). It watches the keyboard and the pointer every
// frame; it has no screen and saves nothing itself.
#include "engine/core/hook.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class AdminTool : public MonoSingleton<AdminTool> {
public:
    static constexpr const char* kDebugUI = "DebugUI";
    static constexpr int kTaps = 10;
    static constexpr float kTapGap = 0.2f;

    float lastClickTime = -1000;
    int clickCount = 0;

    // Play-clock steps: `gameSeconds` of the game clock as whole seconds of play.
    static void AddGameTime(int gameSeconds);
    // A press of the primary pointer; true when it opened the console.
    bool TryShowDebug(float now);
    // Every key command released this frame, in the fixed order; then the opener.
    void Poll();

    // The chapter tasks and the evaluations.
    static engine::Hook<void()> updateTaskByTest;             // TaskManager.UpdateTaskByTest
    static engine::Hook<void()> addGiftBarrage;               // EvaluateManager.AddGiftBarrage

protected:
    void Update() override { Poll(); }
};

}  // namespace Tolmek_HotFix
