/*
 * Runs the elf orders and the two shops on the order part of the second-floor record. Orders and
 * goods share one weighted draw: candidates go into a table, Pick sums their weights and Roll
 * supplies the number. Unlocking a slot, or ending the wait of one with no order, leads to
 * RefreshElfOrder, which writes the drawn order and its finish stamp. The ElfShop functions derive
 * prices from counters in the record, and a purchase checks the balance before it charges and
 * grants. The static at the end connects the record's hooks and the daily step.
 */
#include "game/floor2/elf_order_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "game/configs/configs.h"
#include "game/extensions/game_random.h"
#include "game/extensions/list_extension.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {
// A weight table in the order its entries were added (the weighted pick walks it in that order).
using Weights = std::vector<std::pair<std::string, int32_t>>;

// r in [1, total]. The orders and goods draw from their own source: a new second-floor record
// must not shift the draws the restaurant makes from the shared one. Tests script it the same way.
// Seeded on first use from a copy of the shared source's state (nothing is drawn from it), so a
// seeded run repeats itself.
std::optional<std::mt19937> source;

int32_t Roll(int32_t total) {
    // Both branches give 1 to total inclusive: Range leaves out its upper bound, hence the + 1,
    // while the distribution below includes it.
    if (GameRandom::scriptedInt) return GameRandom::Range(1, total + 1);
    if (!source) {
        std::mt19937 peek = engine::Random::Engine();
        std::seed_seq seq{static_cast<uint32_t>(peek()), static_cast<uint32_t>(peek()), 0x0e1f0dd5u};
        source.emplace(seq);
        // The reset drops the source, so the next draw seeds it again from the shared state of
        // that moment.
        engine::Resets::JoinOnce(engine::Resets::Floor::Game, [] { source.reset(); });
    }
    return std::uniform_int_distribution<int32_t>(1, total)(*source);
}

// The weighted pick: the first entry whose running sum reaches r; empty when nothing has weight.
std::string Pick(const Weights& w) {
    // Summed in 64 bits so that many large weights cannot overflow. Negative weights count as 0
    // here and in the walk below, which must agree with this sum.
    int64_t total = 0;
    for (const auto& [key, weight] : w) total += std::max(0, weight);
    // The upper bound keeps total + 1 in Roll within int32.
    if (total <= 0 || total >= std::numeric_limits<int32_t>::max()) return std::string();
    const int32_t r = Roll(static_cast<int32_t>(total));
    int64_t running = 0;
    for (const auto& [key, weight] : w) {
        running += std::max(0, weight);
        // With weights A 2, B 0, C 3 the total is 5: r of 1 or 2 gives A, 3 to 5 gives C. B cannot
        // be drawn, because it does not move the running sum.
        if (running >= r) return key;
    }
    return std::string();
}

// Throws when the level has no row, since the callers have no slot count, star limit or waiting
// time to go on with.
const Configs::ElfTreeItem& TreeRow() {
    const Configs::ElfTreeItem* row = Configs::Get_ElfTree(std::to_string(Floor2Data::Current().elfTree.level.Get()));
    if (!row) throw std::runtime_error("ElfTree row of the tree's level missing");
    return *row;
}
}  // namespace

ElfOrderData& ElfOrderManager::elfOrderData() const { return Floor2Data::Current().elfOrderData; }

bool ElfOrderManager::GuideFinished() {
    // Without an available guide this is true, so draws are then the normal weighted ones.
    return !Floor2Data::guideAvailable() || Floor2Data::Current().guideStep == Floor2Data::kGuideDone;
}

int32_t ElfOrderManager::GlobalConst(const char* key) {
    const Configs::GlobalItem* g = Configs::Get_Global(key);
    return g ? g->const1 : 0;
}

// The stamps are those of the real clock (equal to RealNow as a stamp, and whole milliseconds).
int64_t ElfOrderManager::NowStamp() { return SimulationTimer::RealTimeStamp(); }

