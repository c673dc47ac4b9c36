// The staff line on its shipped graph and the real staff screen: its start rule (task "2001" reached
// and the second chapter) as a table, a new line played by taps from the main screen's staff button
// through the hiring page, the screen's own hint and the first interview to "407", and a line resumed
// at each saved node after a restart.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/liveops/task_data.h"
#include "game/liveops/task_manager.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/staff/employee_manager.h"
#include "game/staff/ui/employee_ui.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/ui_type.h"
#include "shell/shell_settings.h"
#include "tests/game/guide/guide_test_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

// Plays the staff guide line on the shipped configs and assets and judges it by the node id saved
// in the player data. The fixture loads the tables, starts the asset catalogue and prepares the
// staff managers. A test then places the main task line with ReachTask, writes a saved node id,
// calls TryGuide and lets frames run. The player data and managers are reached through static
// access, so the task position and the saved id must be in place before TryGuide reads them. Taps
// go in as queued mouse events, and screens and masks are looked up through UIManager when a check
// needs them.
class EmployeeLineTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Tolmek.LocalStorage";
        // The text loader has to be set before LoadAllConfigs, and Configs::Init comes after the
        // load. No frame runs between the call and the assert, so the load must finish inside the
        // call.
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
        bool loaded = false;
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        Configs::Init();
        // Assets come from the source tree, while the cache goes under the fixture's own
        // directory. Initialisation is asynchronous: the two frames let it complete, and a
        // catalogue still loading after them stops the setup.
        engine::Addressables::Configure({"", std::string(KITCHEN_SOURCE_DIR) + "/content", dir + "/cache"});
        auto catalogue = engine::Addressables::InitializeAsync();
        Frames(2);
        ASSERT_TRUE(catalogue->isDone());
        Manager();
        // The hook gets a lambda that ignores its arguments, so progress reported through it
        // cannot disturb the received flags that ReachTask writes.
        RestaurantHooks::updateTaskProgress = [](int32_t, int32_t) {};
        ItemManager::DeSerializeCloudData("");
        EmployeeManager::DeSerializeCloudData("");
        TaskData::DeSerialize("", false);
        RegisterItemRowTemplates();
        RegisterStaffScreens();
        PlayerData::data().sensitiveData->sceneLevel = 2;
        Frames(2);
    }
    // The base goes down first, while the config tables still exist; Configs and ConfigManager
    // follow in the reverse of their setup order.
    void TearDown() override {
        GuideTest::TearDown();
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
    }
    static std::string Step() { return PlayerData::data().sensitiveData->employeeGuideStep; }
    // The main line at `task` in `chapter`: every earlier task received.
    static void ReachTask(const std::string& task, int chapter) {
        TaskData* data = TaskManager::taskData();
        const Configs::TaskItem* target = Configs::instance().Task().Find(task);
        // A failed assert leaves only this helper: the calling test carries on with the flags
        // untouched.
        ASSERT_NE(target, nullptr);
        for (TaskItemData& t : data->taskItemDatas) {
            const Configs::TaskItem* row = Configs::instance().Task().Find(t.taskID);
            // Writes the flag in both directions, so one left true by an earlier call is cleared.
            // A task without a config row counts as not received, and a target is never below its
            // own order, so with "2001" as target that task itself stays open.
            t.isReceive = row && row->order < target->order;
        }
        data->curChapter = chapter;
    }
    // Press and release go into separate frames, so the event system sees a down and then an up.
    // The three frames afterwards let the click's effects run before the caller looks.
    void Tap(engine::Vector2 at) {
        engine::Input::QueueMouseButton(0, true, at);
        Frames(1);
        engine::Input::QueueMouseButton(0, false, at);
        Frames(3);
    }
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 40) and (300,
    // 120) give (200, 80).
    static engine::Vector2 Centre(engine::Component* c) {
        engine::Vector3 k[4];
        c->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(k);
        return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
    }
    static EmployeeUI* Staff() { return UIManager::GetShowInstance<EmployeeUI>(eUIType::EmployeeUI); }
    static bool Masked() { return UIManager::GetShowInstance(eUIType::DigHoleUI) != nullptr; }
    // The mask's hole, once shrunk into place, lies on the target's rectangle (within a pixel).
    static void ExpectHoleOn(engine::Component* target) {
        auto* mask = UIManager::GetShowInstance<DigHoleUI>(eUIType::DigHoleUI);
        ASSERT_NE(mask, nullptr);
        engine::Vector3 hole[4], want[4];
        mask->MaskHole->GetWorldCorners(hole);
        target->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(want);
        // Two opposite corners pin position and size together; comparing centres alone would let a
        // hole of the wrong size pass.
        for (int i : {0, 2}) {
            EXPECT_NEAR(hole[i].x, want[i].x, 1.0f) << target->gameObject()->name << " corner " << i;
            EXPECT_NEAR(hole[i].y, want[i].y, 1.0f) << target->gameObject()->name << " corner " << i;
        }
    }
};

