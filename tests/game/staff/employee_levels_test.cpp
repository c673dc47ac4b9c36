// Hiring, the upgrade step with its costs and reports, the employee score and clothes ownership.
#include <cmath>

#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"
#include "tests/game/staff/staff_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class EmployeeLevels : public StaffTest {};

TEST_F(EmployeeLevels, FiftyStepsLeadFromTheFirstStarToTheLast) {
    EmployeeData& e = Employee("YG201");
    std::vector<std::pair<int, int>> seen;
    int starUps = 0;
    while (!e.isMaxLevel()) {
        const int before = e.smallLevel;
        e.LevelUp();
        starUps += before == 4 ? 1 : 0;
        seen.push_back({e.level, e.smallLevel});
        ASSERT_LE(seen.size(), 60u);
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(starUps, 10);
    EXPECT_EQ(seen.back(), (std::pair<int, int>{10, 0}));
    // Each star: four level-ups, then the star-up.
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], (std::pair<int, int>{static_cast<int>((i + 1) / 5), static_cast<int>((i + 1) % 5)})) << i;
    // The skill rows follow the star.
    EXPECT_EQ(e.cfgScore->lv, 10);
    EXPECT_EQ(e.cfgAttribute->lv, 10);
    EXPECT_EQ(e.skill2->impactData.cookSpeed, e.cfgAttribute->num[0]);
    // Past the top the step keeps the star at 10.
    e.smallLevel = 4;
    e.LevelUp();
    EXPECT_EQ(e.level, 10);
    EXPECT_EQ(e.smallLevel, 0);
}

TEST_F(EmployeeLevels, CostTextsParse) {
    struct Gold {
        const char* text;
        int small;
        int32_t gold;
    } golds[] = {
        {"200:300:400:500", 0, 200}, {"200:300:400:500", 3, 500}, {"200:300:400:500", 4, 0},
        {"200:x:400", 1, 0},         {"0", 0, 0},                 {"", 0, 0},
        {"99999999999:1", 0, 0},     {" 200:300", 0, 0},          {"200:-5", 1, -5},
    };
    for (const auto& g : golds) EXPECT_EQ(EmployeeManager::ParseLevelGold(g.text, g.small), g.gold) << g.text << " @" << g.small;

    struct Items {
        const char* text;
        std::vector<EmployeeCost> costs;
    } items[] = {
        {"5001:2#1001:1000", {{"5001", 2}, {"1001", 1000}}},
        {"1001:3000", {{"1001", 3000}}},
        {"0", {}},
        {"", {}},
        {"5001:abc", {{"5001", 0}}},
        {"5001:2#", {{"5001", 2}}},
    };
    for (const auto& i : items) EXPECT_EQ(EmployeeManager::ParseItemCosts(i.text), i.costs) << i.text;

    // The sample rows: the star's entry and the small level pick the gold; the star-up pays items.
    EmployeeData& e = Employee("YG202");
    e.level = 2;
    e.smallLevel = 3;
    EXPECT_EQ(EmployeeManager::LevelUpGold(e), EmployeeManager::ParseLevelGold(e.cfg->lvUpCost[2], 3));
    EXPECT_GT(EmployeeManager::LevelUpGold(e), 0);
    EXPECT_EQ(EmployeeManager::StarUpCost(e), EmployeeManager::ParseItemCosts(e.cfg->starUpCost[2]));
    EXPECT_EQ(EmployeeManager::StarUpCost(e).front().id, "5001");
    e.level = 10;
    EXPECT_TRUE(EmployeeManager::StarUpCost(e).empty()) << "nothing past the top";
    EXPECT_EQ(EmployeeManager::InterviewCost("YG202"), (std::vector<EmployeeCost>{{"1001", 3000}}));
    EXPECT_TRUE(EmployeeManager::InterviewCost("YG101").empty());
}

TEST_F(EmployeeLevels, ThePreviousAndNextValuesCrossTheStar) {
    EmployeeData& e = Employee("YG201");
    const auto& rows = *Configs::Get_EmployeeSkill(e.cfg->skill[0]);
    e.level = 2;
    e.smallLevel = 0;
    EXPECT_EQ(EmployeeManager::GetPreEmployeeAttr(0, e), rows[1].num.back());
    e.smallLevel = 3;
    EXPECT_EQ(EmployeeManager::GetPreEmployeeAttr(0, e), rows[2].num[2]);
    EXPECT_EQ(EmployeeManager::GetNextEmployeeAttr(0, e), rows[2].num[4]);
    e.smallLevel = 4;
    EXPECT_EQ(EmployeeManager::GetNextEmployeeAttr(0, e), rows[3].num[0]);
}

