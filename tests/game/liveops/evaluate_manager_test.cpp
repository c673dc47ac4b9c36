// The evaluation's stores: the record through the save with the task fields it does not read, the
// device's barrage text, the barrage ids and the three-day window over the year's turn.
#include <gtest/gtest.h>

#include "game/configs/config_manager.h"
#include "game/core/test_support.h"
#include "game/data/game_item_base.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/item_manager.h"
#include "game/sdk/sdk_manager.h"
#include "tests/game/ui/ui_test_support.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/liveops/evaluate_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/game_date_manager.h"
#include "tests/game/restaurant/sample_map_support.h"

namespace Tolmek_HotFix {
namespace {

// The stores under test hang off singletons and statics, so they outlive a single test. The
// constructor and destructor bracket each test with loaded tables and a new player record on one
// side and cleared tables on the other.
class Evaluation : public kitchen_test::FrameworkTest {
protected:
    Evaluation() {
        // gtest's ASSERT macros return from the function they stand in and do not compile in a
        // constructor, hence EXPECT: a failed load is recorded and the constructor still runs on.
        EXPECT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
    }
    ~Evaluation() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
    }
    // The id stays empty because AddBarrageData and AddGiftBarrageData fill it in. Entries put
    // straight into a store keep the empty one.
    static BarrageItemData Line(const char* customer, eBarrageType type) { return {"", customer, "cus_good_1", type, ""}; }
    static void Day(int d) { GameDateManager::instance()->ThisYearDays = d; }
};

TEST_F(Evaluation, TheRecordKeepsWhatItDoesNotReadAndTheDeviceKeepsTheLocalStore) {
    pb::EvaluateData saved;
    saved.mutable_totalskill()->set_value(4);
    saved.add_dailytaskdata()->set_taskid("T01");  // a task record the daily tasks read
    // 1.7e12 is a whole number far below 2^53, so a double holds it without rounding and the exact
    // comparison after the round trip can succeed.
    saved.mutable_taskrefreshtime()->set_value(1.7e12);
    (*saved.mutable_giftbarragedatas())[12].add_items()->set_id("12_0");
    EvaluateData::DeSerialize(ProtoBufExtension::PB_SerializeToString(saved), false);
    EvaluateData* d = EvaluateManager::evaluateData();
    EXPECT_EQ(d->totalSkill, 4);
    ASSERT_EQ(d->giftBarrageDatas[12].size(), 1u);
    EXPECT_EQ(d->dailyBoxReceive.count("G028"), 1u) << "the missing daily boxes are added";
    ASSERT_EQ(d->dailyTaskData.size(), 1u);
    EXPECT_EQ(d->dailyTaskData[0].taskID, "T01");
    d->totalSkill = 5;
    d->Serialize();
    // Parses the text that Serialize left in the player data instead of looking at d again, so the
    // checks below cover what was stored and not what is still in memory.
    auto back = ProtoBufExtension::PB_DeserializeFromString<pb::EvaluateData>(PlayerData::data().PB_EvaluateData);
    EXPECT_EQ(back.totalskill().value(), 5);
    ASSERT_EQ(back.dailytaskdata_size(), 1);
    EXPECT_EQ(back.dailytaskdata(0).taskid(), "T01");
    EXPECT_EQ(back.taskrefreshtime().value(), 1.7e12);

    // A fresh record gets the day's allowances.
    EvaluateData::DeSerialize("", false);
    // The record is asked for anew rather than through d, so the checks hold whether DeSerialize
    // refills the old object or replaces it. The expected values come from the tables, so a
    // changed allowance needs no change here.
    EXPECT_EQ(EvaluateManager::evaluateData()->AdDoubleCount, Configs::Get_Global("G069")->const1);
    EXPECT_EQ(EvaluateManager::evaluateData()->ADRefreshTime, Configs::Get_Global("G025")->const1);

    // The local store goes to the device and comes back whole, an unreadable text changes nothing.
    EvaluateManager* ev = EvaluateManager::instance();
    Day(12);
    ev->AddBarrageData(12, Line("GK10001", eBarrageType::Like));
    ev->AddBarrageData(12, {"", "GK10002", "cus_bad_1", eBarrageType::Bad, "Yg203"});
    ev->SaveBarrageData();
    // A copy, not a reference: the clear on the next line would empty a reference too, and the
    // comparison would then pass on two empty stores.
    const BarrageDays written = ev->barrageDatas;
    ev->barrageDatas.clear();
    ev->InitLocalBarrageData();
    EXPECT_EQ(ev->barrageDatas, written);
    // Breaks the text under the same key while the store in memory is still full. Loading has to
    // parse before it replaces anything, otherwise the last comparison would find an empty or
    // half-filled store.
    PlayerData::SetString(std::string(EvaluateManager::kLocalKey), "{not json");
    ev->InitLocalBarrageData();
    EXPECT_EQ(ev->barrageDatas, written);
}

TEST_F(Evaluation, TheDailyResetGivesBackTheDaysAllowances) {
    EvaluateData::DeSerialize("", false);
    EvaluateData* d = EvaluateManager::evaluateData();
    // Each field starts away from the value the reset has to give it, so a field the reset skipped
    // would show. totalSkill is the counter-check: its 7 has to survive.
    d->AdDoubleCount = 0;
    d->ADRefreshTime = 0;
    d->goldRefreshTime = 3;
    d->diamondRefreshTime = 2;
    d->isFirstRefresh = true;
    d->dailyBoxReceive["G028"] = true;
    d->totalSkill = 7;
    DaySpanManager::instance()->RefreshEvaluateTaskData();
    EXPECT_EQ(d->AdDoubleCount, Configs::Get_Global("G069")->const1);
    EXPECT_EQ(d->ADRefreshTime, Configs::Get_Global("G025")->const1);
    EXPECT_EQ(d->goldRefreshTime, 0);
    EXPECT_EQ(d->diamondRefreshTime, 0);
    EXPECT_FALSE(d->isFirstRefresh);
    // operator[] adds a missing key with false, so this holds for a box set back to false as well
    // as for one that was erased.
    EXPECT_FALSE(d->dailyBoxReceive["G028"]);
    EXPECT_EQ(d->totalSkill, 7) << "the evaluation's own counts stay";
}

TEST_F(Evaluation, BarrageIdsCountTheDaysOfTheLocalStore) {
    EvaluateManager* ev = EvaluateManager::instance();
    // Two days are put in directly, which fixes the number of days the id rule starts from.
    ev->barrageDatas = {{10, {Line("GK10001", eBarrageType::Normal)}}, {11, {Line("GK10001", eBarrageType::Normal)}}};
    ev->AddBarrageData(12, Line("GK10001", eBarrageType::Like));
    ev->AddBarrageData(12, Line("GK10001", eBarrageType::Like));
    ev->AddGiftBarrageData(12, Line("GK10001", eBarrageType::Gift));
    // The number after the underscore is the count of days in the local store before the entry
    // goes in. Days 10 and 11 give 2 for the first line. That line creates day 12, so the second
    // line gets 3.
    EXPECT_EQ(ev->barrageDatas[12][0].id, "12_2");
    EXPECT_EQ(ev->barrageDatas[12][1].id, "12_3");
    // The gift goes to the other store but is numbered by the local one, which still holds three
    // days, so it gets the same id as the second line above. An id is therefore not unique across
    // the two stores.
    EXPECT_EQ(EvaluateManager::evaluateData()->giftBarrageDatas[12][0].id, "12_3");
}

TEST_F(Evaluation, TheDayChangeDropsTheDayThreeBackOverTheTurnOfTheYear) {
    struct Case {
        // The dropped day is today minus 3 in a year of 365 days, written out rather than
        // computed: 4 gives 1, 3 gives 0 and so 365, 1 gives -2 and so 363.
        int today, dropped;
    } cases[] = {{12, 9}, {4, 1}, {3, 365}, {2, 364}, {1, 363}};
    EvaluateManager* ev = EvaluateManager::instance();
    EvaluateData* d = EvaluateManager::evaluateData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        // Both stores still hold three days from the case before, which would upset the size
        // checks of this one.
        ev->barrageDatas.clear();
        d->giftBarrageDatas.clear();
        // Fills four days in both stores: the three that must stay and the one that must go. For
        // today 2 these are 2, 1, 365 and 364.
        for (int back = 0; back <= 3; ++back) {
            const int day = EvaluateManager::DaysBefore(c.today, back);
            ev->barrageDatas[day].push_back(Line("GK10001", eBarrageType::Normal));
            d->giftBarrageDatas[day].push_back(Line("GK10001", eBarrageType::Gift));
        }
        Day(c.today);
        // Four days hold a gift at this point, yet the count is 3. It applies the window itself
        // and does not depend on the day change having dropped the old day first.
        EXPECT_EQ(ev->GetGiftBarrageCount(), 3) << "today and the two days before";
        // The event is built without a day, so today has to be set before it is sent.
        EventManager::Dispatch(EventGameDayPassed());
        // The checks work as a pair: the oldest day is gone, and a size of 3 shows that no other
        // day went with it.
        EXPECT_EQ(ev->barrageDatas.count(c.dropped), 0u);
        EXPECT_EQ(d->giftBarrageDatas.count(c.dropped), 0u);
        EXPECT_EQ(ev->barrageDatas.size(), 3u);
        EXPECT_EQ(d->giftBarrageDatas.size(), 3u);
    }
}

