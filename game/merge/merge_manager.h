#pragma once
// The main merge board's operations used so far: a new board, placing pieces, and the store of top
// pieces that item grants and the daily reset reach. The board screen adds the rest.
#include <cstdint>
#include <functional>
#include <string>

#include "game/core/singleton.h"
#include "game/merge/merge_data.h"

namespace Tolmek_HotFix {

class MergeManager : public Singleton<MergeManager> {
public:
    // The live record of the save.
    static MergeData* mergeData();

    // Fills a new board (one without slots): the energy-video count, 42 empty slots, piece "2001"
    // in slot 0 and a zero counter for every top piece. A board in play is left alone.
    void Init() override;
    // One new piece in the first empty slot; calls back with it, or null when none was placed.
    void AddMergeItem(const std::string& mergeID, const std::function<void(MergeItemData*)>& callback = {});
    // Up to `count` new pieces; the ones without a free slot are dropped. Calls back true.
    void AddMergeItems(const std::string& mergeID, int32_t count, const std::function<void(bool)>& callback = {});
    // Adds `count` (negative to spend) to a stored top piece.
    void AddMaxMergeItem(const std::string& mergeID, int32_t count);
    int32_t GetEmptySlotCount() const;
    void Save();
    // Daily reset: the energy-video count back to Global G005.
    void RefreshMergeADTime();

private:
    static MergeSlotData* FirstEmptySlot();
};

}  // namespace Tolmek_HotFix
