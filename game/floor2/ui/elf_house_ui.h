/*
 * Gives the screens that place, inspect, reroll and part with elves their widgets, record pointers
 * and entry points. Elf, slot and codex records are held as raw pointers and widgets through
 * engine::Ref, so nothing here keeps a record alive while it is shown. The grid cell, the house
 * screen and the details screen hold event subscriptions and take elf moves through handlers,
 * which spares them direct calls to one another. The arrange mode is a single static flag,
 * readable without a pointer to the open house screen.
 */
#pragma once
// The elf house (the eight house slots over a grid of every elf, with the arrange mode), the bonus
// overview, an elf's details with its stone and skill rerolls and its good-bye, and the codex.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

// These types appear below only behind pointers, vectors of pointers and engine::Ref, so forward
// declarations are enough here; a source file that dereferences one needs its full definition.
class Elf;
class ElfHouseSlotData;
class ElfTuJianData;
class BetterInitOnStart;

// An elf's tile, in an upper slot or in a grid cell.
struct ElfInHouseItem {
    // Borrowed, and null until an elf has been set.
    Elf* elf = nullptr;
    // The default suits a grid cell, so an upper slot has to set this on its own tile.
    bool isInUpperSlot = false;
    engine::Ref<engine::GameObject> root, Attr_Color, Attr_Strong, Attr_Shiny, RedPoint;
    engine::Ref<TextExt> icon, lingShiIcon;
    engine::Ref<ButtonExt> ButtonSelf;
    void SetData(Elf* e);
    void ButtonSelfClicked();
};

// One grid cell of the recycling list.
class ElfInHouseGridItem : public MainMonoBase {
public:
    // The cell and its nested tile each carry an elf pointer, so reusing a cell for another elf
    // means changing both.
    Elf* elf = nullptr;
    ElfInHouseItem elfInHouseItem;
    engine::Ref<engine::GameObject> livingGo;
    void SetData(Elf* e);
    // The cell's widgets by name: the recycling list hands out copies of its template cell.
    void Bind();

protected:
    void OnCreate() override;
    void OnTeardown() override;

private:
    void OnLiveIn(EventElfLiveIn& e);
    void OnMoveOut(EventElfMoveOut& e);
    EventSubscriptions events_;
};

class ElfHouseUI : public UIBase {
public:
    struct SlotItem {
        // Borrowed slot record; null until SetData has run.
        ElfHouseSlotData* elfSlotData = nullptr;
        ElfInHouseItem elfInHouseItem;
        engine::Ref<engine::GameObject> root, LockedGo;
        engine::Ref<TextExt> LockedText;
        engine::Ref<ButtonExt> plusButton, CancelButton;
        void SetData(ElfHouseSlotData* s);
        void Refresh();
    };
    // Static, so the value outlives the screen: a flag left on when the screen goes is still on
    // for the next instance, until some code resets it.
    static inline bool isArrangingMode = false;
    // Slots are stored by value, so growing the vector can move them; keep an index, not a
    // pointer, across that.
    std::vector<SlotItem> elfInHouseSlotItems;
    engine::Ref<BetterInitOnStart> betterInitOnStart;
    std::vector<Elf*> showingData;
    engine::Ref<engine::GameObject> elfHouseDigHolePanel, MaskHoleTop, TuJianRedPoint;
    // -1 means that no slot is being arranged; real slots count from 0.
    int curArrangeSlot = -1;
    engine::Ref<TextExt> txtHouseUse;
    engine::Ref<ButtonExt> addtiveButton, tuJianButton, CloseButton;

    void Show() override;
    void RenderContent();
    void RefreshTuJianRedPiont();
    void RenderPart1();
    void RenderPatr2();
    void RefreshUsingCount();
    void RenderItem(int index, engine::GameObject* cell);
    void PlusButtonClicked(int slot);
    void CancelButtonClicked(int slot);
    void ArrangeToThis(int slot);
    void EnterInArrangeMode();
    void ExitArrangeMode();
    void ArrangeElf(Elf* e);
    void HideElfHouseDigHolePanel();
    void Focus(Elf* e);
    // The house-keeping elves first, each group by stone id.
    static std::vector<Elf*> SortedElves();

protected:
    void OnCreate() override;
    void OnTeardown() override;

private:
    // Which elf left makes no difference here, because the whole screen is drawn again.
    void OnMoveOut(EventElfMoveOut&) { RenderContent(); }
    void OnLiveIn(EventElfLiveIn& e);
    void OnGoodBye(EventElfGoodBye& e);
    EventSubscriptions events_;
};

class ElfAddtiveUI : public UIBase {
public:
    struct ElfSkill {
        int32_t type = 0;
        std::string name;
        int32_t value = 0;
    };
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> AddtiveGo, NoAddtiveGo;
    engine::Ref<ButtonExt> ButtonClose;
    std::vector<ElfSkill> entries;

