/*
 * Runs the elf orders: a list of order tiles, the puzzle in which stones are dragged onto a square
 * grid, a popup that swaps an order for a video or diamonds, and a bag for viewing stones.
 * OrderPuzzle decides what fits and ElfOrderManager handles the slots, while the screens turn
 * pointer positions into squares and redraw. A tile hands its slot index and order row to the
 * puzzle; a commit goes to that slot's record, closes the puzzle and redraws the list if it is
 * active. Static initializers register the screens and the hooks by which the tutorial drives the
 * puzzle.
 */
#include "game/floor2/ui/elf_order_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/floor2/elf_order_manager.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/order_puzzle_guide_hooks.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
constexpr const char* kNoDiamond = "钻石不足";
// Shared by the stones' blocks and the grid's squares, so that a stone dragged at full scale has
// blocks as large as the squares under it.
constexpr float kSquareSize = 118;

// A value outside the four colours falls back to a pale neutral, so a square or block without a
// known colour still draws.
Color BlockColor(eBlockColor c) {
    switch (c) {
        case eBlockColor::Green: return Color::FromBytes(110, 190, 90);
        case eBlockColor::Blue: return Color::FromBytes(80, 150, 230);
        case eBlockColor::Purple: return Color::FromBytes(160, 100, 210);
        case eBlockColor::Yellow: return Color::FromBytes(240, 190, 60);
        default: return Color::FromBytes(235, 228, 214);
    }
}

// Builds a throwaway item from the string "id:1" just for the popup. If no item comes back,
// nothing opens.
void ShowPopUpFor(const std::string& itemId) {
    std::unique_ptr<GameItemBase> item = ItemManager::instance()->GetGameItemByString(itemId + ":1");
    if (item) ShowItemPopUp(std::shared_ptr<GameItemBase>(std::move(item)));
}

}  // namespace

// ---- shape ----

OrderShapeItem* OrderShapeItem::Create(engine::Transform* parent, GameItemBase* stone, bool canDrag) {
    // The builder's child names and the Find calls below must match. SetData comes last because it
    // draws into the content node and the count label found there.
    engine::GameObject* go = BuildInactive("OrderShapeItem", parent, [](ui::W& root) {
        root.Size(200, 240);
        root.Add<engine::Image>()->color = Color::FromBytes(245, 238, 222);
        root.Add<ButtonExt>();
        // The content node and its blocks ignore raycasts, so taps and drags land on the tile's
        // root, which carries the button and this component.
        root.Node("Trans_Content").Anchor(ui::Center).Pos(0, 20).Size(10, 10).RaycastTarget(false);
        AddText(root, "Txt_Count", "", 32).Anchor(ui::Bottom).Pos(0, 24).Size(190, 40).Color(Color::FromBytes(90, 70, 50));
    });
    auto* s = go->AddComponent<OrderShapeItem>();
    s->Trans_Content = go->transform()->Find("Trans_Content")->gameObject()->GetComponent<engine::RectTransform>();
    s->Txt_Count = go->transform()->Find("Txt_Count")->gameObject()->GetComponent<TextExt>();
    s->Btn_Self = go->GetComponent<ButtonExt>();
    engine::Ref<OrderShapeItem> self(s);
    s->Btn_Self->AddClickListner([self] {
        if (OrderShapeItem* me = self.get()) me->OnClicked();
    }, 0.2f);
    s->SetData(stone, canDrag);
    return s;
}

void OrderShapeItem::RenderCount() {
    if (TextExt* t = Txt_Count.get()) t->SetText("x " + Utils::ConvertToThousand(static_cast<float>(count)));
}

// Keeps a raw pointer to the owned stone but copies its id and count, so the puzzle can lower the
// shown count without touching the bag. A null stone gives an empty id and a count of 0; an id
// without a shape leaves the tile with no blocks.
void OrderShapeItem::SetData(GameItemBase* stone, bool drag) {
    item = stone;
    canDrag = drag;
    m_Id = stone ? stone->id : std::string();
    count = stone ? stone->count.Get() : 0;
    RenderCount();
    const Configs::ElfStoneItem* row = Configs::instance().ElfStone().Find(m_Id);
    m_State = row ? row->color : 0;
    m_Block = BlockConfig::ShapeOf(m_Id);
    // The blocks of the previous stone have to go first, since their number is later taken as the
    // number of squares this shape needs.
    for (auto& b : Blocks)
        if (b) engine::Object::Destroy(b.get());
    Blocks.clear();
    engine::RectTransform* body = Trans_Content.get();
    if (!m_Block || !body) return;
    // This stone has its own spacing and rest scale. A spacing of 118 equals the block size, so
    // its blocks touch, while 125 leaves a gap of 7 between the others.
    const bool small = m_Id == "18016";
    everySquareOffset = small ? 118.0f : 125.0f;
    scale = small ? kSmallRestScale : kRestScale;
    const float rows = static_cast<float>(m_Block->size());
    for (size_t r = 0; r < m_Block->size(); ++r) {
        const auto& line = (*m_Block)[r];
        const float cols = static_cast<float>(line.size());
        for (size_t c = 0; c < line.size(); ++c) {
            // Cells other than 1 are holes in the shape and get no block.
            if (line[c] != 1) continue;
            ui::W w(body->gameObject());
            ui::W block = w.Panel("OrderBlock", BlockColor(Color())).Anchor(ui::Center).Size(kSquareSize, kSquareSize).RaycastTarget(false);
            // The row index runs along x and the column index along y, both centred on the content
            // node. Three rows at a spacing of 125 sit at -125, 0 and 125; two rows sit at -62.5
            // and 62.5. BlockCentresIn asks OrderPuzzle for the offsets of the same shape, so both
            // have to follow the same layout.
            block.Pos(everySquareOffset * (static_cast<float>(r) - (rows - 1) / 2),
                      everySquareOffset * (static_cast<float>(c) - (cols - 1) / 2));
            Blocks.emplace_back(block.go());
        }
    }
    // The angle is a member that SetData doesn't reset, so a shape drawn again keeps its turn.
    body->transform()->localScale = {scale, scale, 1};
    body->transform()->localEulerAngles = {0, 0, angle};
}

// Only the tile's copy falls, and not below 0; the stone's own count stays as it was, which is
// what lets ResetCount restore the tile.
void OrderShapeItem::ReduceCount() {
    count = std::max<int64_t>(0, count - 1);
    RenderCount();
}

void OrderShapeItem::ResetCount() {
    count = item ? item->count.Get() : 0;
    RenderCount();
}

void OrderShapeItem::OnClicked() {
    // A tile that can't be dragged, as in the stone bag, shows its item popup on a tap; in the
    // puzzle a tap turns the shape.
    if (!canDrag) {
        ShowPopUpFor(m_Id);
        return;
    }
    // The new angle counts at once and the tween only catches up visually, so a drop in mid-turn
    // is tested with the final angle.
    angle = OrderPuzzle::NextAngle(angle);
    if (engine::RectTransform* body = Trans_Content.get())
        engine::Tweens::LocalRotate(body->transform(), {0, 0, angle}, OrderPuzzle::kTurnSeconds);
}

