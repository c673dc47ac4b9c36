#pragma once
// What the screens of both merge boards share: the slots under Trans_Content, the piece widgets of
// the record, the selected piece's panel and its selling, the role's hit, the flight of a new piece
// into its slot and a spent producer shrinking away. `Screen` is the board's screen (it answers
// ApplyIdle, and kNotSlots: the children of Trans_Content after the slots), `Piece` its widget.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/managers/item_manager.h"
#include "game/merge/merge_board.h"
#include "game/merge/ui/merge_piece_widget.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

template <class Screen, class Piece>
class MergeBoardScreen : public UIBase {
public:
    static constexpr float kFlySpeed = 2500;  // units a second

    engine::Ref<engine::RectTransform> Trans_Content, Trans_Msg, Trans_DragParent;
    engine::Ref<TextExt> Txt_MergeName, Txt_MergeDesc, Txt_SellPrice;
    engine::Ref<ButtonExt> Btn_Product, Btn_Back, Btn_Sort, Btn_Sell;
    engine::Ref<engine::SkeletonGraphic> Spine_Role;

    std::vector<engine::Ref<Piece>> _MergeItems;
    MergeItemData* curSelectMerge = nullptr;
    float lastTime = 0;
    Tools::SecondsLoopCall TipLoopCall;
    bool isIdle = true;

    // The slot object of a slot index, or null.
    engine::RectTransform* SlotObject(int32_t index) const {
        if (!Trans_Content || index < 0 || index >= Trans_Content->transform()->childCount() - Screen::kNotSlots)
            return nullptr;
        return Trans_Content->transform()->GetChild(index)->gameObject()->template GetComponent<engine::RectTransform>();
    }
    // The live widget of a record, or null.
    Piece* ItemOf(const MergeItemData* data) const {
        for (const auto& item : _MergeItems)
            if (Piece* i = item.get(); i && data && i->mergeItemData == data) return i;
        return nullptr;
    }
    // Drops a widget from the live list and releases it.
    void ReleaseItem(Piece* item) {
        if (!item) return;
        std::erase_if(_MergeItems, [item](const engine::Ref<Piece>& r) { return !r || r.get() == item; });
        engine::Object::Destroy(item->gameObject());
    }
    void HideMergeItemDesc() { ShowPart(Trans_Msg.get(), false); }

protected:
    Screen* self() { return static_cast<Screen*>(this); }