    void Show() override;
    void RenderContent();
    // Static and returned by value, so the totals can be worked out without an open screen, and
    // the caller may change its copy.
    static std::vector<ElfSkill> Sums();
};

class ElfInfoUI : public UIBase {
public:
    Elf* elf = nullptr;
    engine::Ref<TextExt> elfName, elfName2, desc, lingShiTime, skillName, skillDesc, lingShiIcon;
    engine::Ref<engine::GameObject> Attr_Color, Attr_Strong, Attr_Shiny, shinyGo, roleRoot;
    engine::Ref<ButtonExt> CloseButton, TuJianButton, ArrangeButton, IsKanJiaButton, GoodByeButton, RefreshLingShiButton,
        RefreshSkillButton;

    void SetData(Elf* e);
    void RenderContent();
    void RefreshLingShiInfo();
    void RefreshSkillInfo();
    void ArrangeButtonClicked();
    void IsKanJiaButtonClicked();
    void RefreshLingShiButtonClicked();
    void RefreshSkillButtonClicked();
    void GoodByeButtonClicked();
    void TuJianButtonClicked();
    // Moves out, leaves, pays the parting gift and shows it.
    static void SayGoodBye(Elf* e);

protected:
    void OnCreate() override;
    // The subscriptions go first, so that no elf event reaches a handler while the base class
    // takes the screen apart.
    void OnTeardown() override { events_.Clear(); UIBase::OnTeardown(); }

private:
    void OnMoved(EventElfMoveOut& e);
    EventSubscriptions events_;
};

// The stone reroll (item "18010") and the skill reroll (item "18011"): pay for an offer, then keep
// the current one or take the offer; a paid offer waits in the record.
class ElfRebuildUI : public UIBase {
public:
    // Tells the two rerolls apart at run time; everything else in the class is shared by both.
    bool skill = false;
    std::string CosumeItemId;
    int32_t need = 1;
    Elf* elf = nullptr;
    engine::Ref<TextExt> leftIcon, leftTime, leftSkillName, rightIcon, rightTime, rightSkillName, costCount;
    engine::Ref<engine::GameObject> rightDefaultIcon, arrow;
    engine::Ref<ButtonExt> RebuildButton, KeepButton, SelectButton, ButtonClose;

    void SetData(Elf* e);
    void RenderLeft();
    void SetRightDefault();
    void ShowBuild();
    void RefreshRight();
    void ShowBuildResult();
    void RebuildButtonClicked();
    void KeepButtonClicked();
    void SelectButtonClicked();
    // Virtual, so a close through a UIBase pointer also runs this version.
    void Close() override;
    // Returns a reference, not a copy: copy the string before changing the record that it belongs
    // to.
    const std::string& Pending() const;
};
// The two subclasses add no members; they only give each reroll a type of its own over the shared
// screen.
class ElfLingShiRebuildUI : public ElfRebuildUI {};
class ElfSkillRebuildUI : public ElfRebuildUI {};

class ElfGoodByeUI : public UIBase {
public:
    Elf* elf = nullptr;
    // Stored until a button is tapped, so whatever these callbacks capture must still be valid at
    // that later moment.
    std::function<void()> okAction, cancelAction;
    std::string giftId;
    int64_t giftCount = 0;
    engine::Ref<TextExt> rewardItem, title;
    engine::Ref<ButtonExt> EnsureButton, CancelButton, CloseButton;

    void SetData(Elf* e, std::function<void()> ok, std::function<void()> cancel);
    void EnsureButtonClicked();
    void CancelButtonClicked();
};

class ElfTuJianUI : public UIBase {
public:
    struct Part {
        ElfTuJianData* elfTuJianData = nullptr;
        std::vector<std::string> elfs, unlockedElfs;
        std::string rewardId;
        int64_t rewardCount = 0;
        engine::Ref<engine::GameObject> lightGo;
        engine::Ref<TextExt> title, tabName, txtProgress, amount, Itemicon;
        engine::Ref<engine::Slider> progress;
        engine::Ref<ButtonExt> ButtonReward;
        std::vector<engine::Ref<TextExt>> cellNames;
        void RenderContent();
        void RefreshItemIcon();
        void ButtonRewardClicked();
    };
    engine::Ref<TextExt> textProgress;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> scrollRect;
    engine::Ref<ButtonExt> ButtonClose;
    // Parts are held by value; a callback that keeps a pointer to one is only good while the
    // vector doesn't grow.
    std::vector<Part> parts;
    // Starts at a negative value, which tells an untouched list from one that has been focused at
    // 0.
    float focusedAt = -1;

    void Show() override;
    void Focus(Elf* e);
};

}  // namespace Tolmek_HotFix