// The tutorial's turn. It moves to the next angle like a tap, then locks dragging so the player
// can't place the shape before the drag step, where ShowPuzzleGuide calls ResetGuideDrag. The
// callback runs immediately, without waiting for the tween.
void OrderShapeItem::SetGuideData(std::function<void()> turned) {
    angle = OrderPuzzle::NextAngle(angle);
    if (engine::RectTransform* body = Trans_Content.get())
        engine::Tweens::LocalRotate(body->transform(), {0, 0, angle}, OrderPuzzle::kTurnSeconds);
    canDrag = false;
    if (turned) turned();
}

// Turns the pointer into a position in the given rectangle and adds each block's offset at full
// scale. With no shape, no rectangle or a failed conversion the list is empty, so the drag has no
// block positions to offer.
std::vector<engine::Vector2> OrderShapeItem::BlockCentresIn(const engine::RectTransform* space, engine::Vector2 pointer) const {
    std::vector<engine::Vector2> out;
    engine::Vector2 local;
    if (!m_Block || !space || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(space, pointer, nullptr, local))
        return out;
    for (engine::Vector2 o : OrderPuzzle::BlockOffsets(*m_Block, everySquareOffset, angle)) out.push_back(local + o);
    return out;
}

// Moves only the content node, in the tile's own coordinates. The tile itself keeps its place, so
// the bag's row doesn't shift during a drag.
void OrderShapeItem::FollowPointer(engine::Vector2 pointer) {
    engine::RectTransform* body = Trans_Content.get();
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    engine::Vector2 local;
    if (!body || !rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, pointer, nullptr, local)) return;
    body->transform()->localPosition = {local.x, local.y, 0};
}

void OrderShapeItem::OnBeginDrag(engine::PointerEventData& e) {
    // A stone that has run out stays visible at "x 0" but can no longer be picked up.
    dragging = canDrag && count > 0;
    if (!dragging) return;
    // Remembered so that OnDrag and OnEndDrag can ignore events from a second finger.
    pointerId = e.pointerId;
    engine::RectTransform* body = Trans_Content.get();
    if (!body) return;
    // Its own canvas with overridden sorting lifts the content above the grid and the rest of the
    // bag. The check keeps a second canvas from being added to the same node.
    if (!raised_) {
        auto* canvas = body->gameObject()->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kDragSortingOrder;
        canvas->SetSortingLayerName("UI");
        raised_ = canvas;
    }
    // Grows from the rest scale to full size, so that the blocks match the squares they are tested
    // against.
    body->transform()->localScale = {1, 1, 1};
    FollowPointer(e.position);
}

void OrderShapeItem::OnDrag(engine::PointerEventData& e) {
    if (!dragging || e.pointerId != pointerId) return;
    FollowPointer(e.position);
    for (auto& h : onDrag_) h(*this, e.position);
}

void OrderShapeItem::OnEndDrag(engine::PointerEventData& e) {
    if (!dragging || e.pointerId != pointerId) return;
    dragging = false;
    // Without the extra canvas the shape sorts with its tile again.
    if (auto* c = raised_.get()) engine::Object::Destroy(c);
    raised_ = nullptr;
    if (engine::RectTransform* body = Trans_Content.get()) {
        // The same resting place that Create gives the content node. The shape goes back here
        // before the handlers run, whether or not the drop is accepted.
        body->transform()->localPosition = {0, 20, 0};
        body->transform()->localScale = {scale, scale, 1};
    }
    // A handler may destroy this tile, so the Ref is tested before each call.
    engine::Ref<OrderShapeItem> self(this);
    for (auto& h : onDragEnd_) {
        if (!self) return;
        h(*this, e.position);
    }
}

// ---- grid square ----

void OrderSlotItem::SetFill(bool on, eBlockColor c) {
    if (fill) fill->SetActive(on);
    if (engine::Image* img = fillImage.get()) img->color = BlockColor(c);
}
// The two boxes exclude each other: showing one hides the other, and CloseHightBox hides both.
void OrderSlotItem::ShowCorrectBox() {
    if (correctBox) correctBox->SetActive(true);
    if (wrongBox) wrongBox->SetActive(false);
}
void OrderSlotItem::ShowWrongBox() {
    if (correctBox) correctBox->SetActive(false);
    if (wrongBox) wrongBox->SetActive(true);
}
void OrderSlotItem::CloseHightBox() {
    if (correctBox) correctBox->SetActive(false);
    if (wrongBox) wrongBox->SetActive(false);
}

// ---- puzzle screen ----

void ElfOrderPuzzleUI::SetData(int32_t slot, const Configs::ElfOrderItem* order) {
    slotIndex = slot;
    row = order;
    // Without an order there is nothing to lay out; the commit paths test the same pointer.
    if (!row) return;
    // The order's block number starts at 1 and means a grid one larger: block 2 gives shownLayout
    // 1 and so a 3x3 grid. Numbers beyond the layouts that were built are clamped to the nearest
    // one.
    shownLayout = std::clamp(row->block, 1, static_cast<int32_t>(layouts.size())) - 1;
    for (size_t i = 0; i < layoutRoots.size(); ++i)
        if (layoutRoots[i]) layoutRoots[i]->SetActive(static_cast<int32_t>(i) == shownLayout);
    // Starts from an empty puzzle, so nothing is left over from an order shown earlier. Until the
    // guide is finished some squares are filled in advance, and the loop below copies them to the
    // views.
    puzzle = OrderPuzzle{};
    puzzle.squares = OrderPuzzle::SquareLayout(shownLayout + 2);
    if (!ElfOrderManager::GuideFinished()) puzzle.PreFillGuide();
    auto& views = Squares();
    // A view and its puzzle square share an index, because both lists come from SquareLayout for
    // the same size.
    for (size_t i = 0; i < views.size(); ++i) {
        views[i].SetFill(puzzle.squares[i].isFill, puzzle.squares[i].color);
        views[i].CloseHightBox();
    }
    if (TextExt* t = Txt_Title.get()) t->SetText(std::to_string(shownLayout + 2) + "X" + std::to_string(shownLayout + 2) + "灵石盘");
    RenderOrderShapeItem();
    RenderProgress(false);
    const auto [rewardId, rewardCount] = SplitReward(row->bigReward);
    // A reward that ItemManager doesn't know shows neither text nor icon. A known one without a
    // config row falls back to its raw id.
    const bool known = ItemManager::instance()->GetItemData(rewardId) != nullptr;
    if (TextExt* t = Txt_Reward.get()) {
        const Configs::GameItemItem* item = Configs::instance().GameItem().Find(rewardId);
        t->SetText(known ? (item ? Configs::TranslateLanguage(item->name) : rewardId) + " X" + std::to_string(rewardCount) : std::string());
    }
    if (Img_RewardIcon) Img_RewardIcon->SetActive(known);
}

