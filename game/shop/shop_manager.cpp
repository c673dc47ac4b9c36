/*
 * Keeps the rules that change the one live ShopData record and save it. InitData fills a new
 * record from the config tables; afterwards the setters change single fields as goods are bought,
 * and the steps bound to DaySpanManager renew daily counts and pay daily rewards. Prop offers are
 * rolled from a random stream held apart in this code, one offer per pool. Card, basket and
 * refresh times are stored as millisecond stamps and compared with the clock on demand, so no
 * timer runs here. Other modules reach these rules through hooks installed during static
 * initialisation at the end.
 */
#include "game/shop/shop_manager.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "game/configs/configs.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/decoration/store_ui.h"
#include "game/events/event_manager.h"
#include "game/floor2/basket_manager.h"
#include "game/events/events.h"
#include "game/liveops/offline_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/shop/pay_manager.h"
#include "game/tools/utils.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

// constinit makes the hook ready before dynamic initialisers run, so another source file can
// install into it during static initialisation whatever the link order.
constinit engine::Hook<void()> ShopManager::openLimitPack{"ShopUI.OnLimitPackClicked"};

namespace {

// Stamps are in milliseconds while the refresh interval in the Global table is in minutes.
constexpr double kMsPerMinute = 60.0 * 1000;

// A missing row throws instead of giving 0, so a table gap can't pass as a count of zero. InitData
// catches the exception; the other callers pass it on, and since the value is read before the
// assignment, the field keeps its old value.
int32_t Global1(const char* key) {
    const Configs::GlobalItem* row = Configs::Get_Global(key);
    if (!row) throw std::runtime_error(std::string("Global ") + key + " missing");
    return row->const1;
}

std::vector<std::string> Rewards(const std::vector<ConfigString>& cells) {
    std::vector<std::string> out;
    for (const auto& c : cells) out.push_back(c.str());
    return out;
}

// The shop's offers draw from a stream of their own: a roll at load (a new record) must not move
// the seeded sequence the restaurant's day is played from. It starts from the run's seed, so a seeded
// run repeats its offers too, and starts again after a reset.
std::optional<uint32_t>& ShopSeed() {
    // A function-local static is built on first use, so the reset callback and the generator can
    // touch it in any initialisation order.
    static std::optional<uint32_t> seed;
    return seed;
}
std::mt19937_64& ShopRandom() {
    static std::mt19937_64 engine;
    const uint32_t seed = engine::Random::Seed();
    // An empty optional differs from every seed, so the first call and the first call after a
    // reset both reseed. While the seed stays the same the engine goes on from where it was;
    // reseeding on each call would repeat the same roll.
    if (ShopSeed() != seed) {
        // The seed is widened before multiplying, so the product wraps in unsigned 64-bit
        // arithmetic and stays well defined for any seed.
        engine.seed(uint64_t{seed} * 0x9E3779B97F4A7C15ull + 0x5107);
        ShopSeed() = seed;
    }
    return engine;
}
// The constant exists only to run Join during static initialisation. Clearing the optional is
// enough, as the next roll then reseeds even if the seed has not changed.
[[maybe_unused]] const bool kShopSeedReset = engine::Resets::Join(engine::Resets::Floor::Game, [] { ShopSeed().reset(); });

double ServerNowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }
// A number in a table text; 0 when it is not one.
int LenientInt(const std::string& text) {
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

double CurStamp() { return Utils::GetCurTimestamp(); }

}  // namespace

// The record is looked up on each call and dereferenced without a null test, so PlayerData must
// hold a ShopData before any rule here runs.
ShopData& ShopManager::shopData() { return *PlayerData::data().Live<ShopData>(); }

// Meant for an empty record: the diamond and grow-fund lists are appended to, not cleared, so a
// second run would double their rows. The helpers called on the way save by themselves; the last
// Save covers the grow-fund rows added after them.
void ShopManager::InitData() {
    ShopData& d = shopData();
    try {
        d.freeDiamondCount = Global1("G018");
        d.freeMoneyCount = Global1("G020");
        // Each pack starts with its first-purchase double still available; SetShopDiamondStatus
        // takes it away.
        for (const auto& [key, row] : Configs::instance().ShopDimond()) d.shopDiamondDatas.push_back({row.id.str(), true});
        d.propRefreshCount = Global1("G016");
        SetStampRefreshTime();
        SetPropRefreshTime();
        SetShopGiftPackData();
        for (const auto& [key, row] : Configs::instance().GrowFund()) d.growFundItemDatas.push_back({row.id.str(), false, false});
        Save();
    } catch (const std::exception& e) {
        // A failure ends the fill at that point. Fields set before it keep their new values, and
        // the final Save is not reached.
        engine::Debug::LogError(std::string("商店数据初始化失败 : ") + e.what());
    }
}

