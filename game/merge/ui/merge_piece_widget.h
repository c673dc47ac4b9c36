#pragma once
// What a piece widget is on every merge board: its parts, its selection (a first tap selects, a tap
// on the selected piece uses it as a producer), the raise above the board while dragged or gliding,
// following the pointer, and being made untouchable while it flies in. A board's piece adds its
// table row and what its drops do.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/anim/skeleton_animation.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/merge/merge_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

// "id:weight" cells of a row's list (a negative weight counts 0; a cell without ':' is skipped).
template <class Cells>
std::vector<std::pair<std::string, int32_t>> WeightedCells(const Cells& cells);
// One id drawn by weight; empty for an empty or weightless list.
std::string DrawWeighted(const std::vector<std::pair<std::string, int32_t>>& entries);
// Turns a board part on or off (only when that changes it).
inline void ShowPart(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
inline void ShowPart(engine::Component* c, bool on) { ShowPart(c ? c->gameObject() : nullptr, on); }
// Puts a piece into a slot object, centred in it.
void SeatInSlot(engine::Transform* piece, engine::Transform* slot);

class MergePieceWidget : public MainMonoBase,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IDragHandler {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ButtonExt> Btn_Select;
    engine::Ref<engine::GameObject> Trans_Select;
    engine::Ref<engine::Image> Img_Icon, Img_Bg;
    engine::Ref<TextExt> Txt_Name, Txt_Level;  // the level until there is art that shows it
    engine::Ref<engine::SkeletonGraphic> Spine_Merge, Spine_Shiny;

    MergeItemData* mergeItemData = nullptr;
    engine::Ref<engine::GameObject> orgParent;  // the slot object at drag start
    bool isDrag = true;
    bool isClick = false;
    int eventPointerId = 0;

    // A tap: selects the piece, or uses the selected producer.
    void OnSelectClicked();
    // Flying in: neither clickable nor draggable, and transparent to the pointer.
    void SetFlying(bool flying);
    // Drawn above the board while dragged or gliding.
    void Lift();
    void Lower();
    bool lifted() const { return addedCanvas_.get() != nullptr; }
    bool dragging() const { return dragging_; }
    // Shows the record's piece.
    virtual void Refresh() = 0;
    // Ends a drag: raycasts again, the raise removed, the hint restarted, and `record` (this piece's
    // own when null) selected.
    void Finish(MergeItemData* record = nullptr);

    // Lifts the piece, shows its panel, stops the hint and follows the pointer.
    void OnBeginDrag(engine::PointerEventData& e) override;

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;
    // The board shows the selected piece's panel.
    virtual void ShowDesc(MergeItemData* data) = 0;
    // The board uses this selected piece as a producer.
    virtual void UseAsProducer() = 0;
    // The board's hint loop, stopped while a piece is dragged and started again after.
    virtual void StopHint() = 0;
    virtual void StartHint() = 0;
    // What the board keeps of a drag's start (the piece's place), before the piece moves.
    virtual void DragStarted() {}
    // Whether an event belongs to the drag in progress.
    bool InDrag(const engine::PointerEventData& e) const { return dragging_ && e.pointerId == eventPointerId; }
    void FollowPointer(const engine::PointerEventData& e);
    // The piece of type P under a drop (the raycast hits a part of it or the piece itself), when it
    // is another piece on the board that can be dropped on.
    template <class P>
    P* PieceUnder(engine::GameObject* over) const {
        if (!over) return nullptr;
        engine::Transform* up = over->transform()->parent();
        P* b = up ? up->gameObject()->template GetComponent<P>() : nullptr;
        if (!b) b = over->template GetComponent<P>();
        return b && b != this && b->mergeItemData && b->isDrag ? b : nullptr;
    }
    // Glides back to the slot the drag started from, then finishes.
    void GlideHome();
    // Glides into a slot object whose record already holds the piece, then is seated there.
    void GlideInto(engine::Transform* slot);
    // The two widgets trade slot objects after their records swapped: this one is seated at once, the
    // other glides to this one's old slot.
    void TradePlaces(MergePieceWidget& b);
    // The merge's pulse and flash on the piece that took the result.
    void PlayMerged();
    // The face of the piece of `id`: its name, the level text, its icon, and the tile in `hue` made
    // lighter as `level` rises (until there is art).
    void ShowFace(const std::string& name, const std::string& levelText, const std::string& id, engine::Color hue,
                  int32_t level);

    EventSubscriptions events;
    bool dragging_ = false;

private:
    void OnSelect(EventMergeItemSelect& e);
    void OnCloseSelect(EventCloseMergeSelect&);
    engine::Ref<engine::Canvas> addedCanvas_;
    engine::Ref<engine::GraphicRaycaster> addedRaycaster_;
};

template <class Cells>
std::vector<std::pair<std::string, int32_t>> WeightedCells(const Cells& cells) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const std::string cell : cells) {
        size_t colon = cell.find(':');
        if (colon == std::string::npos) continue;
        out.emplace_back(cell.substr(0, colon), std::max(0, std::atoi(cell.c_str() + colon + 1)));
    }
    return out;
}

}  // namespace Tolmek_HotFix