namespace {
// The same clock as NowStamp, as a DateTime for the calendar steps of the shop resets.
engine::DateTime Now() { return Utils::ConvertTimeStamp(static_cast<double>(SimulationTimer::RealTimeStamp())); }
}  // namespace

// The pointer leads into the record, so a change made through it changes what is saved. Null when
// the id is not listed.
ElfOrderItemData* ElfOrderManager::GetElfOrderData(const std::string& orderId) const {
    for (auto& d : elfOrderData().elfOrderItemDatas)
        if (d.orderID == orderId) return &d;
    return nullptr;
}

void ElfOrderManager::Save() const { Floor2Data::Current().Save(); }

void ElfOrderManager::UnlockOrderSlot() {
    const int32_t n = TreeRow().orderNum;
    for (auto& slot : elfOrderData().elfOrderSlot) {
        // Slot indexes start at 0: an orderNum of 2 opens slots 0 and 1 and passes over 2. Slots
        // already open are skipped, so their current orders stay.
        if (slot.isUnlock || n < slot.index + 1) continue;
        slot.isUnlock = true;
        RefreshElfOrder(slot, true);
    }
    Save();
}

void ElfOrderManager::RefreshElfOrder(ElfOrderSlotData& slot, bool isFirst) {
    const Configs::ElfTreeItem& tree = TreeRow();
    Weights weights;
    for (const auto& d : elfOrderData().elfOrderItemDatas) {
        // The number of draws left: -1 is unlimited and 0 is used up.
        const int32_t left = d.time.Get();
        if (left <= 0 && left != -1) continue;
        const Configs::ElfOrderItem* row = d.cfg();
        if (!row || row->star > tree.orderStar) continue;
        weights.emplace_back(d.orderID, row->weight);
    }
    // During the guide the weights are ignored, but the guide order still uses up one of its draws
    // below if it has a limited number.
    const std::string chosen = GuideFinished() ? Pick(weights) : std::string(kGuideOrder);
    slot.orderId = chosen;
    // Seconds to milliseconds, widened before the multiplication. An orderTime of 600 gives
    // 600000.
    const int64_t wait = static_cast<int64_t>(tree.orderTime) * 1000;
    // Nothing drawable: the slot waits and draws again when the wait ends, rather than showing an
    // open order that does not exist.
    slot.finishTime = (isFirst && !chosen.empty()) ? 0.0 : static_cast<double>(NowStamp() + wait);
    // Only a positive count goes down, so the unlimited -1 stays as it is.
    if (ElfOrderItemData* d = GetElfOrderData(chosen); d && d->time.Get() > 0) d->time = d->time.Get() - 1;
    if (chosen.empty()) engine::Debug::LogError("elf order: nothing drawable for slot " + std::to_string(slot.index));
    Save();
}

void ElfOrderManager::SetElfOrderTime(ElfOrderSlotData& slot) {
    // A waiting slot usually holds its next order already, drawn when the wait began, so clearing
    // the stamp is enough to open it.
    slot.finishTime = 0.0;
    if (slot.orderId.empty()) {
        RefreshElfOrder(slot, true);
        return;
    }
    Save();
}

void ElfOrderManager::RefreshShopGoods() {
    ElfOrderData& o = elfOrderData();
    o.goodsDatas.clear();
    // One draw is made per pool, so a pool gives at most one offer. The vector keeps the pools in
    // the order the config first names them.
    std::vector<std::pair<int32_t, Weights>> pools;
    for (const auto& [key, row] : Configs::instance().ElfShopGoods()) {
        auto it = std::find_if(pools.begin(), pools.end(), [&row = row](const auto& p) { return p.first == row.poolId; });
        if (it == pools.end()) {
            pools.push_back({row.poolId, {}});
            // The push_back may have moved the elements and invalidated the iterator, so it is
            // taken again from the end.
            it = std::prev(pools.end());
        }
        it->second.emplace_back(row.id, row.weight);
    }
    for (const auto& [pool, weights] : pools) {
        std::string id = Pick(weights);
        if (!id.empty()) o.goodsDatas.push_back({id, 1});
    }
    Save();
}