// The gift claims, the guide's and the test barrages, and the collection of the hearts.
class EvaluationClaims : public testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Manager();
        ASSERT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        // Hearts() dereferences the item's record, so a heart item with count 0 has to exist
        // before the first read. It is added after SetNewLocalData, which installs the player data
        // it belongs to.
        PlayerData::data().gameItems.push_back(GameItemBase::CreateNew(EvaluateManager::kHeart, 0));
        // Selects the store level whose row "2" supplies heartMax in the reward test below.
        PlayerData::data().sensitiveData->sceneLevel = 2;
        EvaluateData::DeSerialize("", false);
        GameDateManager::instance()->ThisYearDays = 12;
    }
    void TearDown() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
        UITest::TearDown();
    }
    static int64_t Hearts() { return ItemManager::instance()->GetItemData(EvaluateManager::kHeart)->count.Get(); }
};

TEST_F(EvaluationClaims, AGiftBarrageIsClaimedOnceAndOnlyFromTheGiftStore) {
    EvaluateManager* ev = EvaluateManager::instance();
    EvaluateData* d = EvaluateManager::evaluateData();
    // One day in the local store makes both gifts below "12_1", as adding a gift does not add a
    // day to that store.
    ev->barrageDatas = {{11, {{"", "GK10001", "cus_good_1", eBarrageType::Like, ""}}}};
    ev->AddGiftBarrageData(12, {"", "GK10001", "cus_gift_1", eBarrageType::Gift, ""});
    ev->AddGiftBarrageData(12, {"", "GK10002", "cus_gift_1", eBarrageType::Gift, ""});
    ASSERT_EQ(d->giftBarrageDatas[12][0].id, "12_1");
    ASSERT_EQ(d->giftBarrageDatas[12][1].id, "12_1") << "ids of one day can repeat";
    EXPECT_EQ(ev->GetGiftBarrageCount(), 2);
    ev->RemoveBarrageData("12_1");
    ASSERT_EQ(d->giftBarrageDatas[12].size(), 1u) << "the first with that id";
    EXPECT_EQ(d->giftBarrageDatas[12][0].customerID, "GK10002");
    // Ids that match no gift: a day without gifts, a day known to the local store alone, a day
    // that is not a number, and an empty text. Each must pass without a change.
    for (const char* other : {"13_1", "11_0", "x_1", ""}) ev->RemoveBarrageData(other);
    EXPECT_EQ(d->giftBarrageDatas[12].size(), 1u);
    EXPECT_EQ(ev->barrageDatas[11].size(), 1u) << "the local store is never touched";
    // The same id again takes the second gift, since the first match is now the one that was left.
    ev->RemoveBarrageData("12_1");
    EXPECT_EQ(ev->GetGiftBarrageCount(), 0);

    // The evaluation guide's barrage and the administrator tool's.
    d->likeBarrageProgress = 30;
    ev->AddLikeBarrage();
    // The guide's barrage costs 100 progress whether or not that much was there: 30 - 100 = -70.
    EXPECT_EQ(d->likeBarrageProgress, -70);
    EXPECT_EQ(d->totalLike, 1);
    ASSERT_EQ(ev->barrageDatas[12].size(), 1u);
    EXPECT_EQ(ev->barrageDatas[12][0].employeeID, EvaluateManager::kGuideEmployee);
    EXPECT_EQ(ev->barrageDatas[12][0].evaluateID, EvaluateManager::kGuideLine);
    // SaveBarrageData is not called here, so finding the line in the device text shows that
    // AddLikeBarrage saves by itself.
    EXPECT_NE(PlayerData::GetString(std::string(EvaluateManager::kLocalKey))->find(EvaluateManager::kGuideLine), std::string::npos);
    // Each call adds 100, and a gift is written once the progress reaches 100, which is then taken
    // off. -50 becomes 50 with no gift, then 150, which pays for one gift and leaves 50.
    d->giftBarrageProgress = -50;
    ev->AddGiftBarrage();
    EXPECT_EQ(ev->GetGiftBarrageCount(), 0) << "still below 100";
    ev->AddGiftBarrage();
    EXPECT_EQ(d->giftBarrageProgress, 50);
    EXPECT_EQ(ev->GetGiftBarrageCount(), 1);
    EXPECT_EQ(d->totalGift, 1);
}

