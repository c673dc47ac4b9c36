#pragma once
// The main merge board screen: 42 slots with their pieces, the role that is hit to produce pieces
// with energy, the selected piece's panel with its sell button, sorting, the help screen and the
// way to recipe development. Pieces are dragged onto an empty slot, onto a matching piece (merge) or
// onto another piece (swap); anything else sends them back. Every change goes through MergeManager.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/datetime.h"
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
#include "game/merge/merge_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class MergeUI;

// One slot of the board; slot object i of Trans_Content is slot record i.
class MergeSlot : public MainMonoBase {
public:
    int32_t slotIndex = -1;
    void SetData(int32_t index) { slotIndex = index; }
    // The slot's record (looked up, so a reloaded board is never read through a stale pointer).
    MergeSlotData* mergeSlotData() const;
};

// One piece on the board.
class MergeItem : public MainMonoBase,
                  public engine::IBeginDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IDragHandler {
public:
    static constexpr const char* kTemplate = "MergeItem";

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ButtonExt> Btn_Select;
    engine::Ref<engine::GameObject> Trans_Select;
    engine::Ref<engine::Image> Img_Icon, Img_Bg;
    engine::Ref<TextExt> Txt_Name, Txt_Level;  // the level until there is art that shows it
    engine::Ref<engine::SkeletonGraphic> Spine_Merge, Spine_Shiny;

    MergeItemData* mergeItemData = nullptr;
    engine::Ref<MergeUI> mergeUI;
    const Configs::MergeItem* cfg = nullptr;
    engine::Ref<engine::GameObject> orgParent;  // the slot object at drag start
    engine::Vector3 guideOrgPos;
    bool isDrag = true;
    bool isClick = false;
    int eventPointerId = 0;

    void SetData(MergeItemData* data, MergeUI* owner);
    // Shows the record's piece; a top piece leaves the board and the widget shrinks away.
    void Refresh();
    // A tap: selects the piece, or uses the selected producer.
    void OnSelectClicked();
    // Flying in: neither clickable nor draggable, and transparent to the pointer.
    void SetFlying(bool flying);
    // Ends a drag: raycasts again, the raise removed, the hint restarted, and `record` (this piece's
    // own when null) selected.
    void Finish(MergeItemData* record = nullptr);
    // Drawn above the board while dragged or gliding.
    void Lift();
    void Lower();
    bool lifted() const { return addedCanvas_.get() != nullptr; }
    bool dragging() const { return dragging_; }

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
    void FollowPointer(const engine::PointerEventData& e);
    void GoBack();
    void IntoSlot(MergeSlot* slot);
    void MergeInto(MergeItem* b);
    void SwapWith(MergeItem* b);
    EventSubscriptions events;
    bool dragging_ = false;
    engine::Ref<engine::Canvas> addedCanvas_;
    engine::Ref<engine::GraphicRaycaster> addedRaycaster_;
};

class MergeUI : public UIBase {
public:
    static constexpr int kSlotCount = MergeData::kSlotCount;
    static constexpr float kTapPace = 0.5f;        // after the tutorial: a faster tap places at once
    static constexpr float kPlaceDelay = 0.25f;
    static constexpr float kGuideTapPace = 1.0f;   // during the tutorial: a faster tap is ignored
    static constexpr float kFlySpeed = 2500;       // units a second
    static constexpr float kHintPeriod = 3;
    static constexpr int64_t kTiredAt = 10;        // energy at or below: the tired idle
    static constexpr const char* kBulb = "2601";
    static constexpr const char* kHole = "2701";

    engine::Ref<engine::RectTransform> Trans_Content, Trans_Msg, Trans_DragParent, Trans_Unenable, Trans_Guide,
        Rect_MaskHole, Rect_RealHole, Trans_Finger;
    engine::Ref<engine::GameObject> Finger;
    engine::Ref<TextExt> Txt_MergeName, Txt_MergeDesc, Txt_SellPrice, Txt_GuideContent;
    engine::Ref<ButtonExt> Btn_Product, Btn_Guide, Btn_Back, Btn_Recipe, Btn_Sort, Btn_Sell;
    engine::Ref<engine::SkeletonGraphic> Spine_Role;

    std::vector<engine::Ref<MergeItem>> _MergeItems;
    MergeItemData* curSelectMerge = nullptr;
    float lastTime = 0;
    std::vector<engine::Ref<MergeItem>> mergeItemsTips;
    Tools::SecondsLoopCall TipLoopCall, FingerLoopCall;
    engine::Sequence tipSequence_01, tipSequence_02;
    std::function<void()> click_callback;
    bool isClick = false;
    std::string targetName;
    engine::Vector2 orgSize, orgPos;
    bool isIdle = true;
    int32_t mergeTime = 0, productTime = 0, consumeStrength = 0, maxMergeTime = 0;
    engine::DateTime startTime;

    // ---- the merge tutorial's steps ----
    void SetMergeRoleGuide(const std::string& text, std::function<void()> clicked);
    void SetMergeGuide(const std::string& text, std::function<void()> clicked);
    void SetMergeItemDesc(MergeItemData* data);
    void HideMergeItemDesc();

    // ---- the board ----
    void OnProductClicked();
    void OnSortClicked();
    void OnSellClicked();
    void OnRecipeClicked();
    // Rebuilds every piece widget from the record.
    void RenderMergeItems();
    // The slot object of a slot index, or null.
    engine::RectTransform* SlotObject(int32_t index) const;
    // The live widget of a record, or null.
    MergeItem* ItemOf(const MergeItemData* data) const;
    // Uses a selected producer piece.
    void UseProducer(MergeItem* producer);
    // Drops a widget from the live list and releases it.
    void ReleaseItem(MergeItem* item);
    void StartMatchTip();
    void StopMatchTip();
    // The pair the hint pulses: the first two pieces of one id (producers never), or none.
    std::pair<MergeItem*, MergeItem*> FindMatchPair() const;
    void ApplyIdle();

    void Initialize() override;
    void Show() override;
    void DoUpdate() override;

    static void RegisterTemplates();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    friend class MergeItem;
    void OnRefreshMain(EventRefreshMergeMain&) { RenderMergeItems(); }
    void OnSelect(EventMergeItemSelect& e) { curSelectMerge = e.mergeItemData; }
    void OnStrength(EventRefreshStrength&) { ApplyIdle(); }
    void Produce(const std::string& id);
    // A new widget for a placed record, flying from `from` to its slot.
    void FlyIn(MergeItemData* data, engine::Transform* from, std::function<void()> landed);
    MergeItem* NewItem(MergeItemData* data, engine::Transform* parent);
    void PlayHit(const char* clip, float speed);
    void Report();
    void BindSlots();
    bool GuideDone() const;
    EventSubscriptions events;
    Tools::DelayCallOnce placeCall_, explainCall_;
    bool reported_ = false;
};

// The board's two help pages.
class MergeExplainUI : public UIBase {
public:
    engine::Ref<engine::RectTransform> Trans_MergeInfo, Trans_ProductInfo;
    engine::Ref<ButtonExt> Btn_Next, Btn_Prev, Btn_Close;
    void Show() override;
    void OnNextClicked();
    void OnpRrevClicked();

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