TEST_F(EmployeeLevels, HiringReportsEverywhereAndAsksForABody) {
    int lights = 0;
    auto light = EventManager::Listener<EventRefreshStoreLight>([&](EventRefreshStoreLight&) { ++lights; });
    EventManager::AddListener(light);
    MapManager::instance()->mapRoot = engine::GameObject::Create("mapRoot");
    std::vector<std::string> spawned;
    EmployeeManager::waiterBody = [&](engine::GameObject* loaded) -> ControllerBase* {
        spawned.push_back(loaded->name);
        return loaded->AddComponent<FakeBody>();
    };
    engine::Templates::Register("WaiterController", [](engine::Transform* parent) {
        return engine::GameObject::Create("WaiterController", parent);
    });

    EmployeeData& waiter = Employee("YG403");
    ASSERT_FALSE(waiter.hired());
    const float score = waiter.cfgScore->num[0];
    const int before = EmployeeManager::GetEmployeeTotalScore();
    EmployeeManager::instance()->CreateNewEmployee("YG403");
    EXPECT_TRUE(waiter.hired());
    EXPECT_EQ(lights, 1);
    EXPECT_EQ(tasks, (std::vector<std::pair<int, int64_t>>{{13, 1}, {19, static_cast<int64_t>(score)}}));
    EXPECT_EQ(EmployeeManager::GetEmployeeTotalScore(), before + static_cast<int>(score));
    auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, "employee");
    EXPECT_EQ(reports.back().second, (nlohmann::json{{"id", "YG403"}, {"reason", 1}, {"level", 0}, {"star", 0}}));
    EXPECT_FALSE(EmployeeManager::instance()->queueRunning()) << "a hire spawns at once, outside the queue";

    Frames(2);  // the body asset arrives
    EXPECT_EQ(spawned, (std::vector<std::string>{"WaiterController"}));
    ASSERT_NE(waiter.body(), nullptr);
    EXPECT_EQ(EmployeeManager::instance()->waiterController.get(), waiter.controller.get());
    auto* body = static_cast<FakeBody*>(waiter.controller.get());
    EXPECT_EQ(body->bound, &waiter);
    EXPECT_EQ(body->npc, Configs::Get_NPC("YG403"));
    EXPECT_EQ(body->transform()->parent(), MapManager::instance()->mapRoot->transform());
    EXPECT_EQ(score, 10);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"员工评分+10"}));

    // An id outside the roster does nothing at all.
    tasks.clear();
    EmployeeManager::instance()->CreateNewEmployee("YG999");
    EmployeeManager::instance()->UpgradeEmployeeLevel("YG999");
    EXPECT_TRUE(tasks.empty());
    EXPECT_EQ(lights, 1);
    EventManager::RemoveListener(light);
}

TEST_F(EmployeeLevels, AnUpgradeReportsTheGainAndAStarUpAsReasonThree) {
    EmployeeData& e = Employee("YG101");
    const auto& rows = *Configs::Get_EmployeeSkill(e.cfg->skill[0]);
    struct Step {
        int star, small;  // before the step
        int reason;
    } steps[] = {{0, 0, 2}, {0, 3, 2}, {0, 4, 3}, {9, 4, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.star) + "/" + std::to_string(s.small));
        e.level = s.star;
        e.smallLevel = s.small;
        tasks.clear();
        const float was = rows[static_cast<size_t>(s.star)].num[static_cast<size_t>(s.small)];
        EmployeeManager::instance()->UpgradeEmployeeLevel("YG101");
        const float now = rows[static_cast<size_t>(e.level.Get())].num[static_cast<size_t>(e.smallLevel.Get())];
        ASSERT_GE(tasks.size(), 2u);
        EXPECT_EQ(tasks[0], (std::pair<int, int64_t>{14, 1}));
        EXPECT_EQ(tasks[1], (std::pair<int, int64_t>{19, static_cast<int64_t>(now - was)}));
        EXPECT_EQ(Reports().back().second["reason"], s.reason);
        EXPECT_EQ(Reports().back().second["star"], e.level.Get());
        EXPECT_EQ(Reports().back().second["level"], e.smallLevel.Get());
    }
    EXPECT_TRUE(e.isMaxLevel());
}

TEST_F(EmployeeLevels, TheTotalScoreCountsHiredEmployeesOnly) {
    const float hero = Employee("YG101").cfgScore->num[0];
    EXPECT_EQ(EmployeeManager::GetEmployeeTotalScore(), static_cast<int>(hero));
    EmployeeData& rich = Employee("YG501");
    rich.level = 10;
    rich.RefreshSkillCfgs();
    EXPECT_EQ(EmployeeManager::GetEmployeeTotalScore(), static_cast<int>(hero)) << "not hired, however high";
    rich.unlocked = true;
    EXPECT_EQ(EmployeeManager::GetEmployeeTotalScore(), static_cast<int>(std::trunc(hero + rich.cfgScore->num[0])));
}

TEST_F(EmployeeLevels, ClothesAreOwnedByTheFirstEntryAndLightTheRedDotAgain) {
    EXPECT_FALSE(EmployeeManager::HasSkin("YG101_C2"));
    EXPECT_FALSE(EmployeeManager::HasSkin("NOBODY_C9"));
    EXPECT_FALSE(EmployeeManager::HasNewSkin());
    EmployeeManager::instance()->UnlockSkin("YG101_C2");
    EXPECT_TRUE(EmployeeManager::HasSkin("YG101_C2"));
    EXPECT_TRUE(EmployeeManager::HasNewSkin());
    EXPECT_TRUE(EmployeeManager::HasNewSkin("YG101"));
    Employee("YG101").skins[1].hasRead = true;
    EXPECT_FALSE(EmployeeManager::HasNewSkin());
    EmployeeManager::instance()->UnlockSkin("YG101_C2");
    EXPECT_TRUE(EmployeeManager::HasNewSkin()) << "a second grant makes it new again";

    // A not-hired employee's new clothes light nothing.
    EmployeeManager::instance()->UnlockSkin("YG401_C2");
    EXPECT_TRUE(EmployeeManager::HasSkin("YG401_C2"));
    EXPECT_FALSE(EmployeeManager::HasNewSkin("YG401"));
    EmployeeManager::instance()->UnlockSkin("NOBODY_C9");
    EXPECT_FALSE(EmployeeManager::HasNewSkin("YG999"));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
