#pragma once
// The staff screen: the roster in four pages of cards with page tabs; a card shows a hired employee's
// score and stars and opens the details, or the hiring condition and the hire button. A hire opens
// the popup with the new employee's figure.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/restaurant/controller_base.h"
#include "game/staff/ui/employee_figure.h"
#include "game/staff/ui/staff_ui_kit.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class EmployeeData;
class StarLevel;

// The fixed pages of the staff screen.
struct EmployeePage {
    std::string id;
    std::string title;
    std::vector<std::string> employees;  // in card order
};
const std::vector<EmployeePage>& EmployeePageContent();
// The page's ids; empty for an unknown page.
const std::vector<std::string>& EmployeesOfPage(const std::string& pageId);
// Whether employees of that type are listed on the page ("1" types 1 to 4, "2" 5 to 7, "3" 8, "4" 9).
bool PageHoldsType(const std::string& pageId, eNPCType type);
// Some hired employee of the page's types has new clothes.
bool PageHasNewSkin(const std::string& pageId);

// Whether a not-hired employee can be hired from its card, and the condition text it shows.
struct HireCondition {
    std::string text;
    bool possible = false;
};
HireCondition EvaluateHire(const std::string& employeeId, const Configs::EmployeeItem& row);
// The store level's condition line ("" for a level of 0 or less).
std::string UnlockLevelText(int32_t unlockLv);

class EmployeePageButton : public MainMonoBase {
public:
    std::string EmployeePageID;
    engine::Ref<engine::GameObject> select, unselect, redDot;
    engine::Ref<TextExt> Txt_Select, Txt_Unselect;
    engine::Ref<ButtonExt> button;

    void SetSelected(bool on);
    void RefreshRedDot();
    void Start() override;

protected:
    void AddListners() override;
    void RemoveListners() override;

private:
    void OnClicked();
    void OnRedDot(eRedDotType, bool, int) { RefreshRedDot(); }
    staff_ui::EmployeeRedDots redDots_;
};

class EmployeeItem : public MainMonoBase {
public:
    static constexpr const char* kFigureAnim = "front_stand_idle";
    static constexpr float kFigureScale = 1.75f;
    std::string employeeId;
    const Configs::EmployeeItem* cfg = nullptr;
    EmployeeData* employeeData = nullptr;  // the hired record, or none

    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::RectTransform> Trans_Figure;  // where the figure stands, over the picture
    engine::Ref<engine::SkeletonGraphic> figure;
    engine::Ref<TextExt> Txt_Type, Txt_Name, Txt_Price, Txt_Condition, Txt_Score;
    engine::Ref<engine::GameObject> Img_ScoreTag, Img_EmptyTag, Trans_LockTip, Trans_CanInterview, Trans_CannotInterview,
        Img_RedDot;
    engine::Ref<StarLevel> starLevel;
    engine::Ref<ButtonExt> Btn_Check, Btn_Interview;

    void SetData(const std::string& id);
    void UpdatePanel();
    void RefreshRedDot();
    void OnCheckClicked();
    void OnInterviewClicked();

protected:
    void AddListners() override;
    void RemoveListners() override;

private:
    void OnRefresh(EventRefreshEmployeeItem&) { UpdatePanel(); }
    void OnRedDot(eRedDotType, bool, int) { RefreshRedDot(); }
    EventSubscriptions events;
    staff_ui::EmployeeRedDots redDots_;
};

class EmployeeUI : public UIBase {
public:
    static constexpr const char* kInterviewItem = "4001";
    static constexpr const char* kShortInterview = "人才电话不足";

    std::string curEmployeePageID = "1";
    int64_t gameItemCount = 0;

    engine::Ref<engine::RectTransform> Trans_Content, Trans_Nav, Img_GuideHole;
    engine::Ref<ButtonExt> Btn_Back, Btn_ItemBox, Btn_GuideNext, Btn_Floor;
    engine::Ref<TextExt> Txt_ItemCount, Txt_Guide;
    engine::Ref<engine::GameObject> Trans_Guide;

    // The guide text's tap: what it runs and whether it is accepted yet.
    std::function<void()> guideCallback;
    bool guideAccept = false;

    void Show() override;
    void RenderContent(const std::string& pageId);
    void Refresh();
    void ApproachPage(const std::string& pageId);
    void SetEmployeeGuide(const std::string& text, std::function<void()> callback);
    void OnItemBoxClicked();
    void OnGuideNextClicked();

    std::vector<EmployeeItem*> Cards() const;
    std::vector<EmployeePageButton*> Tabs() const;

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void OnShopGift(EventRefreshShopGift&) { Refresh(); }
    EventSubscriptions events;
    Tools::DelayCallOnce guideDelay_;
    engine::Tween holeTween_;
};

// The hire popup.
class EmployeeGainUI : public UIBase {
public:
    static constexpr const char* kFigureAnim = "front_stand_sp";
    // The figure's feet under the light's middle, so that the figure, hat and all, stands in its middle.
    static constexpr engine::Vector2 kFigureFeet{0, -180};
    engine::Ref<TextExt> Txt_Type, Txt_Name, Txt_Desc;
    engine::Ref<engine::RectTransform> Img_Light;
    engine::Ref<ButtonExt> Btn_Close;
    engine::Ref<engine::SkeletonGraphic> figure;
    std::string employeeId;

    void SetData(const std::string& id);

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    Tools::DelayCallOnce showFigure_;
};

// The figure of `pose` under `parent` in the employee's look, hidden until `reveal` shows it 0.1 s
// later while its owner lives. Null when there is no such figure.
engine::SkeletonGraphic* LoadEmployeeFigure(const EmployeeFigurePose& pose, const engine::FigureLook& look,
                                            engine::Transform* parent, Tools::DelayCallOnce& reveal);

// The staff screens' templates (registered when the program starts; tests register them again).
void RegisterStaffScreens();

}  // namespace Tolmek_HotFix
