// The daily buffs: a video extends a buff from its end or from now, the buff ends by itself on the
// clock, the day's videos reach the reward tiers, midnight clears the day but not a running buff,
// and the record through the save.
#include <gtest/gtest.h>

#include "game/configs/config_manager.h"
#include "game/core/test_support.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "tests/game/restaurant/sample_map_support.h"

namespace Tolmek_HotFix {
namespace {

// Tests the daily buffs and their reward tiers without the screen. The constructor loads the
// tables, a new save and a fixed clock, and makes videos succeed at once; tests then watch videos,
// advance the clock with Frame and read the live record. Buff ends are absolute times in
// milliseconds while the table gives seconds. The day's counts and the buff ends have separate
// lives, and the tests check them apart.
class DailyBuffs : public kitchen_test::FrameworkTest {
protected:
    // The setup is in the constructor, where the ASSERT macros cannot be used because they return
    // from the function; hence EXPECT_TRUE on the tables.
    DailyBuffs() {
        EXPECT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        for (const char* id : {"1001", "1002", "5001"}) PlayerData::data().gameItems.push_back(GameItemBase::CreateNew(id, 0));
        SimulationTimer::ServerDate = engine::DateTime(2026, 7, 1, 12, 0, 0);
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        // Videos end at once, watched to the end: the ad-free card is on.
        SDKManager::adFreeIsValid = [] { return true; };
        // Does nothing, so any number of videos can be watched without using the card up.
        SDKManager::useAdFree = [] {};
        DailyBlessData::DeSerialize("", false);
    }
    // Runs before the base class's destructor, so the tables are dropped while the framework still
    // stands.
    ~DailyBuffs() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
    }
    // Looked up at each use, so that no reference is kept across a DeSerialize.
    static DailyBlessData& Data() { return DailyBlessData::Current(); }
    static int64_t Now() { return SimulationTimer::RealTimeStamp(); }
    static int64_t Seconds(const char* id) { return Configs::Get_DailyBless(id)->time; }
};

// The three cases run on the same buff without a reload, so count grows from case to case and is
// compared with its value just before the video.
TEST_F(DailyBuffs, AVideoExtendsARunningBuffFromItsEndAndAnEndedOneFromNow) {
    ASSERT_EQ(Data().buffs.size(), 4u) << "one per row of the table";
    // The table's time is in seconds and endTime in milliseconds.
    const int64_t add = Seconds("1002") * 1000;
    struct Case {
        const char* what;
        // An offset in milliseconds, negative for an end already past. With -300000 the new end is
        // now + add, with no deduction for the five minutes; with 600000 it is now + 600000 + add.
        int64_t endFromNow;  // 0: never activated
        int64_t expected;    // the new end from now
    } cases[] = {
        {"never activated", 0, add},
        {"ran out while the game was closed", -5 * 60'000, add},
        {"10 minutes left", 10 * 60'000, 10 * 60'000 + add},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyBlessData::Buff* b = Data().Find("1002");
        ASSERT_NE(b, nullptr);
        // An endTime of 0 is the stored form of "never activated", so it must not be shifted by
        // the clock.
        b->endTime = c.endFromNow == 0 ? 0 : Now() + c.endFromNow;
        const int32_t count = b->count;
        int refreshed = 0;
        EventSubscriptions events;
        events.Listen<EventRefreshCustomerMoveSpeed>([&](EventRefreshCustomerMoveSpeed&) { ++refreshed; });
        bool done = false;
        Data().WatchVideo("1002", [&] { done = true; });
        EXPECT_TRUE(done);
        EXPECT_EQ(b->count, count + 1);
        // No frame runs between the two reads of Now(), so the ends can be compared to the
        // millisecond.
        EXPECT_EQ(b->endTime, Now() + c.expected);
        EXPECT_TRUE(b->valid());
        // Extending a buff that is still running raises the event as well, not only switching one
        // on.
        EXPECT_EQ(refreshed, 1) << "the customers re-read their speed at the start";
    }
    EXPECT_EQ(Data().todayAd(), 3);
}

// Steps the clock in frames of 0.1 s up to just before the end, across it, and then on, counting
// the speed events at each stage.
TEST_F(DailyBuffs, ABuffEndsByItselfAndAppliesItsEndEffectOnce) {
    DailyBlessData::Buff* b = Data().Find("1002");
    int refreshed = 0;
    EventSubscriptions events;
    events.Listen<EventRefreshCustomerMoveSpeed>([&](EventRefreshCustomerMoveSpeed&) { ++refreshed; });
    Data().WatchVideo("1002", nullptr);
    ASSERT_TRUE(b->valid());
    ASSERT_EQ(refreshed, 1);
    const int seconds = static_cast<int>(Seconds("1002"));
    // Ten frames make a second, so this stops two seconds before the end.
    for (int i = 0; i < (seconds - 2) * 10; ++i) Frame(0.1f);
    EXPECT_TRUE(b->valid());
    EXPECT_EQ(refreshed, 1);
    // Four more seconds, which is two past the end; the periodic check needs some room after it.
    for (int i = 0; i < 40; ++i) Frame(0.1f);
    EXPECT_FALSE(b->valid());
    EXPECT_FALSE(b->active);
    EXPECT_EQ(refreshed, 2) << "the end, noticed within a second";
    // Three more seconds give a repeated end effect time to show itself.
    for (int i = 0; i < 30; ++i) Frame(0.1f);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(DailyBuffs, TheDaysVideosReachTheTiersAndMidnightClearsTheDayButNotTheBuffs) {
    // The sample tiers want 2, 5, 8 and 12 videos.
    ASSERT_EQ(Data().tiers.size(), 4u);
    EXPECT_FALSE(Data().CanFetch());
    // Three videos of one buff and two of another: the tiers count the sum, 5, while isMax looks
    // at each buff's own count.
    for (int i = 0; i < 3; ++i) Data().WatchVideo("1001", nullptr);
    for (int i = 0; i < 2; ++i) Data().WatchVideo("1003", nullptr);
    EXPECT_EQ(Data().todayAd(), 5);
    EXPECT_TRUE(Data().Find("1001")->isMax());
    EXPECT_FALSE(Data().Find("1003")->isMax());
    EXPECT_TRUE(Data().CanFetch());
    const int64_t diamonds = ItemManager::instance()->GetItemData("1002")->count.Get();
    Data().FindTier("101")->FetchReward();
    // CanFetch stays on as long as one reached tier is uncollected, so collecting the first must
    // not switch it off.
    EXPECT_TRUE(Data().CanFetch()) << "the second tier is reached too";
    Data().FindTier("102")->FetchReward();
    EXPECT_FALSE(Data().CanFetch()) << "off until the eighth video";
    EXPECT_EQ(ItemManager::instance()->GetItemData("1002")->count.Get(), diamonds + 10 + 20);

    // Through the save: the counts, the ends and the collected tiers.
    Data().Serialize();
    const std::string text = PlayerData::data().PB_DailyBlessData;
    const int64_t end = Data().Find("1003")->endTime;
    DailyBlessData::DeSerialize(text, false);
    EXPECT_EQ(Data().todayAd(), 5);
    EXPECT_EQ(Data().Find("1003")->endTime, end);
    EXPECT_TRUE(Data().FindTier("102")->fetched);
    ASSERT_NE(Data().Find("1003")->cfg_Bless, nullptr);

    // The clock is not moved, only the day's reset is run. The buff's end therefore still lies
    // ahead, and its validity shows that the reset left it alone.
    DaySpanManager::instance()->RefreshData();
    EXPECT_EQ(Data().todayAd(), 0);
    EXPECT_FALSE(Data().FindTier("101")->fetched);
    EXPECT_FALSE(Data().Find("1001")->isMax());
    EXPECT_EQ(Data().Find("1003")->endTime, end);
    EXPECT_TRUE(Data().Find("1003")->valid()) << "a buff running over midnight keeps running";
}

TEST_F(DailyBuffs, TheBarFollowsTheDaysVideos) {
    // The bar is not videos / 12: 5 videos give 0.501 where a plain share would be about 0.417.
    // From the last tier, 12, it stays at 1.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.178f}, {5, 0.501f}, {11, 0.9f}, {12, 1.0f}, {30, 1.0f}};
    for (auto [videos, fraction] : cases) EXPECT_FLOAT_EQ(DailyBlessData::Progress(videos), fraction) << videos;
}

TEST_F(DailyBuffs, AFailedVideoChangesNothing) {
    // Replaces the constructor's setting for this test, so WatchVideo takes the path where nothing
    // gets watched.
    SDKManager::adFreeIsValid = [] { return false; };  // and no ad is ready: the video never plays
    bool done = false;
    Data().WatchVideo("1004", [&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(Data().Find("1004")->count, 0);
    EXPECT_EQ(Data().Find("1004")->endTime, 0);
}

}  // namespace
}  // namespace Tolmek_HotFix