void ElfOrderPuzzleUI::ClearShapes() {
    for (auto& s : orderShapeItems)
        if (s) engine::Object::Destroy(s->gameObject());
    orderShapeItems.clear();
}

// Rebuilds the bag from the player's items, taking those with a positive count and an ElfStone
// row. Turns and lowered counts on the old tiles are lost. Each tile points at an entry of the
// player's item list, so the tiles have to be rebuilt if entries go away.
void ElfOrderPuzzleUI::RenderOrderShapeItem() {
    ClearShapes();
    engine::RectTransform* bag = Trans_BagContent.get();
    if (!bag) return;
    for (const auto& owned : PlayerData::data().gameItems) {
        if (!owned || owned->count.Get() <= 0 || !Configs::instance().ElfStone().Find(owned->id)) continue;
        OrderShapeItem* s = OrderShapeItem::Create(bag->transform(), owned.get(), true);
        // The handlers reach the screen through a Ref, so a tile that is still around after the
        // screen has gone calls nothing.
        engine::Ref<ElfOrderPuzzleUI> self(this);
        s->DragBlock([self](OrderShapeItem& shape, engine::Vector2 p) {
            if (ElfOrderPuzzleUI* me = self.get()) me->OnShapeDrag(shape, p);
        });
        s->DragBlockEnd([self](OrderShapeItem& shape, engine::Vector2 p) {
            if (ElfOrderPuzzleUI* me = self.get()) me->OnShapeDragEnd(shape, p);
        });
        orderShapeItems.emplace_back(s);
    }
}

void ElfOrderPuzzleUI::RenderProgress(bool animate) {
    if (!row) return;
    const int32_t p = puzzle.Points(), s = row->soulReward;
    // A target of 0 gives an empty bar instead of a division by zero. With 12 points of 16 the bar
    // goes to 0.75.
    const float to = s > 0 ? static_cast<float>(p) / static_cast<float>(s) : 0.0f;
    if (engine::Slider* bar = Trans_Progress.get()) {
        if (animate) {
            engine::Ref<engine::Slider> ref(bar);
            // Reads the bar's present value, so a new animation carries on from wherever the last
            // one had got to. The Ref covers a bar destroyed before the tween ends.
            engine::Tweens::SliderValue(bar, [ref] { return ref ? ref->value() : 0.0f; },
                                        [ref](float v) {
                                            if (ref) ref->SetValueWithoutNotify(v);
                                        },
                                        to, 0.5f);
        } else {
            bar->SetValueWithoutNotify(to);
        }
    }
    if (TextExt* t = Txt_Progress.get()) t->SetText(std::to_string(p) + "/" + std::to_string(s));
    // Only an exact match counts as perfect and brings the glow and the coloured icon. A commit is
    // already possible from the first point on, so 12 of 16 can be handed in with the ordinary
    // button text.
    const bool perfect = p == s;
    if (Img_Glow) Img_Glow->SetActive(perfect);
    if (Img_RewardIcon) ui::W(Img_RewardIcon.get()).Grey(!perfect);
    if (ButtonExt* b = Btn_Commit.get()) b->SetInteractable(p > 0);
    if (Img_Complete) Img_Complete->SetActive(p > 0);
    if (Img_NotComplete) Img_NotComplete->SetActive(p <= 0);
    if (TextExt* t = Txt_Commit.get()) t->SetText(perfect ? kPerfect : kCommit);
}

void ElfOrderPuzzleUI::OnShapeDrag(OrderShapeItem& shape, engine::Vector2 pointer) {
    // A negative layout index means that no grid has been laid out yet, so there are no squares to
    // look up.
    if (shownLayout < 0) return;
    // Kept after the call: the drop uses the squares found by the last drag move and ignores its
    // own pointer position.
    targetSquares = puzzle.Targets(shape.BlockCentresIn(Trans_OrederContent.get(), pointer));
    auto& views = Squares();
    // Clears the squares that the shape has left; those still under it get their box again below.
    for (size_t i = 0; i < views.size(); ++i)
        if (std::find(targetSquares.begin(), targetSquares.end(), static_cast<int32_t>(i)) == targetSquares.end()) views[i].CloseHightBox();
    // The block count goes along with the squares, so that a shape hanging over the edge, with
    // fewer squares under it than blocks, can be told from one that lies fully on the grid.
    const bool ok = puzzle.Accepts(targetSquares, shape.Blocks.size());
    for (int32_t i : targetSquares) ok ? views[static_cast<size_t>(i)].ShowCorrectBox() : views[static_cast<size_t>(i)].ShowWrongBox();
}

void ElfOrderPuzzleUI::OnShapeDragEnd(OrderShapeItem& shape, engine::Vector2) {
    if (shownLayout < 0) return;
    auto& views = Squares();
    // A refused drop changes no view and no count, and the shape is already back in its tile by
    // now.
    if (puzzle.Drop(targetSquares, shape.Blocks.size(), shape.Color(), shape.m_Id)) {
        for (int32_t i : targetSquares) views[static_cast<size_t>(i)].SetFill(true, shape.Color());
        shape.ReduceCount();
        RenderProgress(true);
        // While the tutorial is unfinished, an accepted drop also ends its drag step and puts the
        // grid and the shape back.
        if (!ElfOrderManager::GuideFinished()) EndGuideDrag();
    }
    // Done for accepted and refused drops alike; otherwise a later drag that ends without a move
    // would reuse these squares.
    targetSquares.clear();
    for (auto& v : views) v.CloseHightBox();
}

// Puzzle, square views and tile counts have to be emptied together, because each keeps its own
// state. The counts come back from the stones' own records.
void ElfOrderPuzzleUI::OnClear() {
    if (shownLayout < 0) return;
    puzzle.Clear();
    for (auto& v : Squares()) v.ResetFill();
    for (auto& s : orderShapeItems)
        if (s) s->ResetCount();
    RenderProgress(true);
}

void ElfOrderPuzzleUI::OnCommit() {
    if (!row || slotIndex < 0) return;
    auto& slots = Floor2Data::Current().elfOrderData.elfOrderSlot;
    if (static_cast<size_t>(slotIndex) >= slots.size()) return;
    // When Commit reports Nothing, the screen stays open and the player can go on placing stones.
    if (puzzle.Commit(slots[static_cast<size_t>(slotIndex)], *row) == OrderPuzzle::Outcome::Nothing) return;
    Close();
    // The list may still be on display with the order just handed in, so its tiles are drawn again
    // from the slots.
    if (UIManager::IsActive(eUIType::ElfOrderListUI))
        if (auto* list = UIManager::GetShowInstance<ElfOrderListUI>(eUIType::ElfOrderListUI)) list->RenderContent();
}

