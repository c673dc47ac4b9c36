#pragma once
// The clothes tab of the details screen: one card per clothes entry of the employee (and empty cards
// up to five), a large preview of the chosen clothes with their three levels and bonus, and the
// actions to wear, upgrade or obtain them; and the result popup of a clothes upgrade.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/staff/employee_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class StarLevel;

// Row `level` of a clothes id, or none.
const Configs::EmployeeClothesItem* ClothesLevelRow(const std::string& clothesId, int32_t level);
// The diamond price of clothes sold for diamonds (0: not for sale).
int64_t ClothesDiamondPrice(const Configs::EmployeeClothesItem* row);
// The explanation of clothes levels, one line each.
std::string ClothesExplainText();

// What the bonus lines read for an entry.
struct ClothesBonusTexts {
    std::string name, icon, value, nextValue, nextLook;
    bool nextShown = false;
};
ClothesBonusTexts DescribeClothesBonus(const EmployeeSkinData& skin);

class EmployeeWearItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "EmployeeWearItem";
    EmployeeData* employeeData = nullptr;
    EmployeeSkinData* skin = nullptr;  // none for an empty card
    bool isEmpty = true;

    engine::Ref<engine::Image> Img_Pic;
    engine::Ref<engine::GameObject> Img_Selected, Img_RedDot, Trans_Empty;
    engine::Ref<ButtonExt> Btn_Preview, Btn_Change, Btn_Selected, Btn_Unlocked;
    engine::Ref<TextExt> Txt_GetHint;
    engine::Ref<ConsumeItem> price;

    void SetData(EmployeeData* record, EmployeeSkinData* entry);
    void Refresh();
    void SetHighlight(bool on);
    void ClearRedDot();
    void OnPreviewClicked();
    void OnChangeClicked();
    void OnUnlockedClicked();
    // After the card's clothes changed hands or were put on: the cards and the preview follow.
    void ShowChanged();

protected:
    void AddListners() override;
};

class EmployeeClothPanel : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "EmployeeClothPanel";
    static constexpr int kCards = 5;
    static constexpr float kRefreshAfterUpgrade = 2.0f;
    // The preview's figure, its feet below the area's middle so that it stands in the middle.
    static constexpr float kPreviewScale = 1.25f;
    static constexpr engine::Vector2 kPreviewFeet{0, -100};

    EmployeeData* employeeData = nullptr;
    EmployeeSkinData* previewSkin = nullptr;
    engine::Ref<engine::SkeletonGraphic> figure;
    std::vector<engine::Ref<EmployeeWearItem>> cards;

    engine::Ref<engine::RectTransform> Trans_Cards, Trans_Preview;
    engine::Ref<TextExt> Txt_Title, Txt_Desc, Txt_Price, Txt_BonusName, Txt_Bonus, Txt_NextBonus, Txt_NextLook, Txt_LevelTip;
    engine::Ref<engine::Image> Img_BonusIcon;
    engine::Ref<engine::GameObject> Trans_LevelTip, Trans_Next;
    std::array<engine::Ref<ButtonExt>, 3> Btn_Levels;
    std::array<engine::Ref<engine::Image>, 3> Img_LevelPics, Img_LevelGreys;
    std::array<engine::Ref<engine::GameObject>, 3> Img_LevelLocks, Img_LevelSelected, Img_Stars, Img_LevelMarks;
    engine::Ref<ButtonExt> Btn_Upgrade, Btn_Max, Btn_ComingSoon, Btn_Go, Btn_Explain;

    void SetDataFocus(EmployeeData* record, EmployeeSkinData* entry);
    void SetData(EmployeeData* record, EmployeeSkinData* entry);
    void PreviewEmployeeWearItem(EmployeeWearItem* card);
    void ShowCloth(const Configs::EmployeeClothesItem* row);
    void RenderAttr();
    void RefreshCards();
    EmployeeWearItem* CardOf(const EmployeeSkinData* entry) const;

    void OnLevelClicked(int n);
    void OnUpgradeClicked();
    void OnMaxClicked();
    void OnComingSoonClicked();
    void OnGoClicked();
    void OnExplainClicked();
    // The obtain path of a pass-bound entry: the pass when the save holds it, else the entry's toast.
    static void ObtainByPass(const EmployeeSkinData& entry);
    // Buys a diamond-priced entry; false (and a toast) when it is not for sale or the diamonds fall short.
    static bool BuyWithDiamonds(EmployeeData& record, EmployeeSkinData& entry);

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void BuildCards();
    void SetLevelTip(const std::string& text);
    Tools::DelayCallOnce afterUpgrade_;
};

class EmployeeSkinUpgradeUI : public UIBase {
public:
    static constexpr float kCloseLock = 2.0f;
    engine::Ref<engine::RectTransform> Img_Light;
    engine::Ref<StarLevel> starLevel;
    engine::Ref<TextExt> Txt_OldBonus, Txt_Gain, Txt_Look, Txt_BonusName;
    engine::Ref<engine::Image> Img_BonusIcon;
    std::array<engine::Ref<engine::Image>, 3> Img_LevelPics, Img_LevelGreys;
    std::array<engine::Ref<engine::GameObject>, 3> Img_LevelLocks, Img_LevelMarks, Img_Arrows;
    engine::Ref<ButtonExt> Btn_Close, Btn_Explain;
    engine::Ref<engine::SkeletonGraphic> figure;

    // Describes `entry` (the worn entry when none is given).
    void SetData(EmployeeData* record, EmployeeSkinData* entry = nullptr);

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    Tools::DelayCallOnce unlockClose_;
};

// Employee `id` in the clothes of `row` (the row's figure, skin and show clip) under `parent`.
engine::SkeletonGraphic* LoadClothesFigure(const std::string& id, const Configs::EmployeeClothesItem* row,
                                           engine::Transform* parent, engine::Vector2 feet, float scale);

}  // namespace Tolmek_HotFix
