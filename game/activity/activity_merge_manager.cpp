/*
 * Edits the piece and slot lists of the record that source_ returns. A piece stores the index of
 * its slot while a slot stores only an occupied flag, so placing, moving and removing must keep
 * both sides in step. Pieces sit behind unique pointers: a MergeItemData* handed out stays valid
 * while the list grows or is sorted, and dies once RemoveMergeItem erases it. A successful change
 * ends in Save.
 */
#include "game/activity/activity_merge_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "game/activity/activity_manager.h"

namespace Tolmek_HotFix {

namespace {

const Configs::MergeActivityMergeItem* Row(const std::string& id) { return Configs::instance().MergeActivityMerge().Find(id); }

}  // namespace

MergeOrderActivityData* ActivityMergeManager::mergeActivity() { return ActivityManager::mergeOrderActivity(); }
ActivityRecordBase* ActivityMergeManager::OrderRecord() { return ActivityManager::mergeOrderActivity(); }
ActivityRecordBase* ActivityMergeManager::MergeRecord() { return ActivityManager::mergeActivity(); }

// Searches by the stored index, not by the position in the list, and gives null when no slot
// carries that index.
MergeSlotData* ActivityMergeManager::Slot(int32_t index) const {
    auto& slots = record()->mergeSlotDatas;
    auto it = std::find_if(slots.begin(), slots.end(), [index](const MergeSlotData& s) { return s.index.Get() == index; });
    return it == slots.end() ? nullptr : &*it;
}

// "MA10117" gives 17. A failed parse leaves key at its initial 0, and ids shorter than two
// characters never reach the parse.
int32_t ActivityMergeManager::SortKey(const std::string& id) {
    int32_t key = 0;
    if (id.size() >= 2) std::from_chars(id.data() + id.size() - 2, id.data() + id.size(), key);
    return key;
}

void ActivityMergeManager::AddMergeItem(const std::string& mergeID, const std::function<void(MergeItemData*)>& callback) {
    auto reply = [&callback](MergeItemData* p) {
        if (callback) callback(p);
    };
    const Configs::MergeActivityMergeItem* row = Row(mergeID);
    if (!row) {
        LogError("配置表不存在ID ：" + mergeID);
        return reply(nullptr);
    }
    ActivityRecordBase* d = record();
    auto free = std::find_if(d->mergeSlotDatas.begin(), d->mergeSlotDatas.end(), [](const MergeSlotData& s) { return !s.hasAnything; });
    if (free == d->mergeSlotDatas.end()) return reply(nullptr);
    free->hasAnything = true;
    MergeItemData& piece = *d->mergeItemDatas.emplace_back(std::make_unique<MergeItemData>());
    piece.mergeID = mergeID;
    piece.clickTime = row->time;
    piece.index = free->index.Get();
    // The callback runs before Save, so anything it changes on the new piece is saved too.
    reply(&piece);
    Save();
}

// Entries have the form "partner:result": with "X:Y" in a's row, dragging a onto an X yields Y.
// The first matching entry wins and an entry without a colon is passed over.
std::string ActivityMergeManager::MergeResultOf(const MergeItemData& a, const MergeItemData& b) {
    const Configs::MergeActivityMergeItem* row = Row(a.mergeID);
    if (!row) return {};
    for (const std::string entry : row->mergeResult) {
        const size_t colon = entry.find(':');
        if (colon != std::string::npos && std::string_view(entry).substr(0, colon) == b.mergeID) return entry.substr(colon + 1);
    }
    return {};
}

bool ActivityMergeManager::UpgradeMergeItem(MergeItemData* a, MergeItemData* b) {
    if (!a || !b || a == b) return false;
    const std::string result = MergeResultOf(*a, *b);
    const Configs::MergeActivityMergeItem* row = result.empty() ? nullptr : Row(result);
    if (!row) {
        // A table fault keeps both pieces.
        if (!result.empty()) LogError("配置表不存在ID ：" + result);
        return false;
    }
    // b is rewritten in place, so its address, index and slot flag stay as they were. Removing a
    // then frees a's slot and saves both changes at once; the caller's pointer to a is dead
    // afterwards.
    b->mergeID = result;
    b->clickTime = row->time;
    RemoveMergeItem(a);
    return true;
}

void ActivityMergeManager::RemoveMergeItem(MergeItemData* element) {
    if (!element) return;
    MergeSlotData* slot = Slot(element->index.Get());
    if (!slot) return;
    slot->hasAnything = false;
    // Matches by address, so other pieces with the same id stay. The erase destroys the piece.
    std::erase_if(record()->mergeItemDatas, [element](const auto& p) { return p.get() == element; });
    Save();
}

void ActivityMergeManager::ExchangeMergeItemPos(MergeItemData* a, MergeItemData* b) {
    if (!a || !b) return;
    // Both slots stay occupied, so only the indexes change and no flag is touched.
    const int32_t first = a->index.Get();
    a->index = b->index.Get();
    b->index = first;
    Save();
}

void ActivityMergeManager::AddIntoSlot(MergeItemData* piece, int32_t index, const std::function<void(bool)>& callback) {
    bool moved = false;
    if (!piece) {
        LogError("合成元素为null");
    } else if (MergeSlotData* target = Slot(index)) {
        // The old slot is cleared before the target is marked; in the other order, a move onto the
        // piece's own slot would leave it flagged empty.
        if (MergeSlotData* old = Slot(piece->index.Get())) old->hasAnything = false;
        piece->index = index;
        target->hasAnything = true;
        moved = true;
    }
    if (callback) callback(moved);
    if (moved) Save();
}

void ActivityMergeManager::SortMergeItem() {
    ActivityRecordBase* d = record();
    auto& pieces = d->mergeItemDatas;
    // Pieces with equal keys may end up in any order among themselves, since std::sort is not
    // stable.
    std::sort(pieces.begin(), pieces.end(), [](const auto& x, const auto& y) { return SortKey(x->mergeID) < SortKey(y->mergeID); });
    // All flags are cleared and then set again for slots 0 to n-1, so gaps on the board close up.
    for (MergeSlotData& s : d->mergeSlotDatas) s.hasAnything = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->index = static_cast<int32_t>(i);
        if (MergeSlotData* s = Slot(static_cast<int32_t>(i))) s->hasAnything = true;
    }
    Save();
}

int32_t ActivityMergeManager::GetEmptySlotCount() const {
    const auto& slots = record()->mergeSlotDatas;
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](const MergeSlotData& s) { return !s.hasAnything; }));
}

// count is added to the remaining uses, so a producer spends one use by passing -1.
void ActivityMergeManager::SetMergeClickTime(MergeItemData* piece, int32_t count) {
    if (!piece) return;
    piece->clickTime = piece->clickTime.Get() + count;
    Save();
}

MergeItemData* ActivityMergeManager::PieceAt(int32_t index) const {
    for (const auto& p : record()->mergeItemDatas)
        if (p->index.Get() == index) return p.get();
    return nullptr;
}

MergeItemData* ActivityMergeManager::FirstOf(const std::string& mergeID) const {
    for (const auto& p : record()->mergeItemDatas)
        if (p->mergeID == mergeID) return p.get();
    return nullptr;
}

void ActivityMergeManager::Save() { record()->Save(); }

}  // namespace Tolmek_HotFix
