// The guide engine: start-node choice and run order, the step saved before a node's steps run, the
// replay after a restart, one advance per run of a step, the chain rules and the beginner line's end.
#include <gtest/gtest.h>

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/liveops/task_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/merge/merge_manager.h"
#include "tests/game/guide/guide_test_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

class GuideEngineTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Manager();
        RecordStep::savedStep = [] { return PlayerData::data().sensitiveData->guideStep; };
    }
    // Starts the beginner line with a callback that notes the reports made before it ran.
    void TryBeginner() {
        GuideManager::instance()->TryGuide([this] {
            ++gameRuns;
            levelReportsAtCallback = static_cast<int>(Reported("Scenelevelup_complete").size());
        });
        Frames(3);
    }
    int gameRuns = 0;
    int levelReportsAtCallback = -1;
};

// Listed out of order; "99" sorts after "125" as text and so never runs before the end.
const std::vector<NodeSpec> kBeginner = {{"125", {"end"}}, {"102", {"a", "b"}}, {"101", {"a"}}};

TEST_F(GuideEngineTest, ANewPlayerRunsEveryNodeInTextOrderSavingEachBeforeItsSteps) {
    WriteGraph("GuideGraph", Line(kBeginner));
    SetGuideStep("0");
    TryBeginner();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 101_a at 101", "keep 101_a", "run 102_a at 102", "keep 102_a",
                                                   "run 102_b at 102", "keep 102_b", "run 125_end at 125", "keep 125_end"}));
    std::vector<std::string> names;
    for (auto& p : Reported("guide_complete")) names.push_back(p["guide_id"].get<std::string>() + " " + p["guide_name"].get<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"101 引导_101", "102 引导_102", "125 引导_125"}));
    EXPECT_EQ(gameRuns, 1);
    // The game runs before the store-level report; the report carries the four scores.
    EXPECT_EQ(levelReportsAtCallback, 0);
    auto level = Reported("Scenelevelup_complete");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0]["scene_id"], PlayerData::data().sceneLevel());
    EXPECT_TRUE(level[0].contains("left_decorationscore") && level[0].contains("left_recipescore") &&
                level[0].contains("left_empscore"));
    EXPECT_TRUE(GuideManager::instance()->GuideFinished());
    EXPECT_EQ(PlayerData::data().sensitiveData->guideStep, "125");
}

TEST_F(GuideEngineTest, WhileALineRunsTheBeginnerIsUnfinishedAndAStepWaitsForItsEnd) {
    WriteGraph("GuideGraph", Line({{"101", {"tap"}, false}, {"125", {"end"}}}));
    SetGuideStep("0");
    TryBeginner();
    ASSERT_EQ(RecordStep::waiting.size(), 1u);
    EXPECT_FALSE(GuideManager::instance()->GuideFinished());
    EXPECT_TRUE(GuideManager::instance()->IsGuiding());
    EXPECT_EQ(GuideManager::instance()->curGuide->guideId, "101");
    EXPECT_EQ(gameRuns, 0);
    RecordStep::waiting[0]->End();
    EXPECT_EQ(gameRuns, 1);
    EXPECT_FALSE(GuideManager::instance()->IsGuiding());
    EXPECT_TRUE(GuideManager::instance()->GuideFinished());
}

TEST_F(GuideEngineTest, ASecondEndOfOneRunIsIgnoredSoNoStepIsSkipped) {
    WriteGraph("GuideGraph", Line({{"101", {"tap", "next"}, false}, {"125", {"end"}}}));
    SetGuideStep("0");
    TryBeginner();
    ASSERT_EQ(RecordStep::waiting.size(), 1u);
    RecordStep* tap = RecordStep::waiting[0];
    tap->End();
    tap->End();  // a second tap on the same hole
    EXPECT_EQ(RecordStep::waiting.size(), 2u);
    EXPECT_EQ(RecordStep::waiting[1]->name, "101_next");
    EXPECT_TRUE(RecordStep::waiting[1]->IsRunning());
    EXPECT_EQ(CountLogged("keep 101_tap"), 0);
    EXPECT_EQ(std::count(RecordStep::journal.begin(), RecordStep::journal.end(), "keep 101_tap"), 1);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "子引导已结束 101_tap"));
    EXPECT_EQ(PlayerData::data().sensitiveData->guideStep, "101");
}