TEST_F(EvaluationClaims, HeartsAreCollectedAtOnceOrDoubledByAVideoWhileTheDaysDoublingsLast) {
    EvaluateManager* ev = EvaluateManager::instance();
    EvaluateData* d = EvaluateManager::evaluateData();
    SDKManager::adFreeIsValid = [] { return true; };  // a video ends at once, watched to the end
    SDKManager::useAdFree = [] {};
    struct Case {
        const char* what;
        // hearts and doublings are the state before the call, granted and doublingsAfter the
        // result. A video turns 6 hearts into 12 and uses up one doubling, while collecting at
        // once leaves the doublings alone.
        int32_t hearts, doublings;
        bool byVideo;
        int64_t granted;
        int32_t doublingsAfter;
        std::vector<std::string> toasts;
    } cases[] = {
        {"at once", 6, 1, false, 6, 1, {}},
        {"doubled", 6, 1, true, 12, 0, {}},
        {"no doubling left", 6, 0, true, 0, 0, {EvaluateManager::kNoVideoLeft}},
        {"nothing to collect", 0, 1, false, 0, 1, {EvaluateManager::kNoHeart}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettleToasts();
        d->heartCount = c.hearts;
        d->AdDoubleCount = c.doublings;
        // The item count runs on through the cases, 6 after the first and 18 after the second, so
        // each case is measured as a difference.
        const int64_t before = Hearts();
        bool done = false;
        ev->CollectHearts(c.hearts, c.byVideo, [&] { done = true; });
        EXPECT_EQ(Hearts(), before + c.granted);
        EXPECT_EQ(done, c.granted > 0);
        // A refused collection leaves the waiting hearts where they were: with no doubling left,
        // all 6 can still be collected without a video.
        EXPECT_EQ(d->heartCount, c.granted > 0 ? 0 : c.hearts);
        EXPECT_EQ(d->AdDoubleCount, c.doublingsAfter);
        EXPECT_EQ(TakeToasts(), c.toasts);
    }
}

TEST_F(EvaluationClaims, TheEntryHasARewardWithAGiftStoredOrTheHeartsAtTheLimit) {
    EvaluateManager* ev = EvaluateManager::instance();
    EvaluateData* d = EvaluateManager::evaluateData();
    const int32_t heartMax = Configs::Get_SceneLevel("2")->heartMax;
    EXPECT_FALSE(ev->HasRewardToFetch());
    // One heart below the limit and then the limit itself pin the comparison: reaching heartMax is
    // enough, it need not be exceeded.
    d->heartCount = heartMax - 1;
    EXPECT_FALSE(ev->HasRewardToFetch());
    d->heartCount = heartMax;
    EXPECT_TRUE(ev->HasRewardToFetch()) << "no gift is stored, the hearts are full";
    d->heartCount = 0;
    ev->AddGiftBarrageData(10, {"", "GK10001", "cus_gift_1", eBarrageType::Gift, ""});
    EXPECT_TRUE(ev->HasRewardToFetch()) << "a gift of two days ago";
    // The gift of day 10 stays stored, as no day change is sent. Moving today from 12 to 13 puts
    // it three days back, and that alone ends the reward.
    GameDateManager::instance()->ThisYearDays = 13;
    EXPECT_FALSE(ev->HasRewardToFetch()) << "three days ago is outside the window";
}

}  // namespace
}  // namespace Tolmek_HotFix
