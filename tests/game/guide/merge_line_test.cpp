// The merge line on its shipped graph and the real board: resumed at the produce stage it runs the
// board's own guide layer, one produce, then the first merge, which finishes the line; later produces
// call nothing more. Its merge step's checks of the board, and its start rule through the task hub.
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
    "19|合成|1:2|1|\r\n";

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

// The task hub's start: a finished line calls a callback at once and opens nothing; an unfinished
// one is held back at the start for now, whether the board is open or not.
TEST_F(MergeLineTest, TheTaskHubsTryStartsNothingYetAndAFinishedLineAnswersAtOnce) {
    struct Case {
        bool hasGuide;
        int level;  // the board opens at level 2
        int callbacks;
    };
    for (const Case& c : std::vector<Case>{{false, 2, 0}, {false, 1, 0}, {true, 2, 1}, {true, 1, 1}}) {
        Lay({"2001", "2001"});
        Record().hasGuide = c.hasGuide;
        Record().guideStep = "202";
        PlayerData::data().sensitiveData->sceneLevel = c.level;
        TaskHooks::mergeGuideTry();
        Frames(5);
        EXPECT_EQ(Screen(), nullptr) << c.hasGuide << " " << c.level;
        EXPECT_EQ(MergeGuideManager::RuleOpen(), c.level >= 2);
        int called = 0;
        MergeGuideManager::instance()->TryGuide([&] { ++called; });
        Frames(3);
        EXPECT_EQ(called, c.callbacks) << c.hasGuide << " " << c.level;
        EXPECT_EQ(Screen(), nullptr);
        MergeGuideManager::instance()->guideFinished = nullptr;
    }
}

}  // namespace
}  // namespace merge_test