TEST_F(GuideEngineTest, ARestartMidLineReplaysReachedNodesThroughTheirEndsWithoutReports) {
    WriteGraph("GuideGraph", Line(kBeginner));
    SetGuideStep("102");  // the game stopped while node 102 ran
    TryBeginner();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"finish 101_a", "keep 101_a", "finish 102_a", "keep 102_a", "finish 102_b",
                                                   "keep 102_b", "run 125_end at 125", "keep 125_end"}));
    auto reports = Reported("guide_complete");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["guide_id"], "125");
    EXPECT_EQ(gameRuns, 1);
}

TEST_F(GuideEngineTest, AFinishedBeginnerRunsTheGameAtOnceWithoutLoadingItsGraph) {
    WriteGraph("GuideGraph", Line(kBeginner));
    for (const char* saved : {"125", "2", "130"}) {
        SetGuideStep(saved);
        gameRuns = 0;
        GuideManager::instance()->TryGuide([this] { ++gameRuns; });
        EXPECT_EQ(gameRuns, 1) << saved;
    }
    Frames(3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(Reported("guide_complete").empty());
    EXPECT_EQ(GuideManager::instance()->guideGraph, nullptr);
}

TEST_F(GuideEngineTest, ChainsStopAtAnotherGuideNodeAndAtAStepOfAnotherNode) {
    // 101's first step leads on to node 102; 102's second step names 101 as its main guide.
    WriteGraph("GuideGraph", R"({"graph":"GuideGraph","nodes":[
        {"id":"a","kind":"GuideNodeBase","fields":{"guideId":"101"},"out":{"OutPut":["a1"]}},
        {"id":"a1","kind":"RecordStep","fields":{"desc":"one","auto":true},"out":{"OutPut":["b"]}},
        {"id":"b","kind":"GuideNodeBase","fields":{"guideId":"125"},"out":{"OutPut":["b1"]}},
        {"id":"b1","kind":"RecordStep","fields":{"desc":"own","auto":true},"out":{"OutPut":["b2"]}},
        {"id":"b2","kind":"RecordStep","fields":{"desc":"foreign","auto":true,"mainGuide":"a"}}]})");
    SetGuideStep("0");
    TryBeginner();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 101_one at 101", "keep 101_one", "run 125_own at 125", "keep 125_own"}));
    EXPECT_EQ(gameRuns, 1);
    // A step that ends outside its main guide's chain moves nothing.
    SubStep* foreign = GuideManager::instance()->guideGraph->StepAt(4);
    ASSERT_NE(foreign, nullptr);
    foreign->Begin(false);
    EXPECT_TRUE(Logged(engine::LogType::Error, "子引导错误101_foreign"));
    EXPECT_EQ(gameRuns, 1);
}

TEST_F(GuideEngineTest, TheTestStartNodeOverridesTheFirstNode) {
    WriteGraph("GuideGraph", Line(kBeginner));
    SetGuideStep("0");
    GuideManager::instance()->testGuideId = "102";
    TryBeginner();
    EXPECT_EQ(Journal().front(), "run 102_a at 102");
}

TEST_F(GuideEngineTest, ALineWhoseGraphCannotBeHadStaysUnfinishedAndMayBeTriedAgain) {
    SetGuideStep("0");
    WriteGraph("GuideGraph", R"({"graph":"GuideGraph","nodes":[{"id":"x","kind":"Wobble"}]})");
    TryBeginner();
    EXPECT_EQ(gameRuns, 0);
    EXPECT_FALSE(GuideManager::instance()->IsGuiding());
    EXPECT_FALSE(GuideManager::instance()->GuideFinished());
    bool named = false;
    for (auto& l : logs) named |= l.text.find("GuideGraph.graph.json: node \"x\": unknown node kind \"Wobble\"") != std::string::npos;
    EXPECT_TRUE(named);
    WriteGraph("GuideGraph", Line(kBeginner));
    engine::Addressables::Configure({"", content, dir + "/cache"});  // a fresh asset system: no cached failure
    TryBeginner();
    EXPECT_EQ(gameRuns, 1);
}

