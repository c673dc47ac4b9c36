#pragma once
// What every merge board does to its pieces and slots, on the two lists of whichever record holds
// them: finding, placing, moving, swapping, removing and packing pieces, putting a board read back
// in order, and the lists' protocol-buffers form. The managers add their tables, rules and saves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/merge/merge_data.h"

namespace Tolmek_HotFix {

class MergeBoard {
public:
    using Pieces = std::vector<std::unique_ptr<MergeItemData>>;
    using Slots = std::vector<MergeSlotData>;

    MergeBoard(Pieces& pieces, Slots& slots) : pieces_(&pieces), slots_(&slots) {}
    template <class Record>
    static MergeBoard Of(Record& r) { return MergeBoard(r.mergeItemDatas, r.mergeSlotDatas); }

    MergeSlotData* FirstEmptySlot() const;
    MergeSlotData* SlotOf(int32_t index) const;
    // The slot at a position of the list, or null.
    MergeSlotData* SlotAt(int32_t position) const {
        return position >= 0 && position < static_cast<int32_t>(slots_->size()) ? &(*slots_)[static_cast<size_t>(position)] : nullptr;
    }
    MergeItemData* PieceAt(int32_t index) const;
    int32_t EmptyCount() const;
    // A new piece in the first empty slot; null on a full board.
    MergeItemData* Place(const std::string& mergeID, int32_t clickTime) const;
    // Frees the piece's slot and drops it; false for a piece not on this board.
    bool Remove(const MergeItemData* element) const;
    // Swaps the slots of two pieces.
    static void Swap(MergeItemData& a, MergeItemData& b);
    // Moves a piece into the slot of `index`; false (nothing changes) for an index without a slot.
    bool MoveInto(MergeItemData& piece, int32_t index) const;
    // Packs the pieces into the first slots, ordered by `key` of their ids (ties keep their order).
    void Pack(const std::function<int32_t(const std::string&)>& key) const;
    // Puts a board read back in order on the slots it has: each slot's index its place, each piece in
    // a slot of its own (one without moves to the first free slot; on a full board it is dropped and
    // `fullMessage` logged with its id), the occupied marks following the pieces. True when something
    // had to change.
    bool Settle(const std::string& fullMessage) const;

    // The result of merging onto `target` by a row's rules "target:result"; empty when none applies.
    template <class Rules>
    static std::string ResultOf(const Rules& rules, const std::string& target) {
        for (const std::string rule : rules) {
            size_t colon = rule.find(':');
            if (colon == std::string::npos) continue;
            if (rule.compare(0, colon, target) == 0) return rule.substr(colon + 1);
        }
        return {};
    }

    // The two lists into and out of a record's message (fields mergeItemDatas and mergeSlotDatas).
    template <class Record, class Message>
    static void Write(const Record& r, Message& m) {
        for (const auto& item : r.mergeItemDatas) {
            auto* e = m.add_mergeitemdatas();
            e->set_mergeid(item->mergeID);
            WriteProtected(item->index, e->mutable_index());
            WriteProtected(item->clickTime, e->mutable_clicktime());
        }
        for (const auto& slot : r.mergeSlotDatas) {
            auto* e = m.add_mergeslotdatas();
            WriteProtected(slot.index, e->mutable_index());
            e->set_hasanything(slot.hasAnything);
        }
    }
    template <class Message>
    void Read(const Message& m) const {
        for (const auto& e : m.mergeitemdatas()) {
            auto item = std::make_unique<MergeItemData>();
            item->mergeID = e.mergeid();
            ReadProtected(item->index, e.has_index(), e.index(), 0);
            ReadProtected(item->clickTime, e.has_clicktime(), e.clicktime(), 0);
            pieces_->push_back(std::move(item));
        }
        for (const auto& e : m.mergeslotdatas()) {
            MergeSlotData slot;
            ReadProtected(slot.index, e.has_index(), e.index(), 0);
            slot.hasAnything = e.hasanything();
            slots_->push_back(std::move(slot));
        }
    }

private:
    Pieces* pieces_;
    Slots* slots_;
};

}  // namespace Tolmek_HotFix
