#pragma once
// The order-merge activity's screens: the home panel with its task and shop tabs, the order board
// (36 slots, the two producers, the customer and the bottle that drinks and a sticker are poured
// into), the bottle widget, the dialog that empties the bottle, the strength widget and the supply
// screen, and the help screens. Every change of the board goes through ActivityMergeManager.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/activity/activity_data.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "engine/ui/selectable.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ActivityMergeOrderUI;

// The activity's energy "MA10302": shown as amount and cap with a bar, one point every powerUpTime
// seconds up to powerBasicMax of the running row, and on creation the points earned while no widget
// existed, from the stamp the last one left in the record.
class ActivityStrengthItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "ActivityStrengthItem";
    static constexpr float kStampDelay = 0.5f;

    engine::Ref<ButtonExt> Btn_Click;
    engine::Ref<TextExt> Txt_Num, Txt_Time;
    engine::Ref<engine::Slider> Img_Bar;

    int32_t recoverTimeLength = 1;  // R
    int32_t strengthLimit = 0;      // L
    int32_t surPlusTime = 0;
    float timer = 0;
    int64_t preStrength = -1;
    int64_t timeSpan = 0;
    std::string strTime;

    static int64_t Strength();
    bool IsFullEnergy() const { return Strength() >= strengthLimit; }
    bool IsRecover() const;
    void SetRecover(bool on);
    int32_t GetGameOverTime() const;
    std::string GetEndGameTime() const;
    void SetEndGameTime(double stamp);
    void SetGameOverTime(int32_t seconds);
    void FormatLongToTimeStr(int32_t seconds);

    // The catch-up since the last stamp.
    void RenderContent();
    void CalcTimer(float dt);
    void Refresh();
    void RenderProgressBar(bool isAnim);
    void OnButtonClicked();
    void DoUpdate() override;

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    void Add(int64_t points);
    void ShowCount(int64_t value);
    void Stamp();
    void OnStrength(EventRefreshStrength&) { Refresh(); }
    void OnStrengthTime(EventRefreshStrengthTime&) { RenderContent(); }
    EventSubscriptions events;
    Tools::DelayCallOnce stampCall_;
};

class ActivitySupplyUI : public UIBase {
public:
    engine::Ref<TextExt> Txt_AdTime, Txt_DiamondCost, Txt_DiamondBuyCount, Txt_AddStuffByAD, Txt_AddStuffByDiamond;
    engine::Ref<ButtonExt> Btn_AddStuffByAD, Btn_AddStuffByDiamond, Btn_Shop, Btn_Close;
    int32_t _AddStuffByAD = 0, _DiamondCost = 0, _AddStuffByDiamond = 0;
    Tools::SecondsLoopCall loopCall;

    void Show() override;
    void RenderContent();
    void AddStrengthByADClicked();
    void AddStrengthByDiamondClicked();
    void OnShopClicked();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    bool LoadAdDuration();
};

// One slot of the order board.
class ActivityOrderSlot : public MainMonoBase {
public:
    int32_t slotIndex = -1;
    MergeSlotData* mergeSlotData() const;
};

class ActivityOrderMergeItem : public MainMonoBase,
                               public engine::IBeginDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IDragHandler {
public:
    static constexpr const char* kTemplate = "ActivityOrderMergeItem";

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ButtonExt> Btn_Select;
    engine::Ref<engine::GameObject> Trans_Select, Spine_lightning;
    engine::Ref<engine::Image> Img_Bg;
    engine::Ref<TextExt> Txt_Name, Txt_Level;

    MergeItemData* mergeItemData = nullptr;
    engine::Ref<ActivityMergeOrderUI> activityMergeOrderUI;
    const Configs::MergeActivityMergeItem* cfg = nullptr;
    engine::Ref<engine::GameObject> orgParent;
    engine::Vector3 guideOrgPos;  // where a drag began, for going back during the tutorial
    bool isDrag = true;
    bool isClick = false;
    int eventPointerId = 0;
    float lastTime = -10;

    void SetData(MergeItemData* data, ActivityMergeOrderUI* owner);
    void Refresh();
    void OnSelectClicked();
    void SetFlying(bool flying);
    // Back to the slot; during the tutorial, with its toast, to where the drag began.
    void GoBack(bool toast = true);
    void Finish(MergeItemData* record = nullptr);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    void OnSelect(EventMergeItemSelect& e);
    void OnCloseSelect(EventCloseMergeSelect&);
    void Follow(const engine::PointerEventData& e);
    void IntoSlot(ActivityOrderSlot* slot);
    void MergeInto(ActivityOrderMergeItem* b);
    void SwapWith(ActivityOrderMergeItem* b);
    EventSubscriptions events;
    bool dragging_ = false;
    bool flying_ = false;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::GraphicRaycaster> raycaster_;
};

