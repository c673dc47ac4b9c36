/*
 * Keeps one saved record of the ring, the level bar and the daily counts, and lets BlessManager
 * spend from it. DeSerialize puts a record in the live slot and runs Init, which ties cells to
 * config rows, draws a first ring if due and resets the day's counts. The manager then works on
 * that record through BlessData::Live(), so it must exist before a prayer or refresh. A single
 * prayer runs its checks and payment, then Take marks the cell and feeds the bar; granting the
 * item and AfterPrayer are separate calls, whereas DiamondPray does everything itself.
 */
#include "game/liveops/bless_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/decoration/decoration_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/liveops/ui/bless_ui.h"
#include "game/managers/item_manager.h"
#include "game/managers/real_date_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

// constinit sets the hook up before any dynamic initialiser runs, so an installer among another
// file's globals does not depend on link order.
constinit engine::Hook<void(int32_t, int32_t)> BlessData::updateTaskProgress{"TaskManager.UpdateTaskProgress"};

namespace {

int32_t StoreLevel() { return PlayerData::data().sceneLevel(); }

int Today() { return SimulationTimer::RealNow().DayOfYear(); }

void Report(eEventName event, const char* type) {
    nlohmann::json p;
    p["type"] = type;
    p["level"] = BlessData::Live()->Level;
    SDKManager::instance()->Report(event, p);
}

int64_t Held(GameItemBase* item) { return item ? item->count.Get() : 0; }

void OfferMore(GameItemBase* item) {
    if (item) ShowItemPopUp(item->Clone());
}

// Pays `cost` of the item; false (with the toast and the item's pop-up) when too little is held.
bool Pay(GameItemBase* item, int64_t cost, const char* shortTip) {
    // A null item counts as holding 0: any positive cost is refused, and a cost of 0 goes through
    // without touching the item.
    if (Held(item) < cost) {
        UIManager::ShowMessage(shortTip);
        OfferMore(item);
        return false;
    }
    if (item && cost > 0) item->Add(-cost);
    return true;
}

}  // namespace

// ---- cells ----

void BlessReward::Init() {
    // Finds the row again by id and rewardId, since the pointer itself is not saved. With no match
    // cfg stays null, which makes rare() 0, Item() null and the pick weight 0.
    cfg = nullptr;
    if (const auto* rows = Configs::Get_BlessReward(id))
        for (const auto& row : *rows)
            if (row.rewardID == rewardId) {
                cfg = &row;
                break;
            }
}

void BlessReward::SetFetched() {
    hasFetched = true;
    BlessData::SaveData();
}

std::shared_ptr<GameItemBase> BlessReward::Item() const {
    if (!cfg) return nullptr;
    return std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(std::to_string(cfg->reward), cfg->rewardNum));
}

// ---- the record ----

BlessData::~BlessData() { RemoveListners(); }

BlessData* BlessData::Live() { return PlayerData::data().Live<BlessData>().get(); }

void BlessData::AddListners() {
    if (listening_) return;
    listening_ = true;
    RealDateManager::instance()->RegisterEvents_Day(RealDateManager::DayCallback::Bind(this, &BlessData::RealDayPassed));
}

void BlessData::RemoveListners() {
    ProtoDataBase::RemoveListners();
    if (!listening_) return;
    listening_ = false;
    // The destructor also comes here, possibly after the manager is gone; HasInstance keeps
    // instance() from being used then.
    if (RealDateManager::HasInstance())
        RealDateManager::instance()->RemoveEvents_Day(RealDateManager::DayCallback::Bind(this, &BlessData::RealDayPassed));
}

void BlessData::Init() {
    ProtoDataBase::Init();
    SceneBlessButton::WatchTheHall();
    // Has to come before the draw below, which takes its rarity weights from cfg.
    RefreshConfig();
    const auto& levels = Configs::instance().BlessLevel();
    MaxLevel = 1;
    for (const auto& [key, row] : levels) MaxLevel = std::max(MaxLevel, std::atoi(std::string(key).c_str()));
    // An empty ring waits until the store is above level 1; a loaded one is kept and only gets its
    // row pointers back.
    if (rewards.empty() && StoreLevel() > 1) RefreshRewards(false);
    else
        for (BlessReward& r : rewards) r.Init();
    // A new record starts with dayInYear -1, so it takes this path and gets today's number.
    if (dayInYear != Today()) RealDayPassed();
    Save();
}

void BlessData::RefreshConfig() { cfg = Configs::Get_BlessLevel(std::to_string(Level)); }

