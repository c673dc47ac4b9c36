#pragma once
// The heads-up screen under every other screen: the currency counters, the feature buttons around the
// edges with their red dots, the task button with the current task, the store-upgrade light, the
// day/night pointer and the sign-gift entries. Opened once when the game runs and never closed; hidden
// only through its opacity. A feature shown behind a button binds its answers in MainUIHooks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;

class MainUI : public UIBase {
public:
    static constexpr const char* kName = "MainUI";
    static inline MainUI* Instance = nullptr;
    static inline MainUI*& instance = Instance;
    // A hide request made while no main screen exists.
    static inline bool needHide = false;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ButtonExt> Btn_Merge, Btn_Recipe, Btn_RecipeDev, Btn_Store, Btn_Employee, Btn_Decoration, Btn_Shop,
        Btn_Evaluate, Btn_Task, Btn_Setting, Btn_SevenSign, Btn_Bulletin, Btn_Scratch, Btn_MergeActivity,
        Btn_GardenActivity, Btn_GamePass, Btn_GamePassSkin, Btn_ShopGiftSp, Btn_ShopGiftClothes, Btn_Bless,
        Btn_GrowFund, Btn_GameClub, Btn_AddDesktop, Btn_Floor2, Btn_ReturnMain, Btn_House, Btn_Order, Btn_Exchange,
        Btn_Floor2Shop, Btn_Basket, Btn_DecMerge, Btn_DailyBless;
    engine::Ref<engine::GameObject> Floor2RedPoint, ElfHouseRedPoint;
    engine::Ref<engine::GameObject> BottomMain, BottomFloor2, GoldGo, LingQiGo;
    engine::Ref<engine::RectTransform> Trans_LeftSide;
    engine::Ref<engine::RectTransform> top, left, right, down;
    engine::Ref<engine::SkeletonAnimation> Skeleton_Light, Skeleton_CalenderPointer;
    // Gift-pack id -> its entry under Trans_LeftSide (null while the entry loads, or when it failed).
    std::map<std::string, engine::Ref<engine::GameObject>> shopGiftEnters;

    static void ShowMainUI(bool active);
    void _ShowMainUI(bool active);
    void ShowFloor1UI();
    void ShowFloor2UI();
    void ShowFloor2Red(bool active);
    void RefreshElfHouseRed();
    static void HideSides();
    static void ShowSides();
    // "bgm_day" while the game clock has daytime, else "bgm_night".
    static void PlayBGM();
    static void RefreshAddDesktopButton();
    static void RefreshGameClubButton();

    void Show() override;
    void PlayOpenCloseAudio() override {}

    // The refreshes (also run by the events below).
    void RefreshStoreIcon();
    void RefreshStoreLight();
    void RefreshCalendarPointer();
    void RefreshActivityButtons();
    void RefreshSpecialGiftButtons();
    void RefreshSignGiftEntries();
    void RefreshBlessButton();
    void RefreshGrowFundAndDecMerge();
    // Every red-dot node of the screen.
    void RefreshRedDots();

    // The red-dot nodes the screen registers.
    const std::vector<RedDotNodePtr>& redDotNodes() const { return nodes_; }

    // Registers the screen's template "MainUI".
    static void RegisterTemplate();

protected:
    void OnCreate() override;
    void OnTeardown() override;
    void AddListners() override;
    void RemoveListners() override;

private:
    void BindButtons();
    void RegisterRedDots();
    void TaskButtonLogic(RedDotTreeNode& node);
    void SevenSignLogic(RedDotTreeNode& node);
    static bool MergeActivityRed();
    void OnGamePass(const std::string& passId, const char* screen);
    void OnMergeActivity();
    void OnGardenActivity();
    void OnBless();
    void OnBulletin();

    void OnDayNight(EventDayNightChanged&);
    void OnStoreLevel(EventStoreLevelChanged&);
    void OnStoreLight(EventRefreshStoreLight&) { RefreshStoreLight(); }
    void OnActivity(EventActivityUpdate&) { RefreshActivityButtons(); }
    void OnSpecialGift(EventRefreshShopSpecialGift&) { RefreshSpecialGiftButtons(); }
    void OnShopGift(EventRefreshShopGift&) { RefreshSignGiftEntries(); }
    void OnServeTable(EventServeTable&) { RefreshBlessButton(); }
    void OnRefreshTask(EventRefreshTask&) { RefreshGrowFundAndDecMerge(); }

    EventSubscriptions events;
    std::vector<RedDotNodePtr> nodes_;
    engine::Ref<engine::GameObject> flyLayer_;
};

}  // namespace Tolmek_HotFix
