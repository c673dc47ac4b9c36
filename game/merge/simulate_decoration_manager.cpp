/*
 * Applies the decoration board's rules to the live record and saves after each change. Lookups go
 * to the DecMerge table, slot handling goes to MergeBoard, and this code decides what is allowed,
 * what the callback receives and when to save. It also sets the daily video and purchase
 * allowances and works out exchange counts and diamond prices. The bindings at the end tie the
 * record to loading, serializing and the daily reset.
 */
#include "game/merge/simulate_decoration_manager.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/merge/merge_board.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"

namespace Tolmek_HotFix {

namespace {

// A missing row counts as 0, so Init still completes without it; the daily reset reads its rows
// directly because it must tell a missing row from a 0.
int32_t GlobalConst(const char* row) {
    const Configs::GlobalItem* g = Configs::Get_Global(row);
    return g ? g->const1 : 0;
}

// The last two characters of an id as a number (0 when they are not digits).
int32_t SortKey(const std::string& id) {
    if (id.size() < 2) return 0;
    // "3012" gives 12. Ids that share their last two digits get the same key, whatever stands
    // before them.
    return std::atoi(id.c_str() + id.size() - 2);
}

}  // namespace

// May return null. Init, Save and the daily reset test for that; the operations that go through
// MergeBoard::Of dereference the result and need a loaded record.
SimulateDecorationData* SimulateDecorationManager::simulateDecorationData() {
    return PlayerData::data().Live<SimulateDecorationData>().get();
}

void SimulateDecorationManager::Init() {
    Singleton<SimulateDecorationManager>::Init();
    SimulateDecorationData* d = simulateDecorationData();
    // Only a new record: the first use of the manager runs this too, on any board.
    if (!d || !d->mergeSlotDatas.empty()) return;
    // The slots mark the record as set up, so that a second Init grants nothing.
    for (int i = 0; i < SimulateDecorationData::kSlotCount; ++i) d->mergeSlotDatas.push_back(MergeSlotData{i, false});
    d->adTimes = GlobalConst("G046");
    d->buyTime = GlobalConst("G048");
    ItemManager::instance()->AddDecStrength(GlobalConst("G044"));
}

MergeItemData* SimulateDecorationManager::PieceAt(int32_t index) const { return MergeBoard::Of(*simulateDecorationData()).PieceAt(index); }

void SimulateDecorationManager::AddMergeItem(const std::string& mergeID,
                                             const std::function<void(MergeItemData*)>& callback) {
    const Configs::DecMergeItem* row = Configs::instance().DecMerge().Find(mergeID);
    if (!row) {
        LogError("配置表不存在ID ：" + mergeID);
        if (callback) callback(nullptr);
        return;
    }
    MergeItemData* placed = MergeBoard::Of(*simulateDecorationData()).Place(mergeID, row->time);
    // The callback runs before the save, so what it changes on the new piece is stored too.
    if (callback) callback(placed);
    if (placed) Save();
}

std::string SimulateDecorationManager::MergeResultOf(const MergeItemData& a, const MergeItemData& b) {
    const auto* row = Configs::instance().DecMerge().Find(a.mergeID);
    return row ? MergeBoard::ResultOf(row->mergeResult, b.mergeID) : std::string();
}

bool SimulateDecorationManager::UpgradeMergeItem(MergeItemData* a, MergeItemData* b) {
    // Without the a == b test, a piece whose row lists its own id could merge with itself: it
    // would take the result and then be removed.
    if (!a || !b || a == b) return false;
    std::string resultId = MergeResultOf(*a, *b);
    const Configs::DecMergeItem* result = resultId.empty() ? nullptr : Configs::instance().DecMerge().Find(resultId);
    if (!result) {
        // Both pieces stay: a table fault must not eat the player's pieces.
        if (!resultId.empty()) LogError("配置表不存在ID ：" + resultId);
        return false;
    }
    // Both changes to b must come before RemoveMergeItem, which makes the only save of a merge.
    // The production count is replaced by the result row's, so what b had left is not carried
    // over.
    b->mergeID = resultId;
    b->clickTime = result->time;
    RemoveMergeItem(a);
    return true;
}

void SimulateDecorationManager::RemoveMergeItem(MergeItemData* element) {
    if (element && MergeBoard::Of(*simulateDecorationData()).Remove(element)) Save();
}

void SimulateDecorationManager::ExchangeMergeItemPos(MergeItemData* a, MergeItemData* b) {
    if (!a || !b) return;
    MergeBoard::Swap(*a, *b);
    Save();
}

void SimulateDecorationManager::AddIntoSlot(MergeItemData* piece, int32_t index,
                                            const std::function<void(bool)>& callback) {
    if (!piece) {
        LogError("合成元素为null");
        if (callback) callback(false);
        return;
    }
    if (!MergeBoard::Of(*simulateDecorationData()).MoveInto(*piece, index)) {
        if (callback) callback(false);
        return;
    }
    if (callback) callback(true);
    Save();
}

void SimulateDecorationManager::SortMergeItem() {
    MergeBoard::Of(*simulateDecorationData()).Pack(SortKey);
    Save();
}

int32_t SimulateDecorationManager::GetEmptySlotCount() const { return MergeBoard::Of(*simulateDecorationData()).EmptyCount(); }

void SimulateDecorationManager::SetMergeClickTime(MergeItemData* piece, int32_t count) {
    if (!piece) return;
    piece->clickTime = piece->clickTime.Get() + count;
    Save();
}

void SimulateDecorationManager::Save() {
    if (SimulateDecorationData* d = simulateDecorationData()) d->Save();
}

void SimulateDecorationManager::RefreshDecMergeData() {
    SimulateDecorationData* d = simulateDecorationData();
    if (!d) throw std::runtime_error("no decoration board record");
    const Configs::GlobalItem* videos = Configs::Get_Global("G046");
    const Configs::GlobalItem* buys = Configs::Get_Global("G048");
    // Both rows are checked before either allowance is written, so a missing one leaves the record
    // as it was.
    if (!videos || !buys) throw std::runtime_error("Global G046/G048 missing");
    d->adTimes = videos->const1;
    d->buyTime = buys->const1;
    d->Save();
}

int32_t SimulateDecorationManager::ExchangeCount(const std::string& reward) {
    size_t colon = reward.find(':');
    if (colon == std::string::npos) return 0;
    const char* text = reward.c_str() + colon + 1;
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    // "id:25" gives 25. "id:" has no digits, "id:25x" and "id:1:2" leave text unread, and "id:-3"
    // is negative, so they give 0. The upper bound of 16777216 keeps the cast within int32_t;
    // strtol saturates on longer numbers, which then fail the same test.
    if (end == text || *end != 0 || n < 0 || n > (1 << 24)) return 0;
    return static_cast<int32_t>(n);
}

int32_t SimulateDecorationManager::DiamondPrice(int32_t buyTimeLeft) {
    const Configs::GlobalItem* g = Configs::Get_Global("G050");
    return g ? DiamondPrice(std::vector<int32_t>(g->param1.begin(), g->param1.end()), buyTimeLeft) : 0;
}

int32_t SimulateDecorationManager::DiamondPrice(const std::vector<int32_t>& prices, int32_t buyTimeLeft) {
    if (prices.empty()) return 0;
    // The index falls as purchases are used up. With prices {50, 40, 30}, 2 left costs 30, 1 left
    // costs 40 and 0 left reads 50; 7 left takes the last entry, 30, and a negative count is read
    // as 0 left.
    size_t i = buyTimeLeft < 0 ? 0 : static_cast<size_t>(buyTimeLeft);
    return static_cast<int32_t>(i < prices.size() ? prices[i] : prices.back());
}

namespace {

// The initializer does the binding during static initialization. The steps are chained with &&, so
// a step that reports false keeps the ones after it from being bound.
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("SimulateDecorationData.DeSerialize",
                  [](PlayerData&, const CloudPlayerData& doc, bool flag) {
                      SimulateDecorationData::DeSerialize(doc.PB_SimulateDecorationData, flag);
                  }) &&
    BindSerializeStep("simulateDecorationData.Serialize",
                      [](CloudPlayerData& live) {
                          if (auto& board = live.Live<SimulateDecorationData>()) board->Serialize();
                      }) &&
    DaySpanManager::BindStep("RefreshDecMergeData", [] { SimulateDecorationManager::instance()->RefreshDecMergeData(); });

}  // namespace

}  // namespace Tolmek_HotFix