struct RuleCase {
    const char* task;
    int chapter;
    const char* saved;
    bool starts;
};

class EmployeeLineRule : public EmployeeLineTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EmployeeLineRule, TheLineStartsOnceTheMainLineHasReachedItsTaskInTheSecondChapter) {
    const RuleCase& c = GetParam();
    ReachTask(c.task, c.chapter);
    PlayerData::data().sensitiveData->employeeGuideStep = c.saved;
    auto* line = EmployeeGuideManager::instance();
    int called = 0;
    line->TryGuide([&] { ++called; });
    Frames(3);
    const bool finished = std::string(c.saved).compare("407") >= 0;
    // Either sign counts as a start: the manager reports a running line, or the saved node has
    // moved on from the case's value.
    EXPECT_EQ(line->IsGuiding() || Step() != c.saved, c.starts);
    // Tells the two kinds of "not started" apart. "2001" in chapter 1 neither starts nor calls
    // back, while a saved "407" does not start but calls back once.
    EXPECT_EQ(called, finished ? 1 : 0) << "only a finished line answers at once";
}

// The second and third rows differ only in the chapter, so together they isolate that condition
// from the task's.
INSTANTIATE_TEST_SUITE_P(Cases, EmployeeLineRule,
                         ::testing::Values(RuleCase{"1005", 1, "0", false},   // before task "2001"
                                           RuleCase{"2001", 1, "0", false},   // the task reached in the first chapter
                                           RuleCase{"2001", 2, "0", true},    // the task itself (difference 0), chapter 2
                                           RuleCase{"2002", 3, "0", true},    // past it
                                           RuleCase{"2001", 2, "403", true},  // resumed
                                           RuleCase{"2001", 2, "407", false}, // finished
                                           RuleCase{"2001", 2, "5", false})); // "5" sorts after "407": finished too