const Configs::BlessRewardItem* BlessData::GetRandomEnterCfg(int rare) const {
    const auto* rows = Configs::Get_BlessReward(std::to_string(Level));
    if (!rows) return nullptr;
    std::vector<const Configs::BlessRewardItem*> picks;
    std::vector<int> weights;
    for (const auto& row : *rows)
        if (row.rare == rare) {
            picks.push_back(&row);
            weights.push_back(row.enterWeight);
        }
    // A negative index is read as no pick and becomes null; RefreshRewards then leaves a cell
    // without a row, while LevelUp keeps the old one.
    const int i = Utils::MeetWeightIndex(weights);
    return i < 0 ? nullptr : picks[static_cast<size_t>(i)];
}

void BlessData::RefreshRewards(bool atLastZi) {
    rewards.clear();
    refreshTimes += 1;
    std::vector<int> weights = cfg ? cfg->weight : std::vector<int>{};
    // Brings the list to exactly four entries, one per rarity, so weights[2] and weights[3] exist
    // even for a short or missing config.
    weights.resize(4, 0);
    auto drawRare = [&] { return std::max(0, Utils::MeetWeightIndex(weights)); };
    std::vector<int> rares;
    // rares holds indices, one below the rarity. The first two rings of a record each ask for a
    // rarity 4 cell (index 3); a later ring with atLastZi asks for one of rarity 3 or 4. With
    // weights 50, 30, 15, 5 that pick is between 15 and 5, and drawing the second gives 2 + 1 = 3,
    // rarity 4.
    if (refreshTimes <= 2) {
        rares.push_back(3);
    } else if (atLastZi) {
        const int i = Utils::MeetWeightIndex(std::vector<int>{weights[2], weights[3]});
        rares.push_back(2 + std::max(0, i));
    }
    while (static_cast<int>(rares.size()) < kRingSize) rares.push_back(drawRare());
    for (int index : rares) {
        BlessReward cell;
        if (const Configs::BlessRewardItem* row = GetRandomEnterCfg(index + 1)) {
            cell.id = row->level;
            cell.rewardId = row->rewardID;
            cell.cfg = row;
        } else {
            engine::Debug::LogError("BlessReward: no row of rarity " + std::to_string(index + 1) + " at level " +
                                    std::to_string(Level));
        }
        rewards.push_back(std::move(cell));
    }
    Save();
}

std::optional<size_t> BlessData::RandomOne(bool atLastZi) const {
    std::vector<size_t> cells;
    std::vector<int> weights;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const BlessReward& r = rewards[i];
        // Collected cells drop out, and with atLastZi so do those under rarity 3. cells and
        // weights grow together, so a drawn index maps back to the ring: with cells {1, 4}, index
        // 1 means cell 4.
        if (r.hasFetched || (atLastZi && r.rare() < 3)) continue;
        cells.push_back(i);
        weights.push_back(r.cfg ? r.cfg->pickWeight : 0);
    }
    if (cells.empty()) return std::nullopt;
    const int i = Utils::MeetWeightIndex(weights);
    // With no index drawn the first open cell is taken, so a ring with candidates still yields
    // one.
    return cells[static_cast<size_t>(std::max(0, i))];
}

bool BlessData::AddBlessTime(int value) {
    const int32_t need = cfg ? cfg->exp : 0;
    // Capped at the level's need, and a rise starts from 0, so surplus is not carried over: at 9
    // of 10, adding 3 gives 10, then 0 on the next level. At MaxLevel the bar stays full.
    exp = std::min(exp + value, need);
    updateTaskProgress(kPrayForBlessings, 1);
    bool rose = false;
    if (exp >= need && Level < MaxLevel) {
        exp = 0;
        LevelUp();
        rose = true;
    }
    Save();
    return rose;
}

void BlessData::LevelUp() {
    // Level changes first because GetRandomEnterCfg reads it. Open cells are then drawn again at
    // their own rarity from the new level; collected ones stay, and a cell whose rarity has no row
    // there keeps its old one.
    Level = std::min(Level + 1, MaxLevel);
    exp = 0;
    RefreshConfig();
    for (BlessReward& cell : rewards) {
        if (cell.hasFetched) continue;
        if (const Configs::BlessRewardItem* row = GetRandomEnterCfg(cell.rare())) {
            cell.id = row->level;
            cell.rewardId = row->rewardID;
            cell.cfg = row;
        }
    }
    EventManager::Dispatch(EventBlessLevelUp());
    Save();
}

void BlessData::RealDayPassed() {
    refreshAdTimes = 0;
    freePrayTimes = 0;
    moneyBlessTimes = 0;
    moneyRefreshTimes = 0;
    // Storing today's number keeps Init from resetting the counts again on the same day;
    // serverTable and refreshTimes are not daily and stay.
    dayInYear = Today();
    Save();
}

void BlessData::SaveData() {
    if (BlessData* d = Live()) d->Save();
}

bool BlessData::HasUnfetched() const {
    return std::any_of(rewards.begin(), rewards.end(), [](const BlessReward& r) { return !r.hasFetched; });
}

