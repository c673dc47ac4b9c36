#pragma once
// Sub-steps any guide graph can use: camera moves, dialogue, music and the dream sound, naming the
// shop, the six starting dishes and the eye opening. Each keeps its lasting effect in OnEnd, so a
// replayed node applies it too.
#include <memory>
#include <string>

#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "game/guide/guide_graph.h"
#include "game/guide/ui/dialogue_ui.h"

namespace Tolmek_HotFix {

using GuideDialogData = DialogData;

class CameraFocusStep : public SubStep {
public:
    static constexpr float kMoveSpeed = 0.15f;
    engine::Vector3 FocusPosition;
    void Init(const engine::GraphNode& node) override;
    void Run() override;

protected:
    void OnEnd() override;
};

class GuideDialogStep : public SubStep {
public:
    std::string LanID;
    DialogRole dialogRole;
    std::shared_ptr<GuideDialogData> data;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
    void ShowDialog(DialogueUI* ui);
    // The dialogue's next action: closes the screen and ends the step.
    void Clicked();
};

class PlayBGMStep : public SubStep {
public:
    void Run() override;

protected:
    void OnEnd() override;
};

class PlayDreamClipStep : public SubStep {
public:
    static constexpr const char* kClip = "audio_guide_dream";
    static inline bool hasPlay = false;  // for the whole run of the app
    bool Play = true;
    void Init(const engine::GraphNode& node) override;
    void Run() override;

protected:
    void OnEnd() override;
};

class SetNameStep : public SubStep {
public:
    void Run() override;
    // Ends the step one second later.
    void DelayEnd();

protected:
    // A shop still without a name gets the default one (a replay too).
    void OnEnd() override;
};

class Show6DishesStep : public SubStep {
public:
    void Run() override;

protected:
    // Unlocks the starting recipes of the Global row "G014" (a replay too).
    void OnEnd() override;
};

// The tutorial's switches: camera dragging, the black overlay, the input blocker, the main screen.
// A replay applies them again (RunFinish is Run), so the last replayed one wins.
class GuideParamSetStep : public SubStep {
public:
    // MainUI.ShowMainUI (bound by the main screen).
    static engine::Hook<void(bool)> showMainUI;
    bool enableDrag = true;
    bool blackScreen = false, blockClick = false, showMain = false;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
    void RunFinish() override { Run(); }
};

// A one-second highlight of the main screen's task button (a tap in the hole reaches the button).
class FocusTaskStep : public SubStep {
public:
    static constexpr float kWidth = 329, kHeight = 128, kSeconds = 1;
    void Run() override;
};

class ShowAwakeUIStep : public SubStep {
public:
    void Run() override;
};

}  // namespace Tolmek_HotFix
