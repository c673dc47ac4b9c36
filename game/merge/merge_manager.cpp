/*
 * Wraps table lookups, merge rules and saving around the live board and leaves slot handling to
 * MergeBoard. As rewards, pieces whose table row has show set take a slot, while the others are
 * counted in maxMergeItemDatas. A merge that results in one of those others takes it off the board
 * and grants it through the item system. The registrations at the end tie the board to loading,
 * saving, item rewards and the refresh of the video count.
 */
#include "game/merge/merge_manager.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/random.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/merge/merge_board.h"
#include "game/events/event_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"

namespace Tolmek_HotFix {

// constinit sets the hooks up before run-time static initializers, so other files can install
// handlers during start-up in whatever order they run.
constinit engine::Hook<void(int32_t, int32_t)> MergeManager::updateTaskProgress{"TaskManager.UpdateTaskProgress"};
constinit engine::Hook<void(const std::string&, std::function<void()>)> MergeManager::focusMergeRole{
    "MergeUI.SetMergeRoleGuide"};
constinit engine::Hook<void(const std::string&, std::function<void()>)> MergeManager::focusMergePieces{
    "MergeUI.SetMergeGuide"};

// Looked up on each call: loading replaces the record, and a pointer kept from before would
// dangle. Null until a record exists.
MergeData* MergeManager::mergeData() { return PlayerData::data().Live<MergeData>().get(); }

void MergeManager::Init() {
    Singleton<MergeManager>::Init();
    // Only a new board is filled: the first use of the manager runs this too, on any board.
    MergeData* d = mergeData();
    if (!d || !d->mergeSlotDatas.empty()) return;
    try {
        const Configs::GlobalItem* g = Configs::Get_Global("G005");
        d->strengthADTime = g ? g->const1 : 0;
        d->mergeSlotDatas.clear();
        for (int i = 0; i < MergeData::kSlotCount; ++i) d->mergeSlotDatas.push_back(MergeSlotData{i, false});
        // Needs the slots made above; on an empty slot list Place finds no room.
        AddMergeItem(kFirstPiece);
        // Counters are made only for rows without show, and before SeedStartingStore, which
        // refuses an id that has none.
        for (const auto& [key, row] : Configs::instance().Merge())
            if (!row.show && !d->maxMergeItemDatas.contains(key)) d->maxMergeItemDatas[key] = 0;
        SeedStartingStore(*d);
    } catch (const std::exception& e) {
        LogError(std::string("合成数据初始化失败 : ") + e.what());
    }
}

void MergeManager::SeedStartingStore(MergeData& d) {
    const Configs::GlobalItem* g = Configs::instance().Global().Find(kStartingStoreRow);
    if (!g) return;
    for (const std::string cell : g->param2) {
        // A cell "12:3" gives 3 of piece 12 and a plain "12" gives one. A count that is no number
        // reads as 0 and is refused below.
        size_t colon = cell.find(':');
        std::string id = cell.substr(0, colon);
        int32_t count = colon == std::string::npos ? 1 : std::atoi(cell.c_str() + colon + 1);
        auto it = d.maxMergeItemDatas.find(id);
        // Only top pieces the table knows: a typo must not make a counter nothing spends.
        if (it == d.maxMergeItemDatas.end() || count <= 0) {
            LogError("初始灵感配置错误 : " + cell);
            continue;
        }
        it->second += count;
    }
}

int32_t MergeManager::GetMaxMergeItemCount(const std::string& mergeID) const {
    const MergeData* d = mergeData();
    if (!d) return 0;
    auto it = d->maxMergeItemDatas.find(mergeID);
    return it == d->maxMergeItemDatas.end() ? 0 : it->second.Get();
}

// Tells an id with a counter, even one at 0, from an id without; GetMaxMergeItemCount gives 0 for
// both.
bool MergeManager::HasMaxMergeItem(const std::string& mergeID) const {
    const MergeData* d = mergeData();
    return d && d->maxMergeItemDatas.contains(mergeID);
}

void MergeManager::AddMergeItem(const std::string& mergeID, const std::function<void(MergeItemData*)>& callback) {
    const Configs::MergeItem* row = Configs::instance().Merge().Find(mergeID);
    if (!row) {
        LogError("配置表不存在ID ：" + mergeID);
        if (callback) callback(nullptr);
        return;
    }
    MergeItemData* placed = MergeBoard::Of(*mergeData()).Place(mergeID, row->time);
    // The callback gets the piece before Save is called, or null on a full board, where nothing
    // changed and nothing is saved.
    if (callback) callback(placed);
    if (placed) Save();
}

void MergeManager::AddMergeItems(const std::string& mergeID, int32_t count, const std::function<void(bool)>& callback) {
    // A piece without a row could never be shown, merged or sold: it would only block its slot.
    if (!Configs::instance().Merge().Find(mergeID)) {
        LogError("配置表不存在ID ：" + mergeID);
        count = 0;
    }
    const MergeBoard board = MergeBoard::Of(*mergeData());
    // Pieces past the last empty slot are not placed: a count of 5 with 2 empty slots adds 2.
    for (int32_t i = 0; i < count; ++i) board.Place(mergeID, 0);
    if (callback) callback(true);
    Save();
}

void MergeManager::AddMaxMergeItem(const std::string& mergeID, int32_t count) {
    auto& stored = mergeData()->maxMergeItemDatas;
    auto it = stored.find(mergeID);
    if (it == stored.end()) {
        LogError("ID不存在");
        stored[mergeID] = count;
        return;
    }
    it->second += count;
    EventManager::Dispatch(EventRefreshMaxMerge());
    Save();
}

MergeItemData* MergeManager::PieceAt(int32_t index) const { return MergeBoard::Of(*mergeData()).PieceAt(index); }

std::string MergeManager::MergeResultOf(const MergeItemData& a, const MergeItemData& b) {
    // Only the row of a is read, with b as the target: a rule "12:13" there gives 13 when b is
    // piece 12. Swapping the arguments reads the other row and may give another result.
    const auto* row = Configs::instance().Merge().Find(a.mergeID);
    return row ? MergeBoard::ResultOf(row->mergeResult, b.mergeID) : std::string();
}

bool MergeManager::UpgradeMergeItem(MergeItemData* a, MergeItemData* b) {
    // a == b is refused, since a piece merged with itself would then be removed.
    if (!a || !b || a == b) return false;
    std::string resultId = MergeResultOf(*a, *b);
    const Configs::MergeItem* result = resultId.empty() ? nullptr : Configs::instance().Merge().Find(resultId);
    if (!result) {
        // Both pieces stay: a table fault must not eat the player's pieces.
        if (!resultId.empty()) LogError("配置表不存在ID ：" + resultId);
        return false;
    }
    // b takes the result in its own slot and a is removed at the end. A result without show leaves
    // the board as well, so after a true return a is destroyed, and b too in that case.
    b->mergeID = resultId;
    b->clickTime = result->time;
    if (!result->show) {
        // Granted as an item: the store counts it through the merge-piece item type.
        ItemManager::instance()->GetRewards(eOtherSource::Merge, resultId, 1, true);
        updateTaskProgress(kTaskMaxMerge, 1);
        RemoveMergeItem(b);
        EventManager::Dispatch(EventRefreshMaxMerge());
    }
    RemoveMergeItem(a);
    return true;
}

void MergeManager::RemoveMergeItem(MergeItemData* element) {
    if (element && MergeBoard::Of(*mergeData()).Remove(element)) Save();
}

void MergeManager::ExchangeMergeItemPos(MergeItemData* a, MergeItemData* b) {
    if (!a || !b) return;
    MergeBoard::Swap(*a, *b);
    Save();
}

void MergeManager::AddIntoSlot(MergeItemData* piece, int32_t index, const std::function<void(bool)>& callback) {
    if (!piece) {
        LogError("合成元素为null");
        if (callback) callback(false);
        return;
    }
    if (!MergeBoard::Of(*mergeData()).MoveInto(*piece, index)) {
        if (callback) callback(false);
        return;
    }
    if (callback) callback(true);
    Save();
}

void MergeManager::SortMergeItem() {
    // Ids are compared as numbers, so "9" comes before "10"; compared as text it would come after.
    MergeBoard::Of(*mergeData()).Pack([](const std::string& id) { return std::atoi(id.c_str()); });
    Save();
}

void MergeManager::SetMergeClickTime(MergeItemData* piece, int32_t count) {
    if (!piece) return;
    piece->clickTime = piece->clickTime.Get() + count;
    Save();
}

int32_t MergeManager::BoardPieceCount(const std::string& id, int64_t count) const {
    const Configs::GameItemItem* item = Configs::instance().GameItem().Find(id);
    const Configs::MergeItem* merge = Configs::instance().Merge().Find(id);
    if (!item || item->Type != GameItemBase::kTypeMergePiece || !merge || !merge->show) return 0;
    // The bound of 1 << 20 keeps the cast to int32_t from overflowing. It is far above the 42
    // slots, so the full check still gives the same answer.
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, 1 << 20));
}

