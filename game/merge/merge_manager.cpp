#include "game/merge/merge_manager.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/random.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/events/event_manager.h"
#include "game/managers/day_span_manager.h"

namespace Tolmek_HotFix {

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
        AddMergeItem("2001");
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

bool MergeManager::HasMaxMergeItem(const std::string& mergeID) const {
    const MergeData* d = mergeData();
    return d && d->maxMergeItemDatas.contains(mergeID);
}

MergeSlotData* MergeManager::FirstEmptySlot() {
    for (auto& slot : mergeData()->mergeSlotDatas)
        if (!slot.hasAnything) return &slot;
    return nullptr;
}

void MergeManager::AddMergeItem(const std::string& mergeID, const std::function<void(MergeItemData*)>& callback) {
    const Configs::MergeItem* row = Configs::instance().Merge().Find(mergeID);
    if (!row) {
        LogError("配置表不存在ID ：" + mergeID);
        if (callback) callback(nullptr);
        return;
    }
    MergeSlotData* slot = FirstEmptySlot();
    if (!slot) {
        if (callback) callback(nullptr);
        return;
    }
    auto piece = std::make_unique<MergeItemData>();
    piece->mergeID = mergeID;
    piece->clickTime = row->time;
    piece->index = slot->index.Get();
    slot->hasAnything = true;
    MergeItemData* placed = piece.get();
    mergeData()->mergeItemDatas.push_back(std::move(piece));
    if (callback) callback(placed);
    Save();
}

void MergeManager::AddMergeItems(const std::string& mergeID, int32_t count, const std::function<void(bool)>& callback) {
    for (int32_t i = 0; i < count; ++i) {
        MergeSlotData* slot = FirstEmptySlot();
        if (!slot) continue;
        auto piece = std::make_unique<MergeItemData>();
        piece->mergeID = mergeID;
        piece->index = slot->index.Get();
        slot->hasAnything = true;
        mergeData()->mergeItemDatas.push_back(std::move(piece));
    }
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

int32_t MergeManager::GetEmptySlotCount() const {
    int32_t n = 0;
    for (const auto& slot : mergeData()->mergeSlotDatas)
        if (!slot.hasAnything) ++n;
    return n;
}

void MergeManager::Save() {
    if (MergeData* d = mergeData()) d->Save();
}

void MergeManager::RefreshMergeADTime() {
    MergeData* board = mergeData();
    if (!board) throw std::runtime_error("no merge board record");
    const Configs::GlobalItem* row = Configs::Get_Global("G005");
    if (!row) throw std::runtime_error("Global G005 missing");
    board->strengthADTime = row->const1;
    board->Save();
}

namespace {

void AddBoardPiece(GameItemBase& item, int64_t value) {
    const Configs::MergeItem* merge = Configs::Get_Merge(item.id);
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

[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("MergeData.DeSerialize",
                  [](PlayerData&, const CloudPlayerData& doc, bool flag) { MergeData::DeSerialize(doc.PB_MergeData, flag); }) &&
    BindSerializeStep("mergeData.Serialize",
                      [](CloudPlayerData& live) {
                          if (auto& board = live.Live<MergeData>()) board->Serialize();
                      }) &&
    ItemTypes::Register(GameItemBase::kTypeMergePiece, {&AddBoardPiece, nullptr}) &&
    ItemTypes::Register(GameItemBase::kTypeStoredPieceBox, {&AddStoredPieceBox, nullptr}) &&
    DaySpanManager::BindStep("RefreshMergeADTime", [] { MergeManager::instance()->RefreshMergeADTime(); });

}  // namespace

}  // namespace Tolmek_HotFix
