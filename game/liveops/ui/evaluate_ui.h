#pragma once
// The evaluation screen: the message wall (three day pages of sliding barrages, the gift row whose
// taps claim gifts, the hearts and their collection), the lifetime statistics and the private
// messages; the guide overlays the evaluation guide line drives and the three-step task tutorial.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/red_dot_manager.h"
#include "game/liveops/evaluate_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class BarrageContent;

// One barrage row: the gift row (child 0 of its page) or a sliding row.
class BarrageItem : public MainMonoBase {
public:
    static constexpr float kRestX = 760, kWidth = 446, kInX = 0, kOutX = -900;

    BarrageItemData barrageItemDatas;
    std::deque<BarrageItemData> giftBarrageDatas;  // the gift row's queue
    bool isSlider = false;
    bool claiming = false;  // the gift row: a claimed gift is sliding out
    BarrageContent* barrageContent = nullptr;
    int32_t curDay = 0;
    engine::Ref<engine::Image> Img_CustomerHead, Img_EmployeeHead, Img_Like, Img_Bad, Img_Gift, Img_GiftBg,
        Img_EmployeeBg, Img_SkillFrame, Img_NormalBg, Img_Bubble;
    engine::Ref<TextExt> Txt_Content;
    engine::Ref<ButtonExt> Btn_Self;

    // The gift row: the day's gift barrages.
    void SetData(int32_t day, const std::vector<BarrageItemData>& gifts);
    // A sliding row: one barrage of its page.
    void SetData(BarrageContent* page, const BarrageItemData& barrage);
    // Back to rest: off-screen, nothing sliding, the gift queue kept.
    void ResetRow();
    // The gift row's tap: claims the first queued gift.
    void OnGiftClicked();
    float x() const;

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void SetLook(const BarrageItemData& b);
    void SetX(float x);
    engine::Tween MoveX(float to, float seconds);
    void SlideGiftIn();
    engine::Tween move_;
};

// One day page of the wall.
class BarrageContent : public MainMonoBase {
public:
    int32_t curDay = 0;
    std::deque<BarrageItemData> queue;  // barrages waiting to slide
    std::vector<BarrageItem*> rows;     // rows[0] is the gift row
    float period = 0;                    // seconds between launches; 0 when the day has no local barrage
    float elapsed = 0;

    void SetData(int32_t day);
    void Tick();
    void Update() override;
    BarrageItem* GiftRow() const { return rows.empty() ? nullptr : rows[0]; }
};

class MessageWallPanel : public MainMonoBase {
public:
    static constexpr float kPageGap = 965;
    // Shared by every wall, cleared when one starts.
    static inline int32_t heartCount = 0;     // the hearts collected last
    static inline int32_t MaxHeartCount = 0;  // the count of the last gift of item "3002"

    std::vector<BarrageContent*> contents;  // the three pages
    engine::Ref<engine::RectTransform> Trans_Slide;
    int curIndex = 0;
    int32_t curDay = 1;
    bool sliding = false;
    engine::Ref<TextExt> Txt_Date, Txt_OwnHeart, Txt_MaxHeart;
    engine::Ref<engine::Slider> Slider_Heart;
    engine::Ref<ButtonExt> Btn_PreDay, Btn_NextDay, Btn_Collect, Btn_Help;

    void Start() override;
    void RenderCenterContent();
    void RenderHearts();
    void OnPreDay();
    void OnNextDay();
    void OnCollect();
    void OnCollected(int32_t n);
    static std::string DateText(int32_t day);

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    BarrageContent* Page(int ringIndex) const;
    void Slide(int step);
    bool started_ = false;
};

// The collection popup of the hearts.
class AddHeartUI : public UIBase {
public:
    int32_t ReceivedCount = 0, ReceivedCountByAD = 0;
    engine::Ref<TextExt> Txt_Count, Txt_CountByAD, Txt_Video;
    engine::Ref<ButtonExt> Btn_Receive, Btn_ReceiveByAD, Btn_Close;
    std::function<void(int32_t)> callback;

    void SetData(int32_t count, std::function<void(int32_t)> onCollected);
    void RefreshVideoText();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void Collect(bool byVideo);
    Tools::SecondsLoopCall timer_;
};

class EvaluateUI : public UIBase {
public:
    enum class eTab { Statistic = 0, MessageWall = 1, DailyTask = 2 };
    static constexpr const char* kCheckEvaluateTask = "CheckEvaluateTask";

    engine::Ref<ButtonExt> Btn_Statistic, Btn_MessageWall, Btn_DailyTask, Btn_Close;
    engine::Ref<engine::GameObject> Select_Statistic, Select_MessageWall, Select_DailyTask;
    engine::Ref<engine::GameObject> StatisticPanelGo, MessageWallGo, DailyTaskGo;
    engine::Ref<ButtonExt> Btn_GuideStep1, Btn_GuideStep2, Btn_TaskGuideStep1, Btn_TaskGuideStep2, Btn_TaskGuideStep3;
    engine::Ref<engine::GameObject> Img_Enable, Img_Mask;
    engine::Ref<MessageWallPanel> wall;
    eTab curTab = eTab::MessageWall;
    bool isClick = false;
    std::function<void()> callback;

    // The private-message panel of the daily tasks is theirs to build under `parent`; false while
    // they have none (the panel then says so).
    static engine::Hook<bool(engine::GameObject* parent)> buildDailyTaskPanel;

    void Show() override;
    void Close() override;
    void OnTab(eTab tab);
    // The evaluation guide's overlays: the text typed, a tap once typed hides it and runs `done`.
    void ShowGuideStep1(const std::string& text, std::function<void()> done);
    void ShowGuideStep2(const std::string& text, std::function<void()> done);
    void StartTaskGuide();
    static void RegisterTemplates();

protected:
    void OnCreate() override;
    void AddListners() override;
    void OnTeardown() override;

private:
    void ShowOverlay(ButtonExt* overlay, const std::string& text, float perChar, const char* label, std::function<void()> done);
    void TaskGuideStep(int step);
    std::vector<RedDotNodePtr> nodes_;
    Tools::DelayCallOnce guideDelay_;
    int taskGuideStep_ = 0;
};

}  // namespace Tolmek_HotFix
