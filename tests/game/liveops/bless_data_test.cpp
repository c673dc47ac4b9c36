// The blessing pool: the rings and their guaranteed cells, prayers and their refusals, the level's
// bar, the served-table counter, the daily counts and the record through the save.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "game/configs/config_manager.h"
#include "tests/game/ui/ui_test_support.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/liveops/bless_data.h"
#include "game/managers/item_manager.h"
#include "game/managers/real_date_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "tests/game/restaurant/sample_map_support.h"

namespace Tolmek_HotFix {
namespace {

// Runs the blessing pool's rules on sample tables without its screen. SetUp builds a new save and
// loads a pool, the tests change the fields of BlessData directly to reach an edge, and then act
// through BlessManager, the decoration's hook or the day event. Pool() gives the live record and
// the item manager holds the balances, so a test usually reads both before and after an action.
// DeSerialize decides which record is live, so anything the first draw depends on has to be in
// place before it runs.
class Blessing : public testing::UITest {
protected:
    // The order matters: tables before items and pool, store level and random seed before
    // DeSerialize. The load itself draws the first ring, so a level or seed set later would not
    // affect that ring.
    void SetUp() override {
        UITest::SetUp();
        Manager();
        ASSERT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        // Starts every item at a count of 0, so a balance in a test comes only from Give or from a
        // reward.
        for (const char* id : {"1001", "1002", "1003", "1004", "5001", "5002", "18010"})
            PlayerData::data().gameItems.push_back(GameItemBase::CreateNew(id, 0));
        // A fixed noon gives the midnight test a known day to leave: it moves to 2 July 00:00:01
        // and then to 3 July 09:00.
        SimulationTimer::ServerDate = engine::DateTime(2026, 7, 1, 12, 0, 0);
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        PlayerData::data().sensitiveData->sceneLevel = 2;
        engine::Random::InitState(11);
        BlessData::DeSerialize("", false);
    }
    // The tables go before the base class tears down, so the next test loads its own copy.
    void TearDown() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
        UITest::TearDown();
    }
    static BlessData& Pool() { return *BlessData::Live(); }
    // The result of GetItemData is used without a check, so id should be one of the items that
    // SetUp adds.
    static int64_t Held(const char* id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    // A negative n takes items away; the refusal test passes -Held(id) to bring a balance to
    // exactly 0.
    static void Give(const char* id, int64_t n) { ItemManager::instance()->GetItemData(id)->Add(n); }
    static int Uncollected() {
        const auto& r = Pool().rewards;
        return static_cast<int>(std::count_if(r.begin(), r.end(), [](const BlessReward& c) { return !c.hasFetched; }));
    }
    EventSubscriptions events;
};

// Cell 0 is the guaranteed one. Rarity 4 is orange and 3 purple, so "at least purple" is written
// as rare() >= 3.
TEST_F(Blessing, TheFirstTwoRingsHoldAnOrangeCellAndEveryPaidRefreshAPurpleOne) {
    BlessData& d = Pool();
    ASSERT_EQ(d.refreshTimes, 1) << "the ring is drawn at load from store level 2";
    ASSERT_EQ(d.rewards.size(), 6u);
    EXPECT_EQ(d.rewards[0].rare(), 4);
    d.RefreshRewards(false);
    EXPECT_EQ(d.rewards[0].rare(), 4);
    // From the third ring on only a paid refresh guarantees anything.
    bool plainFirst = false;
    // A plain ring may still put a purple cell first by chance, so a single draw proves nothing.
    // Thirty plain rings are drawn and one lower first cell among them is enough; the paid ring
    // has to hold its guarantee in all thirty rounds.
    for (int i = 0; i < 30; ++i) {
        d.RefreshRewards(false);
        plainFirst = plainFirst || d.rewards[0].rare() < 3;
        d.RefreshRewards(true);
        EXPECT_GE(d.rewards[0].rare(), 3);
        for (const BlessReward& c : d.rewards) {
            ASSERT_NE(c.cfg, nullptr);
            EXPECT_EQ(c.id, "1") << "drawn from the pool's level";
            EXPECT_FALSE(c.hasFetched);
        }
    }
    EXPECT_TRUE(plainFirst) << "an automatic ring after the second guarantees no purple cell";
    // One ring at load, one plain refresh, then 30 rounds of two: 1 + 1 + 60 = 62.
    EXPECT_EQ(d.refreshTimes, 62);
}

// Collects cells 0 and 3, then fills the bar to one short so that a single prayer raises the
// level. A cell's id is the level whose table it was drawn from, which tells the redrawn cells
// ("2") from the kept ones ("1").
TEST_F(Blessing, ALevelRiseDrawsOnlyTheUncollectedCellsAgainWithTheirRarity) {
    BlessData& d = Pool();
    d.rewards[0].SetFetched();
    d.rewards[3].SetFetched();
    // A copy, not a reference: AddBlessTime rewrites the cells of d.rewards in place.
    const std::vector<BlessReward> before = d.rewards;
    d.exp = d.cfg->exp - 1;
    int levelUps = 0;
    events.Listen<EventBlessLevelUp>([&](EventBlessLevelUp&) { ++levelUps; });
    EXPECT_TRUE(d.WillLevelUp());
    EXPECT_TRUE(d.AddBlessTime(1));
    EXPECT_EQ(d.Level, 2);
    // The prayer that completes the bar leaves nothing over: exp goes from cfg->exp - 1 to 0, not
    // to cfg->exp.
    EXPECT_EQ(d.exp, 0);
    EXPECT_EQ(levelUps, 1);
    for (size_t i = 0; i < d.rewards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.rewards[i].rare(), before[i].rare());
        if (before[i].hasFetched) {
            EXPECT_EQ(d.rewards[i].id, "1") << "a collected cell stays as it was";
            EXPECT_EQ(d.rewards[i].rewardId, before[i].rewardId);
        } else {
            EXPECT_EQ(d.rewards[i].id, "2");
        }
    }

