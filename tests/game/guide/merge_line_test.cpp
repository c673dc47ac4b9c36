// The merge line on its shipped graph and the real board: resumed at the produce stage it runs the
// board's own guide layer, one produce, then the first merge, which finishes the line; later produces
// call nothing more. Its merge step's checks of the board, its start rule, and its resume after a restart.
#include <gtest/gtest.h>

#include "support/pointer_input.h"
#include "engine/assets/addressables.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/guide/guide_manager.h"
#include "game/liveops/task_manager.h"
#include "game/merge/ui/merge_ui.h"
#include "tests/game/merge/merge_test_support.h"

namespace merge_test {
namespace {

using engine::Vector2;

const char* kSystems =
    "##Header##|id|name|openCond|visibleStatus|tips\r\n##Type##|string|string|string[]|int|string[]\r\n"
    "19|合成|1:2|1|\r\n24|评价|1:2|1|\r\n";

class MergeLineTest : public MergeTest {
protected:
    void SetUp() override {
        MergeTest::SetUp();
        MergeUI::RegisterTemplates();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Input::ResetForTests();
        engine::Addressables::Configure({"", std::string(KITCHEN_SOURCE_DIR) + "/content", dir + "/cache"});
        auto catalogue = engine::Addressables::InitializeAsync();
        Frames(2);
        ASSERT_TRUE(catalogue->isDone());
        Configs::InjectCacheData("SystemOpen", kSystems);
        PlayerData::data().sensitiveData->sceneLevel = 2;
        SetCount("1003", 50);
        Frames(70);  // the role's pacing counts from the start
    }
    void TearDown() override {
        engine::Addressables::Shutdown();
        MergeTest::TearDown();
    }
    static MergeUI* Screen() { return static_cast<MergeUI*>(UIManager::GetShowInstance(eUIType::MergeUI)); }
    static Vector2 At(engine::Component* c) { return kitchen_test::ScreenPoint(c); }
    void Tap(Vector2 at) { kitchen_test::TapPointer(at, [this](int n) { Frames(n); }, 3); }
    void Drag(Vector2 from, Vector2 to) { kitchen_test::DragPointer(from, to, [this](int n) { Frames(n); }); }
    static std::string Step() { return Record().guideStep; }
};

TEST_F(MergeLineTest, AResumedLineProducesOnceThenMergesAndFinishes) {
    Lay({"2001"});
    Record().guideStep = "202";
    int done = 0;
    MergeGuideManager::instance()->guideFinished = [&] { ++done; };
    MergeGuideManager::instance()->StartGuide();
    Frames(5);
    MergeUI* ui = Screen();
    ASSERT_NE(ui, nullptr) << "the produce stage opened the board";
    EXPECT_TRUE(ui->Trans_Guide->gameObject()->activeSelf());
    Frames(60);
    Tap(At(ui->Btn_Product.get()));
    Frames(60);
    EXPECT_EQ(Step(), "203") << "the produce ended its stage once the piece landed";
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001", "1:2001"})) << "one produced, none added by the merge stage";
    Frames(90);
    EXPECT_TRUE(ui->Trans_Guide->gameObject()->activeSelf()) << "the merge stage shows the board's guide";
    Drag(At(ui->SlotObject(1)), At(ui->SlotObject(0)));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2002"}));
    EXPECT_TRUE(Record().hasGuide);
    EXPECT_TRUE(MergeGuideManager::instance()->GuideFinished());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Step(), "203") << "once finished, the end node replays without being recorded";
    // Later produces reach no finished step: the line stays where it ended.
    for (int i = 0; i < 2; ++i) {
        ui->OnProductClicked();
        Frames(70);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Step(), "203");
    EXPECT_FALSE(MergeGuideManager::instance()->IsGuiding());
}

// Two lines due at once would share the mask and the screens: the evaluation line, due while the
// merge line runs, waits and starts (its rule read anew) once the merge line has ended.
TEST_F(MergeLineTest, ALineDueWhileAnotherRunsWaitsForItsEnd) {
    Lay({"2001"});
    Record().guideStep = "202";
    MergeGuideManager::instance()->TryGuide();
    Frames(5);
    MergeUI* ui = Screen();
    ASSERT_NE(ui, nullptr);
    EvaluateGuideManager* evaluation = EvaluateGuideManager::instance();
    int evaluated = 0;
    evaluation->TryGuide([&] { ++evaluated; });
    evaluation->TryGuide([&] { ++evaluated; });  // a second try while it waits queues it once
    Frames(5);
    EXPECT_FALSE(evaluation->IsGuiding());
    EXPECT_TRUE(evaluation->IsWaiting());
    EXPECT_EQ(PlayerData::data().sensitiveData->evaluateGuideStep, "0") << "no node of it started";
    Frames(60);
    Tap(At(ui->Btn_Product.get()));
    Frames(150);
    Drag(At(ui->SlotObject(1)), At(ui->SlotObject(0)));
    Frames(5);
    EXPECT_TRUE(Record().hasGuide);
    EXPECT_FALSE(MergeGuideManager::instance()->IsGuiding());
    EXPECT_FALSE(evaluation->IsWaiting());
    EXPECT_TRUE(evaluation->IsGuiding()) << "the waiting line started when the merge line ended";
    EXPECT_EQ(PlayerData::data().sensitiveData->evaluateGuideStep, "501");
    EXPECT_EQ(evaluated, 0);
}

// The merge stage on the board as it finds it: at most one piece gets one "2001"; a piece other than
// "2001" shows an earlier merge and ends the stage without the board.
TEST_F(MergeLineTest, TheMergeStageChecksTheBoardFirst) {
    struct Case {
        std::vector<std::string> board;
        std::vector<std::string> after;
        bool guided;  // the board opened with its guide
    };
    const std::vector<Case> cases = {
        {{}, {"0:2001"}, true},
        {{"2001"}, {"0:2001", "1:2001"}, true},
        {{"2001", "2001"}, {"0:2001", "1:2001"}, true},
        {{"2002"}, {"0:2002", "1:2001"}, false},
        {{"2001", "2102"}, {"0:2001", "1:2102"}, false},
    };
    for (const Case& c : cases) {
        UIManager::Close(eUIType::MergeUI);
        Frames(3);
        Lay(c.board);
        Record().hasGuide = false;
        Record().guideStep = "203";
        MergeGuideManager::instance()->StartGuide();
        Frames(5);
        EXPECT_EQ(Layout(), c.after) << c.board.size();
        EXPECT_EQ(Screen() != nullptr, c.guided) << c.board.size();
        EXPECT_EQ(MergeGuideManager::instance()->IsGuiding(), c.guided) << "an ended stage ends the line";
    }
}

// The start rule through the task hub's try and the game start's TryGuide: a finished line answers
// at once and opens nothing; an unfinished one starts only with the board's system open; the
// development start (--skip-guide) counts the line as done without touching the board's record.
TEST_F(MergeLineTest, TheStartRuleAsATable) {
    struct Case {
        bool hasGuide;
        int level;  // the board opens at level 2
        bool skip;
        bool starts;
        int callbacks;
    };
    // The case that starts goes last: a started line keeps running.
    const std::vector<Case> cases = {
        {false, 1, false, false, 0}, {true, 2, false, false, 1}, {true, 1, false, false, 1},
        {false, 2, true, false, 1},  {false, 1, true, false, 1}, {false, 2, false, true, 0},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.hasGuide) + " " + std::to_string(c.level) + " " + std::to_string(c.skip);
        Lay({"2001", "2001"});
        Record().hasGuide = c.hasGuide;
        Record().guideStep = "202";
        PlayerData::data().sensitiveData->sceneLevel = c.level;
        GuideManager::skipAtStart = c.skip;
        EXPECT_EQ(MergeGuideManager::RuleOpen(), c.level >= 2) << label;
        int called = 0;
        MergeGuideManager::instance()->TryGuide([&] { ++called; });
        Frames(5);
        EXPECT_EQ(called, c.callbacks) << label;
        EXPECT_EQ(Screen() != nullptr, c.starts) << label;
        EXPECT_EQ(MergeGuideManager::instance()->IsGuiding(), c.starts) << label;
        EXPECT_EQ(Record().hasGuide, c.hasGuide) << label << ": the board's flag is the board's";
        EXPECT_EQ(Step(), "202") << label << ": the resumed node records itself again";
        if (c.starts) {
            EXPECT_TRUE(Screen()->Trans_Guide->gameObject()->activeSelf()) << "the produce stage runs in full";
            TaskHooks::mergeGuideTry();  // the task hub's try while the line runs starts nothing more
            Frames(3);
            EXPECT_EQ(Step(), "202");
        }
        MergeGuideManager::instance()->guideFinished = nullptr;
    }
    GuideManager::skipAtStart = false;
}

