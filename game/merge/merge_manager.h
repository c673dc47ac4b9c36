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

    // The Global row whose param2 cells ("id:count") a new board's store of top pieces starts with,
    // so that a new player can develop a recipe before the board yields a top piece.
    static constexpr const char* kStartingStoreRow = "G070";

    // Fills a new board (one without slots): the energy-video count, 42 empty slots, piece "2001"
    // in slot 0, a counter for every top piece (the starting ones of G070, the others at 0). A board
    // in play is left alone.
    void Init() override;
    // One new piece in the first empty slot; calls back with it, or null when none was placed.
    void AddMergeItem(const std::string& mergeID, const std::function<void(MergeItemData*)>& callback = {});
    // Up to `count` new pieces; the ones without a free slot are dropped. Calls back true.
    void AddMergeItems(const std::string& mergeID, int32_t count, const std::function<void(bool)>& callback = {});
    // Adds `count` (negative to spend) to a stored top piece.
    void AddMaxMergeItem(const std::string& mergeID, int32_t count);
    // The stored count of a top piece (0 for an id without a counter).
    int32_t GetMaxMergeItemCount(const std::string& mergeID) const;
    bool HasMaxMergeItem(const std::string& mergeID) const;
    int32_t GetEmptySlotCount() const;
    void Save();
    // Daily reset: the energy-video count back to Global G005.
    void RefreshMergeADTime();

private:
    static MergeSlotData* FirstEmptySlot();
    void SeedStartingStore(MergeData& d);
};

}  // namespace Tolmek_HotFix