bool MergeManager::CheckIsSlotFull(const std::vector<GameItemBase*>& items) const {
    int64_t sum = 0;
    for (const GameItemBase* item : items)
        if (item) sum += BoardPieceCount(item->id, item->count.Get());
    // Filling the board exactly is allowed: 3 pieces for 3 empty slots pass, 4 do not. The sum is
    // 64 bits wide, so several large rewards cannot overflow it.
    return sum > GetEmptySlotCount();
}

bool MergeManager::CheckIsSlotFull(const std::vector<std::string>& rewards) const {
    int64_t sum = 0;
    for (const std::string& reward : rewards) {
        size_t colon = reward.find(':');
        std::string id = reward.substr(0, colon);
        int64_t count = 0;
        if (colon != std::string::npos) {
            char* end = nullptr;
            const char* text = reward.c_str() + colon + 1;
            long long n = std::strtoll(text, &end, 10);
            // The whole text after the colon has to be a number: "12:2" counts 2, while "12:2x",
            // "12:" and "12" count none.
            if (end != text && *end == 0) count = n;
        }
        sum += BoardPieceCount(id, count);
    }
    return sum > GetEmptySlotCount();
}

void MergeManager::SetStrengthADTime(int32_t count) {
    MergeData* d = mergeData();
    const Configs::GlobalItem* g = Configs::Get_Global("G005");
    int32_t limit = g ? g->const1 : 0;
    int32_t next = d->strengthADTime.Get() + count;
    // Capped at the G005 value: at 4 with a limit of 5, adding 3 gives 5.
    d->strengthADTime = next >= limit ? limit : next;
    Save();
}

