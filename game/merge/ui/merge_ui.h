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
#include "game/merge/ui/merge_board_screen.h"
#include "game/merge/ui/merge_piece_widget.h"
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
class MergeItem : public MergePieceWidget {
public:
    static constexpr const char* kTemplate = "MergeItem";

    engine::Ref<MergeUI> mergeUI;
    const Configs::MergeItem* cfg = nullptr;
    engine::Vector3 guideOrgPos;

    void SetData(MergeItemData* data, MergeUI* owner);
    // Shows the record's piece; a top piece leaves the board and the widget shrinks away.
    void Refresh() override;

    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    void ShowDesc(MergeItemData* data) override;
    void UseAsProducer() override;
    void StopHint() override;
    void StartHint() override;
    void DragStarted() override;

private:
    void GoBack();
    void IntoSlot(MergeSlot* slot);
    void MergeInto(MergeItem* b);
    void SwapWith(MergeItem* b);
};

class MergeUI : public MergeBoardScreen<MergeUI, MergeItem> {
public:
    static constexpr int kNotSlots = 0;
    static constexpr int kSlotCount = MergeData::kSlotCount;
    static constexpr float kTapPace = 0.5f;        // after the tutorial: a faster tap places at once
    static constexpr float kPlaceDelay = 0.25f;
    static constexpr float kGuideTapPace = 1.0f;   // during the tutorial: a faster tap is ignored
    static constexpr float kHintPeriod = 3;
    static constexpr int64_t kTiredAt = 10;        // energy at or below: the tired idle
    static constexpr const char* kBulb = "2601";
    static constexpr const char* kHole = "2701";

    engine::Ref<engine::RectTransform> Trans_Unenable, Trans_Guide, Rect_MaskHole, Rect_RealHole, Trans_Finger;
    engine::Ref<engine::GameObject> Finger;
    engine::Ref<TextExt> Txt_GuideContent;
    engine::Ref<ButtonExt> Btn_Guide, Btn_Recipe;

    std::vector<engine::Ref<MergeItem>> mergeItemsTips;
    Tools::SecondsLoopCall FingerLoopCall;
    engine::Sequence tipSequence_01, tipSequence_02;
    std::function<void()> click_callback;
    bool isClick = false;
    std::string targetName;
    engine::Vector2 orgSize, orgPos;
    int32_t mergeTime = 0, productTime = 0, consumeStrength = 0, maxMergeTime = 0;
    engine::DateTime startTime;

    // ---- the merge tutorial's steps ----
    void SetMergeRoleGuide(const std::string& text, std::function<void()> clicked);
    void SetMergeGuide(const std::string& text, std::function<void()> clicked);
    void SetMergeItemDesc(MergeItemData* data);

    // ---- the board ----
    void OnProductClicked();
    void OnSortClicked();
    void OnSellClicked();
    void OnRecipeClicked();
    // Rebuilds every piece widget from the record.
    void RenderMergeItems();
    // Uses a selected producer piece.
    void UseProducer(MergeItem* producer);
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
    void Report();
    void BindSlots();
    bool GuideDone() const;
    engine::Transform* GuideBox() const;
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