    // At the top level the bar fills and stays full.
    d.Level = d.MaxLevel;
    // Level was assigned directly, so cfg still points at the row of level 2. Without this call
    // the next line would fill the bar by the wrong level's limit.
    d.RefreshConfig();
    d.exp = d.cfg->exp - 1;
    EXPECT_FALSE(d.WillLevelUp());
    EXPECT_FALSE(d.AddBlessTime(1));
    // The first call brings the bar to cfg->exp; the second would make it cfg->exp + 1 if the top
    // level did not cap it.
    EXPECT_FALSE(d.AddBlessTime(1));
    EXPECT_EQ(d.exp, d.cfg->exp);
    EXPECT_EQ(d.Level, d.MaxLevel);
    EXPECT_EQ(levelUps, 1);
}

// Two conditions gate the counter, the decoration unlock and the store level. Each is tested alone
// with the other still unmet or taken back, before both hold.
TEST_F(Blessing, ServedTablesCountOnceTheKitchenIsOpenAndStopAtTheFreeCost) {
    BlessManager* m = BlessManager::instance();
    BlessData& d = Pool();
    int served = 0;
    // Listening starts before the first refused call, so the total checked further down also
    // covers the calls made while the counter was closed.
    events.Listen<EventServeTable>([&](EventServeTable&) { ++served; });
    m->AddServerProgress();
    EXPECT_EQ(d.serverTable, 0) << "before the hall decoration has loaded";
    DecorationItemData::unlockChuLing();  // through the decoration's own wire
    ASSERT_TRUE(m->UnlockChuLing);
    PlayerData::data().sensitiveData->sceneLevel = 1;
    m->AddServerProgress();
    EXPECT_EQ(d.serverTable, 0) << "at store level 1";
    PlayerData::data().sensitiveData->sceneLevel = 2;
    // Three more tables than a free prayer costs, to run into the cap.
    for (int i = 0; i < d.cfg->freeCost + 3; ++i) m->AddServerProgress();
    EXPECT_EQ(d.serverTable, d.cfg->freeCost);
    // The event is raised even for the three tables past the cap, while the two calls refused
    // earlier raised none; otherwise the total would be freeCost + 5.
    EXPECT_EQ(served, d.cfg->freeCost + 3);

    // A free prayer takes one cell, grants it and empties the counter.
    const std::optional<BlessManager::Prayer> p = m->FreePray();
    ASSERT_TRUE(p);
    EXPECT_EQ(d.serverTable, 0);
    EXPECT_EQ(d.freePrayTimes, 1);
    EXPECT_EQ(d.exp, 1);
    // The cell is marked as collected by FreePray itself, before the item is granted, so the same
    // cell cannot be drawn again while its reward is still on the way.
    EXPECT_TRUE(d.rewards[p->cell].hasFetched);
    ASSERT_NE(p->item, nullptr);
    const std::string id = p->item->id;
    // Read between FreePray and GrantPrayer, so the difference measures what GrantPrayer adds.
    const int64_t had = Held(id.c_str());
    m->GrantPrayer(*p, nullptr);
    EXPECT_EQ(Held(id.c_str()), had + d.rewards[p->cell].cfg->rewardNum);
}

// Each case gets a new pool and empty balances, sets up one reason to refuse, and compares the
// serialized record and both currencies around the action. A new way to pay needs its own row here
// for each of its refusals.
TEST_F(Blessing, EveryRefusalShowsItsToastAndChangesNothing) {
    BlessManager* m = BlessManager::instance();
    BlessData* cur = &Pool();
    // Taken from the first pool but valid for every case: a new pool starts at level 1 again, and
    // the row belongs to the tables, which stay loaded until TearDown.
    const Configs::BlessLevelItem* row = cur->cfg;
    struct Case {
        const char* what;
        // Prepares everything except the one thing that is missing. The "used up" cases also hold
        // the full price, so that only the count can cause the refusal, and the "too little" cases
        // are exactly one short.
        std::function<void()> setUp;
        // Returns whether the action went through, so false is the pass. VideoRefresh has no
        // result to return, so its case asks whether refreshTimes moved away from 1, the value
        // after a load.
        std::function<bool()> act;
        std::string toast;
    } cases[] = {
        {"free, used up", [&] { cur->freePrayTimes = row->freeTimes; cur->serverTable = row->freeCost; },
         [&] { return m->FreePray().has_value(); }, BlessManager::kUsedUp},
        {"free, too few tables", [&] { cur->serverTable = row->freeCost - 1; }, [&] { return m->FreePray().has_value(); },
         BlessManager::kTablesShort},
        {"gold prayer, used up", [&] { cur->moneyBlessTimes = row->cashTimes; Give("1001", row->cashCost); },
         [&] { return m->MoneyPray().has_value(); }, BlessManager::kUsedUp},
        {"gold prayer, too little gold", [&] { Give("1001", row->cashCost - 1); }, [&] { return m->MoneyPray().has_value(); },
         BlessManager::kNoGold},
        {"diamond prayer", [&] { Give("1002", row->diamondCost - 1); }, [&] { return m->DiamondPray(); }, BlessManager::kNoDiamond},
        {"video refresh, used up", [&] { cur->refreshAdTimes = row->refreshAd; },
         [&] { m->VideoRefresh(nullptr); return cur->refreshTimes != 1; }, BlessManager::kUsedUp},
        {"gold refresh, used up", [&] { cur->moneyRefreshTimes = row->refreshCashTimes; Give("1001", row->refreshCash); },
         [&] { return m->MoneyRefresh(); }, BlessManager::kUsedUp},
        {"gold refresh, too little gold", [&] { Give("1001", row->refreshCash - 1); }, [&] { return m->MoneyRefresh(); },
         BlessManager::kNoGold},
        {"diamond refresh", [&] { Give("1002", row->refreshDiamond - 1); }, [&] { return m->DiamondRefresh(); },
         BlessManager::kNoDiamond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BlessData::DeSerialize("", false);
        for (const char* id : {"1001", "1002"}) Give(id, -Held(id));
        // The lambdas captured cur by reference. Pointing it at the pool just loaded makes setUp
        // and act work on that one and not on the pool of the previous case.
        cur = &Pool();
        BlessData& fresh = *cur;
        c.setUp();
        // Taken after setUp, since setUp changes the record itself; only what the action does may
        // count as a change.
        const std::string saved = fresh.ToProto().SerializeAsString();
        const int64_t gold = Held("1001"), diamonds = Held("1002");
        // The check below compares the whole list of toasts, so none from an earlier case may
        // still be pending.
        SettleToasts();
        EXPECT_FALSE(c.act());
        EXPECT_EQ(TakeToasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(fresh.ToProto().SerializeAsString(), saved);
        EXPECT_EQ(Held("1001"), gold);
        EXPECT_EQ(Held("1002"), diamonds);
    }
}

TEST_F(Blessing, PaidPrayersAndRefreshesChargeAndCount) {
    BlessManager* m = BlessManager::instance();
    BlessData& d = Pool();
    Give("1001", 100000);
    Give("1002", 1000);
    const int64_t gold = Held("1001");
    ASSERT_TRUE(m->MoneyPray());
    // The prayer is never passed to GrantPrayer here, so a cell that pays gold cannot disturb this
    // balance.
    EXPECT_EQ(Held("1001"), gold - d.cfg->cashCost);
    EXPECT_EQ(d.moneyBlessTimes, 1);
    EXPECT_EQ(Uncollected(), 5);

    ASSERT_TRUE(m->MoneyRefresh());
    EXPECT_EQ(Held("1001"), gold - d.cfg->cashCost - d.cfg->refreshCash);
    EXPECT_EQ(d.moneyRefreshTimes, 1);
    EXPECT_EQ(Uncollected(), 6) << "the refresh drew a whole new ring";

    // The diamond prayer takes every cell left, counts one prayer each, grants them together and
    // draws the next ring.
    d.rewards[2].SetFetched();
    // Summed per item because several cells may pay the same one. It has to be built before
    // DiamondPray, which replaces the ring.
    std::map<std::string, int64_t> expected;
    for (const BlessReward& c : d.rewards)
        if (!c.hasFetched) expected[std::to_string(c.cfg->reward)] += c.cfg->rewardNum;
    std::map<std::string, int64_t> had;
    for (const auto& [id, n] : expected) had[id] = Held(id.c_str());
    const int64_t diamonds = Held("1002");
    const int rings = d.refreshTimes;
    ASSERT_TRUE(m->DiamondPray());
    for (const auto& [id, n] : expected) {
        // A cell may pay the currency the prayer costs. With 50 diamonds held, a price of 30 and a
        // cell of 10, the balance must end at 50 + 10 - 30 = 30.
        const int64_t paid = id == "1002" ? d.cfg->diamondCost : 0;
        EXPECT_EQ(Held(id.c_str()), had[id] + n - paid) << id;
    }
    // When no cell pays diamonds the loop above never looks at them, so the price is checked here.
    if (!expected.count("1002")) {
        EXPECT_EQ(Held("1002"), diamonds - d.cfg->diamondCost);
    }
    // One for the gold prayer and one for each of the five cells left. The refresh in between adds
    // nothing to the bar.
    EXPECT_EQ(d.exp, 1 + 5);
    EXPECT_EQ(d.refreshTimes, rings + 1);
    EXPECT_EQ(Uncollected(), 6);

    ASSERT_TRUE(m->DiamondRefresh());
    EXPECT_EQ(d.refreshTimes, rings + 2);
}

// Gives every count a value other than 0, so that a reset and a kept value can be told apart, then
// fires the day event by hand.
TEST_F(Blessing, MidnightRestoresTheDaysCountsButKeepsTheTablesTheBarAndTheRing) {
    BlessData& d = Pool();
    d.freePrayTimes = 3;
    d.moneyBlessTimes = 2;
    d.refreshAdTimes = 2;
    d.moneyRefreshTimes = 1;
    d.serverTable = 4;
    d.exp = 17;
    d.rewards[1].SetFetched();
    const auto ring = d.ToProto().rewards();
    SimulationTimer::ServerDate = engine::DateTime(2026, 7, 2, 0, 0, 1);
    SimulationTimer::startTime = SimulationTimer::EngineNow();
    RealDateManager::instance()->DispatchEvents_Day();
    EXPECT_EQ(d.freePrayTimes, 0);
    EXPECT_EQ(d.moneyBlessTimes, 0);
    EXPECT_EQ(d.refreshAdTimes, 0);
    EXPECT_EQ(d.moneyRefreshTimes, 0);
    // The stored day is what a later load compares with: 1 July 2026 is day 182 of the year, so
    // this has to have moved on to 183.
    EXPECT_EQ(d.dayInYear, SimulationTimer::RealNow().DayOfYear());
    EXPECT_EQ(d.serverTable, 4);
    EXPECT_EQ(d.exp, 17);
    EXPECT_EQ(d.ToProto().rewards().size(), ring.size());
    EXPECT_TRUE(d.rewards[1].hasFetched);

    // Through the save and back, a load on a later day resets the counts again.
    d.freePrayTimes = 2;
    d.Serialize();
    // One text is loaded under two dates, so the different counts after the loads can only come
    // from the date.
    const std::string text = PlayerData::data().PB_BlessData;
    BlessData::DeSerialize(text, false);
    EXPECT_EQ(Pool().freePrayTimes, 2) << "the same day";
    EXPECT_EQ(Pool().serverTable, 4);
    EXPECT_TRUE(Pool().rewards[1].hasFetched);
    ASSERT_NE(Pool().rewards[0].cfg, nullptr) << "the cells find their rows again";
    SimulationTimer::ServerDate = engine::DateTime(2026, 7, 3, 9, 0, 0);
    BlessData::DeSerialize(text, false);
    EXPECT_EQ(Pool().freePrayTimes, 0);
    // An unreadable text gives a new pool.
    BlessData::DeSerialize("not a record", false);
    EXPECT_EQ(Pool().Level, 1);
    EXPECT_EQ(Pool().serverTable, 0);
}

}  // namespace
}  // namespace Tolmek_HotFix