void MergeManager::SetMergeGuide() {
    mergeData()->hasGuide = true;
    Save();
}

int32_t MergeManager::GetEmptySlotCount() const { return MergeBoard::Of(*mergeData()).EmptyCount(); }

void MergeManager::Save() {
    if (MergeData* d = mergeData()) d->Save();
}

void MergeManager::RefreshMergeADTime() {
    MergeData* board = mergeData();
    if (!board) throw std::runtime_error("no merge board record");
    const Configs::GlobalItem* row = Configs::Get_Global("G005");
    // Both checks come before the write, so a failed refresh leaves the count as it was.
    if (!row) throw std::runtime_error("Global G005 missing");
    board->strengthADTime = row->const1;
    board->Save();
}

namespace {

void AddBoardPiece(GameItemBase& item, int64_t value) {
    const Configs::MergeItem* merge = Configs::Get_Merge(item.id);
    // The same show test as in BoardPieceCount, so slots are taken by the pieces the full check
    // counts.
    if (merge && merge->show)
        MergeManager::instance()->AddMergeItems(item.id, static_cast<int32_t>(value));
    else
        MergeManager::instance()->AddMaxMergeItem(item.id, static_cast<int32_t>(value));
}

// Always one piece, whatever the amount.
void AddStoredPieceBox(GameItemBase& item, int64_t) {
    if (item.cfg->content.empty()) return;
    const std::string& drawn = item.cfg->content[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int32_t>(item.cfg->content.size())))];
    MergeManager::instance()->AddMaxMergeItem(drawn, 1);
}

// Runs while statics are initialized. The && chain stops at the first step that returns false,
// leaving the later ones unregistered.
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("MergeData.DeSerialize",
                  [](PlayerData&, const CloudPlayerData& doc, bool flag) { MergeData::DeSerialize(doc.PB_MergeData, flag); }) &&
    BindSerializeStep("mergeData.Serialize",
                      [](CloudPlayerData& live) {
                          // With no live board this step leaves the stored text as it is.
                          if (auto& board = live.Live<MergeData>()) board->Serialize();
                      }) &&
    ItemTypes::Register(GameItemBase::kTypeMergePiece, {&AddBoardPiece, nullptr}) &&
    ItemTypes::Register(GameItemBase::kTypeStoredPieceBox, {&AddStoredPieceBox, nullptr}) &&
    DaySpanManager::BindStep("RefreshMergeADTime", [] { MergeManager::instance()->RefreshMergeADTime(); });

}  // namespace

}  // namespace Tolmek_HotFix