// A restart resumes at the saved node (any other id, or none, starts at the first) and runs it in
// full; once the board has set its flag every node replays at once and nothing is recorded.
TEST_F(MergeLineTest, ARestartResumesAtEverySavedStep) {
    struct Case {
        const char* saved;
        bool hasGuide;
        const char* recorded;  // the step after the start
        bool boardGuided;      // the board opened with its guide
        bool guiding;
    };
    const std::vector<Case> cases = {
        {"", false, "201", false, true},    {"201", false, "201", false, true}, {"bogus", false, "201", false, true},
        {"202", false, "202", true, true},  {"203", false, "203", true, true},  {"202", true, "202", false, false},
        {"209", false, "209", false, false},
    };
    for (const Case& c : cases) {
        UIManager::Close(eUIType::MergeUI);
        UIManager::Close(eUIType::DigHoleUI);
        Frames(3);
        Lay({"2001", "2001"});
        Record().hasGuide = c.hasGuide;
        Record().guideStep = c.saved;
        int done = 0;
        MergeGuideManager::instance()->guideFinished = [&] { ++done; };
        MergeGuideManager::instance()->StartGuide();
        Frames(5);
        EXPECT_EQ(Step(), c.recorded) << c.saved << " " << c.hasGuide;
        EXPECT_EQ(Screen() != nullptr && Screen()->Trans_Guide->gameObject()->activeSelf(), c.boardGuided) << c.saved;
        EXPECT_EQ(MergeGuideManager::instance()->IsGuiding(), c.guiding) << c.saved << " " << c.hasGuide;
        EXPECT_EQ(done, c.guiding ? 0 : 1) << c.saved << " " << c.hasGuide;
        MergeGuideManager::instance()->guideFinished = nullptr;
    }
}

}  // namespace
}  // namespace merge_test
