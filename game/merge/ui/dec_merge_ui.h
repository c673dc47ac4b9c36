/*
 * Declares how the decoration board's widgets, records and side screens connect. The board screen
 * inherits creation, lookup, selling and release of pieces from MergeBoardScreen and passes itself
 * to each piece it makes. A piece handles its own drag through MergePieceWidget and declares here
 * what its drops can become: a move, a merge, a swap or an exchange. Selection, board refreshes
 * and coin changes arrive as events, held in EventSubscriptions members that RemoveListners
 * clears.
 */
#pragma once
// The decoration merge board: 36 slots of furniture pieces, the role that produces them with the
// decoration energy ("DM1002"), the exchange area that trades level-6 pieces for model coins
// ("DM1001"), selling, sorting, the help pages, the energy widget, the supply screen (energy for
// videos and diamonds) and the shop (decorations for model coins). Every change of the board goes
// through SimulateDecorationManager.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/merge/simulate_decoration_data.h"
#include "game/merge/ui/merge_board_screen.h"
#include "game/merge/ui/merge_piece_widget.h"
#include "game/merge/ui/strength_item.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class DecorationMergeUI;

// One slot; slot object i of Trans_Content is slot record i.
class DecorationMergeSlot : public MainMonoBase {
public:
    int32_t slotIndex = -1;
    // The slot stores just its index, so the record is looked up on each call instead of being
    // kept as a pointer.
    MergeSlotData* mergeSlotData() const;
};

// One piece on the decoration board.
class DecorationMergeItem : public MergePieceWidget {
public:
    // NewItem instantiates by this name and then looks for this component on the result, so a
    // template without it puts no piece on the board.
    static constexpr const char* kTemplate = "DecorationMergeItem";

    engine::Ref<DecorationMergeUI> decorationMergeUI;
    const Configs::DecMergeItem* cfg = nullptr;
    bool isDrop = false;  // over the exchange area with a level-6 piece

    void SetData(MergeItemData* data, DecorationMergeUI* owner);
    // MergePieceWidget calls this at the end of a glide or a trade without testing mergeItemData
    // first, and expects the face to follow whatever the record holds by then.
    void Refresh() override;

    // The base sets dragging_ in OnBeginDrag and none of its other methods clears it, so ending
    // the drag state belongs here. Whichever way a drop goes, it has to reach Finish, or the piece
    // stays raised and deaf to the pointer.
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    void ShowDesc(MergeItemData* data) override;
    // Reached from OnSelectClicked on a tap after the one that selected the piece, whatever kind
    // of piece it is, so telling producers from ordinary pieces is left to this override.
    void UseAsProducer() override;
    // Paired with StartHint: OnBeginDrag calls this one and Finish calls the other, so a drag that
    // never finishes leaves the hint loop stopped.
    void StopHint() override;
    void StartHint() override;

private:
    bool CanExchange() const;
    void ShowDropLight(bool on);
    void IntoSlot(DecorationMergeSlot* slot);
    void MergeInto(DecorationMergeItem* b);
    void SwapWith(DecorationMergeItem* b);
    void Exchange();
};

// The class hands itself to the base as Screen, so the base can cast to it and use kNotSlots and
// ApplyIdle without virtual calls. Both must stay reachable from the base template.
class DecorationMergeUI : public MergeBoardScreen<DecorationMergeUI, DecorationMergeItem> {
public:
    // SlotObject subtracts this from the child count. With 36 slots and this one extra child there
    // are 37 children, so indices 0 to 35 find a slot and 36 gives null. Another child after the
    // slots means raising this number.
    static constexpr int kNotSlots = 1;  // Trans_Content's last child is not a slot
    static constexpr int kSlotCount = SimulateDecorationData::kSlotCount;
    static constexpr float kTapPace = 0.5f;
    static constexpr float kPlaceDelay = 0.25f;
    static constexpr float kHintPeriod = 3;
    // As the threshold of ApplyIdleAt this is inclusive: energy 10 picks idle_tired and 11 picks
    // idle_normal.
    static constexpr int64_t kTiredAt = 10;
    static constexpr int64_t kRedDotAt = 20;
    // ShowFace clamps its tint at the same 6, so a higher top level would also need that clamp
    // raised, or pieces above 6 would share one shade.
    static constexpr int kTopLevel = 6;
    static constexpr const char* kGuideFlag = "DecMergeGuide";
    static constexpr const char* kToolBox = "DM1008";
    static constexpr const char* kExchangeRegion = "Trans_ChangeRegion";