void ElfOrderPuzzleUI::ShowPuzzleGuide(std::function<void()> placed) {
    // A gate against repeated calls: it closes here and opens again once the hint has been typed
    // out, so a call in between is ignored, callback included.
    if (!guideReady) return;
    guideReady = false;
    guideCallback = std::move(placed);
    if (GuideContent) GuideContent->SetActive(true);
    if (engine::RectTransform* hole = maskhole.get()) {
        hole->transform()->localScale = {kMaskFromScale, kMaskFromScale, 1};
        engine::Tweens::Scale(hole->transform(), 1.0f, kMaskSeconds);
    }
    engine::Transform* bag = Trans_BagContent ? Trans_BagContent->transform() : nullptr;
    // The guided stone is the first one in the bag. With an empty bag there is none, and the steps
    // that depend on it are skipped.
    OrderShapeItem* shape = bag && bag->childCount() > 0 ? bag->GetChild(0)->gameObject()->GetComponent<OrderShapeItem>() : nullptr;
    guideShape = shape;
    if (shape) {
        shape->ResetGuideDrag();
        // It was the bag's first child, so EndGuideDrag puts it back at 0.
        shapeSibling_ = 0;
    }
    // The parent and child position must be noted before the grid moves onto the overlay, as they
    // are what EndGuideDrag needs to put it back.
    if (Trans_OrederContent) {
        gridParent_ = Trans_OrederContent->transform()->parent() ? Trans_OrederContent->transform()->parent()->gameObject() : nullptr;
        gridSibling_ = Trans_OrederContent->transform()->GetSiblingIndex();
    }
    // The finger starts on the shape and, every period, glides to where the asset put it.
    if (Finger) {
        // Must be read before the next call, which moves the finger onto the shape. Despite its
        // name, fingerHome_ is where each glide ends, not where it starts.
        fingerHome_ = Finger->transform()->position();
        MoveFingerHome();
        engine::Ref<ElfOrderPuzzleUI> self(this);
        fingerLoop_.DoDelayCall(kFingerPeriod, [self] {
            ElfOrderPuzzleUI* me = self.get();
            // Returning true ends the repeating call and false keeps it going, so the loop stops
            // by itself once the screen or the finger is gone.
            if (!me || !me->Finger) return true;
            engine::Transform* f = me->Finger->transform();
            // Ends a glide that is still under way, so that two tweens don't pull at the same
            // finger.
            engine::Tweens::Kill(f);
            engine::Tweens::Move(f, me->fingerHome_, kFingerGlideSeconds).OnComplete([self] {
                if (ElfOrderPuzzleUI* again = self.get()) again->MoveFingerHome();
            });
            return false;
        });
    }
    engine::Ref<ElfOrderPuzzleUI> self(this);
    // Runs when the hint is fully typed, or straight away if there is no text widget. Until then
    // the shape and the grid stay below the dimming.
    auto typed = [self] {
        ElfOrderPuzzleUI* me = self.get();
        if (!me) return;
        // Above the dimming: the shape to drag and the grid to drop it on.
        if (engine::GameObject* overlay = me->GuideContent.get()) {
            if (OrderShapeItem* s = me->guideShape.get()) {
                // Passing true keeps the world position, so the shape doesn't jump when it changes
                // parent.
                s->transform()->SetParent(overlay->transform(), true);
                s->transform()->SetSiblingIndex(kGuideShapeChild);
            }
            if (engine::RectTransform* grid = me->Trans_OrederContent.get()) {
                grid->transform()->SetParent(overlay->transform(), true);
                grid->transform()->SetSiblingIndex(kGuideGridChild);
            }
        }
        me->guideReady = true;
    };
    const std::string text = Configs::TranslateLanguage(kGuideTextKey);
    if (TextExt* t = Txt_GuideContent.get())
        TypeTextComponentUtility::Print(t, text, kGuideCharSeconds, typed);
    else
        typed();
}

// Puts the finger on the drawn shape, or on the tile if that has no content node. Without a guided
// shape the finger stays where it is.
void ElfOrderPuzzleUI::MoveFingerHome() {
    if (!Finger) return;
    OrderShapeItem* s = guideShape.get();
    engine::Transform* on = s ? (s->Trans_Content ? s->Trans_Content->transform() : s->transform()) : nullptr;
    if (on) Finger->transform()->SetPosition(on->position());
}

void ElfOrderPuzzleUI::EndGuideDrag() {
    // The callback is taken out of the member and the member cleared before the call, so each
    // guided step reports its placement only once.
    if (auto placed = std::move(guideCallback)) {
        guideCallback = nullptr;
        placed();
    }
    // If the drop came before the hint was fully typed, the shape never left the bag and needs no
    // move.
    if (OrderShapeItem* s = guideShape.get())
        if (Trans_BagContent && s->transform()->parent() != Trans_BagContent->transform()) {
            s->transform()->SetParent(Trans_BagContent->transform(), false);
            s->transform()->SetSiblingIndex(shapeSibling_);
        }
    // The same test on the parent: the grid only goes back if it was really lifted onto the
    // overlay.
    if (engine::RectTransform* grid = Trans_OrederContent.get())
        if (engine::Transform* home = gridParent_ ? gridParent_->transform() : nullptr; home && grid->transform()->parent() != home) {
            grid->transform()->SetParent(home, true);
            grid->transform()->SetSiblingIndex(gridSibling_);
        }
    // The loop stops before the tween is killed, so it can't start another glide afterwards.
    fingerLoop_.Clear();
    if (Finger) engine::Tweens::Kill(Finger->transform());
    if (GuideContent) GuideContent->SetActive(false);
}

// The tutorial's commit. Unlike OnCommit it closes the screen whatever the outcome, and it hands
// the callback on to Commit instead of calling it here.
void ElfOrderPuzzleUI::OnCommitByGuide(std::function<void()> closed) {
    if (!row || slotIndex < 0) return;
    auto& slots = Floor2Data::Current().elfOrderData.elfOrderSlot;
    if (static_cast<size_t>(slotIndex) >= slots.size()) return;
    puzzle.Commit(slots[static_cast<size_t>(slotIndex)], *row, true, std::move(closed));
    Close();
    if (UIManager::IsActive(eUIType::ElfOrderListUI))
        if (auto* list = UIManager::GetShowInstance<ElfOrderListUI>(eUIType::ElfOrderListUI)) list->RenderContent();
}

void ElfOrderPuzzleUI::OnDestroy() {
    // The repeating finger call must not outlive the screen, and the tiles go before the base
    // class cleans up.
    fingerLoop_.Clear();
    ClearShapes();
    UIBase::OnDestroy();
}

void ElfStoneBagUI::Show() {
    UIBase::Show();
    // The bag may have changed since the last Show, so the tiles are built anew each time.
    for (auto& s : shapes)
        if (s) engine::Object::Destroy(s->gameObject());
    shapes.clear();
    if (!content) return;
    for (const auto& owned : PlayerData::data().gameItems)
        if (owned && owned->count.Get() > 0 && Configs::instance().ElfStone().Find(owned->id))
            shapes.emplace_back(OrderShapeItem::Create(content->transform(), owned.get(), false));
}

// ---- order tile ----

