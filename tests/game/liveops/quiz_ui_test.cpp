// The quiz as a player meets it: the visitor's question opens the dialogue, the answer picks the
// closing lines and the reward, the reward popup collects once or doubles by video, a "0" reward
// ends without a popup, and the visitor says its finish line.
#include "game/extensions/game_random.h"
#include "game/liveops/event_qa_manager.h"
#include "game/liveops/event_run_manager.h"
#include "game/liveops/random_event_data.h"
#include "game/liveops/ui/event_qa_ui.h"
#include "game/sdk/sdk_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/liveops_screen_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class QuizScreen : public LiveopsScreenTest {
protected:
    void SetUp() override {
        LiveopsScreenTest::SetUp();
        RandomEventData::DeSerialize("", false);
        GameRandom::scriptedInt = [](int32_t lo, int32_t) { return lo; };
        SDKManager::adFreeIsValid = [] { return true; };
        SDKManager::useAdFree = [] {};
    }
    void TearDown() override {
        GameRandom::ResetForTests();
        LiveopsScreenTest::TearDown();
    }
    // Starts the quiz of the level and taps its question.
    EventQAUI* Ask(int level) {
        PlayerData::data().sensitiveData->sceneLevel = level;
        EventRunManager::instance()->RandomEventType();
        Frames(5);
        EventQAManager::instance()->OnQuestion();
        Frames(20);
        return dynamic_cast<EventQAUI*>(UIManager::GetShowInstance(eUIType::EventQAUI));
    }
    // Continues (each line typed first) until the answers show or the dialogue is gone.
    void ReadOn(EventQAUI* q) {
        for (int i = 0; i < 20 && UIManager::GetShowInstance(eUIType::EventQAUI) && !q->asking; ++i) {
            Frames(100);
            if (!q->asking && q->Btn_Continue->gameObject()->activeInHierarchy()) Press(q->Btn_Continue);
        }
    }
};

TEST_F(QuizScreen, TheRightAnswerPaysThroughTheRewardPopupOnceOrDoubledByVideo) {
    const double bonus = Configs::Get_SceneLevel("2")->cashBonus;
    for (bool watch : {false, true}) {
        SCOPED_TRACE(watch ? "watched" : "collected");
        EventQAUI* q = Ask(2);
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(EventQAManager::instance()->TimeOutPending()) << "the question stops the time-out";
        ReadOn(q);
        ASSERT_TRUE(q->asking);
        EXPECT_TRUE(Shown(q->Btn_A));
        EXPECT_TRUE(Shown(q->Btn_B));
        Press(q->Btn_A);
        ReadOn(q);
        Frames(20);
        auto* reward = dynamic_cast<EventRewardUI*>(UIManager::GetShowInstance(eUIType::EventRewardUI));
        ASSERT_NE(reward, nullptr) << "QA101 pays through the popup";
        EXPECT_EQ(reward->Txt_Count->text(), "x500");
        EXPECT_EQ(reward->Txt_CountByAD->text(), "x1000");
        const int64_t gold = Held("1001");
        Press(watch ? reward->Btn_ReceiveByAD : reward->Btn_Receive);
        Frames(40);
        CloseReward();
        EXPECT_EQ(Held("1001") - gold, static_cast<int64_t>(500 * (watch ? 2 : 1) * bonus));
        EXPECT_EQ(UIManager::GetShowInstance(eUIType::EventQAUI), nullptr) << "the dialogue closed with the popup";
        EXPECT_EQ(EventQAManager::instance()->lastSpeech, "下次再来找你聊！");
        Frames(60 * 16);  // the visitor leaves and the next event is armed
        EXPECT_TRUE(EventRunManager::instance()->curEvent.empty());
        EventRunManager::instance()->curEvent.clear();
    }
}

TEST_F(QuizScreen, AnAnswerWithoutARewardEndsWithoutThePopup) {
    // Level 3 allows QA101 and QA102; the first candidate drawn at level 3 with QA101 used up is QA102.
    EventQAManager::randomEventData()->eventTime["QA101"] = 0;
    EventQAUI* q = Ask(3);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->quizId, "QA102");
    ReadOn(q);
    const int64_t gold = Held("1001"), diamonds = Held("1002");
    Press(q->Btn_B);
    ReadOn(q);
    Frames(20);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::EventRewardUI), nullptr);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::EventQAUI), nullptr);
    EXPECT_EQ(Held("1001"), gold);
    EXPECT_EQ(Held("1002"), diamonds);
    EXPECT_EQ(EventQAManager::instance()->lastSpeech, "下次再来找你聊！");
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