enum class eBottleType : int32_t { Show = 0, Use = 1 };

// The bottle: the order's recipe (Show) or what has been poured (Use), layer by layer, with the
// sticker page and the markers of the layers still to fill.
class ActivityBottleItem : public MainMonoBase {
public:
    eBottleType type = eBottleType::Use;
    engine::Ref<engine::RectTransform> Trans_Drink, Trans_FuPage, Trans_Line;
    const Configs::MergeActivityOrderItem* cfg = nullptr;

    void RenderContent();
    // Layer j shown for j < count, naming id j.
    void ShowSlot(size_t count, const std::vector<std::string>& ids);
    void ShowFuPage(const std::string& id);
    void ShowFuPage(const std::vector<std::string>& poured);
    void SetLine(int32_t count, const std::vector<std::string>& poured);
    // A pour: only the new layers fill (0.5 s), the page and markers follow.
    void RefreshDrink();

    // The layer and marker objects, for the screens' tests.
    engine::GameObject* Layer(size_t j) const;
    engine::GameObject* Marker(size_t j) const;

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }

private:
    void OnBottle(EventRefreshActivityBottle& e);
    void ShowLayer(size_t j, const std::string& id);
    EventSubscriptions events;
};

class ActivityMergeOrderUI : public UIBase {
public:
    static constexpr float kWalk = 2.0f;
    static constexpr float kFlySpeed = 2500;

    engine::Ref<engine::RectTransform> Trans_Content, Trans_Msg, Trans_DragParent, Trans_Mask, Trans_PersonPos, Trans_Bubble,
        Trans_Region, Trans_Enable;
    engine::Ref<TextExt> Txt_MergeName, Txt_MergeDesc, Txt_SellPrice, Txt_NoneTips, Txt_RewardCount, Txt_BottleProgress,
        Txt_CanBottleProgress, Txt_ActivityCoin;
    engine::Ref<engine::GameObject> Img_Receive, Img_Glass, Spine_Light;
    engine::Ref<ButtonExt> Btn_Back, Btn_Sort, Btn_Explain, Btn_MergeExplain, Btn_Delete, Btn_Preview, Btn_Sell, Btn_Receive;

    static constexpr int kGuideSteps = 10;
    static constexpr int kFirstGuidePanel = 201;
    static constexpr float kGuideCharSeconds = 0.05f, kMaskSeconds = 0.5f, kMaskFromScale = 5;
    static constexpr float kFingerPeriod = 1.5f, kFingerMove = 1.2f;
    static constexpr int kLiftedIndex = 4, kLiftedRegionIndex = 5;

    // The tutorial's panels Guide_MA10201 .. Guide_MA10210, each with "guideContent" and "maskhole"
    // (and "Finger" on 204, 205, 206 and 208).
    std::array<engine::Ref<ButtonExt>, kGuideSteps> guidePanels;

    std::vector<engine::Ref<ActivityOrderMergeItem>> _MergeItems;
    MergeItemData* curSelectMerge = nullptr;
    int32_t track_total_strength = 0, track_order_count = 0, track_campcoin_count = 0;
    float track_merge_duration = 0;
    engine::Ref<engine::GameObject> customer;
    // Tutorial state of this opening.
    bool isClick = false;        // the current step's text is typed
    int32_t clickTime = 0;       // producing taps on the ice box
    int32_t drinkMergeTime = 0;  // pieces poured into the first group
    engine::Ref<ActivityOrderMergeItem> mergeItem, mergeItem2;  // lifted above the mask
    engine::Ref<engine::GameObject> orgRegionParent;
    Tools::SecondsLoopCall FingerLoopCall;

    // The expected pieces of the current order, in pouring order.
    static std::vector<std::string> Expected(const Configs::MergeActivityOrderItem& order);
    static bool IsComplete(const Configs::MergeActivityOrderItem& order, const std::vector<std::string>& poured);
    // Why a piece may not be poured now: a toast text, or empty when it may.
    static std::string PourRefusal(const Configs::MergeActivityOrderItem& order, const std::vector<std::string>& poured,
                                   const Configs::MergeActivityMergeItem& piece);
    static const Configs::MergeActivityOrderItem* CurrentOrder();

