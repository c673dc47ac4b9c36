// The administrator tool of debug builds: each key command's effect, released keys read through
// the engine's input, and the console's opener on quick presses.
#if KITCHEN_DEBUG_PANELS
#include <map>

#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/core/core.h"
#include "game/debug/panels/admin_tool.h"
#include "game/guide/guide_graph.h"
#include "game/guide/guide_manager.h"
#include "game/liveops/evaluate_manager.h"
#include "game/liveops/task_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "tests/game/liveops/offline_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using K = engine::KeyCode;

// Presses the tool's keys inside the live-ops fixture and judges each one by what it leaves in the
// managers, counters and toasts. Release queues a key down, runs a frame, queues it up and runs
// another, because commands are taken on release through the EventSystem made in SetUp. Amounts
// are compared with a reading taken just before the key, so the tests don't depend on what a new
// player owns. The console test also calls TryShowDebug directly with times of its own.
class AdminKeys : public LiveOpsTest {
protected:
    // The result of Instance is dropped: the call is there so that the tool exists and has had two
    // frames before the first key arrives.
    void SetUp() override {
        LiveOpsTest::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        AdminTool::Instance();
        Frames(2);
    }
    // The keys down in one frame and released together in the next.
    void Release(std::initializer_list<K> keys) {
        // All keys change state before the frame runs, so a pair such as B and keypad + is
        // released in one and the same frame. The task jump test depends on that.
        for (K k : keys) engine::Input::QueueKey(k, true);
        Frames(1);
        for (K k : keys) engine::Input::QueueKey(k, false);
        Frames(1);
    }
};

TEST_F(AdminKeys, TheClockKeysAddWholeSecondsOfPlay) {
    struct Case {
        K key;
        double seconds;
    } cases[] = {{K::O, 4}, {K::P, 25}, {K::LeftBracket, 600}, {K::RightBracket, 18000}};
    for (const Case& c : cases) {
        // The difference must equal the step up to rounding, so the two frames run by Release may
        // add no play time of their own.
        const double before = Core::runTime;
        Release({c.key});
        EXPECT_DOUBLE_EQ(Core::runTime - before, c.seconds) << static_cast<int>(c.key);
        EXPECT_DOUBLE_EQ(Counters().runTime.Get(), Core::runTime);
    }
}

TEST_F(AdminKeys, TheTimeScaleKeysStepByOneAndNeverFallBelowOne) {
    // Starting at 1 makes the first down arrow test the floor; two ups then give 3 and one down
    // gives 2. The scale is shared by the whole engine, so the last line puts it back.
    engine::Time::SetTimeScale(1);
    Release({K::DownArrow});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    Release({K::UpArrow});
    Release({K::UpArrow});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3);
    Release({K::DownArrow});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    engine::Time::SetTimeScale(1);
}