// Replaces all prop offers with at most one weighted pick per pool, each not sold out, and saves.
// The old list is dropped first, so its sold-out marks go with it.
void ShopManager::RandomShopPropData() {
    ShopData& d = shopData();
    d.shopPropDatas.clear();
    int32_t level = PlayerData::data().sensitiveData->sceneLevel;
    // Pools in the order they are first met; a row joins only from its store level on.
    std::vector<int> order;
    // The map sorts by pool id, which is why the separate order list is needed to keep the offers
    // in table order.
    std::map<int, std::vector<std::pair<std::string, int64_t>>> pools;
    for (const auto& [key, row] : Configs::instance().ShopProp()) {
        if (!pools.count(row.poolId)) {
            order.push_back(row.poolId);
            // Creates the pool's empty entry even when its first row is still locked. Without it a
            // later row of the same pool would push the id into the order list again and give the
            // pool two offers.
            pools[row.poolId];
        }
        // A negative weight counts as 0, and a row of weight 0 is never picked because r starts at
        // 1.
        if (level >= row.minSceneLevel) pools[row.poolId].emplace_back(row.id.str(), std::max(0, row.weight));
    }
    for (int pool : order) {
        // r from 1 to the weight sum; the first row whose running sum reaches it.
        int64_t total = 0;
        for (const auto& [id, w] : pools[pool]) total += w;
        // A pool with no unlocked row or only zero weights gives no offer. The distribution below
        // also needs its upper bound to be at least 1.
        if (total <= 0) continue;
        // With weights 10, 30 and 60 the total is 100: r = 10 takes the first row, r = 11 to 40
        // the second, r = 41 to 100 the third.
        int64_t r = std::uniform_int_distribution<int64_t>(1, total)(ShopRandom());
        int64_t running = 0;
        for (const auto& [id, w] : pools[pool]) {
            running += w;
            if (running >= r) {
                d.shopPropDatas.push_back({id, false});
                break;
            }
        }
    }
    Save();
}

// Sets the next refresh and rolls new offers at once. An interval of 30 adds 30 * 60000 = 1800000
// ms. The time is written first so that the Save inside RandomShopPropData stores it together with
// the offers.
void ShopManager::SetPropRefreshTime() {
    shopData().propRefreshTime = ServerNowStamp() + Global1("G015") * kMsPerMinute;
    RandomShopPropData();
}

// The daily step: puts the count back to the table value, dropping what was left. It does not
// save, so the value is stored with the record's next save.
void ShopManager::SetPropRefreshCount() { shopData().propRefreshCount = Global1("G016"); }

// The argument is a change, not a new total: a count of 3 with -1 becomes 2.
void ShopManager::SetPropRefreshCount(int count) {
    shopData().propRefreshCount = shopData().propRefreshCount + count;
    Save();
}

// Marks the first offer with this id and saves; an id no longer on offer changes nothing.
void ShopManager::SetShopPropStatus(const std::string& propId) {
    for (auto& p : shopData().shopPropDatas)
        if (p.id == propId) {
            p.isSellOut = true;
            Save();
            return;
        }
}

// Adds to the stamps and caps the sum at kMaxStamps: 4 + 3 is stored as 5.
void ShopManager::SetStampCount(int count) {
    int n = shopData().stampCount + count;
    shopData().stampCount = n > kMaxStamps ? kMaxStamps : n;
    Save();
}

// Starts an empty stamp card that runs to the next midnight: the date part of now plus one day, so
// a card begun at 23:50 lasts ten minutes.
void ShopManager::SetStampRefreshTime() {
    ShopData& d = shopData();
    d.stampCount = 0;
    d.stampRefreshTime = Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow().Date().AddDays(1));
    d.isReceive = false;
    Save();
}

void ShopManager::SetStampReceive(bool isReceive) {
    shopData().isReceive = isReceive;
    Save();
}

bool ShopManager::GetShopDiamondStatus(const std::string& id) {
    for (const auto& d : shopData().shopDiamondDatas)
        if (d.id == id) return d.isDouble;
    return false;
}

void ShopManager::SetShopDiamondStatus(const std::string& id) {
    for (auto& d : shopData().shopDiamondDatas)
        if (d.id == id) {
            d.isDouble = false;
            Save();
            return;
        }
}

void ShopManager::SetFreeDiamondCount(int count) {
    shopData().freeDiamondCount = shopData().freeDiamondCount + count;
    Save();
}