    engine::Ref<engine::RectTransform> Trans_Change;
    engine::Ref<TextExt> Txt_ActivityCoin;
    engine::Ref<ButtonExt> Btn_Explain, Btn_Shop;
    engine::Ref<engine::GameObject> Spine_Light;

    int32_t track_merge_count = 0, track_maxmemory_count = 0, track_total_strength = 0, track_furnishsold_count = 0,
            track_exchange_count = 0;
    float track_merge_duration = 0;

    void OnProductClicked();
    void OnSortClicked();
    void OnSellClicked();
    void RenderMergeItems();
    void RenderCoin();
    void UseProducer(DecorationMergeItem* producer);
    void SetMergeItemDesc(MergeItemData* data);
    void StartMatchTip();
    void StopMatchTip();
    void ApplyIdle();
    // The open board, if any (the shop counts its purchases on it).
    static DecorationMergeUI* Shown();

    void Initialize() override;
    void DoUpdate() override {}

    static void RegisterTemplates();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    friend class DecorationMergeItem;
    void OnRefreshMain(EventRefreshMergeMain&) { RenderMergeItems(); }
    // Keeps the record's bare pointer without owning it, and an event with a null record clears
    // the selection. SellSelected therefore looks the pointer up among the board's pieces before
    // it reads anything through it.
    void OnSelect(EventMergeItemSelect& e) { curSelectMerge = e.mergeItemData; }
    void OnCoin(EventRefreshActivityCoin&) { RenderCoin(); }
    void OnFlyCoin(EventFlyingActivityCoin& e);
    void Produce(const std::string& id);
    void Report();
    void BindSlots();
    EventSubscriptions events;
    Tools::DelayCallOnce placeCall_;
    bool reported_ = false;
};

class DecMergeExplainUI : public UIBase {
public:
    engine::Ref<engine::RectTransform> Trans_Page1, Trans_Page2;
    engine::Ref<ButtonExt> Btn_Next, Btn_Prev, Btn_Close;
    int32_t curPage = 1;
    void OnNextClicked();
    void OnPrevClicked();

protected:
    void AddListners() override;

private:
    void ShowPage();
};

// The decoration energy widget: StrengthItem over "DM1002", G044/G045 and the board's record.
class DecorationStrengthItem : public StrengthItem {
public:
    static constexpr const char* kTemplate = "DecorationStrengthItem";
    int64_t Current() const override;
    bool IsRecover() const override;
    void SetRecover(bool on) override;
    int32_t GetGameOverTime() const override;
    void SetEndGameTime(double stamp) override;
    void SetGameOverTime(int32_t seconds) override;

protected:
    void Grant(int32_t points) override;
    void OpenShop() const override;
    double EndStamp() const override;
    bool HasState() const override;
    const char* LimitRow() const override { return "G044"; }
    const char* SecondsRow() const override { return "G045"; }
};

class DecorationSupplyUI : public UIBase {
public:
    engine::Ref<TextExt> Txt_AdTime, Txt_DiamondCost, Txt_DiamondBuyCount, Txt_AddStuffByAD, Txt_AddStuffByDiamond;
    engine::Ref<ButtonExt> Btn_AddStuffByAD, Btn_AddStuffByDiamond, Btn_Close;
    int32_t _DiamondCost = 0, _AddStrengthByDiamond = 0, _AddStrengthByAD = 0;
    Tools::SecondsLoopCall SecondsLoopCall;

    void Show() override;
    void RenderContent();
    void OnAdClicked();
    void OnDiamondClicked();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    bool RenderAdTime();
};

class DecorationShopUI : public UIBase {
public:
    static constexpr int showNum = 9;
    engine::Ref<TextExt> Txt_DecorationCoin, Txt_Page;
    engine::Ref<ButtonExt> Btn_Left, Btn_Right, Btn_Preview, Btn_CloseRewardPanel, Btn_Close;
    engine::Ref<engine::RectTransform> Trans_ShopItems;
    engine::Ref<engine::GameObject> RewardPanel;
    int pageNum = 1;

    void Initialize() override;
    void Render();
    void OnLeftClicked();
    void OnRightClicked();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }

private:
    // A change of the coin amount redraws the shop through Render, not just the amount text.
    void OnCoin(EventRefreshActivityCoin&) { Render(); }
    EventSubscriptions events;
};

}  // namespace Tolmek_HotFix