TEST_F(AdminKeys, GrantsTheServerDayAndTheGuideSkip) {
    const int64_t gold = Count("1001"), diamonds = Count("1002"), manuals = Count("5001");
    Release({K::KeypadPlus});
    EXPECT_EQ(Count("1001"), gold + 1'000'000);
    EXPECT_EQ(Count("1002"), diamonds + 10'000);
    EXPECT_EQ(Count("5001"), manuals + 10'000);
    // U adds 200 on top of the 10,000 from keypad +, hence 10,200 over the first reading.
    Release({K::U});
    EXPECT_EQ(Count("1002"), diamonds + 10'200);

    const engine::DateTime day = SimulationTimer::ServerDate;
    Release({K::Q});
    EXPECT_EQ((SimulationTimer::ServerDate - day).TotalDays(), 1.0);
    // The date and the time stamp are two separate values, and the key must move both together.
    EXPECT_EQ(SimulationTimer::NowTimeStamp, static_cast<int64_t>(Utils::ConverDateTimeToTimeStamp(SimulationTimer::ServerDate)));

    // The running beginner node is flagged finished, so its remaining steps replay.
    GuideNodeBase running;
    // The manager now points at a local object, so the pointer is cleared before the test returns.
    GuideManager::instance()->curGuide = &running;
    Counters().guideStep = "3";
    // TakeToasts is compared with a whole list below, so toasts from earlier steps must be out of
    // the way first.
    SettleToasts();
    Release({K::G});
    GuideManager::instance()->curGuide = nullptr;
    EXPECT_EQ(Counters().guideStep, "125");
    EXPECT_TRUE(running.hasFinished);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"跳过引导"});
    Release({K::G});  // no line running: only the step and the toast
    EXPECT_EQ(Counters().guideStep, "125");
}

// A task record without "10001": the toast and a warning, and the keys after it wait a frame. With
// it: the tasks up to it are received, the later ones not, and the chapter is its row's.
TEST_F(AdminKeys, TheTaskJumpMarksTheTasksUpToItAndStopsTheFrameWhenItFindsNothing) {
    const int64_t gold = Count("1001");
    TaskData* d = TaskManager::taskData();
    ASSERT_NE(d, nullptr);
    d->taskItemDatas.clear();
    // None of these ids is the jump's target, so no entry may be marked and the key handling must
    // end before keypad + is reached.
    for (const char* id : {"1001", "1002", "2001"}) d->taskItemDatas.push_back({id, 0, 0, false});
    Release({K::B, K::KeypadPlus});
    EXPECT_EQ(Count("1001"), gold) << "keypad + in the same frame does nothing";
    for (const TaskItemData& t : d->taskItemDatas) EXPECT_FALSE(t.isReceive) << t.taskID;

    // The flags start out reversed, false up to the target and true after it. The result true,
    // true, false, false therefore shows that the jump clears the later tasks as well as setting
    // the earlier ones.
    d->taskItemDatas = {{"1001", 0, 0, false}, {"10001", 0, 0, false}, {"2001", 0, 0, true}, {"2002", 0, 0, true}};
    d->curChapter = 4;
    Release({K::B, K::KeypadPlus});
    EXPECT_EQ(Count("1001"), gold + 1'000'000);
    std::vector<bool> received;
    for (const TaskItemData& t : d->taskItemDatas) received.push_back(t.isReceive);
    EXPECT_EQ(received, (std::vector<bool>{true, true, false, false}));
    const Configs::TaskItem* row = Configs::Get_Task("10001");
    EXPECT_EQ(d->curChapter.Get(), row ? row->chapter : 4) << "the chapter of the task's row (kept without one)";
}

// T completes the first open task of the chapter (and no other), M adds a gift barrage, keypad / unlocks
// every recipe: each through the feature's own manager.
TEST_F(AdminKeys, TheTaskBarrageAndRecipeKeysReachTheirFeatures) {
    std::vector<TaskItemData*> open = TaskManager::instance()->GerCurTaskItemDatas();
    ASSERT_GE(open.size(), 2u) << "a new player's chapter has open tasks";
    for (TaskItemData* t : open) t->progress = 0;
    // The ids are copied because the list is fetched anew after the key, and the tasks are then
    // matched by id.
    const std::string first = open[0]->taskID, second = open[1]->taskID;
    Release({K::T});
    std::map<std::string, bool> meets;
    // Reading the map with an absent id gives false, so the first task must still be in the new
    // list to pass.
    for (TaskItemData* t : TaskManager::instance()->GerCurTaskItemDatas()) meets[t->taskID] = t->isMeets();
    EXPECT_TRUE(meets[first]) << first;
    EXPECT_FALSE(meets[second]) << second;

    EvaluateData* e = EvaluateManager::evaluateData();
    ASSERT_NE(e, nullptr);
    const int32_t gifts = e->totalGift.Get();
    size_t barrages = 0;
    // Summed over all days, so the check holds whichever day the new barrage is filed under.
    for (const auto& [day, list] : e->giftBarrageDatas) barrages += list.size();
    Release({K::M});
    size_t after = 0;
    for (const auto& [day, list] : e->giftBarrageDatas) after += list.size();
    EXPECT_EQ(e->totalGift.Get(), gifts + 1);
    EXPECT_EQ(after, barrages + 1) << "one gift barrage written";

    RecipeData* r = RecipeManager::recipeData();
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->recipeItemDatas.empty());
    SettleToasts();
    Release({K::KeypadDivide});
    for (const auto& recipe : r->recipeItemDatas) EXPECT_TRUE(recipe->isUnlock) << recipe->recipeID;
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"解锁所有菜谱"});
}

TEST_F(AdminKeys, TheConsoleOpensOnTheEleventhQuickPressOrTheKeypadStar) {
    AdminTool& tool = *AdminTool::Instance();
    float t = 50;
    // Presses come 0.1 s apart: the ten from 50.0 to 50.9 return false and the eleventh, at 51.0,
    // opens the console.
    for (int i = 0; i < 10; ++i, t += 0.1f) EXPECT_FALSE(tool.TryShowDebug(t)) << i;
    EXPECT_TRUE(tool.TryShowDebug(t));
    Frames(3);
    EXPECT_TRUE(UIManager::IsActive(AdminTool::kDebugUI));
    UIManager::GetShowInstance(AdminTool::kDebugUI)->Close();
    Frames(3);
    t += 1;
    for (int i = 0; i < 5; ++i, t += 0.1f) tool.TryShowDebug(t);
    // The loop has already moved t on by 0.1, so the gap is 0.4 s. Five presses before it and ten
    // after make fifteen, yet none opens the console, because only those since the pause count.
    t += 0.3f;
    for (int i = 0; i < 10; ++i, t += 0.1f) EXPECT_FALSE(tool.TryShowDebug(t)) << "the pause started again " << i;
    Release({K::KeypadMultiply});
    Frames(2);
    EXPECT_TRUE(UIManager::IsActive(AdminTool::kDebugUI));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
#endif