void ShopManager::SetFreeMoneyCount(int count) {
    shopData().freeMoneyCount = shopData().freeMoneyCount + count;
    Save();
}

// Takes the moment the card ends, not a duration; 0 removes the card.
void ShopManager::SetMonthlyCardTime(double time) {
    shopData().monthlyCardTime = time;
    Save();
}

// A card time of 0 is no card at all, whatever the clock says.
bool ShopManager::HasMonthlyExpired() {
    // The comparison is strict, so the card still holds at the exact end stamp.
    return shopData().monthlyCardTime <= 0 || CurStamp() - shopData().monthlyCardTime > 0;
}

// Gives 1 when today's card reward is still to be paid, otherwise 0. Not a pure query: an ended or
// absent card is written back as 0 and saved.
int ShopManager::GetMonthlyDailyRewardTimes() {
    if (HasMonthlyExpired()) {
        SetMonthlyCardTime(0);
        return 0;
    }
    double last = shopData().lastGetMonthlyRewardDate;
    // A date of 0 means no reward was paid yet, so the first one is due at once.
    if (last == 0) return 1;
    return Utils::ConvertTimeStamp(last).DayOfYear() != SimulationTimer::RealNow().DayOfYear() ? 1 : 0;
}

void ShopManager::SetLastGetMonthlyRewardDate() {
    shopData().lastGetMonthlyRewardDate = CurStamp();
    Save();
}

void ShopManager::SetBasketTime(double time) {
    shopData().basketfulTime = time;
    Save();
}

// A time of 0, the value for no timed basket, also reads as expired.
bool ShopManager::HasBasketExpired() { return CurStamp() - shopData().basketfulTime > 0; }

bool ShopManager::CanAutoCollect() { return !HasBasketExpired() || shopData().isHighBasketfulUnlock; }

void ShopManager::SetShopGiftPackBuyCount(const std::string& id) {
    for (auto& p : shopData().shopGiftPackDatas)
        if (p.id == id) {
            p.buyCount = p.buyCount - 1;
            Save();
            return;
        }
}

// Either subscription is enough; otherwise at least one ad card must be held.
bool ShopManager::AdFreeIsValid() {
    if (Subscription().IsValid("ad103") || Subscription().IsValid("ad102")) return true;
    GameItemBase* cards = ItemManager::instance()->adCard();
    return cards && cards->count.Get() > 0;
}

// A subscription is used before cards, so no card is spent while one is valid. The number of cards
// is not checked here, so callers need a true AdFreeIsValid first.
void ShopManager::UseAdFree() {
    if (Subscription().IsValid("ad103") || Subscription().IsValid("ad102")) {
        UIManager::ShowMessage("使用了免广告权益~");
        return;
    }
    ItemManager::instance()->AddItem(eOtherSource::AD, "20001", -1);
    // Read after the card is taken, so the message shows what is left.
    GameItemBase* cards = ItemManager::instance()->adCard();
    int64_t left = cards ? cards->count.Get() : 0;
    UIManager::ShowMessage("消耗了免广告卡~(剩余:" + std::to_string(left) + ")");
    EventManager::Dispatch(EventRefreshAdCard{});
}

void ShopManager::ProvideAdFree() {
    if (!Subscription().IsValid(kAdRewardId) || Subscription().IsValid("ad103")) return;
    int today = SimulationTimer::RealNow().DayOfYear();
    if (shopData().lastGetAdRewardDate == today) return;
    // Marked before the grant, so a repeated call on the same day stops at the check above.
    shopData().lastGetAdRewardDate = today;
    if (const auto* row = Configs::Get_ShopMonthly(kAdRewardId))
        ItemManager::instance()->GetRewards(eOtherSource::MonthlyCard, Rewards(row->dailyReward));
}

void ShopManager::RefreshMonthlyCard() {
    if (GetMonthlyDailyRewardTimes() > 0) {
        // The date is stored before the reward is handed out, so another call that day finds
        // nothing due.
        SetLastGetMonthlyRewardDate();
        if (const auto* row = Configs::Get_ShopMonthly(kMonthlyCardId)) {
            ItemManager::instance()->GetRewards(eOtherSource::MonthlyCard, Rewards(row->dailyReward));
            nlohmann::json reward = nlohmann::json::array();
            for (const auto& r : row->dailyReward) reward.push_back(r.str());
            // Milliseconds until the card ends. The report divides by a day's 86400000 and cuts
            // the fraction: 2.5 days are sent as 2.
            double left = shopData().monthlyCardTime - CurStamp();
            SDKManager::instance()->Report(eEventName::mooncard_activate,
                                           nlohmann::json{{"mooncard_days", static_cast<int64_t>(left / 86'400'000.0)},
                                                          {"mooncard_reward", reward}});
        }
    }
    // Only a non-zero time stands for a timed basket. Setting it to 0 afterwards keeps the event
    // to one per basket.
    if (shopData().basketfulTime != 0 && HasBasketExpired()) {
        EventManager::Dispatch(EventRefreshBasket{});
        SetBasketTime(0);
    }
}

