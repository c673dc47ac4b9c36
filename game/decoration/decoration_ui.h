#pragma once
// The decoration mode: the camera shows the decoration layers and the group locators stand in the
// scene; a locator opens its group's details (a title per slot, a tile per decoration), where tiles
// preview a decoration with a breathing highlight, buy it with gold or diamonds and swap owned ones
// in; a lock sign opens the locked-area face, where the area is bought with gold.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/configs/configs.h"
#include "game/decoration/decoration_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ConsumeItem;
class DecorationAreaAdapter;
class DecorationGroupLocator;
class DecorationUI;
class MapItem;
class ButtonSelectSwitch;

// The rules of buying, shared by the screen and the lock signs.
namespace DecorationPurchase {

constexpr const char* kGoldShort = "钞票不足";
constexpr const char* kDiamondShort = "钻石不足";
constexpr const char* kComingSoon = "即将开放";
constexpr const char* kAreaComingSoon = "即将开放，敬请期待";
constexpr const char* kUnlockFirst = "请先解锁";

// The translated name of a store level ("" for a level without a row).
std::string LevelName(int32_t level);
// "需进阶至【<level name>】".
std::string AreaLevelRefusal(int32_t level);

// What a tile's buy button does with a record: pay in `wallet` ("1001" or "1002"), or refuse
// with `refusal` (and, for a shortage, offer that wallet's item).
struct TileVerdict {
    bool pay = false;
    std::string wallet;
    std::string refusal;
    bool shortage = false;
};
TileVerdict CheckTile(const DecorationItemData& record);

// A refusal: the toast, and a log line.
void Refuse(const std::string& what, const std::string& text);

// Buys an area: refuses (a toast, and the gold popup for a shortage) when it is not released, the
// store level is below its level or the gold does not cover its cost; otherwise takes the gold and
// runs `unlock`. True when bought.
bool BuyArea(const Configs::DecorationAreaItem& area, const std::function<void()>& unlock);

}  // namespace DecorationPurchase

// A slot-type title of the details.
class DecorationGroupTitleItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "DecorationGroupTitleItem";
    using Clicked = std::function<void(DecorationGroupTitleItem*, DecorationItemData*)>;

    engine::Ref<ButtonExt> titleButton;
    engine::Ref<TextExt> groupText;
    std::string decType;
    Clicked clicked;

    void SetData(const std::string& slotType, Clicked callback);
    void Selected(bool on);
    void TitleButtonClicked();

protected:
    void AddListners() override;
};

// A decoration tile of the details.
class DecorationItemAdapter : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "DecorationItemAdapter";

    DecorationItemData* decorationData = nullptr;
    engine::Ref<TextExt> textName, LockedText;
    engine::Ref<engine::GameObject> SelectGo;
    engine::Ref<ButtonExt> SelfButton, ChangeButton, UnlockButton, LockedButton, UnlockCantUseButton;
    engine::Ref<engine::Image> icon;
    engine::Ref<ConsumeItem> consumeItem;
    engine::Ref<ButtonSelectSwitch> buttonSelectSwitch;
    engine::Ref<DecorationUI> ui;

    void SetData(DecorationUI* screen, DecorationItemData* record);
    void Selected(bool on);
    void HideAll();
    void RenderContent();
    void UnlockButtonClicked();
    void ChangeButtonClicked();
    void LockedButtonClicked();
    void UnlockCantUseButtonClicked();
    void SelfButtonClicked();

protected:
    void AddListners() override;

private:
    // Places the record (its placing animation) and selects this tile once it stands.
    void LoadAndSelect();
};

class DecorationUI : public UIBase {
public:
    static constexpr float kFocusSpeed = 0.9f;
    static constexpr float kFocusDrop = 3;  // the focused point sits this far above the screen's centre
    static constexpr const char* kGuideTable = "hallDining_table1";

    // The main screen's side bars (owned above this floor).
    static engine::Hook<void()> hideSides;
    static engine::Hook<void()> showSides;

    engine::Ref<engine::GameObject> EntryPanel, DetailsPanel, unlockedGo, lockedGo, offlineCashGo, queueTimeGo;
    engine::Ref<ButtonExt> EntryClose, DetailsClose, ButtonChangeSuit, UnlockButton;
    engine::Ref<engine::RectTransform> titleContent, BottomContent;
    engine::Ref<engine::ScrollRect> DecScrollView;
    engine::Ref<TextExt> Text_title, Text_dec, Text_Other, Desc, unlockDesc;
    engine::Ref<ConsumeItem> consumeItem;

    std::string curGroupType;
    DecorationItemData* curData = nullptr;
    std::function<void()> unlockAction;
    engine::Ref<DecorationAreaAdapter> DecAdapter;
    // Slot type -> the records of the group with it, slot types in first-appearance order.
    std::vector<std::pair<std::string, std::vector<DecorationItemData*>>> decDatas;
    std::vector<engine::Ref<DecorationGroupTitleItem>> decorationGroupTitleButtons;
    engine::Ref<DecorationGroupTitleItem> curTitleItem;
    std::vector<engine::Ref<DecorationItemAdapter>> decorationItemAdapters;
    engine::Ref<MapItem> curBreathItem;
    // Where the tile strip was last sent (0 first tile .. 1).
    float scrollTarget = 0;

    void Show() override;
    void Close() override;
    void ShowEntryPanel();
    void DetailsCloseClicked();
    void ButtonChangeSuitClicked();
    void FocusLocator(DecorationGroupLocator* locator, const std::string& decorationId = "");
    void FocusGroupType(const std::string& decorationId = "");
    void FocusCorrItem(const std::string& decorationId);
    void FocusDecorationAreaAdapter(DecorationAreaAdapter* sign, std::function<void()> action);
    // The jump to a group: the locked-area face of the first sign that holds it.
    void FocusLockedGroup(const std::string& groupType);
    engine::Transform* GetTransformByName(const std::string& name);

    void ResetAllDecorations();
    void ShowDetailsPanel(const std::string& decorationId = "");
    void ShowUnlock(const std::string& decorationId = "");
    void InitDatas();
    void RenderTitleScroll();
    void GroupTitleClicked(DecorationGroupTitleItem* title, DecorationItemData* record);
    void RenderDecorationItem();
    void SelectAndBreath(DecorationItemAdapter* tile);
    void ReleaseOld(DecorationItemData* record);
    void LoadMapItem(DecorationItemData* record);
    void ClearBreahItem();
    void RenderOtherParts();
    void ShowLocked(DecorationAreaAdapter* sign);
    void Focus(engine::Vector3 position);
    void UnlockButtonClicked();
    static DecorationItemData* getCurUsingOrDefaultDecoration(const std::string& slotType);

    // The records of a slot type of the current group (empty for an unknown one).
    const std::vector<DecorationItemData*>& RecordsOf(const std::string& slotType) const;

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;
};

}  // namespace Tolmek_HotFix