ElfOrderSlotData& StoneOrderItem::Slot() const {
    // Returns the live record, so changes through it are changes to the player's data. An index
    // outside the slot list makes at() throw, so slotIndex has to be set before any use.
    return Floor2Data::Current().elfOrderData.elfOrderSlot.at(static_cast<size_t>(slotIndex));
}

// Drops the milliseconds and takes hours modulo 24, which fits waits shorter than a day: 3,725,000
// ms reads 01:02:05. A negative rest reads 00:00:00.
std::string StoneOrderItem::TimeText(int64_t msLeft) {
    const int64_t s = std::max<int64_t>(0, msLeft) / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>((s / 3600) % 24),
                  static_cast<long long>((s / 60) % 60), static_cast<long long>(s % 60));
    return buf;
}

void StoneOrderItem::SetData(int32_t slot) {
    slotIndex = slot;
    // A slot without an order id leaves row as it was; RenderContent reads row only for a slot
    // that is unlocked and not waiting.
    if (!Slot().orderId.empty()) row = Configs::Get_ElfOrder(Slot().orderId);
    RenderContent();
}

// Draws one tick of the countdown and returns true while the wait goes on. On false the wait has
// ended and a redraw is done or scheduled, so the caller must not draw over it.
bool StoneOrderItem::RenderWait(bool fromTimer) {
    ElfOrderSlotData& s = Slot();
    const int64_t left = static_cast<int64_t>(s.finishTime.Get()) - ElfOrderManager::NowStamp();
    if (left <= 0) {
        // Has to end the wait in the record before SetData runs, or RenderContent would see the
        // same expired time and come straight back here.
        ElfOrderManager::instance()->SetElfOrderTime(s);
        // The timer ends with this call; the tile is drawn again on the next frame, outside it.
        if (fromTimer)
            redraw_.DoDelayCall([this] { SetData(slotIndex); });
        else
            SetData(slotIndex);
        return false;
    }
    if (TextExt* t = Txt_Time.get()) t->SetText(TimeText(left));
    const Configs::ElfTreeItem* tree = Configs::Get_ElfTree(std::to_string(Floor2Data::Current().elfTree.level.Get()));
    // The configured time is in seconds and the rest in milliseconds. With 600 s in all and
    // 150,000 ms left the bar stands at 0.75. The clamp covers a rest longer than the total, as
    // when the tree's level has changed during the wait.
    const float total = tree ? static_cast<float>(tree->orderTime) : 0.0f;
    if (engine::Slider* p = Progress.get())
        p->SetValueWithoutNotify(total > 0 ? std::clamp((total - static_cast<float>(left) / 1000.0f) / total, 0.0f, 1.0f) : 0.0f);
    return true;
}

void StoneOrderItem::RenderContent() {
    // Each redraw first stops the old tick, so a tile doesn't end up with two countdowns.
    timer_.Clear();
    ElfOrderSlotData& s = Slot();
    if (Lock) Lock->SetActive(!s.isUnlock);
    // A locked slot hides everything else and returns before its finish time or order is read.
    if (!s.isUnlock) {
        for (auto* g : {Waiting.get(), Ready.get()})
            if (g) g->SetActive(false);
        for (ButtonExt* b : {Btn_Work.get(), Btn_Replace.get(), Btn_Skip.get()})
            if (b) b->gameObject()->SetActive(false);
        return;
    }
    // A finish time above 0 is what marks a slot as waiting; 0 means that its order can be played.
    const bool waiting = s.finishTime.Get() > 0;
    if (Waiting) Waiting->SetActive(waiting);
    if (Ready) Ready->SetActive(!waiting);
    if (Btn_Work) Btn_Work->gameObject()->SetActive(!waiting);
    if (Btn_Replace) Btn_Replace->gameObject()->SetActive(!waiting);
    if (Btn_Skip) Btn_Skip->gameObject()->SetActive(waiting);
    if (waiting) {
        // If the wait turns out to be over, the tile has already been redrawn by the nested
        // SetData, and starting a timer now would tick over that new state.
        if (!RenderWait(false)) return;
        // The call ends on true, hence the negation: it repeats for as long as RenderWait reports
        // a running wait.
        timer_.DoDelayCall(kTickSeconds, [this] { return !RenderWait(true); });
        return;
    }
    if (!row) return;
    if (engine::GameObject* p = Preview.get())
        for (int i = 0; i < p->transform()->childCount(); ++i) {
            // The preview grids are named "1" to "4" after the order's block number, and only the
            // matching one is shown.
            engine::GameObject* c = p->transform()->GetChild(i)->gameObject();
            c->SetActive(c->name == std::to_string(row->block));
        }
    if (engine::GameObject* st = Stars.get())
        for (int i = 0; i < st->transform()->childCount(); ++i) {
            engine::Transform* c = st->transform()->GetChild(i);
            // Each star is named by its rank and holds its lit picture as first child. An order
            // with 2 stars lights "1" and "2" but not "3". A name that isn't a number would make
            // stoi throw.
            if (c->childCount() > 0) c->GetChild(0)->gameObject()->SetActive(std::stoi(c->gameObject()->name) <= row->star);
        }
    const auto [rewardId, rewardCount] = SplitReward(row->bigReward);
    if (TextExt* t = Txt_Reward.get()) {
        const Configs::GameItemItem* item = Configs::instance().GameItem().Find(rewardId);
        t->SetText((item ? Configs::TranslateLanguage(item->name) : rewardId) + " X" + std::to_string(rewardCount));
    }
    // Block 3 is a 4x4 grid, the same step of one that the puzzle screen applies.
    const std::string n = std::to_string(row->block + 1);
    if (TextExt* t = Txt_Info.get()) t->SetText(n + "X" + n + "灵石盘");
}

void StoneOrderItem::OnOrderButtonClicked() {
    // Copied into locals, so the callback doesn't need this tile when the puzzle screen opens.
    const int32_t slot = slotIndex;
    const Configs::ElfOrderItem* order = row;
    UIManager::Show<ElfOrderPuzzleUI>(eUIType::ElfOrderPuzzleUI, [slot, order](ElfOrderPuzzleUI* p) {
        if (p) p->SetData(slot, order);
    });
}

void StoneOrderItem::OnSkipClicked() {
    const int32_t cost = ElfOrderManager::GlobalConst("G037");
    // The balance is tested before anything changes, so a player who is short of diamonds leaves
    // the wait untouched.
    if (ElfShop::Owned(ElfShop::kDiamond) < cost) {
        UIManager::ShowMessage(kNoDiamond);
        return;
    }
    ElfOrderManager::instance()->SetElfOrderTime(Slot());
    // A negative amount is the payment.
    ItemManager::instance()->AddDiamond(eDiamondSource::None, -cost);
    SetData(slotIndex);
}

