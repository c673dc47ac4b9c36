// The scratch card's rules over its record: the draw of 25 cells by rarity, starting (a shovel and
// a try), collecting the whole card, video shovels, the stamp shop and its period, the daily reset
// and the saved record.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "game/data/cloud_player_data.h"
#include "game/decoration/store_ui.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "tests/game/liveops/scratch_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using Card = std::vector<ScratchItemData>;

// Twenty cards are drawn at store level 3 and twenty at level 5. Whatever rows and counts come up,
// each card must split 1 + 2 + 3 + 19 = 25 cells over rarities 1 to 4.
TEST_F(ScratchTest, ACardHoldsOneTwoThreeAndNineteenCellsOfTheFourRaritiesShuffled) {
    for (int level : {3, 5}) {
        PlayerData::instance().SetSceneLevel(level);
        std::map<std::string, int> rowsDrawn;
        for (int card = 0; card < 20; ++card) {
            Scratch()->RandomScratchReward();
            ASSERT_EQ(Record().scratchItemData.size(), 25u);
            // Indexed directly by rarity, so slot 0 stays unused and a fifth rarity would need a
            // longer array.
            int byRare[5] = {};
            for (const ScratchItemData& c : Record().scratchItemData) {
                const Configs::GuaRewardItem* row = Configs::Get_GuaReward(c.rewardId);
                ASSERT_NE(row, nullptr) << c.rewardId;
                ++byRare[row->rare];
                ++rowsDrawn[c.rewardId];
                EXPECT_LE(row->level, level) << "a row above the store level is never drawn";
                // Two numbers in num form a half-open range: the first can be drawn, the second
                // cannot. A single number is a fixed count.
                if (row->num.size() == 2) {
                    EXPECT_GE(c.count, row->num[0]);
                    EXPECT_LT(c.count, row->num[1]) << "the upper bound of a range is never drawn";
                } else {
                    EXPECT_EQ(c.count, row->num[0]);
                }
                EXPECT_FALSE(c.isScratch);
            }
            EXPECT_EQ(byRare[1], 1);
            EXPECT_EQ(byRare[2], 2);
            EXPECT_EQ(byRare[3], 3);
            EXPECT_EQ(byRare[4], 19);
        }
        // For a std::map, count is 1 or 0 however often the row came up. Row 810 must appear at
        // least once in the twenty cards at level 5 and not at all at level 3.
        EXPECT_EQ(rowsDrawn.count("810"), level >= 5 ? 1u : 0u) << "level " << level;
    }
    // Shuffled: over many cards the gold-tier cell is not always in one place.
    std::set<size_t> places;
    // A fixed place would leave one entry in the set. An even shuffle of 30 cards over 25 places
    // reaches about 17 or 18 of them, so asking for more than 5 leaves wide room for chance.
    for (int card = 0; card < 30; ++card) {
        Scratch()->RandomScratchReward();
        for (size_t i = 0; i < 25; ++i)
            if (Configs::Get_GuaReward(Record().scratchItemData[i].rewardId)->rare == 1) places.insert(i);
    }
    EXPECT_GT(places.size(), 5u);
}

TEST_F(ScratchTest, TheTopOfARangeIsNeverDrawnEvenWhenTheSourceGivesItsHighest) {
    // Answers with the largest value of a half-open request, for example 9 for 5 to 10, and with
    // lo when the range is empty. The hook is static, so TearDown resets GameRandom after the
    // test.
    GameRandom::scriptedInt = [](int32_t lo, int32_t hi) { return hi > lo ? hi - 1 : lo; };
    Scratch()->RandomScratchReward();
    for (const ScratchItemData& c : Record().scratchItemData) {
        const Configs::GuaRewardItem* row = Configs::Get_GuaReward(c.rewardId);
        if (row->num.size() == 2) {
            EXPECT_EQ(c.count, row->num[1] - 1) << c.rewardId;
        }
    }
}

TEST_F(ScratchTest, StartingPaysOneShovelAndOneTryOrIsRefused) {
    Scratch()->RandomScratchReward();
    // No shovel: the toast, nothing paid.
    EXPECT_EQ(Scratch()->StartScratch(), ScratchManager::StartResult::NoShovel);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"刮刮铲数量不足~"});
    EXPECT_EQ(Record().scratchCount, 30);
    EXPECT_FALSE(Record().isStarted);
    // A shovel but no try: nothing at all.
    Give("7001", 2);
    Record().scratchCount = 0;
    EXPECT_EQ(Scratch()->StartScratch(), ScratchManager::StartResult::NoTries);
    EXPECT_TRUE(TakeToasts().empty());
    // Both shovels are still held: a start refused for lack of tries must not cost one.
    EXPECT_EQ(Held("7001"), 2);
    EXPECT_FALSE(Record().isStarted);
    Record().scratchCount = 30;
    EXPECT_EQ(Scratch()->StartScratch(), ScratchManager::StartResult::Started);
    EXPECT_EQ(Held("7001"), 1);
    EXPECT_EQ(Record().scratchCount, 29);
    EXPECT_TRUE(Record().isStarted);
}

