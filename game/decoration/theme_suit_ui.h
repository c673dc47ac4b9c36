#pragma once
// Theme suits: the suit screen lists the suits of a tab, shows the chosen one with how much of it is
// owned, applies every owned piece of it in one tap or jumps to where it is obtained; the details
// popup lists its decorations by group type.
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/configs/configs.h"
#include "game/decoration/decoration_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"
#include "game/ui/widgets/better_init_on_start.h"

namespace Tolmek_HotFix {

using SuitRow = Configs::DecorationSuitItem;

// A suit tile of the bottom strip.
class DecSuitOverviewItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "DecSuitOverviewItem";
    engine::Ref<engine::GameObject> rightBorder, normalBg, selectedBg, lockedBg, lockedUp;
    engine::Ref<TextExt> lockedDesc, Txt_Name;
    engine::Ref<engine::Image> Icon, ImageLock1, ImageLock2;
    engine::Ref<ButtonExt> ButtonSelf;
    const SuitRow* cfg = nullptr;
    bool unlocked = false;

    void SetData(bool isLast, const SuitRow* suit);
    void RenderContent();
    void HideAll();
    void Select(const SuitRow* suit);
    void ButtonSelfClicked();

protected:
    void OnCreate() override;
};

class ThemeSuitUI : public UIBase {
public:
    static constexpr float kTweenSeconds = 0.5f;
    static constexpr const char* kSkipped = "解锁对应的装饰区域后才可以使用哦~";
    static constexpr const char* kReplaced = "替换完毕";

    engine::Ref<TextExt> title, textProgress;
    engine::Ref<ButtonExt> LeftButton, RightButton, GlassButton, ChuShenTab, ZhenCangTab, UseButton, GoButton, CloseButton,
        CloseButtonBg;
    engine::Ref<engine::Image> imgOverview;
    engine::Ref<engine::GameObject> imgLock;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Ref<engine::RectTransform> ScrollContent;
    engine::Ref<engine::ScrollRect> scrollRect;

    int32_t tabId = 1;
    std::vector<const SuitRow*> suits;
    std::vector<engine::Ref<DecSuitOverviewItem>> decSuitOverviewItems;
    const SuitRow* cfg = nullptr;
    std::vector<DecorationItemData*> unlockedDecItems;
    const SuitRow* preUseCfg = nullptr;

    void Show() override;
    void ShowChuShenTab();
    void ShowZhenCangXiLie();
    void SelectSuit(const SuitRow* suit);
    void LeftButtonClicked();
    void RightButtonClicked();
    void GlassButtonClicked();
    void RenderBottomScroll();
    void RenderContent();
    void UseButtonClicked();
    void GoButtonClicked();
    // Where the strip was last sent (0 for the first suit, 1 for the last).
    float scrollTarget = 0;

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void ShowTab(int32_t tab);
    int32_t IndexOf(const SuitRow* suit) const;
    engine::Tween scrollTween_, progressTween_;
};

// One decoration cell of a details line.
class SuitDetailItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "SuitDetailItem";
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> checkGo, LockedGo;
    engine::Ref<TextExt> Txt_Name;
    engine::Ref<ButtonExt> ButtonSelf;
    DecorationItemData* decorationItem = nullptr;

    void SetData(DecorationItemData* record);
    void ButtonSelfClicked();
    // The cell's widgets by name: the recycling list hands out copies of its template cell.
    void Bind();
};

// One group-type line of the details popup.
class ThemeSuitLine : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "ThemeSuitLine";
    engine::Ref<BetterInitOnStart> betterInitOnStart;
    engine::Ref<TextExt> title, count;
    std::vector<DecorationItemData*> showingData;

    void SetData(const std::string& groupType, const SuitRow* suit);
    void RenderGrids();
    void RenderItem(int index, engine::GameObject* cell);

protected:
    void OnCreate() override;
};

class ThemeSuitDetailsUI : public UIBase {
public:
    static constexpr std::array<const char*, 8> kGroupTypes = {"outside", "cash",  "hall",  "hallDining",
                                                                "kitchen", "room1", "room2", "room3"};
    engine::Ref<ButtonExt> CloseButton, CloseBgButton;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<TextExt> title;
    const SuitRow* cfg = nullptr;

    void SetData(const SuitRow* suit);
    static void RegisterTemplate();

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