TEST_F(EmployeeLineTest, ANewLineIsPlayedByTapsFromTheStaffButtonToTheFirstInterview) {
    MainUI::RegisterTemplate();
    auto* main = Open<MainUI>(eUIType::MainUI);
    ASSERT_NE(main, nullptr);
    ReachTask("2001", 2);
    PlayerData::data().sensitiveData->employeeGuideStep = "0";
    int done = 0;
    EmployeeGuideManager::instance()->TryGuide([&] { ++done; });
    Frames(5);
    EXPECT_EQ(Step(), "401");
    ASSERT_TRUE(Masked());
    ButtonExt* staff = main->Btn_Employee.get();
    Frames(30);  // the hole shrinks into place
    ExpectHoleOn(staff);
    auto* selectable = staff->gameObject()->GetComponent<engine::Selectable>();
    // The step switches the real button off while its mask waits and gives it back once tapped,
    // which is checked after the tap; otherwise the button would stay dead after the guide.
    EXPECT_FALSE(selectable->interactable());
    Tap(Centre(staff) + engine::Vector2{0, 300});  // the dark surround
    EXPECT_EQ(Step(), "401");
    Tap(Centre(staff));
    Frames(40);  // the staff screen opens, the mask's hole shrinks onto the tab
    EXPECT_TRUE(selectable->interactable());
    EmployeeUI* ui = Staff();
    ASSERT_NE(ui, nullptr) << "the tap opened the staff screen";
    EXPECT_EQ(Step(), "402");
    ASSERT_TRUE(Masked()) << "the hiring page's tab under the mask";
    EXPECT_EQ(ui->curEmployeePageID, "1") << "nothing switched before the tap";
    // The tab is found by its page id, so the order of the tabs on the screen does not matter
    // here.
    EmployeePageButton* tab = nullptr;
    for (EmployeePageButton* t : ui->Tabs())
        if (t->EmployeePageID == "3") tab = t;
    ASSERT_NE(tab, nullptr);
    ExpectHoleOn(tab);
    Tap(Centre(tab));
    EXPECT_EQ(ui->curEmployeePageID, "3");
    EXPECT_EQ(Step(), "403");
    Frames(150);  // the screen's own hint: half a second, then typed out
    ASSERT_TRUE(ui->Trans_Guide->activeSelf());
    // The hint is ended by calling the screen's handler directly, not by a tap, so this step does
    // not depend on where its button lies.
    ui->OnGuideNextClicked();
    Frames(40);
    EXPECT_EQ(Step(), "404");
    ASSERT_TRUE(Masked());
    // Takes the first card that is active and whose interview button is visible; the check on
    // `first` keeps later matches from replacing it.
    EmployeeItem* first = nullptr;
    for (EmployeeItem* card : ui->Cards())
        if (!first && card->gameObject()->activeSelf() && card->Btn_Interview->gameObject()->activeInHierarchy()) first = card;
    ASSERT_NE(first, nullptr) << "a candidate to interview on the hiring page";
    ExpectHoleOn(first->Btn_Interview.get());
    // Copied out before the tap, so the checks after hiring do not need the card any more.
    const std::string hired = first->employeeId;
    ASSERT_FALSE(EmployeeManager::GetEmployeeData(hired)->hired());
    std::vector<EmployeeCost> price = EmployeeManager::ParseItemCosts(Configs::Get_Employee(hired)->interviewCost);
    ASSERT_FALSE(price.empty());
    // Grants three times the price so that a second payment would be affordable and would show. At
    // a price of 10, one payment leaves held - 10, while two would leave held - 20 and fail the
    // check below.
    ItemManager::instance()->AddItem(eOtherSource::None, price[0].id, price[0].count * 3);
    // Read after the grant, so items the player already had do not matter.
    const int64_t held = ItemManager::instance()->GetItemData(price[0].id)->count.Get();
    Tap(Centre(first->Btn_Interview.get()));
    Frames(5);
    EXPECT_TRUE(EmployeeManager::GetEmployeeData(hired)->hired()) << "the first candidate hired";
    EXPECT_EQ(ItemManager::instance()->GetItemData(price[0].id)->count.Get(), held - price[0].count)
        << "paid once: the tap through the hole does not press the hire button a second time";
    EXPECT_EQ(Step(), "407");
    EXPECT_TRUE(EmployeeGuideManager::instance()->GuideFinished());
    EXPECT_FALSE(Masked());
    EXPECT_EQ(done, 1);
}

struct ResumeCase {
    const char* saved;
    const char* runsNext;  // the node recorded next
    bool staffScreen;      // the next node's step waits on the staff screen
};

class EmployeeLineResume : public EmployeeLineTest, public ::testing::WithParamInterface<ResumeCase> {};

// The saved id names the node that ran last, so resuming passes over it without its action and
// records the next one. From "401" the line stands at "402" with the staff screen open within five
// frames, although nothing was tapped.
TEST_P(EmployeeLineResume, ALineResumedAtASavedNodeReplaysItAndRunsTheNext) {
    const ResumeCase& c = GetParam();
    MainUI::RegisterTemplate();
    ASSERT_NE(Open<MainUI>(eUIType::MainUI), nullptr);
    ReachTask("2001", 2);
    PlayerData::data().sensitiveData->employeeGuideStep = c.saved;
    EmployeeGuideManager::instance()->TryGuide();
    Frames(5);
    EXPECT_EQ(Step(), c.runsNext);
    EXPECT_EQ(Staff() != nullptr, c.staffScreen) << "the replayed node opens nothing itself";
    if (std::string(c.saved) == "402") {
        ASSERT_NE(Staff(), nullptr);
        EXPECT_EQ(Staff()->curEmployeePageID, "3") << "the hint opened the screen on the hiring page";
    }
    if (std::string(c.saved) == "404") {
        EXPECT_TRUE(EmployeeGuideManager::instance()->GuideFinished());
    }
}

// In the last row the replayed interview step neither asks for a hire nor opens the staff screen,
// and the line goes straight to its end.
INSTANTIATE_TEST_SUITE_P(Cases, EmployeeLineResume,
                         ::testing::Values(ResumeCase{"401", "402", true}, ResumeCase{"402", "403", true},
                                           ResumeCase{"403", "404", true}, ResumeCase{"404", "407", false}));

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
