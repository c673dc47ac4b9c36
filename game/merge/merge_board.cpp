/*
 * Finds, fills, frees and reorders slots on a piece list and a slot list owned by some record. A
 * piece names its slot by index while the slot carries only an occupied mark, so a change to one
 * has to be matched in the other. Place, Remove, MoveInto and Pack update both as they go, while
 * Settle rebuilds the match for a board that was read back.
 */
#include "game/merge/merge_board.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Tolmek_HotFix {

MergeSlotData* MergeBoard::FirstEmptySlot() const {
    for (auto& slot : *slots_)
        if (!slot.hasAnything) return &slot;
    return nullptr;
}

MergeSlotData* MergeBoard::SlotOf(int32_t index) const {
    for (auto& slot : *slots_)
        if (slot.index.Get() == index) return &slot;
    return nullptr;
}

MergeItemData* MergeBoard::PieceAt(int32_t index) const {
    for (const auto& piece : *pieces_)
        if (piece->index.Get() == index) return piece.get();
    return nullptr;
}

int32_t MergeBoard::EmptyCount() const {
    return static_cast<int32_t>(std::count_if(slots_->begin(), slots_->end(), [](const auto& s) { return !s.hasAnything; }));
}

MergeItemData* MergeBoard::Place(const std::string& mergeID, int32_t clickTime) const {
    MergeSlotData* slot = FirstEmptySlot();
    if (!slot) return nullptr;
    auto piece = std::make_unique<MergeItemData>();
    piece->mergeID = mergeID;
    piece->clickTime = clickTime;
    piece->index = slot->index.Get();
    slot->hasAnything = true;
    // Taken before the move. The piece lives on the heap, so this pointer stays good when the list
    // grows.
    MergeItemData* placed = piece.get();
    pieces_->push_back(std::move(piece));
    return placed;
}

bool MergeBoard::Remove(const MergeItemData* element) const {
    auto it = std::find_if(pieces_->begin(), pieces_->end(), [element](const auto& p) { return p.get() == element; });
    if (it == pieces_->end()) return false;
    // The slot is freed first, because the erase below destroys element and its index with it.
    if (MergeSlotData* slot = SlotOf(element->index.Get())) slot->hasAnything = false;
    pieces_->erase(it);
    return true;
}

// No marks change, since both slots stay occupied.
void MergeBoard::Swap(MergeItemData& a, MergeItemData& b) {
    int32_t ia = a.index.Get();
    a.index = b.index.Get();
    b.index = ia;
}

bool MergeBoard::MoveInto(MergeItemData& piece, int32_t index) const {
    MergeSlotData* target = SlotOf(index);
    if (!target) return false;
    // The old mark is cleared before the new one is set, so a move into the piece's own slot still
    // ends occupied.
    if (MergeSlotData* old = SlotOf(piece.index.Get())) old->hasAnything = false;
    piece.index = index;
    target->hasAnything = true;
    return true;
}

void MergeBoard::Pack(const std::function<int32_t(const std::string&)>& key) const {
    for (auto& slot : *slots_) slot.hasAnything = false;
    std::stable_sort(pieces_->begin(), pieces_->end(),
                     [&key](const auto& x, const auto& y) { return key(x->mergeID) < key(y->mergeID); });
    int32_t i = 0;
    for (auto& piece : *pieces_) {
        piece->index = i;
        if (MergeSlotData* slot = SlotOf(i)) slot->hasAnything = true;
        ++i;
    }
}

bool MergeBoard::Settle(const std::string& fullMessage) const {
    const size_t n = slots_->size();
    bool changed = false;
    for (size_t i = 0; i < n; ++i)
        if ((*slots_)[i].index.Get() != static_cast<int32_t>(i)) {
            (*slots_)[i].index = static_cast<int32_t>(i);
            changed = true;
        }
    std::vector<bool> used(n, false);
    std::vector<MergeItemData*> homeless;
    for (const auto& piece : *pieces_) {
        const int32_t i = piece->index.Get();
        // The first piece to claim a slot keeps it. With 3 slots and pieces at 0, 0 and 7, the
        // second and third become homeless and move to 1 and 2.
        if (i >= 0 && static_cast<size_t>(i) < n && !used[static_cast<size_t>(i)]) used[static_cast<size_t>(i)] = true;
        else homeless.push_back(piece.get());
    }
    // Seated only after the valid claims are marked, so a homeless piece cannot take a slot that a
    // later piece in the list holds.
    for (MergeItemData* piece : homeless) {
        auto free = std::find(used.begin(), used.end(), false);
        if (free == used.end()) {
            engine::Debug::LogError(fullMessage + piece->mergeID);
            std::erase_if(*pieces_, [piece](const auto& p) { return p.get() == piece; });
        } else {
            *free = true;
            piece->index = static_cast<int32_t>(free - used.begin());
        }
        changed = true;
    }
    for (size_t i = 0; i < n; ++i)
        if ((*slots_)[i].hasAnything != used[i]) {
            (*slots_)[i].hasAnything = used[i];
            changed = true;
        }
    return changed;
}

}  // namespace Tolmek_HotFix
