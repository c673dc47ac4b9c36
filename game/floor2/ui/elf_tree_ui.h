#pragma once
// The screens of the elf tree: the tree's level table and upgrade, the fruit screen with its five
// positions, plant buttons and growth panel, the reveal of a harvested elf, and the speed-up of a
// house elf's spirit stone.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/data/game_item_base.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ElfFruitSlotData;
class ElfHouseSlotData;
class ElfFruitSlot;

namespace ElfScreens {
// The floor-2 tutorial is over (or there is none to run): paid buttons charge and closes are allowed.
bool GuideFinished();
int32_t GlobalConst1(const char* key);
// Minutes from now to a stamp, rounded up; 0 once it is reached.
int64_t MinutesUpTo(int64_t stampMs);
// "{h}:{m}:{s}" without padding.
std::string Hms(int64_t seconds);
// "{0}小时", "{0}小时{1}分", "{0}小时{1}分{2}秒", "{1}分" or "{1}分{2}秒".
std::string Hms3(int64_t seconds);
std::string ItemName(const std::string& itemId);
}  // namespace ElfScreens

// One house slot's stone: a free video, an item or diamonds finish it sooner.
class ElfStoneSpeedUpUI : public UIBase {
public:
    static constexpr const char* kItem = "18009";
    int32_t freeAdTime = 1;
    int32_t watchCost = 1;
    int64_t costDiamond = -1;
    ElfHouseSlotData* slot = nullptr;
    engine::Ref<engine::Slider> progress;
    engine::Ref<TextExt> ripeLeftTime, AdDesc, AdTimes, GameItemDesc, count, diamondCount, stoneName;
    engine::Ref<ButtonExt> AdFreeButton, SpeedUp10Button, RipeNowButton, ButtonClose;
    engine::Ref<engine::GameObject> GuideContent;  // what the tutorial shows: the speed-up choices

    void SetData(ElfHouseSlotData* s);
    bool isRipe() const;
    void RenderContent();
    void RenderAD();
    void RenderWatch();
    void RefreshProgress();
    void AdFreeButtonClicked();
    void SpeedUp10ButtonClicked();
    void RipeNowButtonClicked();

protected:
    void OnTeardown() override;

private:
    Tools::SecondsLoopCall countdown_;
};

class ElfTreeDetailsUI : public UIBase {
public:
    struct Row {
        engine::Ref<engine::GameObject> ChangedGo, NotChangedGo;
        engine::Ref<TextExt> Txt_Now, Txt_Next, Txt_NotChange;
        void SetChanged(const std::string& now, const std::string& next);
        void SetNotChanged(const std::string& value);
    };
    Row MaxFruitItem, SpeedUpItem, ElfCapcityItem, MaxOrderItem, MaxStarItem;
    engine::Ref<TextExt> LevelNow, LevelNext, MaxLevel, Txt_Limit, Txt_Count;
    engine::Ref<engine::GameObject> LevelNotMax, MaxLevelNotMax, fullfilled, notFullfilled;
    engine::Ref<ButtonExt> ButtonUpgrade, ButtonMaxLevel, ButtonClose;

    void Show() override;
    void RenderContent();
    void ButtonUpgradeClicked();
    void ButtonMaxLevelClicked();
};

class ElfFruitUI;

// The growing fruit of the selected position: video, item and ripe-now.
class FruitGrowthingInfoPanel {
public:
    static constexpr const char* itemId = "18008";
    int32_t freeAdTime = 1;
    int32_t watchCost = 1;
    int64_t costDiamond = -1;
    ElfFruitSlotData* elfFruitSlot = nullptr;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Slider> progress;
    engine::Ref<TextExt> ripeLeftTime, AdDesc, AdTimes, GameItemDesc, count, diamondCount;
    engine::Ref<ButtonExt> AdFreeButton, SpeedUp10Button, RipeNowButton;
    ElfFruitUI* owner = nullptr;

    void SetData(ElfFruitSlotData* slot);
    bool isRipe() const;
    void RenderContent();
    void RenderAD();
    void RenderWatch();
    void RefreshProgress();
    void PickUpFruit();
    void AdFreeButtonClicked();
    void SpeedUp10ButtonClicked();
    void RipeNowButtonClicked();
    void StopCutDown() { countdown_.Clear(); }

private:
    Tools::SecondsLoopCall countdown_;
};

class ElfFruitUI : public UIBase {
public:
    static constexpr const char* kFirstPlantItem = "18004";  // the plant buttons spend 18004 to 18007
    struct ElfFruitItem {
        ElfFruitSlotData* slot = nullptr;
        engine::Ref<engine::GameObject> lockedGo, unlockedGo, plusGo, ripeGo, notRipeGo, selectedGo;
        engine::Ref<TextExt> txt_tips;
        engine::Ref<ButtonExt> ButtonSelf;
        void RenderContent();
    };
    struct LingQiItem {
        std::string itemId;
        int32_t menuType = 1;
        engine::Ref<TextExt> count, desc;
        engine::Ref<ButtonExt> ButtonSelf;
        void RenderContent();
    };
    std::vector<ElfFruitItem> elfFruitItems;
    std::vector<LingQiItem> lingQiItems;
    FruitGrowthingInfoPanel growthingInfoPanel;
    engine::Ref<engine::GameObject> PlatesPanel, bottomImgsGo;
    engine::Ref<ButtonExt> ButtonClose;
    ElfFruitSlotData* data = nullptr;
    int curItem = -1;

    void SetData();
    void SetData(ElfFruitSlotData* slot);
    void RenderItems();
    void Select(int item);
    void ItemClicked(int item);
    void PlantingELF(int32_t type);
    void LingQiClicked(int button);
    void Close() override;

protected:
    void OnTeardown() override;

private:
    Tools::SecondsLoopCall refresh_;
};

// The reveal of a new elf: its type tag, then its flags, then the stone and skill cards, then the figure.
class ElfFriutHarvestUI : public UIBase {
public:
    static constexpr float kStep = 0.5f;
    ElfFruitSlotData* elfFruitSlotData = nullptr;
    class Elf* elf = nullptr;
    engine::Ref<engine::GameObject> Attr_Type, Attr_Color, Attr_Strong, Attr_Shiny, Skill_1, Skill_2, roleRoot, lightEffect,
        lightShiny, isNew, SkillContent;
    std::vector<engine::Ref<engine::GameObject>> freePositions;  // Attr_1_Pos .. Attr_4_Pos
    engine::Ref<engine::GameObject> Skill1_Pos, Skill2_Pos;
    engine::Ref<TextExt> elfName, elfName2, lingShiTime, skillName, skillDesc;
    engine::Ref<ButtonExt> Btn_Close;
    bool animFinished = false;
    bool needShowElf = false;
    bool wasNew = false;
    std::vector<std::string> shownTags;  // tag names in the order they landed, with their position

    void SetData(ElfFruitSlotData* r);
    void RenderContent();
    void CloseUI();
    void Close() override;

private:
    engine::Routine DoStartShowAnim();
    void Land(engine::GameObject* tag, engine::GameObject* pos);
    engine::CoroutineRef reveal_;
};

}  // namespace Tolmek_HotFix