bool BlessData::WillLevelUp() const { return cfg && cfg->exp - exp == 1 && Level < MaxLevel; }

void BlessData::Serialize() { PlayerData::data().PB_BlessData = ProtoBufExtension::PB_SerializeToString(ToProto()); }

BlessData::Message BlessData::ToProto() const {
    Message m;
    m.set_level(Level);
    m.set_refreshadtimes(refreshAdTimes);
    m.set_exp(exp);
    for (const BlessReward& r : rewards) {
        pb::BlessReward* c = m.add_rewards();
        c->set_id(r.id);
        c->set_rewardid(r.rewardId);
        c->set_hasfetched(r.hasFetched);
    }
    m.set_freepraytimes(freePrayTimes);
    m.set_servertable(serverTable);
    m.set_refreshtimes(refreshTimes);
    m.set_dayinyear(dayInYear);
    m.set_moneyblesstimes(moneyBlessTimes);
    m.set_moneyrefreshtimes(moneyRefreshTimes);
    return m;
}

std::unique_ptr<BlessData> BlessData::FromProto(const Message& m) {
    auto d = std::make_unique<BlessData>();
    d->Level = std::max(1, m.level());
    d->refreshAdTimes = m.refreshadtimes();
    d->exp = m.exp();
    for (const pb::BlessReward& c : m.rewards()) d->rewards.push_back({c.id(), c.rewardid(), c.hasfetched(), nullptr});
    d->freePrayTimes = m.freepraytimes();
    d->serverTable = m.servertable();
    d->refreshTimes = m.refreshtimes();
    d->dayInYear = m.dayinyear();
    d->moneyBlessTimes = m.moneyblesstimes();
    d->moneyRefreshTimes = m.moneyrefreshtimes();
    return d;
}

void BlessData::DeSerialize(const std::string& content, bool isCloudData) {
    // Bound by reference, so the assignments below replace the live record itself. Content that
    // fails to parse is handed to KeepUnreadable first, then the record starts anew as with empty
    // content.
    auto& live = PlayerData::data().Live<BlessData>();
    bool fresh = content.empty();
    if (!fresh) {
        try {
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_BlessData", content, e.what());
            engine::Debug::LogError(std::string("blessData 反序列化错误 : ") + e.what());
            fresh = true;
        }
    }
    if (fresh) live = std::make_unique<BlessData>();
    live->Init();
    if (isCloudData && !fresh) live->Save();
}

// ---- the prayers ----

void BlessManager::AddServerProgress() {
    if (StoreLevel() <= 1 || !UnlockChuLing) return;
    BlessData* d = BlessData::Live();
    const int32_t cap = d->cfg ? d->cfg->freeCost : 0;
    // Tables beyond freeCost are not banked: at 10 of 10 one more leaves 10, and the next free
    // prayer sets it back to 0.
    d->serverTable = std::min(d->serverTable + 1, cap);
    d->Save();
    EventManager::Dispatch(EventServeTable());
}

std::optional<BlessManager::Prayer> BlessManager::Take(bool /*paidByNothing*/) {
    BlessData* d = BlessData::Live();
    const bool rise = d->WillLevelUp();
    std::optional<size_t> cell = d->RandomOne(false);
    if (!cell) return std::nullopt;
    Prayer p;
    p.cell = *cell;
    p.item = d->rewards[*cell].Item();
    // Marked before AddBlessTime, because a level rise draws every uncollected cell again and
    // would replace the one just taken.
    d->rewards[*cell].SetFetched();
    p.levelUp = d->AddBlessTime(1) || rise;
    return p;
}

std::optional<BlessManager::Prayer> BlessManager::FreePray() {
    BlessData* d = BlessData::Live();
    if (!d->cfg) return std::nullopt;
    if (d->freePrayTimes >= d->cfg->freeTimes) return UIManager::ShowMessage(kUsedUp), std::nullopt;
    if (d->serverTable < d->cfg->freeCost) return UIManager::ShowMessage(kTablesShort), std::nullopt;
    // Only asks whether a cell is left, so nothing is spent on a collected ring; the index is
    // dropped and Take draws its own.
    if (!d->RandomOne(false)) return std::nullopt;
    d->freePrayTimes += 1;
    d->serverTable = 0;
    EventManager::Dispatch(EventServeTable());
    d->Save();
    std::optional<Prayer> p = Take(false);
    Report(eEventName::bless, "免费祈福");
    return p;
}

std::optional<BlessManager::Prayer> BlessManager::MoneyPray() {
    BlessData* d = BlessData::Live();
    if (!d->cfg) return std::nullopt;
    if (d->moneyBlessTimes >= d->cfg->cashTimes) return UIManager::ShowMessage(kUsedUp), std::nullopt;
    if (!d->RandomOne(false)) return std::nullopt;
    if (!Pay(ItemManager::instance()->goldItem(), d->cfg->cashCost, kNoGold)) return std::nullopt;
    d->moneyBlessTimes += 1;
    std::optional<Prayer> p = Take(false);
    Report(eEventName::bless, "钞票祈福");
    return p;
}