void ElfOrderManager::ResetGoodsShop(bool isResetRefreshTime) {
    ElfOrderData& o = elfOrderData();
    o.goodsFinishTime = Utils::ConverDateTimeToTimeStamp(Now().AddSeconds(GlobalConst("G038")));
    // PaidRefresh passes false: a refill here would give back the refresh just paid for and start
    // its price ladder over.
    if (isResetRefreshTime) o.refreshTime = GlobalConst("G039");
    RefreshShopGoods();
}

void ElfOrderManager::ResetGanLuShop() {
    ElfOrderData& o = elfOrderData();
    // The coming midnight: at 23:50 the shop resets ten minutes later.
    o.ganLuFinishTime = Utils::ConverDateTimeToTimeStamp(Now().AddDays(1).Date());
    // Puts the main exchange back on the first step of its price ladder.
    o.mainShopBuyTime = 0;
    for (auto& e : o.ganLuDatas)
        if (const Configs::ElfShopMannaItem* row = Configs::Get_ElfShopManna(e.id)) e.buyTime = row->times;
    Save();
}

void ElfOrderManager::SetShopBuyTime(ElfOrderShopItemData& entry) {
    // -1 marks an offer without a limit. A count of 0 is not checked here; Buy turns it away
    // before it gets this far.
    if (entry.buyTime == -1) return;
    entry.buyTime -= 1;
    Save();
}

// ---- the shop's prices and purchases ----

