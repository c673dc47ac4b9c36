#pragma once
// The pieces of the activity boards: placed, merged by the dragged piece's result list, moved,
// swapped, removed and packed by the last two digits of their ids, and saved after each change.
// Every merge result stays on the board. The shared instance works on the order-activity record; a
// board that shows another record owns an instance on that record, so what it shows is what changes.
#include <cstdint>
#include <functional>
#include <string>

#include "game/activity/activity_data.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class ActivityMergeManager : public Singleton<ActivityMergeManager> {
public:
    using Source = ActivityRecordBase* (*)();
    static ActivityRecordBase* OrderRecord();
    static ActivityRecordBase* MergeRecord();

    ActivityMergeManager() = default;
    explicit ActivityMergeManager(Source source) : source_(source) {}

    static MergeOrderActivityData* mergeActivity();
    ActivityRecordBase* record() const { return source_(); }

    // One new piece in the lowest empty slot; calls back with it, or null (an unknown id is logged).
    void AddMergeItem(const std::string& mergeID, const std::function<void(MergeItemData*)>& callback = {});
    // The result id when the dragged piece `a` merges onto `b` (a's row only); empty otherwise.
    static std::string MergeResultOf(const MergeItemData& a, const MergeItemData& b);
    // b takes the result in its slot and a leaves. False, with nothing changed, without a rule or
    // without a row for the result.
    bool UpgradeMergeItem(MergeItemData* a, MergeItemData* b);
    void RemoveMergeItem(MergeItemData* element);
    void ExchangeMergeItemPos(MergeItemData* a, MergeItemData* b);
    void AddIntoSlot(MergeItemData* piece, int32_t index, const std::function<void(bool)>& callback = {});
    void SortMergeItem();
    int32_t GetEmptySlotCount() const;
    void SetMergeClickTime(MergeItemData* piece, int32_t count);
    MergeItemData* PieceAt(int32_t index) const;
    MergeItemData* FirstOf(const std::string& mergeID) const;
    void Save();
    // The number the sort orders by: the last two characters of the id (0 when they are no number).
    static int32_t SortKey(const std::string& id);

private:
    MergeSlotData* Slot(int32_t index) const;
    Source source_ = &OrderRecord;
};

}  // namespace Tolmek_HotFix