TEST_F(ScratchTest, CollectingSumsEveryCellByItemMultipliesGoldAndDrawsTheNextCard) {
    const float bonus = ScratchManager::CashBonus();
    // The sums below are worked out for a bonus of 2, so the test stops here if the table gives
    // another value.
    ASSERT_EQ(bonus, 2.0f) << "the sample store level 3";
    // Gold 150 and 7 (801 is gold), stamps 2 + 1 + (21 x 1 from row 809), one diamond cell.
    UseCard({{"801", 150, false}, {"803", 2, false}, {"805", 6, false}, {"801", 7, false}, {"803", 1, false}}, {"809", 1, false});
    Record().isStarted = true;
    Record().isFinished = true;
    const Card before = Record().scratchItemData;
    const int64_t gold = Held("1001"), stamps = Held("7002"), diamonds = Held("1002");
    // Read before CollectScratch, which replaces the card this list is summed from.
    RewardList list = Scratch()->CollectList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->id, "1001");
    // (150 + 7) x 2 = 314. The bonus applies to gold; the stamps and diamonds below are plain
    // sums.
    EXPECT_EQ(list[0]->count.Get(), 314);
    EXPECT_EQ(list[1]->id, "7002");
    // UseCard fills the card up to 25 cells, so the five listed cells leave 20 of row 809 with one
    // stamp each.
    EXPECT_EQ(list[1]->count.Get(), 2 + 1 + 20);
    EXPECT_EQ(list[2]->id, "1002");
    Scratch()->CollectScratch();
    // The balances were read before CollectList, so this also shows that building the list pays
    // nothing; gold paid twice would give 628.
    EXPECT_EQ(Held("1001") - gold, 314);
    EXPECT_EQ(Held("7002") - stamps, 23) << "unscratched cells are paid too";
    EXPECT_EQ(Held("1002") - diamonds, 6);
    EXPECT_FALSE(Record().isStarted);
    EXPECT_FALSE(Record().isFinished);
    EXPECT_EQ(Record().scratchItemData.size(), 25u);
    EXPECT_NE(Record().scratchItemData, before) << "a new card";
    // The checks in the loop run only when the event is found, so this flag makes a missing report
    // fail the test.
    bool reported = false;
    for (auto& [name, props] : Reports())
        if (name == "scratch_complete") {
            reported = true;
            EXPECT_EQ(props["reward"], nlohmann::json({"1001|314", "7002|23", "1002|6"}));
            EXPECT_EQ(props["ticket_num"], 0);
        }
    EXPECT_TRUE(reported);
}

TEST_F(ScratchTest, GoldIsTruncatedAfterTheBonus) {
    // The last two cases tell truncation from rounding up: 10.5 gives 10 and 1.5 gives 1. The
    // first entry spells out std::tuple because the braced list takes its element type from it.
    for (auto [gold, bonusText, want] : {std::tuple{150, "1.5", 225}, {7, "1.5", 10}, {3, "0.5", 1}}) {
        // The bonus is written into the table row of level 3, the store level chosen in SetUp.
        // Each round overwrites the value of the one before.
        auto* row = const_cast<Configs::SceneLevelItem*>(Configs::Get_SceneLevel("3"));
        ASSERT_NE(row, nullptr);
        row->cashBonus = std::stof(bonusText);
        UseCard({{"801", gold, false}}, {"809", 1, false});
        RewardList list = Scratch()->CollectList();
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0]->count.Get(), want) << gold << " x " << bonusText;
    }
}

TEST_F(ScratchTest, AVideoGivesAShovelWhileTheDayHasVideosLeft) {
    // The player's ad-free right ends a video at once.
    SDKManager::adFreeIsValid = [] { return true; };
    SDKManager::useAdFree = [] {};
    // adTime counts the videos left today, so the first call uses up the last one and the second
    // is refused.
    Record().adTime = 1;
    Scratch()->WatchVideoForShovel();
    Frames(2);
    EXPECT_EQ(Held("7001"), 1);
    EXPECT_EQ(Record().adTime, 0);
    Scratch()->WatchVideoForShovel();
    EXPECT_EQ(TakeToasts().back(), "今日广告次数已用完，请明日再来~");
    // Ten seconds at 60 frames a second, so a late reward from the refused call would still be
    // noticed.
    Frames(600);
    EXPECT_EQ(Held("7001"), 1);
}