    void Initialize() override;
    void RenderMergeItems();
    void RenderBottle();
    void SetMergeItemDesc(MergeItemData* data);
    void HideMergeItemDesc();
    void UseProducer(ActivityOrderMergeItem* producer);
    // Pours a dragged piece into the bottle; false (with its toast) when it goes back.
    bool Pour(ActivityOrderMergeItem* piece);
    void OnReceiveClicked();
    void OnSellClicked();
    void OnSortClicked();
    void RefreshOrder();

    // The tutorial runs while the record's hasGuide is false.
    static bool GuideRunning();
    // The drink the ice box makes during the tutorial: the first piece the tutorial's order expects.
    static std::string GuideDrink();
    ButtonExt* GuidePanel(int panel) const;  // 201 .. 210
    engine::Transform* Finger(int panel) const;  // null on the panels without one
    void ShowGuide();
    void ShowGuide201();
    void ShowGuide202();
    void ShowGuide203();
    void ShowGuide204();
    void ShowGuide205();
    void ShowGuide206();
    void ShowGuide207();
    void ShowGuide208();
    void ShowGuide209();
    void ShowGuide210();
    void DoFingerAnim(engine::Transform* finger, engine::Vector3 from, engine::Vector3 to);
    // The tutorial's merge: the merged piece goes back under its slot and the next step shows.
    void OnGuideMerge(ActivityOrderMergeItem* merged);

    engine::RectTransform* SlotObject(int32_t index) const;
    ActivityOrderMergeItem* ItemOf(const MergeItemData* data) const;
    void ReleaseItem(ActivityOrderMergeItem* item);

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    void ShowOrder();
    void WalkIn();
    void Stand();
    void PlaceCustomer(bool walking);
    void Arrived();
    void FlyIn(MergeItemData* data, engine::Transform* from, bool fromPaper);
    ActivityOrderMergeItem* NewItem(MergeItemData* data, engine::Transform* parent);
    void BindSlots();
    void Report();
    void OnRefreshMain(EventRefreshMergeMain&) { RenderMergeItems(); }
    void OnSelect(EventMergeItemSelect& e) { curSelectMerge = e.mergeItemData; }
    void OnBottle(EventRefreshActivityBottle&) { RenderBottle(); }
    void OnFlyCoin(EventFlyingActivityCoin& e);
    // Tutorial helpers: the shared start of steps 2 to 10, the panel's mask and text, lifting and
    // putting back.
    bool BeginStep(const char* saved);
    void LeavePanel(int panel);
    void RunPanel(int panel, std::function<void()> typed);
    void Lift(engine::Transform* t, int panel, int index);
    void LiftRegion(int panel);
    void PutBackRegion();
    void PutBackPiece(ActivityOrderMergeItem* item);
    void StopFinger();
    ActivityOrderMergeItem* WidgetAt(int32_t slot) const;
    void GuidePour();
    EventSubscriptions events;
    Tools::DelayCallOnce leaveCall_, showCall_, guideCall_;
    bool reported_ = false;
    bool openingWalk_ = false;
    int orgRegionSibling_ = -1;
};

class ActivityOrderMergeDelUI : public UIBase {
public:
    engine::Ref<ButtonExt> Btn_Close, Btn_Cancel, Btn_Clear;
    // Gives the poured pieces back to the board (a full board pays their backItem) and empties the bottle.
    void OnClearClicked();

protected:
    void AddListners() override;
};

class ActivityTaskItem : public MainMonoBase {
public:
    engine::Ref<ButtonExt> Btn_Goto, Btn_Receive;
    engine::Ref<TextExt> Txt_TaskDesc, Txt_Progress, Txt_RewardCount;
    engine::Ref<engine::GameObject> Img_Finished, Glow;
    bool fullfilled = false;
    std::string rewardID;
    int32_t rewardCount = 0;
    TaskItemData* taskItemData = nullptr;
    const Configs::MergeActivityTaskItem* cfg = nullptr;

    void SetData(TaskItemData* data);
    void UpdateContent();
    void OnGotoClicked();
    void OnReceiveClicked();

protected:
    void AddListners() override;
};

class ActivityTaskPanel : public MainMonoBase {
public:
    engine::Ref<engine::RectTransform> Trans_TaskItems;
    engine::Ref<TextExt> Txt_RefreshTime;
    engine::Ref<ButtonExt> Btn_Merge, Btn_Explain;
    Tools::SecondsLoopCall LoopCall;