// Feature lines resume at their saved node; the merge line runs its saved node again.
TEST_F(GuideEngineTest, FeatureLinesStartAtTheSavedNodeOrTheFirst) {
    RecordStep::savedStep = nullptr;
    WriteGraph("RecipeGuideGraph", Line({{"301", {"a"}, true, 4}, {"302", {"a"}, true, 4}, {"307", {"a"}, true, 4}}));
    WriteGraph("MergeGuideGraph", Line({{"10", {"a"}, true, 1}, {"19", {"a"}, true, 1}}));
    struct Case {
        const char* saved;
        std::vector<std::string> journal;
    };
    const std::vector<Case> recipe = {
        {"302", {"finish 302_a", "keep 302_a", "run 307_a", "keep 307_a"}},
        {"0", {"run 301_a", "keep 301_a", "run 302_a", "keep 302_a", "run 307_a", "keep 307_a"}},
        // No node of that id: the first node, replayed as the saved step is past it.
        {"305", {"finish 301_a", "keep 301_a", "finish 302_a", "keep 302_a", "run 307_a", "keep 307_a"}},
    };
    for (const Case& c : recipe) {
        RecordStep::journal.clear();
        RecipeManager::recipeData()->recipeGuideStep = c.saved;
        int done = 0;
        RecipeGuideManager::instance()->guideFinished = [&] { ++done; };
        RecipeGuideManager::instance()->StartGuide();
        Frames(3);
        EXPECT_EQ(Journal(), c.journal) << c.saved;
        EXPECT_EQ(RecipeManager::recipeData()->recipeGuideStep, "307") << c.saved;
        EXPECT_TRUE(RecipeGuideManager::instance()->GuideFinished());
        EXPECT_EQ(done, 1) << c.saved;
    }
    RecordStep::journal.clear();
    MergeManager::mergeData()->guideStep = "19";
    MergeGuideManager::instance()->StartGuide();
    Frames(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 19_a", "keep 19_a"}));
    EXPECT_TRUE(Reported("guide_complete").empty()) << "only the beginner line reports its nodes";
}

// The recipe line starts through the task hub's hook only while it is unfinished and recipe
// development is open; a finished line (by text order) calls a callback at once and starts nothing.
TEST_F(GuideEngineTest, TheRecipeLineStartsWhenUnfinishedAndItsSystemIsOpen) {
    RecordStep::savedStep = nullptr;
    Configs::InjectCacheData("SystemOpen",
                             "##Header##|id|name|openCond|visibleStatus|tips\r\n##Type##|string|string|string[]|int|string[]\r\n"
                             "20|菜谱研发|1:3|1|\r\n");
    WriteGraph("RecipeGuideGraph", Line({{"301", {"a"}, true, 4}, {"307", {"a"}, true, 4}}));
    struct Case {
        const char* saved;
        int level;  // system "20" opens at level 3
        bool starts;
        bool finishedAfter;
        int callbacks;  // of a TryGuide with a callback afterwards
    };
    const std::vector<Case> cases = {
        {"0", 3, true, true, 1},     {"301", 5, true, true, 1},  {"0", 2, false, false, 0},
        {"301", 1, false, false, 0}, {"307", 3, false, true, 1}, {"31", 3, false, true, 1},
        {"4", 2, false, true, 1},
    };
    for (const Case& c : cases) {
        RecordStep::journal.clear();
        RecipeManager::recipeData()->recipeGuideStep = c.saved;
        PlayerData::data().sensitiveData->sceneLevel = c.level;
        TaskHooks::recipeGuideTry();
        Frames(3);
        EXPECT_EQ(!RecordStep::journal.empty(), c.starts) << c.saved << " at " << c.level;
        EXPECT_EQ(TaskHooks::recipeGuideFinished(), c.finishedAfter) << c.saved << " at " << c.level;
        int called = 0;
        RecipeGuideManager::instance()->TryGuide([&] { ++called; });
        Frames(3);
        EXPECT_EQ(called, c.callbacks) << c.saved << " at " << c.level;
        RecipeGuideManager::instance()->guideFinished = nullptr;
    }
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
