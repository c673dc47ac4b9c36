#pragma once
// The details screen of one hired employee: the attribute tab with the score, attribute and active
// skill and the values of the next step, the upgrade step with its costs, the clothes tab; and the
// result popup of a step.
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/delay_calls.h"
#include "game/events/red_dot_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/ui/employee_figure.h"
#include "game/staff/ui/staff_ui_kit.h"
#include "game/ui/button_ext.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class EmployeeClothPanel;
class StarLevel;

// What the attribute tab shows of a record.
struct EmployeeInfoTexts {
    std::string score, attribute, skill, nextScore, nextAttribute, nextSkill, starProgress;
    float progress = 0;
    bool upgradeShown = true;
    std::string upgradeText;
};
EmployeeInfoTexts DescribeEmployee(const EmployeeData& e);
// The price of the next step: gold for a level-up, the star-up items after small level 4; at most
// `slots` entries are shown and charged.
std::vector<EmployeeCost> NextStepCosts(const EmployeeData& e, size_t slots);
// The toast of a short cost.
const char* ShortCostText(const std::string& itemId);

// What the result popup shows after a step.
struct EmployeeUpgradeTexts {
    bool levelUp = false;  // a level-up (small level above 0) rather than a star-up
    std::string title, progress, oldScore, oldAttribute, oldSkill, scoreGain, attributeGain, skillGain;
    float progressTo = 0;
    bool skillShown = false;
};
EmployeeUpgradeTexts DescribeUpgrade(const EmployeeData& e);

class EmployeeInfoUI : public UIBase {
public:
    static constexpr const char* kFigureAnim = "front_stand_idle";
    static constexpr float kFigureScale = 2.2f;
    static constexpr const char* kUpgradeSystem = "29";
    static constexpr const char* kMax = "员工已升至满级";
    static constexpr const char* kClothesLocked = "进阶至街旁红店后解锁";
    static constexpr float kGuideHoleW = 360, kGuideHoleH = 260;

    EmployeeData* employeeData = nullptr;
    std::vector<engine::Ref<ConsumeItem>> costs;
    engine::Ref<EmployeeClothPanel> clothPanel;

    engine::Ref<engine::Image> Img_Icon, Img_AttrIcon, Img_SkillIcon;
    engine::Ref<engine::RectTransform> Trans_Figure;  // where the figure stands, over the picture
    engine::Ref<engine::SkeletonGraphic> figure;
    engine::Ref<TextExt> Txt_Name, Txt_Type, Txt_Desc, Txt_Work, Txt_Score, Txt_Attr, Txt_AttrName, Txt_Skill,
        Txt_SkillName, Txt_SkillName2, Txt_SkillExplain, Txt_NextScore, Txt_NextAttr, Txt_NextSkill, Txt_StarProgress,
        Txt_Upgrade, Txt_Guide;
    engine::Ref<engine::Image> Img_StarProgress;
    engine::Ref<StarLevel> starLevel;
    engine::Ref<engine::GameObject> Img_Lock, Img_Unlock, Trans_AttrPanel, Trans_ClothRoot, Img_ClothRed, Img_Mask,
        Trans_EmployeeSkillExplain, Trans_Guide, Img_GuideBlocker;
    engine::Ref<engine::RectTransform> Img_GuideHole;
    engine::Ref<ButtonExt> Btn_Upgrade, Btn_Max, Btn_Explain, Btn_GuideNext, Btn_AttrTab, Btn_ClothTab, Btn_Close,
        Btn_MaskClose;

    // Tutorial state.
    engine::Vector2 guideHolePos{0, 0}, guideHoleSize{0, 0};
    bool guideAccept = false;

    void SetData(EmployeeData* record);
    void RefreshPanel();
    void RefreshRedDot();
    void OnUpgradeClicked();
    void OnMaxClicked();
    void OnExplainClicked();
    void HideExplain();
    void OnGuideNextClicked();
    void OnAttrTabClicked();
    void OnClothTabClicked();
    // The cost slots shown for the next step.
    std::vector<ConsumeItem*> ShownCosts() const;

    static std::string LanguageAdapter(const std::string& text, const std::vector<float>& nums);

protected:
    void AddListners() override;
    void RemoveListners() override;
    void OnTeardown() override;

private:
    void TryGuide();
    void ShowGuideText(const std::string& key, engine::Vector2 pos, engine::Vector2 size, bool last);
    void OnRedDot(eRedDotType, bool, int) { RefreshRedDot(); }
    staff_ui::EmployeeRedDots redDots_;
    Tools::DelayCallOnce guideDelay_;
    engine::Tween holeTween_;
};

class EmployeeUpgradeUI : public UIBase {
public:
    static constexpr const char* kFigureAnim = "front_stand_sp";
    engine::Ref<engine::GameObject> Img_LevelUpBg, Img_StarUpBg, Trans_Progress, Trans_Skill;
    engine::Ref<engine::Image> Img_Progress, Img_AttrIcon, Img_SkillIcon;
    engine::Ref<StarLevel> starLevel;
    engine::Ref<TextExt> Txt_Title, Txt_Progress, Txt_OldScore, Txt_OldAttr, Txt_OldSkill, Txt_ScoreGain, Txt_AttrGain,
        Txt_SkillGain, Txt_AttrName, Txt_SkillName;
    engine::Ref<engine::RectTransform> Img_Light;
    engine::Ref<ButtonExt> Btn_Close;
    engine::Ref<engine::SkeletonGraphic> figure;
    std::string employeeId;
    int32_t shownSmallLevel = 0;

    void SetData(const std::string& id);
    void OnCloseClicked();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    Tools::DelayCallOnce showFigure_;
    engine::Tween progressTween_;
};

}  // namespace Tolmek_HotFix
