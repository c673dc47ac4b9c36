#pragma once
#include <random>
// The second floor in the scene: the stair of the restaurant, the elf tree with its fruit positions
// and sign, the walking house elves with their stone panels, and the flying stone icon.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

class Elf;
class ElfFruitSlotData;
class ElfHouseSlotData;
class ElfPanel;
class SceneButton;

namespace Floor2Texts {
inline constexpr const char* kComingSoon = "该功能即将开放，敬请期待";
inline constexpr const char* kFirstFruit = "种下了第一颗精灵果实，成熟后点击采摘";
inline constexpr const char* kHarvest = "获得精灵：";
}  // namespace Floor2Texts

// The stair of the restaurant: up to the second floor once system "38" is open.
class StairButton : public MainMonoBase {
public:
    static constexpr const char* kSystem = "38";
    static constexpr const char* kGuideStep = "1002";
    static StairButton* Instance() { return instance_.get(); }
    engine::Ref<SceneButton> TargetButton;

    // Also reached without a stair in the scene (the main screen's button, jumps).
    static void LoadFloor2(std::function<void()> callback);
    static void Floor2Loaded();
    // Puts the stair into the restaurant once the map is there.
    static void EnsureInRestaurant();

protected:
    void OnCreate() override;
    void OnTeardown() override;

private:
    static inline engine::Ref<StairButton> instance_;
    static inline std::function<void()> callback_;
};

// One fruit position of the tree.
class ElfFruitSlot : public MainMonoBase {
public:
    ElfFruitSlotData* data = nullptr;
    engine::Ref<ButtonExt> SlotButton;
    engine::Ref<TextExt> label;
    engine::Ref<engine::GameObject> SelectedArrow;
    void SetData(ElfFruitSlotData* slot);
    void Refresh();
    void OnSlotButtonClicked();
    void Select(bool on);

protected:
    void OnCreate() override;

private:
    Tools::SecondsLoopCall tick_;
};

class ElfTree : public MainMonoBase {
public:
    static ElfTree* Instance() { return instance_.get(); }
    engine::Ref<ButtonExt> TreeButton;
    std::vector<engine::Ref<ElfFruitSlot>> slots;
    void PlayTreeIdle() {}
    void GrowUp();
    // The tree's screen of fruits, set up; `shown` runs once it is there.
    static void OpenFruitScreen(std::function<void()> shown);

protected:
    void OnCreate() override;
    void Update() override;
    void OnTeardown() override;

private:
    static inline engine::Ref<ElfTree> instance_;
};

class ElfTreeBrand : public MainMonoBase {
public:
    static ElfTreeBrand* Instance() { return instance_.get(); }
    engine::Ref<ButtonExt> BrandButton;
    engine::Ref<TextExt> Txt_Level;
    engine::Ref<engine::GameObject> RedPoint;
    void RefreshText();
    void RefreshRedPoint();

protected:
    void OnCreate() override;
    void OnTeardown() override;

private:
    void OnLevelUp(EventElfTreeLevelUp&) { RefreshText(); }
    void OnStoreLevel(EventStoreLevelChanged&) { RefreshRedPoint(); }
    EventSubscriptions events_;
    static inline engine::Ref<ElfTreeBrand> instance_;
};

// A house elf walking on the second floor.
class ElfController : public MainMonoBase {
public:
    static constexpr float kStrongScale = 1.5f;
    static constexpr float kSpeed = 1.2f;
    // Where the tutorial gathers the elves: the open floor in front of the tree (floor units).
    static constexpr float kGuideX = 0, kGuideY = -2.0f;
    // That point in the world.
    static engine::Vector3 GuidePoint();
    Elf* elfData = nullptr;
    engine::Ref<ElfPanel> panel;
    engine::Ref<engine::GameObject> body, shiny;
    bool patrolling = false;

    void SetSoul(Elf* e);
    void SetOutLook();
    void PlaySpecial();
    void StartPatrol();
    void StopPatrol();
    void DisableMoveInGuide();
    engine::Vector3 GetPatrolPoint() const;

protected:
    void OnCreate() override;
    void OnTeardown() override;

private:
    engine::Routine DoPatrol();
    void OnEnableMove(EventEnableElfMove& e);
    int WalkInt(int lo, int hi) const;
    float WalkFloat(float lo, float hi) const;
    mutable std::mt19937 walk_;
    engine::CoroutineRef patrol_;
    EventSubscriptions events_;
};

// The panel over an elf: its stone, the countdown, the collect button.
class ElfPanel : public MainMonoBase {
public:
    static constexpr float kHideAfter = 5.0f;
    engine::Ref<ButtonExt> ButtonSelf, ButtonLingShiFinished, ButtonSpeedUp;
    engine::Ref<engine::GameObject> ProgressGo, SpeedUpPanel;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<TextExt> txt_time;
    engine::Ref<ElfController> controller;
    ElfHouseSlotData* slot = nullptr;
    int ignoreFrameCount = -1;

    void SetController(ElfController* c);
    void ButtonSelfClicked();
    // The speed-up screen of this elf's stone.
    void ButtonSpeedUpClicked();
    void ShowProgress();
    void HideProgress();
    void ShowFinished();
    // Collects a finished stone: one of the elf's stone, production starts again.
    bool ButtonLingShiFinishedClicked();
    void RefreshCountdown();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnFinished(EventLingShiFinished& e);
    Tools::DelayCallOnce hide_, tapAway_;
    Tools::SecondsLoopCall countdown_;
    EventSubscriptions events_;
};

// The stone icon that flies from the floor to a main-screen button.
namespace FlyLingShi {
void Fly(const std::string& stoneId, engine::Vector3 worldFrom, const char* toButton);
}

// The templates "Floor2Scene", "ElfTree" and "ElfController", from content/maps/floor2.json.
void RegisterFloor2Templates();

}  // namespace Tolmek_HotFix
