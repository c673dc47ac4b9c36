#pragma once
// The chapter task screen: it slides up from the bottom with the chapter's title, how much of the
// chapter has been received, up to three rows of the current tasks and the chapter reward. A row
// leads to where its task is done and, once the task is complete, grants its reward; the chapter
// reward moves the player to the next chapter.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/liveops/task_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class TaskUI;

// A row's description: the row's translated desc with its placeholders filled by kind.
std::string TaskDescText(const Configs::TaskItem& row);

class TaskItem : public MainMonoBase {
public:
    engine::Ref<ButtonExt> Btn_Goto, Btn_Receive;
    engine::Ref<TextExt> Txt_TaskDesc, Txt_Progress, Txt_RewardCount;
    engine::Ref<engine::Image> Img_Progress, Img_Icon;
    engine::Ref<engine::GameObject> Img_Light;
    engine::Ref<TaskUI> owner;

    std::string taskID;  // the record shown
    const Configs::TaskItem* cfg = nullptr;
    std::string rewardID;
    int32_t rewardCount = 0;
    bool fullfilled = false;

    TaskItemData* taskItemData() const;
    void SetData(const TaskItemData& data);
    void UpdateContent();
    void OnGotoClicked();
    void OnReceiveClicked();

protected:
    void AddListners() override;
};

class TaskUI : public UIBase {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kBarSeconds = 1.0f;
    static constexpr const char* kBoardFull = "合成面板已满";
    static constexpr const char* kChapterRewarded = "本章奖励已领取";

    engine::Ref<engine::RectTransform> Trans_Content, Trans_MoveTarget, Trans_RewardItems;
    engine::Ref<ButtonExt> Btn_Close, Btn_Rewawrd;
    engine::Ref<engine::GameObject> Trans_RewardTip, Img_Angel, Img_Light;
    engine::Ref<engine::Image> Img_ProgressBar;
    engine::Ref<TextExt> Txt_ProgressText, Txt_ChapterDesc, Txt_Complete;
    std::vector<engine::Ref<TaskItem>> _taskItems;

    bool fullfilled = false;  // every task of the chapter received
    bool isRender = false;    // the reward preview cells exist

    void Show() override;
    void OnMaskClicked() override { ClosePanel(); }
    void Update() override;

    void RenderTotalProgress(bool isAnim);
    void RenderTaskItem();
    void RefreshTaskItem();
    void OnReceviceClicked();
    void RenderRewardItem(const std::vector<std::string>& rewardLists);
    // Slides the body down, closes, then runs `then` when given.
    void ClosePanel(std::function<void()> then = {});

    static void RegisterTemplates();

protected:
    void AddListners() override;

private:
    void OnRefreshTask(EventRefreshTask&) { RefreshTaskItem(); }
    void ShowRewardTip(bool on);
    EventSubscriptions events;
    engine::Tween slide_, bar_;
    bool closingPanel_ = false;
};

}  // namespace Tolmek_HotFix