TEST_F(ScratchTest, TheStampShopSellsWhileStockLevelAndPointsAllow) {
    ASSERT_GE(Record().scratchShopItemDatas.size(), 4u);
    // 701: 20 diamonds for 10 points, 3 a period; 704 needs store level 4.
    EXPECT_FALSE(Scratch()->BuyShopItem("701"));
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"印花积分不足"});
    // Three purchases at 10 points take 30 and leave 5.
    Give("7002", 35);
    const int64_t diamonds = Held("1002");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Scratch()->BuyShopItem("701"));
    EXPECT_EQ(Held("1002") - diamonds, 60);
    EXPECT_EQ(Held("7002"), 5);
    // count is the stock left in the period, going down from 3, not the number bought.
    EXPECT_EQ(Record().scratchShopItemDatas[0].count, 0);
    EXPECT_FALSE(Scratch()->BuyShopItem("701")) << "sold out";
    EXPECT_EQ(Held("7002"), 5);
    Give("7002", 100);
    EXPECT_FALSE(Scratch()->BuyShopItem("704")) << "below the entry's store level";
    EXPECT_EQ(Held("7002"), 105);
    int reports = 0;
    for (auto& [name, props] : Reports())
        if (name == "scratch_use_point") ++reports;
    // Of the six calls three were refused, and only the sales are reported.
    EXPECT_EQ(reports, 3);
}

TEST_F(ScratchTest, TheShopStockReturnsAtTheFirstMidnightAfterItsLastRenewal) {
    // The clock is set first because the renewal time is worked out from it: the next midnight,
    // one minute ahead.
    SimulationTimer::ServerDate = engine::DateTime(2026, 3, 10, 23, 59, 0);
    Scratch()->SetStampRefreshTime();
    Record().scratchShopItemDatas[0].count = 0;
    EXPECT_FALSE(Scratch()->RenewShopIfDue());
    EXPECT_GT(Scratch()->ShopMillisLeft(), 0);
    EXPECT_LE(Scratch()->ShopMillisLeft(), 60'000);
    // 3,660 frames at 60 a second are 61 seconds, which brings the clock to 00:00:01.
    Frames(61 * 60);  // past midnight
    // Once the renewal is due the time left stays at 0 instead of going negative.
    EXPECT_EQ(Scratch()->ShopMillisLeft(), 0);
    EXPECT_TRUE(Scratch()->RenewShopIfDue());
    EXPECT_EQ(Record().scratchShopItemDatas[0].count, 3);
    // One second into the new day, 86,400,000 - 1,000 = 86,399,000 ms remain.
    EXPECT_NEAR(static_cast<double>(Scratch()->ShopMillisLeft()), 24.0 * 3600 * 1000 - 1000, 2000) << "the next midnight";
}

TEST_F(ScratchTest, TheDailyResetGivesBackTheTriesAndVideosButLeavesTheCardAndShop) {
    Scratch()->RandomScratchReward();
    Record().scratchCount = 2;
    Record().adTime = 0;
    Record().isStarted = true;
    Record().scratchShopItemDatas[0].count = 1;
    const Card card = Record().scratchItemData;
    // Runs the day change directly and leaves the clock where it is, so the shop's own renewal
    // time plays no part.
    DaySpanManager::instance()->RefreshData();
    EXPECT_EQ(Record().scratchCount, 30);
    EXPECT_EQ(Record().adTime, 3);
    EXPECT_TRUE(Record().isStarted);
    EXPECT_EQ(Record().scratchItemData, card);
    EXPECT_EQ(Record().scratchShopItemDatas[0].count, 1);
}

TEST_F(ScratchTest, TheRecordGoesThroughTheSaveAndAnUnreadableOneStartsAfresh) {
    EXPECT_EQ(Record().scratchCount, 30);
    EXPECT_EQ(Record().adTime, 3);
    EXPECT_EQ(Record().scratchShopItemDatas.size(), Configs::instance().GuaShop().size());
    Scratch()->RandomScratchReward();
    Record().isStarted = true;
    Record().scratchCount = 12;
    // Like the tries and the started flag, this differs from a new record, so a load that fell
    // back to defaults would not match.
    Record().scratchShopItemDatas[1].count = 0;
    const ScratchData::Message saved = Record().ToProto();
    Record().Serialize();
    const std::string text = PlayerData::data().PB_ScratchData;
    ASSERT_FALSE(text.empty());
    // Drops the live record, so what is compared next has to come from the saved text.
    PlayerData::data().Live<ScratchData>().reset();
    ScratchData::DeSerialize(text, false);
    EXPECT_EQ(Record().ToProto().SerializeAsString(), saved.SerializeAsString());
    // The failed load must replace the record restored above, with its 25 cells and 12 tries, by a
    // new one.
    ScratchData::DeSerialize("not a record", false);
    EXPECT_TRUE(Logged(engine::LogType::Error, "scratchData 反序列化错误"));
    EXPECT_TRUE(Record().scratchItemData.empty());
    EXPECT_EQ(Record().scratchCount, 30);
    EXPECT_FALSE(Record().isStarted);
}

TEST_F(ScratchTest, TheStoreReachingLevelThreeDrawsTheFirstCard) {
    ASSERT_TRUE(Record().scratchItemData.empty());
    StoreUI::randomScratchReward();
    EXPECT_EQ(Record().scratchItemData.size(), 25u);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
