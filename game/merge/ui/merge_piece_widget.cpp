/*
 * Carries a piece through selection, dragging, gliding and its merge effect. Selection travels by
 * event: a tap dispatches the record, and each listening widget compares it with its own to set or
 * clear its mark. A drag raises the piece on a temporary canvas; the board's drop code then starts
 * a glide or a trade, and these end in Finish, which undoes the raise and selects again. Records
 * have to change before such a move starts, since widgets redraw from them when it lands. Tween
 * callbacks hold a Ref and test it, because a widget can be destroyed while it moves.
 */
#include "game/merge/ui/merge_piece_widget.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/extensions/enumerable_extensions.h"

namespace Tolmek_HotFix {

std::string DrawWeighted(const std::vector<std::pair<std::string, int32_t>>& entries) {
    // Summed in 64 bits so that several large weights cannot overflow.
    int64_t total = 0;
    // A negative weight adds nothing: weights 5 and -3 total 5, not 2.
    for (const auto& e : entries) total += std::max(0, e.second);
    // An empty list or one without a positive weight returns an empty id here, so the random draw
    // is never asked to choose from nothing.
    if (total <= 0) return {};
    return IEnumerableExtensions::mWeightRandom(entries);
}

void SeatInSlot(engine::Transform* piece, engine::Transform* slot) {
    // The false drops the world position, and the anchored position is then zeroed, so the piece
    // lands centred wherever it came from.
    piece->SetParent(slot, false);
    piece->SetAsFirstSibling();
    if (auto* rt = piece->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

void MergePieceWidget::AddListners() {
    events.Listen(this, &MergePieceWidget::OnSelect);
    events.Listen(this, &MergePieceWidget::OnCloseSelect);
    engine::Ref<MergePieceWidget> self(this);
    if (ButtonExt* b = Btn_Select.get()) b->AddClickListner([self] {
            if (MergePieceWidget* s = self.get()) s->OnSelectClicked();
        });
}

void MergePieceWidget::OnTeardown() {
    events.Clear();
    // Stops a glide or pulse still driving this transform before the base tears the widget down.
    engine::Tweens::Kill(transform());
    MainMonoBase::OnTeardown();
}

void MergePieceWidget::OnSelectClicked() {
    // isDrag is false while a piece flies or trades places, so a tap in that time neither selects
    // nor produces.
    if (!mergeItemData || !isDrag) return;
    // isClick remembers that this piece is the selected one. Tapping A, then B, then A selects A
    // again, because B's event cleared A's flag; tapping A twice in a row uses it.
    if (!isClick) {
        isClick = true;
        EventManager::Dispatch(EventMergeItemSelect(mergeItemData));
        return;
    }
    UseAsProducer();
}

void MergePieceWidget::OnSelect(EventMergeItemSelect& e) {
    // The null test keeps a widget that has lost its record from matching an event without a
    // record.
    const bool mine = e.mergeItemData && e.mergeItemData == mergeItemData;
    if (mine) ShowDesc(e.mergeItemData);
    ShowPart(Trans_Select.get(), mine);
    isClick = mine;
}

void MergePieceWidget::OnCloseSelect(EventCloseMergeSelect&) {
    ShowPart(Trans_Select.get(), false);
    isClick = false;
}

// Besides blocking taps and drags, the cleared isDrag makes PieceUnder refuse this piece as a drop
// target.
void MergePieceWidget::SetFlying(bool flying) {
    isDrag = !flying;
    if (ButtonExt* b = Btn_Select.get()) b->SetInteractable(!flying);
    if (canvasGroup) canvasGroup->blocksRaycasts = !flying;
}

void MergePieceWidget::Lift() {
    // A piece that already has a canvas is left alone and the added references stay as they are,
    // so Lower destroys just what Lift added.
    if (gameObject()->GetComponent<engine::Canvas>()) return;
    auto* canvas = gameObject()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 10;
    canvas->SetSortingLayerName("UI");
    addedCanvas_ = canvas;
    // A nested canvas needs its own raycaster, or the raised piece would get no pointer events.
    addedRaycaster_ = gameObject()->AddComponent<engine::GraphicRaycaster>();
}

void MergePieceWidget::Lower() {
    // The raycaster goes first because it depends on the canvas.
    if (auto* r = addedRaycaster_.get()) engine::Object::Destroy(r);
    if (auto* c = addedCanvas_.get()) engine::Object::Destroy(c);
    addedRaycaster_ = nullptr;
    addedCanvas_ = nullptr;
}

void MergePieceWidget::OnBeginDrag(engine::PointerEventData& e) {
    eventPointerId = e.pointerId;
    // Set on every begin, so a refused drag also makes InDrag reject the events that follow it.
    dragging_ = isDrag && mergeItemData;
    if (!dragging_) return;
    engine::Tweens::Kill(transform());
    DragStarted();
    orgParent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    Lift();
    ShowDesc(mergeItemData);
    StopHint();
    // Lets the drop's raycast pass through the dragged piece to whatever lies beneath; otherwise
    // it would hit the piece itself.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    FollowPointer(e);
    // Clears the marks and isClick flags of the widgets but leaves the panel just filled by
    // ShowDesc. Finish selects a piece again at the end.
    EventManager::Dispatch(EventCloseMergeSelect());
}

void MergePieceWidget::Finish(MergeItemData* record) {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    Lower();
    StartHint();
    // A drop that merged this piece away passes the surviving record. With neither record present
    // no selection is sent.
    MergeItemData* chosen = record ? record : mergeItemData;
    if (chosen) EventManager::Dispatch(EventMergeItemSelect(chosen));
}

void MergePieceWidget::GlideHome() {
    engine::Ref<MergePieceWidget> self(this);
    engine::GameObject* home = orgParent.get();
    // Without a home slot the tween runs to the piece's own position, so Finish still gets called.
    engine::Tweens::Move(transform(), home ? home->transform()->position() : transform()->position(), 0.3f)
        .OnComplete([self] {
            if (MergePieceWidget* s = self.get()) s->Finish();
        });
}

void MergePieceWidget::GlideInto(engine::Transform* slot) {
    engine::Ref<MergePieceWidget> self(this);
    engine::Ref<engine::GameObject> target(slot->gameObject());
    engine::Tweens::Move(transform(), slot->position(), 0.3f).OnComplete([self, target] {
        MergePieceWidget* s = self.get();
        if (!s) return;
        // If the slot object is gone by now the piece is not seated, but it is still refreshed and
        // finished.
        if (engine::GameObject* t = target.get()) SeatInSlot(s->transform(), t->transform());
        s->Refresh();
        s->Finish();
    });
}

void MergePieceWidget::TradePlaces(MergePieceWidget& b) {
    engine::Transform* mine = orgParent ? orgParent->transform() : nullptr;
    // Read before this piece moves in, while b's parent is still its old slot.
    engine::Transform* theirs = b.transform()->parent();
    SeatInSlot(transform(), theirs);
    // Both pieces stay untouchable for the 0.2 seconds of the glide, so neither can be dragged or
    // dropped on halfway through the trade.
    SetFlying(true);
    b.SetFlying(true);
    b.Lift();
    // Keeps the world position, so b starts its glide from where it is seen instead of jumping.
    if (mine) b.transform()->SetParent(mine, true);
    b.transform()->SetAsFirstSibling();
    engine::Ref<MergePieceWidget> self(this), other(&b);
    const engine::Vector3 home = mine ? mine->position() : b.transform()->position();
    engine::Tweens::Move(b.transform(), home, 0.2f).OnComplete([self, other] {
        if (MergePieceWidget* o = other.get()) {
            if (engine::Transform* slot = o->transform()->parent()) SeatInSlot(o->transform(), slot);
            o->SetFlying(false);
            o->Refresh();
            o->Lower();
        }
        // Tested apart from the other piece, so this drag is finished even if that one was
        // destroyed.
        if (MergePieceWidget* s = self.get()) {
            s->SetFlying(false);
            s->Refresh();
            s->Finish();
        }
    });
}

void MergePieceWidget::PlayMerged() {
    engine::Sequence pulse = engine::Tweens::Sequence()
                                 .Append(engine::Tweens::Scale(transform(), 1.2f, 0.15f))
                                 .Append(engine::Tweens::Scale(transform(), 0.8f, 0.15f))
                                 .Append(engine::Tweens::Scale(transform(), 1.0f, 0.2f));
    // Ties the pulse to the object, so it ends if the piece is destroyed within its 0.5 seconds.
    pulse.SetLink(gameObject());
    engine::SkeletonGraphic* flash = Spine_Merge.get();
    if (!flash) return;
    ShowPart(flash->gameObject(), true);
    if (!flash->valid()) return;
    auto entry = flash->state.SetAnimation(0, "merge_light", false);
    engine::Ref<engine::SkeletonGraphic> f(flash);
    if (entry) entry->Complete += [f](engine::TrackEntry&) {
            if (f) ShowPart(f->gameObject(), false);
        };
}

void MergePieceWidget::FollowPointer(const engine::PointerEventData& e) {
    auto* parent = transform()->parent();
    auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    engine::Vector2 local;
    // When the pointer cannot be mapped into the parent's rectangle the piece stays where it was.
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, nullptr, local)) return;
    transform()->localPosition = {local.x, local.y, 0};
}

void MergePieceWidget::ShowFace(const std::string& name, const std::string& levelText, const std::string& id,
                                engine::Color hue, int32_t level) {
    if (Txt_Name) Txt_Name->text(Configs::TranslateLanguage(name));
    if (Txt_Level) Txt_Level->text(levelText);
    // An id without an item row keeps the icon already shown, while the name and level above still
    // change.
    if (const Configs::GameItemItem* item = Configs::instance().GameItem().Find(id); item && Img_Icon)
        Loader().GetSpriteAtlas(Img_Icon.get(), item->atlas, item->iconSmall);
    if (!Img_Bg) return;
    // Each level adds 12 percent of the way to white: level 1 gives 0, level 3 gives 0.24 and
    // level 6 gives 0.6, so a channel of 0.5 becomes 0.5 + 0.5 * 0.6 = 0.8. Levels outside 1 to 6
    // take the nearest end.
    const float lift = 0.12f * static_cast<float>(std::clamp(level, 1, 6) - 1);
    Img_Bg->color = engine::Color{hue.r + (1 - hue.r) * lift, hue.g + (1 - hue.g) * lift, hue.b + (1 - hue.b) * lift, 1};
}

}  // namespace Tolmek_HotFix