    std::vector<std::shared_ptr<RedDotTreeNode>> redDotTreeNodes;

    void RenderContent();
    void RenderTaskItem();
    void OnMergeClicked();
    // On when the strength with the points earned since the last stamp (480 s a point) is above 49.
    static void OnRedDotLogicHandler(RedDotTreeNode& node);

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override;
    void OnTeardown() override;

private:
    bool Tick();
};

class ActivityShopItem : public MainMonoBase {
public:
    engine::Ref<ButtonExt> Btn_Buy;
    engine::Ref<TextExt> Txt_Name, Txt_Condition, Txt_BuyCount, Txt_SellCount, Txt_ConsumeCount;
    engine::Ref<engine::GameObject> Img_SellOut, Img_Condition;
    std::string entryId;
    const Configs::MergeActivityShopItem* cfg = nullptr;
    bool isArrive = false;

    void SetData(const ActivityShopItemData& entry);
    void Refresh();
    void OnBuyClicked();

protected:
    void AddListners() override;
};

class ActivityMergeMainUI;

class ActivityShopPanel : public MainMonoBase {
public:
    engine::Ref<TextExt> Txt_RefreshTime, Txt_Price, Txt_DecorationProgress, Txt_DecorationName;
    engine::Ref<engine::RectTransform> Trans_ShopItems;
    engine::Ref<ButtonExt> Btn_Buy, Btn_SellOut;
    Tools::SecondsLoopCall LoopCall;
    int32_t price = 0;
    bool isArrive = false;
    const Configs::MergeActivityShopItem* cfg = nullptr;

    void RenderContent();
    void RenderDecorationData();
    void RenderShopItem();
    void OnBuyClicked();
    // Grants one decoration of the box the player does not own yet, or a random one's repeat reward.
    void UnlockDecoration(ActivityMergeMainUI* mainUI);

protected:
    void OnCreate() override;
    void AddListners() override;
    void OnTeardown() override;

private:
    bool Tick();
};

class ActivityMergeMainUI : public UIBase {
public:
    engine::Ref<TextExt> Txt_FinishedTime, Txt_CoinCount, Txt_OverviewTip;
    engine::Ref<ActivityShopPanel> shopPanel;
    engine::Ref<ActivityTaskPanel> taskPanel;
    engine::Ref<engine::GameObject> Trans_RewardPanel, ButtonShopSwitch, ButtonTaskSwitch, Trans_BoxPanel;
    engine::Ref<ButtonExt> Btn_Preview, Btn_Shop, Btn_Task, Btn_Close, Btn_CloseRewarPanel;
    Tools::SecondsLoopCall countdown;

    // "{0:00}天{1:00}时{2:00}分" of the seconds left.
    static std::string FormatLeft(int64_t seconds);
    void Initialize() override;
    void OnShopPanelClicked();
    void OnTaskPanelClicked();
    void RefreshCoinCount();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    void RenderTime();
    void OnCoin(EventRefreshActivityCoin&) { RefreshCoinCount(); }
    EventSubscriptions events;
};

// Days and hours left of the current activity.
class MergeActivityCutDown : public MainMonoBase {
public:
    engine::Ref<TextExt> Text_Time;
    Tools::SecondsLoopCall loop;
    // Writes the time left; true when there is nothing left to count.
    bool RenderTime();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart(float period);
    void OnActivity(EventActivityUpdate&) { Restart(0.5f); }
    EventSubscriptions events;
};

class ActivityExplainUI : public UIBase {
public:
    std::vector<engine::Ref<engine::GameObject>> pages;  // Trans_Page1 .. Trans_Page4
    engine::Ref<ButtonExt> Btn_Next, Btn_Prev, Btn_Close;
    int32_t curPage = 1;
    void OnNextClicked();
    void OnPrevClicked();
    void ShowPage();

protected:
    void AddListners() override;
};

class ActivityMergeExplainUI : public UIBase {
public:
    engine::Ref<TextExt> Txt_Title;
    engine::Ref<engine::GameObject> Trans_Drink, Trans_Paster;
    engine::Ref<ButtonExt> Btn_Close;
    void SetData(const std::string& mergeId);

protected:
    void AddListners() override;
};

class ActivityBottlePreviewUI : public UIBase {
public:
    engine::Ref<ButtonExt> Btn_Close;

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
