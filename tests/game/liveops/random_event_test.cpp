// The random events on the manual clock: the delay drawn from the store level's randomTime, the
// quiz drawn among those with runs left, the visitor's time-out and the next event armed 15 s after
// it leaves (also when no quiz is left today), the daily runs and the saved record.
#include <gtest/gtest.h>

#include "game/decoration/store_ui.h"
#include "game/extensions/game_random.h"
#include "game/liveops/event_qa_manager.h"
#include "game/liveops/event_run_manager.h"
#include "game/managers/day_span_manager.h"
#include "tests/game/liveops/task_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Fixture for the event tests. Draws are scripted and time moves only through Seconds, so each
// delay and each chosen quiz can be worked out exactly.
class RandomEventTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        RandomEventData::DeSerialize("", false);
        // The lowest delay, the first weight, the first candidate.
        GameRandom::scriptedInt = [](int32_t lo, int32_t) { return lo; };
    }
    // The scripted source is static state that outlives the fixture, so it is reset here;
    // otherwise the next test would inherit it.
    void TearDown() override {
        GameRandom::ResetForTests();
        TaskTest::TearDown();
    }
    // Steps of 0.1 s, with 0.5 added so the cast rounds instead of truncating: 1.5 s gives 15.5,
    // cut to 15 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 10 + 0.5f), 0.1f); }
    static EventRunManager* Run() { return EventRunManager::instance(); }
    static EventQAManager* QA() { return EventQAManager::instance(); }
    // Looks up the live record on every call, so it stays right after a test drops or reloads that
    // record.
    static int32_t Left(const std::string& id) { return EventQAManager::randomEventData()->eventTime[id]; }
};

TEST_F(RandomEventTest, NothingIsScheduledAtStoreLevelOne) {
    PlayerData::instance().SetSceneLevel(1);
    Run()->Start();
    EXPECT_FALSE(Run()->IsArmed());
    // Longer than 299 s, the longest delay level 2 can draw, so a wrongly armed event would have
    // fired by now.
    Seconds(400);
    EXPECT_TRUE(Run()->curEvent.empty());
}

TEST_F(RandomEventTest, TheDelayIsDrawnFromTheLevelsRangeWithoutItsTop) {
    PlayerData::instance().SetSceneLevel(2);
    // The flag picks which end of the range the script returns: 0 gives the bottom, 120; 1 gives
    // hi - 1, which is 299 for a top of 300.
    for (auto [scripted, want] : {std::pair{0, 120}, {1, 299}}) {
        GameRandom::scriptedInt = [scripted](int32_t lo, int32_t hi) { return scripted ? hi - 1 : lo; };
        Run()->curEvent.clear();
        Run()->Start();
        EXPECT_TRUE(Run()->IsArmed());
        EXPECT_EQ(Run()->duration, static_cast<float>(want));
    }
}

TEST_F(RandomEventTest, AQuizRunsTimesOutAndTheNextEventIsArmedFifteenSecondsAfter) {
    PlayerData::instance().SetSceneLevel(2);
    ASSERT_EQ(Left("QA101"), 2);
    Run()->Start();
    Seconds(119);
    EXPECT_TRUE(Run()->curEvent.empty());
    Seconds(1.5f);
    EXPECT_EQ(Run()->curEvent, "randomQA");
    EXPECT_EQ(QA()->eventId, "QA101") << "the only quiz of level 2";
    EXPECT_EQ(QA()->npcId, "GK10004");
    EXPECT_TRUE(QA()->isIdle);
    // The run is spent when the quiz is drawn, not when it is answered, so a visitor who times out
    // still costs one of the two.
    EXPECT_EQ(Left("QA101"), 1);
    Seconds(29);
    EXPECT_TRUE(QA()->lastSpeech.empty()) << "the visitor still waits";
    Seconds(1.5f);
    EXPECT_EQ(QA()->lastSpeech, "老板太忙了，我先走啦。");
    EXPECT_FALSE(Run()->IsArmed()) << "one event at a time";
    Seconds(13);  // it left at 150 s
    EXPECT_EQ(Run()->curEvent, "randomQA");
    Seconds(2);
    EXPECT_TRUE(Run()->curEvent.empty());
    EXPECT_TRUE(QA()->eventId.empty());
    EXPECT_TRUE(Run()->IsArmed());
}

