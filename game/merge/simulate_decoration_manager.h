#pragma once
// The decoration merge board's logic: every change of its record goes through here. Pieces of the
// DecMerge table are placed, merged by the dragged piece's result list, moved, swapped, removed and
// sorted by the last two digits of their ids. Every result stays on the board (no top pieces).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/singleton.h"
#include "game/merge/simulate_decoration_data.h"

namespace Tolmek_HotFix {

class SimulateDecorationManager : public Singleton<SimulateDecorationManager> {
public:
    static constexpr const char* kEnergy = "DM1002";
    static constexpr const char* kCoin = "DM1001";

    // The live record of the save.
    static SimulateDecorationData* simulateDecorationData();

    // A new record: today's allowances (G046 videos, G048 purchases) and a full energy bar (G044).
    // Places no piece. A board in play is left alone.
    void Init() override;
    // One new piece in the first empty slot; calls back with it, or null when none was placed.
    void AddMergeItem(const std::string& mergeID, const std::function<void(MergeItemData*)>& callback = {});
    // The result id when the dragged piece `a` merges onto `b` (looked up in a's row); empty otherwise.
    static std::string MergeResultOf(const MergeItemData& a, const MergeItemData& b);
    // b takes the result in its slot, a leaves. False (nothing changes) without a rule or a result row.
    bool UpgradeMergeItem(MergeItemData* a, MergeItemData* b);
    void RemoveMergeItem(MergeItemData* element);
    void ExchangeMergeItemPos(MergeItemData* a, MergeItemData* b);
    void AddIntoSlot(MergeItemData* piece, int32_t index, const std::function<void(bool)>& callback = {});
    // Packs the pieces into the first slots, ordered by the last two digits of their ids.
    void SortMergeItem();
    int32_t GetEmptySlotCount() const;
    void SetMergeClickTime(MergeItemData* piece, int32_t count);
    MergeItemData* PieceAt(int32_t index) const;
    void Save();
    // Daily reset: the allowances back to G046 and G048.
    void RefreshDecMergeData();

    // The count an exchange gives from "id:count" (an unreadable count gives 0).
    static int32_t ExchangeCount(const std::string& reward);
    // The diamond price of the next purchase: G050 param1 at the purchases left (the last entry
    // when that index is past the list; 0 for an empty list).
    static int32_t DiamondPrice(int32_t buyTimeLeft);
    static int32_t DiamondPrice(const std::vector<int32_t>& prices, int32_t buyTimeLeft);
};

}  // namespace Tolmek_HotFix