void StoneOrderItem::OnReplaceClicked() {
    engine::Ref<StoneOrderItem> self(this);
    UIManager::Show<ElfOrderConfirmUI>(eUIType::ElfOrderConfirmUI, [self](ElfOrderConfirmUI* c) {
        if (!c) return;
        // The popup runs this only after a video or the diamonds have paid for the change, so no
        // order is replaced by merely opening it.
        c->action = [self] {
            if (StoneOrderItem* me = self.get()) me->Replace();
        };
    });
}

void StoneOrderItem::Replace() {
    // The record changes at once, while the tile keeps showing the old order until it has slid
    // out.
    ElfOrderManager::instance()->RefreshElfOrder(Slot(), true);
    engine::Transform* t = transform();
    // Kill returns how many tweens it stopped. The resting x is read only when none was running,
    // because a second replacement in mid-slide would otherwise take a passing position as home
    // and leave the tile shifted.
    if (engine::Tweens::Kill(t) == 0) restX = t->localPosition.x;
    const float width = 720;
    engine::Ref<StoneOrderItem> self(this);
    engine::Tweens::LocalMoveX(t, width, kSlideSeconds).OnComplete([self, width] {
        StoneOrderItem* me = self.get();
        if (!me) return;
        // Redrawn out of sight on the right. The tile then jumps to -720 and slides in from the
        // left to its resting x.
        me->SetData(me->slotIndex);
        engine::Transform* tr = me->transform();
        tr->localPosition = {-width, tr->localPosition.y, tr->localPosition.z};
        engine::Tweens::LocalMoveX(tr, me->restX, kSlideSeconds);
    });
}

void StoneOrderItem::OnDestroy() {
    // Both delayed calls capture this as a raw pointer, so they must be cancelled before the tile
    // is gone.
    timer_.Clear();
    redraw_.Clear();
    MainMonoBase::OnDestroy();
}

// ---- list ----

void ElfOrderListUI::Show() {
    UIBase::Show();
    RenderContent();
}

void ElfOrderListUI::RenderContent() {
    const size_t slots = Floor2Data::Current().elfOrderData.elfOrderSlot.size();
    // Bounded by both lists, since there may be more tiles than slot records or the other way
    // round.
    for (size_t i = 0; i < stoneOrderItems.size() && i < slots; ++i)
        if (StoneOrderItem* t = stoneOrderItems[i].get()) t->SetData(static_cast<int32_t>(i));
}

// ---- replace popup ----

void ElfOrderConfirmUI::Show() {
    UIBase::Show();
    if (TextExt* t = Txt_Video.get()) t->SetText("免费(" + std::to_string(Floor2Data::Current().elfOrderData.adTime.Get()) + ")");
    diamondCost = ElfOrderManager::GlobalConst("G037");
    if (TextExt* t = Txt_Diamond.get()) t->SetText(std::to_string(static_cast<int64_t>(diamondCost)));
}

void ElfOrderConfirmUI::OnVideoClicked() {
    if (Floor2Data::Current().elfOrderData.adTime.Get() <= 0) {
        UIManager::ShowMessage(kNoVideo);
        return;
    }
    engine::Ref<ElfOrderConfirmUI> self(this);
    SDKManager::instance()->WatchVideo(eVideoType::ElfOrder, [self](bool ok) {
        // A video that wasn't completed costs nothing and changes nothing.
        if (!ok) return;
        ElfOrderData& o = Floor2Data::Current().elfOrderData;
        o.adTime = o.adTime.Get() - 1;
        Floor2Data::Current().Save();
        // The count above is lowered and saved through the global data, because the popup may have
        // closed during the video. Only from here on is the popup itself needed.
        ElfOrderConfirmUI* me = self.get();
        if (!me) return;
        if (me->action) me->action();
        me->Close();
    }, true);
}

void ElfOrderConfirmUI::OnDiamondClicked() {
    // Compares the cost as a floating-point number but charges whole diamonds below: a cost of
    // 20.5 is refused with 20 owned, and takes 20 from an owner of 21. For a whole cost the two
    // agree.
    if (diamondCost > static_cast<double>(ElfShop::Owned(ElfShop::kDiamond))) {
        UIManager::ShowMessage(kNoDiamond);
        ShowPopUpFor(ElfShop::kDiamond);
        return;
    }
    ItemManager::instance()->AddItem(eOtherSource::DailyTaskRefresh, ElfShop::kDiamond, -static_cast<int64_t>(std::floor(diamondCost)));
    if (action) action();
    Close();
}

// ---- templates ----

