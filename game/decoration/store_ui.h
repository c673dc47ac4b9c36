#pragma once
// The store level: the store screen with its level carousel, the rule that raises the level when the
// environment, recipe and employee scores reach the next level's marks, the level-up popup, the
// carousel page, the new-feature tile and the hint screen with its jump buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/delay_calls.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

enum class eImproveType : int32_t { Decoration = 1, Recipe = 2, Employee = 3 };

// The three scores the store level rises by.
struct StoreScores {
    int32_t environment = 0;
    int32_t recipe = 0;
    int32_t employee = 0;
    static StoreScores Current();
};

// The level-up rule: viewing the own level, the next row exists and is released, and each score is
// at least its mark of the next row.
bool CanUpgradeStore(int32_t viewed, int32_t player, const StoreScores& scores);

// One carousel page.
class StoreContent : public MainMonoBase {
public:
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::GameObject> Img_Current, Img_LockMask;
    engine::Ref<TextExt> Txt_Level;
    void SetData(int32_t level);
};

// A feature a level brings.
class NewPlayItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "NewPlayItem";
    engine::Ref<TextExt> Txt_Name;
    engine::Ref<engine::Image> Img_Icon;
    void SetData(const std::string& key);
};

class StoreUI : public UIBase {
public:
    static constexpr float kPageWidth = 965;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr const char* kMaxLevel = "已达到最大等级";

    // Features not built yet that a level-up tells.
    static engine::Hook<void()> updateSceneLevelTask;      // TaskManager.UpdateSceneLevelTask
    static engine::Hook<void()> setPropRefreshTime;        // ShopManager.SetPropRefreshTime
    static engine::Hook<void()> randomEventType;           // EventRunManager.RandomEventType
    static engine::Hook<void()> randomScratchReward;       // ScratchManager.RandomScratchReward
    static engine::Hook<void()> resetEvaluateDailyTask;    // EvaluateManager.ResetDailyTask
    static engine::Hook<bool()> floor2GuideFinished;       // Floor2GuideManager.GuideFinished
    static engine::Hook<void()> floor2TryGuide;            // Floor2GuideManager.TryGuide

    engine::Ref<engine::RectTransform> Trans_NewPlayContent, Trans_SlideRoot, Trans_Announce, Trans_DecorationNum,
        Trans_RecipeNum, Trans_EmployeeNum;
    engine::Ref<ButtonExt> Btn_Suits;  // opens the suit screen
    engine::Ref<ButtonExt> Btn_Back, Btn_Left, Btn_Right, Btn_Upgrade, Btn_DecorationImprove, Btn_RecipeImprove,
        Btn_EmployeeImprove;
    engine::Ref<TextExt> Txt_UserName, Txt_SceneName, Txt_DecorationScore, Txt_DecorationScoreLimit, Txt_RecipeScore,
        Txt_RecipeScoreLimit, Txt_EmployeeScore, Txt_EmployeeScoreLimit, Txt_CustomerSpeed, Txt_OfflineCash,
        Txt_CurCustomerSpeed, Txt_CurOfflineCash, Txt_UnlockTip, Txt_LastDecorationScore, Txt_LastRecipeScore,
        Txt_LastEmployeeScore;
    engine::Ref<engine::GameObject> Img_CustomerSpeedAngel, Img_OfflineCashAngel;

    std::vector<engine::Ref<StoreContent>> contents;
    int32_t curIndex = 1;
    int32_t curSceneLevel = 1;
    bool sliding = false;

    void Show() override;
    void RenderCenterContent();
    void ActiveLeftRightContent();
    void RenderBaseMsg();
    void ResetPosition();
    void LeftButtonClicked();
    void RightButtonClicked();
    void OnUpgradeClicked();
    void Clear();
    void CreateNewPlayItem(const std::string& key);
    // The level-up popup's after-close action: the first pending guide that is open, else nothing.
    static void AfterUpgradeClosed();

    static void RegisterTemplate();

protected:
    void AddListners() override;

private:
    StoreContent* Page(int32_t offset) const;
    void Slide();
    void OpenImprove(const std::string& title, const std::string& desc, eImproveType kind);
    engine::Tween slide_;
};

class StoreUpgradeUI : public UIBase {
public:
    static constexpr float kLockSeconds = 1.5f;
    engine::Ref<ButtonExt> Btn_Close;
    engine::Ref<engine::RectTransform> Trans_NewPlayContent;
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<TextExt> Txt_Level;
    bool canClick = false;

    void SetData(int32_t level, std::function<void()> action);
    void ClosePanel();
    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    std::function<void()> action_;
    Tools::DelayCallOnce unlock_;
};

class ImproveGuideUI : public UIBase {
public:
    engine::Ref<TextExt> Txt_Title, Txt_Description;
    engine::Ref<engine::RectTransform> Trans_EnvScoreItems, Trans_RecipeItem, Trans_EmployeeItem;
    engine::Ref<ButtonExt> Btn_EnvScoreImprove, Btn_RecipeImprove01, Btn_RecipeImprove02, Btn_EmployeeImprove01,
        Btn_EmployeeImprove02, Btn_Close;

    void SetData(const std::string& title, const std::string& description, eImproveType kind);
    static void RegisterTemplate();

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
