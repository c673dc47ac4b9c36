#pragma once
// The main merge board's logic: every change of the board goes through here. Pieces are placed,
// merged by the dragged piece's result list, moved, swapped, removed and sorted; top pieces leave the
// board for the store that recipe development spends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/core/singleton.h"
#include "game/data/game_item_base.h"
#include "game/merge/merge_data.h"

namespace Tolmek_HotFix {

class MergeManager : public Singleton<MergeManager> {
public:
    // The live record of the save.
    static MergeData* mergeData();

    // The Global row whose param2 cells ("id:count") a new board's store of top pieces starts with,
    // so that a new player can develop a recipe before the board yields a top piece.
    static constexpr const char* kStartingStoreRow = "G070";
    // The piece a new board starts with and the only one produced before the merge tutorial ends.
    static constexpr const char* kFirstPiece = "2001";
    // The task kinds reported through TaskManager.UpdateTaskProgress: a production of the role, a
    // top piece made.
    static constexpr int32_t kTaskMerge = 9;
    static constexpr int32_t kTaskMaxMerge = 10;

    // TaskManager.UpdateTaskProgress(kind, value).
    static engine::Hook<void(int32_t kind, int32_t value)> updateTaskProgress;

    // ---- the merge tutorial's steps on the board screen (bound by the board screen) ----
    // Opens the board, dims it but for the role and waits for the tap on it; `clicked` runs each time
    // a piece the role produced has landed.
    static engine::Hook<void(const std::string& text, std::function<void()> clicked)> focusMergeRole;
    // Opens the board, lifts the pieces of slots 0 and 1 above the dimmer with a finger between them;
    // `clicked` runs when the first merge is made (the tutorial is then finished).
    static engine::Hook<void(const std::string& text, std::function<void()> clicked)> focusMergePieces;

    // Fills a new board (one without slots): the energy-video count, 42 empty slots, piece "2001"
    // in slot 0, a counter for every top piece (the starting ones of G070, the others at 0). A board
    // in play is left alone.
    void Init() override;
    // One new piece in the first empty slot; calls back with it, or null when none was placed.
    void AddMergeItem(const std::string& mergeID, const std::function<void(MergeItemData*)>& callback = {});
    // Up to `count` new pieces (their click count 0); the ones without a free slot are dropped.
    // Calls back true.
    void AddMergeItems(const std::string& mergeID, int32_t count, const std::function<void(bool)>& callback = {});
    // The result id when the dragged piece `a` merges onto `b` (the rule is looked up in a's row
    // only); empty when it does not.
    static std::string MergeResultOf(const MergeItemData& a, const MergeItemData& b);
    // Merges the dragged piece `a` into `b`: b takes the result in its slot, a leaves. A top piece
    // leaves the board too, into the store, through the reward screen. False (nothing changes) when
    // the pair does not merge or the result has no row.
    bool UpgradeMergeItem(MergeItemData* a, MergeItemData* b);
    // Frees the piece's slot and drops it (a null piece is ignored).
    void RemoveMergeItem(MergeItemData* element);
    // Swaps the slots of two pieces (nothing when either is null).
    void ExchangeMergeItemPos(MergeItemData* a, MergeItemData* b);
    // Moves a piece into the slot of `index`; false for a null piece or an index without a slot.
    void AddIntoSlot(MergeItemData* piece, int32_t index, const std::function<void(bool)>& callback = {});
    // Packs the pieces into the first slots in ascending numeric order of their ids.
    void SortMergeItem();
    int32_t GetEmptySlotCount() const;
    // Adds `count` to a producer's productions left (callers pass -1).
    void SetMergeClickTime(MergeItemData* piece, int32_t count);
    // Adds `count` (negative to spend) to a stored top piece.
    void AddMaxMergeItem(const std::string& mergeID, int32_t count);
    // The stored count of a top piece (0 for an id without a counter).
    int32_t GetMaxMergeItemCount(const std::string& mergeID) const;
    bool HasMaxMergeItem(const std::string& mergeID) const;
    // True when the board pieces among the items (top pieces never count) outnumber the free slots.
    bool CheckIsSlotFull(const std::vector<GameItemBase*>& items) const;
    // The same on reward strings "id:count" (an unreadable count counts 0).
    bool CheckIsSlotFull(const std::vector<std::string>& rewards) const;
    // Adds to the energy-video count, no further than Global G005.
    void SetStrengthADTime(int32_t count);
    // The merge tutorial is finished.
    void SetMergeGuide();
    // The piece in the slot of `index`, or null.
    MergeItemData* PieceAt(int32_t index) const;
    void Save();
    // Daily reset: the energy-video count back to Global G005.
    void RefreshMergeADTime();

private:
    void SeedStartingStore(MergeData& d);
    int32_t BoardPieceCount(const std::string& id, int64_t count) const;
};

}  // namespace Tolmek_HotFix