namespace {

const Color kInk = Color::FromBytes(80, 60, 40);
const Color kPaper = Color::FromBytes(250, 246, 236);

void BuildTile(ui::W& parent, int index, ElfOrderListUI& s) {
    ui::W tile = parent.Panel("StoneOrderItem" + std::to_string(index), Color::FromBytes(240, 230, 210))
                     .Anchor(ui::Top).Pos(0, -160.0f - 440.0f * static_cast<float>(index)).Size(960, 400);
    auto* item = tile.Add<StoneOrderItem>();
    item->restX = 0;
    ui::W ready = tile.Node("Ready").Stretch();
    item->Ready = ready.go();
    ui::W preview = ready.Node("Preview").Anchor(ui::Left).Pos(50, 0).Size(240, 240);
    item->Preview = preview.go();
    // One small grid for each size from 2x2 to 5x5, named one less than its side, so that the name
    // equals the block number RenderContent looks for.
    for (int n = 2; n <= 5; ++n) {
        ui::W g = preview.Node(std::to_string(n - 1)).Stretch();
        // The squares share 230 units whatever their number: at 5 a side they lie 46 apart and are
        // 40 wide, at 2 a side 115 and 109.
        const float cell = 230.0f / static_cast<float>(n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                g.Panel("c", Color::FromBytes(200, 185, 160)).Anchor(ui::Center)
                    .Pos((static_cast<float>(c) - static_cast<float>(n - 1) / 2) * cell, (static_cast<float>(n - 1) / 2 - static_cast<float>(r)) * cell)
                    .Size(cell - 6, cell - 6);
    }
    ui::W stars = ready.Node("Stars").Anchor(ui::Top).Pos(10, -60).Size(220, 50);
    item->Stars = stars.go();
    for (int n = 1; n <= 3; ++n) {
        ui::W st = stars.Panel(std::to_string(n), Color::FromBytes(210, 200, 180)).Anchor(ui::Left).Pos(30.0f + 70.0f * static_cast<float>(n - 1), 0).Size(50, 50);
        // Must stay the star's first child, because RenderContent switches child 0 on and off.
        st.Panel("lit", Color::FromBytes(250, 190, 40)).Stretch();
    }
    item->Txt_Info = TopText(ready, "Txt_Info", "", 40, kInk, 10, -150, 320, 60).Get<TextExt>();
    item->Txt_Reward = TopText(ready, "Txt_Reward", "", 36, Color::FromBytes(160, 100, 40), 10, -230, 320, 56).Get<TextExt>();
    ui::W wait = tile.Node("Waiting").Stretch();
    item->Waiting = wait.go();
    TopText(wait, "Txt_Tip", "精灵正在准备新订单", 40, kInk, 0, -60, 700, 60);
    item->Txt_Time = TopText(wait, "Txt_Time", "", 48, kInk, 0, -140, 400, 70).Get<TextExt>();
    item->Progress = wait.Slider("Progress", 0).Anchor(ui::Top).Pos(0, -220).Size(640, 36).Get<engine::Slider>();
    if (item->Progress) item->Progress->SetInteractable(false);
    item->Btn_Work = TopButton(tile, "Btn_Work", "开始", 330, -120, 230, 96).Get<ButtonExt>();
    item->Btn_Replace = TopButton(tile, "Btn_Replace", "更换", 330, -270, 230, 96).Get<ButtonExt>();
    item->Btn_Skip = TopButton(tile, "Btn_Skip", "立即完成 " + std::to_string(ElfOrderManager::GlobalConst("G037")) + "钻", 0, -290, 380, 96, 36)
                         .Get<ButtonExt>();
    // Added after the other parts, so it is drawn over the whole tile.
    ui::W lock = tile.Panel("Lock", Color::FromBytes(170, 160, 150)).Stretch();
    item->Lock = lock.go();
    AddText(lock, "Txt_Lock", "精灵树升级后解锁", 44).Stretch().Align(engine::TextAnchor::MiddleCenter);
    // The listeners test this Ref first, so a tap after the tile's destruction does nothing.
    engine::Ref<StoneOrderItem> ref(item);
    item->Btn_Work->AddClickListner([ref] { if (ref) ref->OnOrderButtonClicked(); }, 0.2f);
    item->Btn_Replace->AddClickListner([ref] { if (ref) ref->OnReplaceClicked(); }, 0.2f);
    item->Btn_Skip->AddClickListner([ref] { if (ref) ref->OnSkipClicked(); }, 0.2f);
    s.stoneOrderItems.emplace_back(item);
}

// Builds the puzzle's widgets once; SetData later only switches and fills them. All four grid
// sizes are made in advance and lie on the same spot, so it takes SetData to hide the ones that
// aren't in use.
void BuildPuzzle(ui::W& root, ElfOrderPuzzleUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Stretch();
    s.Txt_Title = TopText(panel, "Txt_Title", "", 52, kInk, 0, -60, 600, 80).Get<TextExt>();
    s.Btn_Back = TopButton(panel, "Btn_Back", "返回", 420, -60, 170, 90, 36).Get<ButtonExt>();
    ui::W grid = panel.Node("Trans_OrederContent").Anchor(ui::Top).Pivot(0.5f, 0.5f).Pos(0, -560).Size(700, 700);
    s.Trans_OrederContent = grid.rect();
    // Entry n - 2 of the two lists holds the grid with n squares a side, so index 0 is 2x2 and
    // index 3 is 5x5. SetData relies on this order.
    for (int n = 2; n <= 5; ++n) {
        ui::W layout = grid.Node(std::to_string(n - 1)).Anchor(ui::Center).Size(700, 700);
        std::vector<OrderSlotItem> squares;
        // Squares are added in the order of SquareLayout, which ties each view's index to that of
        // its puzzle square.
        for (const PuzzleSquare& sq : OrderPuzzle::SquareLayout(n)) {
            ui::W cell = layout.Panel("OrderSlotItem", Color::FromBytes(215, 200, 175)).Anchor(ui::Center).Pos(sq.centre.x, sq.centre.y).Size(kSquareSize, kSquareSize);
            OrderSlotItem v;
            v.root = cell.go();
            ui::W fill = cell.Panel("Fill", Color::white()).Stretch(4, 4, 4, 4).RaycastTarget(false);
            v.fill = fill.go();
            v.fillImage = fill.Get<engine::Image>();
            // The two marks come after the fill, so they show over a filled square as well.
            v.correctBox = cell.Panel("Correct", Color{0.3f, 0.9f, 0.3f, 0.55f}).Stretch().RaycastTarget(false).go();
            v.wrongBox = cell.Panel("Wrong", Color{0.95f, 0.25f, 0.2f, 0.55f}).Stretch().RaycastTarget(false).go();
            v.SetFill(false);
            v.CloseHightBox();
            squares.push_back(v);
        }
        s.layoutRoots.emplace_back(layout.go());
        s.layouts.push_back(std::move(squares));
    }
    s.Trans_Progress = panel.Slider("Trans_Progress", 0).Anchor(ui::Top).Pos(-90, -1000).Size(600, 40).Get<engine::Slider>();
    if (s.Trans_Progress) s.Trans_Progress->SetInteractable(false);
    s.Txt_Progress = TopText(panel, "Txt_Progress", "0/0", 40, kInk, 330, -980, 220, 60).Get<TextExt>();
    ui::W reward = panel.Node("Reward").Anchor(ui::Top).Pos(0, -1100).Size(800, 100);
    s.Img_Glow = reward.Panel("Img_Glow", Color::FromBytes(255, 230, 120)).Anchor(ui::Left).Pos(60, 0).Size(110, 110).go();
    s.Img_RewardIcon = reward.Panel("Img_RewardIcon", Color::FromBytes(240, 170, 60)).Anchor(ui::Left).Pos(60, 0).Size(90, 90).go();
    // The button sits on the icon itself, so hiding the icon for an unknown reward also removes
    // its tap.
    s.Btn_Reward = ui::W(s.Img_RewardIcon.get()).Add<ButtonExt>();
    s.Txt_Reward = AddText(reward, "Txt_Reward", "", 38).Anchor(ui::Left).Pivot(0, 0.5f).Pos(140, 0).Size(600, 70).Color(kInk).Get<TextExt>();
    ui::W bag = panel.Panel("Bag", Color::FromBytes(235, 225, 205)).Anchor(ui::Top).Pos(0, -1340).Size(1040, 280);
    ui::W row = bag.Row("Trans_BagContent", 8).Stretch(10, 10, 10, 10).ChildAlign(engine::TextAnchor::MiddleLeft);
    s.Trans_BagContent = row.rect();
    s.Btn_Clear = TopButton(panel, "Btn_Clear", "清空", -220, -1700, 300, 110).Get<ButtonExt>();
    ui::W commit = TopButton(panel, "Btn_Commit", ElfOrderPuzzleUI::kCommit, 220, -1700, 340, 110);
    s.Btn_Commit = commit.Get<ButtonExt>();
    // Looks up the label under the name "Txt" so that RenderProgress can change the text.
    s.Txt_Commit = commit.Find("Txt").Get<TextExt>();
    s.Img_Complete = commit.Panel("Img_Complete", Color{1, 0.85f, 0.3f, 0.25f}).Stretch().RaycastTarget(false).go();
    s.Img_NotComplete = commit.Panel("Img_NotComplete", Color{0.5f, 0.5f, 0.5f, 0.35f}).Stretch().RaycastTarget(false).go();
    // The tutorial overlay: dimming with its holes, the typed hint and the finger; the hint's shape
    // and the grid join it as children 4 and 5 while the first drag is shown.
    ui::W guide = root.Panel("GuideContent", Color{0, 0, 0, 0.6f}).Stretch();
    s.GuideContent = guide.go();
    // The hole, the second hole, the hint panel and the finger take child places 0 to 3 in this
    // order. Another child added here would shift the places meant for the shape and the grid.
    s.maskhole = guide.Panel("maskhole", Color{1, 1, 1, 0.12f}).Anchor(ui::Top).Pos(0, -560).Size(760, 760).RaycastTarget(false).rect();
    s.realhole = guide.Panel("realhole", Color{1, 1, 1, 0.08f}).Anchor(ui::Top).Pos(0, -1340).Size(1060, 300).RaycastTarget(false).rect();
    ui::W say = guide.Panel("Say", kPaper).Anchor(ui::Top).Pos(0, -1050).Size(900, 170).RaycastTarget(false);
    s.Txt_GuideContent = AddText(say, "guideContent", "", 38).Stretch(24, 16, 24, 16).Align(engine::TextAnchor::MiddleLeft).Color(kInk).Get<TextExt>();
    ui::W finger = guide.Node("Finger").Anchor(ui::Top).Pos(0, -560).Size(70, 70);
    AddGuideFinger(finger);
    s.Finger = finger.rect();
    // Hidden until ShowPuzzleGuide, so the dimming doesn't cover a normal puzzle.
    guide.Active(false);
    s.Btn_Back->AddClickListner([&s] { s.Close(); }, 0.2f);
    s.Btn_Clear->AddClickListner([&s] { s.OnClear(); }, 0.2f);
    s.Btn_Commit->AddClickListner([&s] { s.OnCommit(); }, 0.2f);
    s.Btn_Reward->AddClickListner([&s] {
        // No order is set until SetData has run, so the tap has to test for one.
        if (s.row) ShowPopUpFor(SplitReward(s.row->bigReward).first);
    }, 0.2f);
}

void RegisterOrderScreens() {
    RegisterScreen<ElfOrderListUI>(
        eUIType::ElfOrderListUI,
        [](ui::W& root, ElfOrderListUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Stretch();
            TopText(panel, "Title", "精灵订单", 52, kInk, 0, -60, 500, 80);
            // One tile for each slot, added in slot order, since the list takes a tile's position
            // as its slot index.
            for (int i = 0; i < ElfOrderManager::kSlots; ++i) BuildTile(panel, i, s);
            s.Btn_Bag = TopButton(panel, "Btn_Bag", "灵石背包", -200, -1560, 320, 110).Get<ButtonExt>();
            s.Btn_Back = TopButton(panel, "Btn_Back", "返回", 200, -1560, 320, 110).Get<ButtonExt>();
            s.Btn_Bag->AddClickListner([] { UIManager::Show(eUIType::ElfStoneBagUI); }, 0.2f);
            s.Btn_Back->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{false, false});
    RegisterScreen<ElfOrderPuzzleUI>(eUIType::ElfOrderPuzzleUI, BuildPuzzle, ScreenLook{false, false});
    RegisterScreen<ElfOrderConfirmUI>(
        eUIType::ElfOrderConfirmUI,
        [](ui::W& root, ElfOrderConfirmUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(800, 600);
            TopText(panel, "Title", "更换订单", 48, kInk, 0, -50, 500, 70);
            TopText(panel, "Txt_Tip", "换一个新的精灵订单吧", 38, kInk, 0, -150, 700, 60);
            // The texts on both pay buttons are placeholders that Show replaces with the videos
            // left and the diamond price.
            ui::W video = TopButton(panel, "Btn_Video", "免费(0)", -180, -320, 300, 110);
            s.Btn_Video = video.Get<ButtonExt>();
            s.Txt_Video = video.Find("Txt").Get<TextExt>();
            ui::W diamond = TopButton(panel, "Btn_Diamond", "0", 180, -320, 300, 110);
            s.Btn_Diamond = diamond.Get<ButtonExt>();
            s.Txt_Diamond = diamond.Find("Txt").Get<TextExt>();
            s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -480, 260, 90, 36).Get<ButtonExt>();
            s.Btn_Video->AddClickListner([&s] { s.OnVideoClicked(); }, 0.2f);
            s.Btn_Diamond->AddClickListner([&s] { s.OnDiamondClicked(); }, 0.2f);
            s.Btn_Close->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
    RegisterScreen<ElfStoneBagUI>(
        eUIType::ElfStoneBagUI,
        [](ui::W& root, ElfStoneBagUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(1000, 900);
            TopText(panel, "Title", "灵石背包", 48, kInk, 0, -50, 500, 70);
            // Four cells of 200 with gaps of 16 need 848, which fits the width of 860.
            ui::W grid = panel.Grid("content", {200, 240}, {16, 16}, 4).Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -120).Size(860, 520);
            s.content = grid.rect();
            TopButton(panel, "Btn_Close", "关闭", 0, -780, 260, 90, 36).Get<ButtonExt>()->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

// Registers the screens during static initialisation, before any of them can be asked for by type.
[[maybe_unused]] const bool kInstalled = (RegisterOrderScreens(), true);

}  // namespace

namespace {
// The hooks pass a plain UIBase. For null or for another screen the cast gives null, and the hook
// does nothing.
ElfOrderPuzzleUI* AsPuzzle(UIBase* ui) { return dynamic_cast<ElfOrderPuzzleUI*>(ui); }
// Installed at start-up, so the tutorial can drive the puzzle through these hooks without
// including its class.
[[maybe_unused]] const bool kGuideHooksInstalled = [] {
    OrderPuzzleGuideHooks::showPuzzleGuide.Install([](UIBase* ui, std::function<void()> placed) {
        if (ElfOrderPuzzleUI* p = AsPuzzle(ui)) p->ShowPuzzleGuide(std::move(placed));
    });
    OrderPuzzleGuideHooks::commitByGuide.Install([](UIBase* ui, std::function<void()> closed) {
        if (ElfOrderPuzzleUI* p = AsPuzzle(ui)) p->OnCommitByGuide(std::move(closed));
    });
    OrderPuzzleGuideHooks::renderShapes.Install([](UIBase* ui) {
        if (ElfOrderPuzzleUI* p = AsPuzzle(ui)) p->RenderOrderShapeItem();
    });
    OrderPuzzleGuideHooks::turnGuideShape.Install([](UIBase* ui, std::function<void()> turned) {
        ElfOrderPuzzleUI* p = AsPuzzle(ui);
        engine::Transform* bag = p && p->Trans_BagContent ? p->Trans_BagContent->transform() : nullptr;
        // Picks the bag's first stone, the same choice ShowPuzzleGuide makes, so the tutorial
        // turns and then drags one and the same shape.
        OrderShapeItem* s = bag && bag->childCount() > 0 ? bag->GetChild(0)->gameObject()->GetComponent<OrderShapeItem>() : nullptr;
        if (s) s->SetGuideData(std::move(turned));
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