TEST_F(RandomEventTest, TappingTheQuestionCancelsTheTimeOut) {
    PlayerData::instance().SetSceneLevel(2);
    Run()->RandomEventType();
    ASSERT_EQ(QA()->eventId, "QA101");
    QA()->CancelTimeOut();
    // Twice the visitor's 30 s wait, so a time-out still pending would have spoken and ended the
    // event.
    Seconds(60);
    EXPECT_TRUE(QA()->lastSpeech.empty());
    EXPECT_EQ(Run()->curEvent, "randomQA");
    QA()->End(QA()->cfg->finish);
    EXPECT_EQ(QA()->lastSpeech, "下次再来找你聊！");
}

TEST_F(RandomEventTest, WithNoQuizLeftTodayTheScheduleGoesOnAndTheDailyResetBringsQuizzesBack) {
    PlayerData::instance().SetSceneLevel(2);
    EventQAManager::randomEventData()->eventTime["QA101"] = 0;
    Run()->RandomEventType();
    EXPECT_TRUE(QA()->eventId.empty());
    EXPECT_TRUE(Run()->curEvent.empty()) << "no quiz holds the events";
    EXPECT_TRUE(Run()->IsArmed()) << "the next event is armed";
    // The refill comes before the armed 120 s delay runs out, so the draw at its end finds QA101
    // again.
    DaySpanManager::instance()->RefreshData();
    EXPECT_EQ(Left("QA101"), 2);
    EXPECT_EQ(Left("QA103"), 2);
    Seconds(121);
    EXPECT_EQ(QA()->eventId, "QA101");
}

TEST_F(RandomEventTest, AnEventKindTheGameDoesNotRunKeepsTheScheduleGoing) {
    PlayerData::instance().SetSceneLevel(2);
    // This edits the row the event manager itself reads. Only EXPECT checks, which do not return
    // on failure, stand between the change and the restore, so the row is always put back.
    auto* row = const_cast<Configs::SceneLevelItem*>(Configs::Get_SceneLevel("2"));
    ASSERT_NE(row, nullptr);
    const auto kinds = row->randomType;
    row->randomType = {"festival:100"};
    Run()->RandomEventType();
    EXPECT_TRUE(QA()->eventId.empty()) << "no quiz for another kind";
    EXPECT_TRUE(Run()->curEvent.empty());
    EXPECT_TRUE(Run()->IsArmed()) << "the next draw is armed";
    row->randomType = kinds;
    Seconds(121);
    EXPECT_EQ(QA()->eventId, "QA101");
}

TEST_F(RandomEventTest, LevelsDecideWhichQuizzesMayBeDrawn) {
    struct Case {
        int level;
        std::vector<std::string> ids;
    } cases[] = {{2, {"QA101"}}, {3, {"QA101", "QA102"}}, {4, {"QA101", "QA102", "QA103"}}};
    for (const Case& c : cases) {
        PlayerData::instance().SetSceneLevel(c.level);
        std::vector<std::string> ids;
        for (const auto* row : QA()->Candidates()) ids.push_back(row->id);
        EXPECT_EQ(ids, c.ids) << c.level;
    }
    // The loop ended at level 4, so all three quizzes qualify by level and only the spent runs
    // take QA102 out.
    EventQAManager::randomEventData()->eventTime["QA102"] = 0;
    std::vector<std::string> ids;
    for (const auto* row : QA()->Candidates()) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"QA101", "QA103"}));
}

TEST_F(RandomEventTest, TheStoreReachingLevelTwoDrawsAnEventAtOnce) {
    PlayerData::instance().SetSceneLevel(2);
    // No frames run before the check, so the quiz has to be drawn inside this call and not after a
    // delay.
    StoreUI::randomEventType();
    EXPECT_EQ(QA()->eventId, "QA101");
}

TEST_F(RandomEventTest, TheRunsLeftGoThroughTheSaveAndAnUnreadableRecordStartsAfresh) {
    EventQAManager::randomEventData()->eventTime["QA102"] = 0;
    EventQAManager::randomEventData()->Serialize();
    const std::string text = PlayerData::data().PB_RandomEventData;
    // Dropping the live record first makes the 0 below come from the saved text and not from
    // memory.
    PlayerData::data().Live<RandomEventData>().reset();
    RandomEventData::DeSerialize(text, false);
    EXPECT_EQ(Left("QA102"), 0);
    EXPECT_EQ(Left("QA101"), 2);
    RandomEventData::DeSerialize("broken", false);
    EXPECT_TRUE(Logged(engine::LogType::Error, "randomEventData 反序列化错误"));
    // QA102 stood at 0 before the broken text, so 2 shows that the old record was replaced and not
    // kept.
    EXPECT_EQ(Left("QA102"), 2);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
