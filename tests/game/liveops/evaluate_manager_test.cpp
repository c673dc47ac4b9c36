// The evaluation's stores: the record through the save with the task fields it does not read, the
// device's barrage text, the barrage ids and the three-day window over the year's turn.
#include <gtest/gtest.h>

#include "game/configs/config_manager.h"
#include "game/core/test_support.h"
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

class Evaluation : public kitchen_test::FrameworkTest {
protected:
    Evaluation() {
        EXPECT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
    }
    ~Evaluation() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
    }
    static BarrageItemData Line(const char* customer, eBarrageType type) { return {"", customer, "cus_good_1", type, ""}; }
    static void Day(int d) { GameDateManager::instance()->ThisYearDays = d; }
};

TEST_F(Evaluation, TheRecordKeepsWhatItDoesNotReadAndTheDeviceKeepsTheLocalStore) {
    pb::EvaluateData saved;
    saved.mutable_totalskill()->set_value(4);
    saved.add_dailytaskdata("\x0a\x03" "T01");  // a task record the daily tasks read
    saved.mutable_taskrefreshtime()->set_value(1.7e12);
    (*saved.mutable_giftbarragedatas())[12].add_items()->set_id("12_0");
    EvaluateData::DeSerialize(ProtoBufExtension::PB_SerializeToString(saved), false);
    EvaluateData* d = EvaluateManager::evaluateData();
    EXPECT_EQ(d->totalSkill, 4);
    ASSERT_EQ(d->giftBarrageDatas[12].size(), 1u);
    EXPECT_EQ(d->dailyBoxReceive.count("G028"), 1u) << "the missing daily boxes are added";
    d->totalSkill = 5;
    d->Serialize();
    auto back = ProtoBufExtension::PB_DeserializeFromString<pb::EvaluateData>(PlayerData::data().PB_EvaluateData);
    EXPECT_EQ(back.totalskill().value(), 5);
    ASSERT_EQ(back.dailytaskdata_size(), 1);
    EXPECT_EQ(back.dailytaskdata(0), std::string("\x0a\x03" "T01"));
    EXPECT_EQ(back.taskrefreshtime().value(), 1.7e12);

    // A fresh record gets the day's allowances.
    EvaluateData::DeSerialize("", false);
    EXPECT_EQ(EvaluateManager::evaluateData()->AdDoubleCount, Configs::Get_Global("G069")->const1);
    EXPECT_EQ(EvaluateManager::evaluateData()->ADRefreshTime, Configs::Get_Global("G025")->const1);

    // The local store goes to the device and comes back whole, an unreadable text changes nothing.
    EvaluateManager* ev = EvaluateManager::instance();
    Day(12);
    ev->AddBarrageData(12, Line("GK10001", eBarrageType::Like));
    ev->AddBarrageData(12, {"", "GK10002", "cus_bad_1", eBarrageType::Bad, "Yg203"});
    ev->SaveBarrageData();
    const BarrageDays written = ev->barrageDatas;
    ev->barrageDatas.clear();
    ev->InitLocalBarrageData();
    EXPECT_EQ(ev->barrageDatas, written);
    PlayerData::SetString(std::string(EvaluateManager::kLocalKey), "{not json");
    ev->InitLocalBarrageData();
    EXPECT_EQ(ev->barrageDatas, written);
}

TEST_F(Evaluation, TheDailyResetGivesBackTheDaysAllowances) {
    EvaluateData::DeSerialize("", false);
    EvaluateData* d = EvaluateManager::evaluateData();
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
    EXPECT_FALSE(d->dailyBoxReceive["G028"]);
    EXPECT_EQ(d->totalSkill, 7) << "the evaluation's own counts stay";
}

TEST_F(Evaluation, BarrageIdsCountTheDaysOfTheLocalStore) {
    EvaluateManager* ev = EvaluateManager::instance();
    ev->barrageDatas = {{10, {Line("GK10001", eBarrageType::Normal)}}, {11, {Line("GK10001", eBarrageType::Normal)}}};
    ev->AddBarrageData(12, Line("GK10001", eBarrageType::Like));
    ev->AddBarrageData(12, Line("GK10001", eBarrageType::Like));
    ev->AddGiftBarrageData(12, Line("GK10001", eBarrageType::Gift));
    EXPECT_EQ(ev->barrageDatas[12][0].id, "12_2");
    EXPECT_EQ(ev->barrageDatas[12][1].id, "12_3");
    EXPECT_EQ(EvaluateManager::evaluateData()->giftBarrageDatas[12][0].id, "12_3");
}

TEST_F(Evaluation, TheDayChangeDropsTheDayThreeBackOverTheTurnOfTheYear) {
    struct Case {
        int today, dropped;
    } cases[] = {{12, 9}, {4, 1}, {3, 365}, {2, 364}, {1, 363}};
    EvaluateManager* ev = EvaluateManager::instance();
    EvaluateData* d = EvaluateManager::evaluateData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        ev->barrageDatas.clear();
        d->giftBarrageDatas.clear();
        for (int back = 0; back <= 3; ++back) {
            const int day = EvaluateManager::DaysBefore(c.today, back);
            ev->barrageDatas[day].push_back(Line("GK10001", eBarrageType::Normal));
            d->giftBarrageDatas[day].push_back(Line("GK10001", eBarrageType::Gift));
        }
        Day(c.today);
        EXPECT_EQ(ev->GetGiftBarrageCount(), 3) << "today and the two days before";
        EventManager::Dispatch(EventGameDayPassed());
        EXPECT_EQ(ev->barrageDatas.count(c.dropped), 0u);
        EXPECT_EQ(d->giftBarrageDatas.count(c.dropped), 0u);
        EXPECT_EQ(ev->barrageDatas.size(), 3u);
        EXPECT_EQ(d->giftBarrageDatas.size(), 3u);
    }
}

}  // namespace
}  // namespace Tolmek_HotFix