bool ShopManager::HasFreeGoods() { return shopData().freeDiamondCount > 0 || shopData().freeMoneyCount > 0; }

bool ShopManager::CheckGrowFundIsReceive() {
    const int level = PlayerData::data().sceneLevel();
    const bool bought = shopData().growFundUnlock.Get();
    for (const GrowFundItemData& row : shopData().growFundItemDatas) {
        // At level 12 the row "10" is examined and the row "15" skipped. An id that is not a
        // number reads as 0 and so counts as reached.
        if (LenientInt(row.id) > level) continue;
        if (!row.normalReceive || (bought && !row.highReceive)) return true;
    }
    return false;
}

// Asks for both rewards on each row whatever the level or purchase, unlike CheckGrowFundIsReceive,
// which looks at what can be taken now.
bool ShopManager::CheckIsFinishGrowFund() {
    return std::all_of(shopData().growFundItemDatas.begin(), shopData().growFundItemDatas.end(),
                       [](const GrowFundItemData& r) { return r.normalReceive && r.highReceive; });
}

// Overwrites both counts, so free videos left over from the day before do not add up.
void ShopManager::RefreshShopAD() {
    shopData().freeDiamondCount = Global1("G018");
    shopData().freeMoneyCount = Global1("G020");
    Save();
}

namespace {
// Evaluating this constant does the wiring. The lambdas call instance() only when a hook fires, so
// the installation itself does not create the manager. The parts are joined with &&, so a step is
// bound only if those before it returned true.
[[maybe_unused]] const bool kInstalled = [] {
    SDKManager::adFreeIsValid.Install([] { return ShopManager::instance()->AdFreeIsValid(); });
    // The second floor's basket runs on what the shop sold.
    BasketManager::premiumBought.Install([] { return ShopManager::instance()->shopData().isHighBasketfulUnlock; });
    BasketManager::normalBasketEnd.Install(
        [] { return static_cast<int64_t>(ShopManager::instance()->shopData().basketfulTime.Get()); });
    SDKManager::useAdFree.Install([] { ShopManager::instance()->UseAdFree(); });
    StoreUI::setPropRefreshTime.Install([] { ShopManager::instance()->SetPropRefreshTime(); });
    // The main screen asks the payments again a second after it shows, and whether the grow fund is done.
    MainUIHooks::queryOrderByLogin.Install([] { PayManager::Instance()->QueryOrderByLogin(); });
    MainUIHooks::growFundFinished.Install([] { return ShopManager::instance()->shopData().growFundFinished.Get(); });
    // The offline pop-up pays the monthly card's daily reward first.
    OfflineManager::monthlyDailyRewardTimes.Install([] { return ShopManager::instance()->GetMonthlyDailyRewardTimes(); });
    OfflineManager::setLastGetMonthlyRewardDate.Install([] { ShopManager::instance()->SetLastGetMonthlyRewardDate(); });
    OfflineManager::hasMonthlyExpired.Install([] { return ShopManager::instance()->HasMonthlyExpired(); });
    OfflineManager::setMonthlyCardTime.Install([](double t) { ShopManager::instance()->SetMonthlyCardTime(t); });
    OfflineManager::monthlyCardTime.Install([] { return static_cast<double>(ShopManager::instance()->shopData().monthlyCardTime); });
    return true;
}() && BindAdoptStep("ShopData.DeSerialize", [](PlayerData&, const CloudPlayerData& doc, bool isCloudData) {
    ShopData::DeSerialize(doc.PB_ShopData, isCloudData);
}) && BindSerializeStep("shopData.Serialize", [](CloudPlayerData& live) { live.Live<ShopData>()->Serialize(); }) &&
    DaySpanManager::BindStep("RefreshMonthlyCard", [] { ShopManager::instance()->RefreshMonthlyCard(); }) &&
    DaySpanManager::BindStep("RefreshAdFree", [] { ShopManager::instance()->ProvideAdFree(); }) &&
    DaySpanManager::BindStep("RefreshShopAD", [] { ShopManager::instance()->RefreshShopAD(); }) &&
    DaySpanManager::BindStep("RefeshShopRefreshTime", [] { ShopManager::instance()->SetPropRefreshCount(); });
}  // namespace

}  // namespace Tolmek_HotFix
