#pragma once
// The private-message tab of the evaluation screen: the day's four purple tasks (one row each), the
// purple-score bar with its two daily boxes, the swap payment popup and the story dialogue that
// hands out a finished task's rewards.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/liveops/task_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class DailyTaskItem : public MainMonoBase {
public:
    static constexpr float kSlideX = 960, kSlideSeconds = 0.5f;

    int index = 0;  // the task's place in the day's list
    engine::Ref<engine::Image> Img_Head, Img_Glow, Img_Received;
    engine::Ref<TextExt> Txt_Title, Txt_Desc, Txt_Progress, Txt_Reward, Txt_Stars;
    engine::Ref<engine::Slider> Slider_Progress;
    engine::Ref<ButtonExt> Btn_Go, Btn_Receive, Btn_Review, Btn_Refresh;

    // The task at `index`; the row hides when the day has none there.
    void Render();
    const TaskItemData* Task() const;
    // The description with every "X" replaced by the target as written.
    static std::string Describe(const std::string& desc, const std::string& num);
    // The target count of a row's `num` (b of "a:b" for the recipe-type kind).
    static int32_t Target(int32_t type, const std::string& num);
    // The swap's slide: out to the right, in from the left, redrawn as it starts.
    void PlaySwap();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void OpenDialogue();
    void OpenRefresh();
    engine::Tween slide_;
};

class DailyTaskBox : public MainMonoBase {
public:
    std::string key;  // "G028" or "G029"
    int32_t threshold = 20;
    engine::Ref<engine::Image> Img_Glow, Img_Claimed;
    engine::Ref<TextExt> Txt_Reward;
    engine::Ref<engine::GameObject> Tip;
    engine::Ref<ButtonExt> Btn_Self;

    void Render();
    // The reward of the box: the first param2 entry of its Global row.
    std::string Reward() const;
    void OnClicked();
    void HideTip();

protected:
    void AddListners() override;

private:
    EventSubscriptions events_;
};

class DailyTaskPanel : public MainMonoBase {
public:
    static constexpr int32_t kBarMax = 40;
    static constexpr float kCountdownPeriod = 0.2f;

    std::vector<DailyTaskItem*> rows;
    std::vector<DailyTaskBox*> boxes;
    engine::Ref<TextExt> Txt_Score, Txt_Countdown, Txt_Empty;
    engine::Ref<engine::Slider> Slider_Score;
    engine::Ref<ButtonExt> Btn_Help;

    void Start() override;
    void RenderScore();
    void RenderRows();
    // Rewrites the countdown; redraws the day's tasks once the refresh time has passed.
    void Countdown();
    static std::string CountdownText(double millisLeft);
    static void Build(engine::GameObject* parent);

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    EventSubscriptions events_;
    Tools::SecondsLoopCall timer_;
};

// The swap payment: by video, gold or diamonds.
class RefreshConfirmUI : public UIBase {
public:
    static constexpr const char* kNoReplacement = "暂时没有可替换的私信";

    std::string taskID;
    std::function<void()> action;
    engine::Ref<TextExt> Txt_Tip, Txt_Video, Txt_Gold, Txt_Diamond;
    engine::Ref<ButtonExt> Btn_Video, Btn_Gold, Btn_Diamond, Btn_Close;

    void SetData(const std::string& id, std::function<void()> onSwapped);
    void Render();
    void PayByVideo();
    void PayByGold();
    void PayByDiamond();

protected:
    void AddListners() override;

private:
    // A swap is refused before anything is paid when no row could replace the task.
    bool CanSwap();
    void Swap();
};

// The story of a task: its lines typed one by one; after the last one a task not yet received is
// marked received and its rewards granted.
class TaskDialogUI : public UIBase {
public:
    static constexpr float kPerChar = 0.1f;

    std::string taskID;
    std::vector<std::string> lines;  // "side:key"
    size_t shown = 0;
    bool typing = false;
    std::function<void()> onDone;
    engine::Ref<engine::RectTransform> Trans_Content;
    engine::Ref<TextExt> Txt_LeftName, Txt_RightName;
    engine::Ref<ButtonExt> Btn_Next, Btn_Continue;

    void SetData(const std::string& id, std::function<void()> done);
    void ShowLine();
    void OnNext();
    void OnContinue();

protected:
    void AddListners() override;

private:
    void Finish();
    TextExt* current_ = nullptr;
};

}  // namespace Tolmek_HotFix