    Piece* NewItem(MergeItemData* data, engine::Transform* parent) {
        engine::GameObject* g = engine::Templates::Instantiate(Piece::kTemplate, parent);
        Piece* item = g ? g->template GetComponent<Piece>() : nullptr;
        if (!item) return nullptr;
        item->SetData(data, self());
        _MergeItems.emplace_back(item);
        return item;
    }
    void DestroyItems() {
        for (auto& item : _MergeItems)
            if (Piece* i = item.get()) engine::Object::Destroy(i->gameObject());
        _MergeItems.clear();
    }
    // Every widget made again from the record's pieces (none without a record) that `shown` lets
    // onto the board.
    void RenderPieces(const MergeBoard::Pieces* pieces, const std::function<bool(const std::string&)>& shown) {
        DestroyItems();
        curSelectMerge = nullptr;
        if (!pieces) return;
        for (const auto& piece : *pieces) {
            if (!shown(piece->mergeID)) continue;
            engine::RectTransform* slot = SlotObject(piece->index.Get());
            if (!slot) continue;
            if (Piece* item = NewItem(piece.get(), slot->transform())) SeatInSlot(item->transform(), slot->transform());
        }
    }
    // The panel of a piece by its table row: name, text and sell price.
    template <class Row>
    void ShowDescOf(const Row* row) {
        if (!row) return HideMergeItemDesc();
        ShowPart(Trans_Msg.get(), true);
        if (Txt_MergeName) Txt_MergeName->text(Configs::TranslateLanguage(row->name));
        if (Txt_MergeDesc) Txt_MergeDesc->text(Configs::TranslateLanguage(row->introduce));
        if (Txt_SellPrice) Txt_SellPrice->text(std::to_string(row->price));
    }
    // The role plays a hit at `speed`, then its idle again.
    void PlayHit(const char* clip, float speed) {
        isIdle = false;
        engine::SkeletonGraphic* role = Spine_Role.get();
        if (!role || !role->valid()) {
            isIdle = true;
            return;
        }
        role->timeScale = speed;
        auto entry = role->state.SetAnimation(0, clip, false);
        engine::Ref<Screen> me(self());
        if (entry) entry->Complete += [me](engine::TrackEntry&) {
                Screen* s = me.get();
                if (!s) return;
                if (s->Spine_Role) s->Spine_Role->timeScale = 1;
                s->isIdle = true;
                s->ApplyIdle();
            };
    }
    // The role's idle clip while it is idle: tired with `energy` at `tiredAt` or less.
    void ApplyIdleAt(int64_t energy, int64_t tiredAt) {
        if (!isIdle) return;
        engine::SkeletonGraphic* role = Spine_Role.get();
        if (!role || !role->valid()) return;
        const char* clip = energy > tiredAt ? "idle_normal" : "idle_tired";
        if (role->CurrentAnimationName() != clip) role->state.SetAnimation(0, clip, true);
    }
    // A new widget for a placed record, jumping from `from` to its slot; `landed` runs when it is there.
    void FlyIn(MergeItemData* data, engine::Transform* from, std::function<void()> landed = {}) {
        engine::RectTransform* slot = SlotObject(data->index.Get());
        if (!slot) return;
        Piece* item = NewItem(data, from);
        if (!item) return;
        item->SetFlying(true);
        if (auto* rt = item->gameObject()->template GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
        if (Trans_DragParent) item->transform()->SetParent(Trans_DragParent->transform(), true);
        const engine::Vector3 start = item->transform()->position(), end = slot->transform()->position();
        const float distance = engine::Vector3::Distance(start, end);
        engine::Ref<Piece> ref(item);
        engine::Ref<engine::RectTransform> target(slot);
        engine::Tweens::Jump(item->transform(), end, 100, 1, distance / kFlySpeed).OnComplete([ref, target, landed] {
            Piece* i = ref.get();
            if (!i) return;
            i->SetFlying(false);
            if (engine::RectTransform* t = target.get()) SeatInSlot(i->transform(), t->transform());
            if (landed) landed();
        });
    }
    // A producer with no production left leaves the board and shrinks away.
    template <class Manager>
    void RetireProducer(Piece* producer, Manager& board) {
        MergeItemData* record = producer->mergeItemData;
        producer->mergeItemData = nullptr;
        board.RemoveMergeItem(record);
        producer->isDrag = false;
        engine::Ref<Piece> gone(producer);
        engine::Ref<Screen> me(self());
        engine::Tweens::Scale(producer->transform(), 0.0f, 0.5f).OnComplete([gone, me] {
            Piece* s = gone.get();
            if (s && me) me->ReleaseItem(s);
        });
        HideMergeItemDesc();
    }
    // Sells the selected piece for its row's price in gold, when it is still on the board.
    template <class Manager, class Table>
    void SellSelected(Manager& board, const MergeBoard::Pieces* pieces, const Table& table) {
        MergeItemData* piece = curSelectMerge;
        if (!piece || !pieces) return;
        const bool onBoard = std::any_of(pieces->begin(), pieces->end(), [piece](const auto& p) { return p.get() == piece; });
        if (!onBoard) return;
        const auto* row = table.Find(piece->mergeID);
        Piece* widget = ItemOf(piece);
        if (row) ItemManager::instance()->AddGold(eGoldSource::Merge, row->price);
        board.RemoveMergeItem(piece);
        if (widget) {
            widget->mergeItemData = nullptr;
            ReleaseItem(widget);
        }
        curSelectMerge = nullptr;
        HideMergeItemDesc();
    }
};

}  // namespace Tolmek_HotFix