std::optional<BlessManager::Prayer> BlessManager::GuidePray() {
    std::optional<Prayer> p = Take(true);
    if (p) Report(eEventName::bless, "免费祈福");
    return p;
}

bool BlessManager::DiamondPray() {
    BlessData* d = BlessData::Live();
    if (!d->cfg || !d->HasUnfetched()) return false;
    if (!Pay(ItemManager::instance()->diamondItem(), d->cfg->diamondCost, kNoDiamond)) return false;
    RewardList items;
    bool rose = false;
    // A level rise in the middle draws the cells still to come again: the player gets the new ones.
    for (BlessReward& cell : d->rewards) {
        if (cell.hasFetched) continue;
        if (auto item = cell.Item()) items.push_back(std::move(item));
        cell.SetFetched();
        // LevelUp rewrites cells in place without resizing the ring, so the loop can go on. With
        // six open cells at 4 of 6, the second fills the bar and the other four are drawn again
        // before they are collected.
        rose = d->AddBlessTime(1) || rose;
    }
    d->RefreshRewards(false);
    Report(eEventName::bless, "钻石祈福");
    ItemManager::instance()->GetRewards(eOtherSource::Bless, items, true, [rose] {
        if (rose) ShowLevelUpTip();
    });
    return true;
}

void BlessManager::GrantPrayer(const Prayer& prayer, std::function<void()> done) {
    // A cell without a row has no item; done still has to run, or the steps waiting on the grant
    // would never follow.
    if (!prayer.item) {
        if (done) done();
        return;
    }
    ItemManager::instance()->GetRewards(eOtherSource::Bless, prayer.item, true, std::move(done));
}

void BlessManager::AfterPrayer(bool levelUp) {
    BlessData* d = BlessData::Live();
    if (!d->HasUnfetched()) d->RefreshRewards(false);
    if (levelUp) ShowLevelUpTip();
}

void BlessManager::ShowLevelUpTip() {
    std::string tip = kLevelUpTip;
    // kLevelUpTip must contain {0}: without it find gives npos and replace throws.
    tip.replace(tip.find("{0}"), 3, std::to_string(BlessData::Live()->Level));
    UIManager::ShowMessage(tip);
}

void BlessManager::VideoRefresh(std::function<void()> done) {
    BlessData* d = BlessData::Live();
    if (!d->cfg) return;
    if (d->cfg->refreshAd - d->refreshAdTimes <= 0) return UIManager::ShowMessage(kUsedUp);
    SDKManager::instance()->WatchVideo(
        eVideoType::Bless,
        [done = std::move(done)](bool ok) {
            if (!ok) return;
            // The record is fetched again, since a load may have replaced it while the video
            // played. The count rises only when the video reports success.
            BlessData* live = BlessData::Live();
            live->refreshAdTimes += 1;
            live->RefreshRewards(true);
            Report(eEventName::refreshBless, "广告刷新");
            if (done) done();
        },
        true);
}

bool BlessManager::MoneyRefresh() {
    BlessData* d = BlessData::Live();
    if (!d->cfg) return false;
    if (d->moneyRefreshTimes >= d->cfg->refreshCashTimes) return UIManager::ShowMessage(kUsedUp), false;
    if (!Pay(ItemManager::instance()->goldItem(), d->cfg->refreshCash, kNoGold)) return false;
    d->moneyRefreshTimes += 1;
    d->RefreshRewards(true);
    Report(eEventName::refreshBless, "钞票刷新");
    return true;
}

// No daily count applies here; the diamond cost is the only limit.
bool BlessManager::DiamondRefresh() {
    BlessData* d = BlessData::Live();
    if (!d->cfg) return false;
    if (!Pay(ItemManager::instance()->diamondItem(), d->cfg->refreshDiamond, kNoDiamond)) return false;
    d->RefreshRewards(true);
    Report(eEventName::refreshBless, "钻石刷新");
    return true;
}

namespace {
[[maybe_unused]] const bool kInstalled = [] {
    DecorationItemData::unlockChuLing.Install([] { BlessManager::instance()->UnlockChuLing = true; });
    // The && binds the serialize step only when binding the adopt step returns true.
    return BindAdoptStep("BlessData.DeSerialize",
                         [](PlayerData&, const CloudPlayerData& doc, bool flag) { BlessData::DeSerialize(doc.PB_BlessData, flag); }) &&
           BindSerializeStep("blessData.Serialize", [](CloudPlayerData& live) {
               if (auto& d = live.Live<BlessData>()) d->Serialize();
           });
}();
}  // namespace

}  // namespace Tolmek_HotFix