namespace ElfShop {

int64_t Owned(const std::string& itemId) {
    GameItemBase* item = ItemManager::instance()->GetItemData(itemId, false);
    return item ? item->count.Get() : 0;
}

int64_t MainExchangePrice() {
    const auto& rows = Configs::instance().ElfShopManna();
    if (rows.begin() == rows.end()) return 0;
    const std::vector<int32_t>& ladder = rows.begin()->second.price;
    if (ladder.empty()) return 0;
    const size_t bought = static_cast<size_t>(std::max(0, ElfOrderManager::instance()->elfOrderData().mainShopBuyTime.Get()));
    // With a ladder of 10, 20, 40, no purchase yet costs 10, one costs 20, and two or more cost
    // 40.
    return ladder[std::min(bought, ladder.size() - 1)];
}

int64_t RefreshPrice() {
    const Configs::GlobalItem* g = Configs::Get_Global("G040");
    if (!g || g->param1.empty()) return 0;
    // The refreshes used are the full number less those left: with G039 at 5 and 3 left, 2 are
    // used and the third price applies. The floor of 0 keeps a larger stored count from becoming a
    // huge index.
    const int32_t used = std::max(0, ElfOrderManager::GlobalConst("G039") - ElfOrderManager::instance()->elfOrderData().refreshTime.Get());
    return g->param1[std::min(static_cast<size_t>(used), g->param1.size() - 1)];
}

Price PriceOf(const ElfOrderShopItemData& entry, bool isGoods) {
    if (isGoods) {
        const Configs::ElfShopGoodsItem* row = Configs::Get_ElfShopGoods(entry.id);
        if (!row) return {kDiamond, 0};
        // A fractional price is rounded down, so 9.9 costs 9.
        return {row->resType == 1 ? kLingQi : kDiamond, static_cast<int64_t>(std::floor(row->price))};
    }
    const Configs::ElfShopMannaItem* row = Configs::Get_ElfShopManna(entry.id);
    return {kDiamond, row && !row->price.empty() ? row->price.front() : 0};
}

// An empty id means the offer has no config row. Buy stops on it before charging, so the price of
// 0 that PriceOf gives in that case is not used.
std::pair<std::string, int64_t> GoodsOf(const ElfOrderShopItemData& entry, bool isGoods) {
    if (isGoods) {
        const Configs::ElfShopGoodsItem* row = Configs::Get_ElfShopGoods(entry.id);
        return row ? std::pair<std::string, int64_t>{row->itemID, row->count} : std::pair<std::string, int64_t>{};
    }
    const Configs::ElfShopMannaItem* row = Configs::Get_ElfShopManna(entry.id);
    return row ? std::pair<std::string, int64_t>{row->itemID, 1} : std::pair<std::string, int64_t>{};
}

std::string BuyMainExchange() {
    const int64_t price = MainExchangePrice();
    if (Owned(kLingQi) < price) return kNoLingQi;
    const Configs::GameItemItem* bag = Configs::instance().GameItem().Find(kRandomStone);
    // Drawn before anything is spent, so an empty draw costs nothing and leaves the count alone.
    std::string drawn = bag ? ListExtension::mRandom(bag->content) : std::string();
    if (drawn.empty()) return "";
    ElfOrderData& o = ElfOrderManager::instance()->elfOrderData();
    o.mainShopBuyTime = o.mainShopBuyTime.Get() + 1;
    ElfOrderManager::instance()->Save();
    ItemManager::instance()->AddItem(eOtherSource::None, kLingQi, -price);
    engine::Debug::Log("灵气兑换 " + drawn + " " + std::to_string(price) + "灵力");
    ItemManager::instance()->GetRewards(eOtherSource::None, drawn, 1);
    return "";
}

std::string Buy(ElfOrderShopItemData& entry, bool isGoods) {
    // 0 is sold out; the unlimited -1 passes.
    if (entry.buyTime == 0) return "";
    const Price price = PriceOf(entry, isGoods);
    if (Owned(price.itemId) < price.amount) return price.itemId == kLingQi ? kNoLingQi : kNoDiamond;
    const auto [itemId, count] = GoodsOf(entry, isGoods);
    if (itemId.empty()) return "";
    ItemManager::instance()->AddItem(eOtherSource::None, price.itemId, -price.amount);
    engine::Debug::Log("精灵商店购买 " + entry.id + " " + itemId + "x" + std::to_string(count));
    ItemManager::instance()->GetRewards(eOtherSource::None, itemId, count);
    ElfOrderManager::instance()->SetShopBuyTime(entry);
    return "";
}

std::string PaidRefresh() {
    ElfOrderData& o = ElfOrderManager::instance()->elfOrderData();
    if (o.refreshTime.Get() <= 0) return kNoRefresh;
    // Read before the counter goes down, because the price depends on it: afterwards it would
    // already be the next step's.
    const int64_t price = RefreshPrice();
    if (Owned(kDiamond) < price) return kNoDiamond;
    o.refreshTime = o.refreshTime.Get() - 1;
    ItemManager::instance()->AddItem(eOtherSource::None, kDiamond, -price);
    ElfOrderManager::instance()->ResetGoodsShop(false);
    return "";
}

}  // namespace ElfShop

namespace {
ElfOrderManager& M() { return *ElfOrderManager::instance(); }

// Null for an index outside the slots, which the hook below then ignores.
ElfOrderSlotData* SlotAt(int32_t index) {
    auto& slots = M().elfOrderData().elfOrderSlot;
    return index >= 0 && static_cast<size_t>(index) < slots.size() ? &slots[static_cast<size_t>(index)] : nullptr;
}

// Initialising this constant does the connecting. The comma list ends in true, so BindStep is
// reached whatever the installs give back.
[[maybe_unused]] const bool kInstalled =
    (Floor2Data::unlockOrderSlot.Install([](int32_t) { M().UnlockOrderSlot(); }),
     Floor2Data::refreshShopGoods.Install([] { M().RefreshShopGoods(); }),
     Floor2Data::refreshElfOrder.Install([](int32_t i) {
         if (ElfOrderSlotData* s = SlotAt(i)) M().RefreshElfOrder(*s, true);
     }),
     true) &&
    DaySpanManager::BindStep("RefreshFloor2Data", [] {
        M().elfOrderData().adTime = ElfOrderManager::GlobalConst("G036");
        M().Save();
    });
}  // namespace

}  // namespace Tolmek_HotFix
