// Employee skills as the restaurant sees them: a skill cast on a real visit changes how the group
// eats, what its evaluation writes and what lies on the floor.
#include <gtest/gtest.h>

#include <deque>

#include "customer_test_support.h"
#include "game/extensions/game_random.h"
#include "game/liveops/daily_bless_data.h"
#include "game/liveops/evaluate_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/merge/drop_ji_yi.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/scene_button.h"
#include "game/staff/employee_body.h"
#include "game/staff/employee_data.h"

using namespace Tolmek_HotFix;
using customer_test::CustomerTest;

namespace {

// A chef standing in the kitchen, cooking whatever dish the test hands it.
class StandInChef : public ControllerBase, public EmployeeBody {
public:
    // Set by the test, usually to a group's first dish, and handed to skills through CurrentDish.
    // Null means the chef is not cooking.
    Dishes* dish = nullptr;
    eEmployeeBodyKind BodyKind() const override { return eEmployeeBodyKind::Chef; }
    void SetEmployeeData(EmployeeData* data) override {
        // Links the record back to this chef, which is how a skill created from the record alone
        // can reach the chef and the dish. A null record is ignored.
        if (data) data->controller = this;
    }
    // This and the two calls below only concern looks, so they do nothing here.
    void ChangeSkin(const std::string&) override {}
    void LoadSkinBody(const std::string&) override {}
    void ShowSkillEffect(bool, float) override {}
    Dishes* CurrentDish() override { return dish; }
};

// Adds a chef and a skill factory to the customer fixture, so that a test can cast a chosen skill
// at a chosen moment of a real visit.
class SkillEffects : public CustomerTest {
protected:
    SkillEffects() {
        PlayerData::data().sensitiveData->sceneLevel = 2;  // the evaluation opens at store level 2
        chefRecord = EmployeeData::Create("YG201");
        chef = engine::GameObject::Create("chef")->AddComponent<StandInChef>();
        chef->SetEmployeeData(chefRecord.get());
    }
    // The scripted draw is static and would decide the next test's random numbers if it stayed
    // set. The record outlives this body, so its pointer to the chef is cut here.
    ~SkillEffects() override {
        GameRandom::scriptedInt = nullptr;
        if (chefRecord) chefRecord->controller = nullptr;
    }
    // A skill of that type owned by the stand-in chef; every row stays alive with the fixture.
    std::unique_ptr<SkillBase> Skill(int type, std::vector<float> num) {
        Configs::EmployeeSkillItem row;
        row.id = "test_skill";
        row.name = "skill";
        row.type = type;
        row.num = std::move(num);
        rows.push_back(row);
        // The skill gets the address of the row just stored. A deque keeps its elements in place
        // when more are pushed to the back, so skills made earlier stay valid.
        return SkillBase::Create(&rows.back(), chefRecord.get());
    }
    // A group of two brought to its order; `cast` runs while the chef holds its first dish.
    CustomerGroupController* Ordered(const std::function<void()>& cast = {}) {
        // Goes through the real waiting, with a time limit in seconds on each status. The cast
        // falls between taking the order and serving it, while the dish still belongs to the chef.
        CustomerGroupController* g = Group("G201");
        EXPECT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }, 60));
        TapOrder(g->table.get());
        EXPECT_TRUE(Until([&] { return g->status == eGroupStatus::WaitDishes; }, 10));
        chef->dish = g->menu->dishesGroup.front().get();
        if (cast) cast();
        return g;
    }
    // Served, eaten and paid; the seconds the meal lasted.
    float PaidVisit(CustomerGroupController* g) {
        // Read before the group is paid and on its way out; the payment tap below needs the table
        // itself.
        Table* t = g->table.get();
        ServeByHand(g);
        EXPECT_TRUE(Until([&] { return g->status == eGroupStatus::HavingMeal; }, 10));
        float meal = 0;
        // The meal is measured in steps of 0.05 s. The limit of 120 s ends the loop if the group
        // never finishes, and the status check after it then fails.
        while (g->status == eGroupStatus::HavingMeal && meal < 120) {
            Frame(0.05f);
            meal += 0.05f;
        }
        EXPECT_EQ(g->status, eGroupStatus::WaitForPayment);
        TapPayment(t);
        Seconds(3.5f);  // the cashier's wait
        return meal;
    }
    static void Draws(int32_t value) {
        // Keeps the value inside the range asked for, whose upper end is excluded: 1 drawn from 0
        // to 1 gives 0. The range must hold at least one number, or clamp has no valid bounds.
        GameRandom::scriptedInt = [value](int32_t lo, int32_t hi) { return std::clamp(value, lo, hi - 1); };
    }
    // Sums over the days, since the barrages are stored in one list per day.
    static size_t Count(const BarrageDays& days) {
        size_t n = 0;
        for (const auto& [day, list] : days) n += list.size();
        return n;
    }

    // Must stay a container that does not move its elements: the skills keep pointers to these
    // rows.
    std::deque<Configs::EmployeeSkillItem> rows;
    std::unique_ptr<EmployeeData> chefRecord;
    StandInChef* chef = nullptr;
};

// A skill cast on a dish fixes which barrage the evaluation writes after payment, and it is
// written once even when two skills were cast.
TEST_F(SkillEffects, TheChefsReviewSkillsDecideTheBarrageOfTheEvaluation) {
    struct Case {
        const char* name;
        std::vector<int> skills;  // cast in this order on the group's first dish
        size_t like, gift;        // barrages written by the skill
        const char* employee;
    } cases[] = {
        {"a good review", {7}, 1, 0, EvaluateManager::kSkillLikeEmployee},
        {"a gift barrage", {8}, 0, 1, EvaluateManager::kSkillGiftEmployee},
        {"the good review wins over the gift", {8, 7}, 1, 0, EvaluateManager::kSkillLikeEmployee},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvaluateManager* ev = EvaluateManager::instance();
        EvaluateData* d = EvaluateManager::evaluateData();
        // The stores live in singletons and still hold the last case's barrages, so both are
        // emptied to let the counts start from 0.
        ev->barrageDatas.clear();
        d->giftBarrageDatas.clear();
        // The counters are not reset between cases; they are remembered here and compared as
        // differences.
        const int32_t skillBefore = d->totalSkill, normal = d->normalBarrageProgress, like = d->likeBarrageProgress,
                      gift = d->giftBarrageProgress, totalLike = d->totalLike;
        std::vector<std::unique_ptr<SkillBase>> skills;
        for (int type : c.skills) skills.push_back(Skill(type, {100}));
        CustomerGroupController* g = Ordered([&] {
            // Only the casts run on a scripted draw of 0. It is lifted straight after, so the rest
            // of the visit draws as usual.
            Draws(0);
            for (auto& s : skills) EXPECT_TRUE(s->Cast());
            GameRandom::scriptedInt = nullptr;
        });
        EXPECT_FALSE(g->menu->skills.empty()) << "the skill is listed with the order";
        PaidVisit(g);

        EXPECT_EQ(Count(ev->barrageDatas), c.like);
        EXPECT_EQ(Count(d->giftBarrageDatas), c.gift);
        // Picks the store the case expects to be filled; the two counts above have already shown
        // that the other one is empty.
        const BarrageDays& store = c.like ? ev->barrageDatas : d->giftBarrageDatas;
        ASSERT_EQ(store.size(), 1u);
        const BarrageItemData& b = store.begin()->second.front();
        EXPECT_EQ(b.employeeID, c.employee);
        EXPECT_EQ(b.type, c.like ? eBarrageType::Like : eBarrageType::Gift);
        const Configs::CustomerItem* writer = Configs::Get_Customer(b.customerID);
        ASSERT_NE(writer, nullptr) << "written by one of the group's customers";
        const auto& lines = c.like ? writer->goodReview : writer->giftReview;
        // The text must come from the writer's own list, not just from some customer's.
        EXPECT_NE(std::find(lines.begin(), lines.end(), b.evaluateID), lines.end());
        // Up by one also in the last case, where two skills were cast on the dish.
        EXPECT_EQ(d->totalSkill, skillBefore + 1);
        EXPECT_EQ(d->normalBarrageProgress, normal) << "a forced barrage leaves the counters alone";
        EXPECT_EQ(d->likeBarrageProgress, like);
        EXPECT_EQ(d->giftBarrageProgress, gift);
        EXPECT_EQ(d->totalLike, totalLike);
        // A good review must also reach the locally saved string, not just the list in memory.
        if (c.like) {
            EXPECT_NE(PlayerData::GetString(std::string(EvaluateManager::kLocalKey))->find(c.employee), std::string::npos);
        }
    }
}

TEST_F(SkillEffects, HeartsNeedEveryKindOfCustomerToLikeTheMeal) {
    const int32_t heartMax = Configs::Get_SceneLevel("2")->heartMax;
    // The cases without the cap earn up to 2 hearts from 0, so a small maximum would cut them and
    // hide the rule they check.
    ASSERT_GT(heartMax, 4);
    struct Case {
        const char* group;
        size_t customers;
        int32_t draw;  // every customer's draw; with no dish the meal is liked at a draw of 0 only
        bool buff;
        // In the last case four likers would earn 2, but from heartMax - 1 only 1 fits under the
        // maximum.
        int32_t before, after;
    } cases[] = {
        {"G201", 2, 0, false, 0, 1},
        {"G201", 2, 0, true, 0, 2},
        {"G401", 4, 0, false, 0, 2},
        {"G401", 4, 1, false, 0, 0},
        {"G701", 7, 0, false, 0, 0},  // six kinds: six likers earn nothing
        {"G401", 4, 0, false, heartMax - 1, heartMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + (c.buff ? " with the buff" : ""));
        // The buffs are global, so a buff from the case before has to go first.
        DailyBlessData::Current().buffs.clear();
        if (c.buff) DailyBlessData::Current().buffs.push_back({"1003", SimulationTimer::RealTimeStamp() + 60'000, true});
        CustomerGroupController* g = Group(c.group);
        ASSERT_TRUE(Until([&] { return g->Customers().size() == c.customers; }, 5));
        EvaluateData* d = EvaluateManager::evaluateData();
        d->heartCount = c.before;
        Draws(c.draw);
        // The evaluation is called directly on the group once all its customers have arrived,
        // without order or meal, so the scripted draw alone decides who likes it.
        EvaluateManager::instance()->SetEvaluateData(g);
        GameRandom::scriptedInt = nullptr;
        EXPECT_EQ(d->heartCount, c.after);
        // The group is removed and a frame run, so the next case's group does not meet it in the
        // restaurant.
        g->DestroyGroup();
        Frame();
    }
}

TEST_F(SkillEffects, WithoutASkillTheVisitOnlyMovesTheCounters) {
    EvaluateData* d = EvaluateManager::evaluateData();
    CustomerGroupController* g = Ordered();
    PaidVisit(g);
    EXPECT_EQ(d->totalSkill, 0);
    // Which of the three counters moves depends on the draws, which are not scripted here, so only
    // their sum is checked.
    EXPECT_GT(d->normalBarrageProgress + d->likeBarrageProgress + d->badBarrageProgress, 0);
    // A barrage may still be written by chance, but without a skill it carries no employee.
    for (const auto& [day, list] : EvaluateManager::instance()->barrageDatas)
        for (const auto& b : list) EXPECT_TRUE(b.employeeID.empty());
}

TEST_F(SkillEffects, BelowTheOpeningLevelTheEvaluationStoresNothing) {
    // Overrides the level 2 set by the fixture. The skill is still cast, so what keeps the store
    // empty is the level.
    PlayerData::data().sensitiveData->sceneLevel = 1;
    auto skill = Skill(7, {100});
    CustomerGroupController* g = Ordered([&] { skill->Cast(); });
    PaidVisit(g);
    EXPECT_EQ(EvaluateManager::evaluateData()->totalSkill, 0);
    EXPECT_TRUE(EvaluateManager::instance()->barrageDatas.empty());
}

TEST_F(SkillEffects, TheEatSpeedSkillAndTheSecondFloorShortenTheMeal) {
    struct Case {
        const char* name;
        float skill;  // num[1] of a type 6 cast, 0 for none
        float floor2;
    } cases[] = {{"neither", 0, 0}, {"the skill", 30, 0}, {"the second floor", 0, 20}, {"both", 30, 20}};
    float plain = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float bonus = c.floor2;
        // The second floor's bonus is read through this hook; it is set anew for each case, also
        // to 0, so no bonus carries over.
        SkillImpactData::customerEatSpeedUp = [bonus] { return bonus; };
        std::unique_ptr<SkillBase> skill = c.skill > 0 ? Skill(6, {100, c.skill}) : nullptr;
        CustomerGroupController* g = Ordered([&] {
            if (skill) skill->Cast();
        });
        // The bonuses are added to 1 as they stand, so the four cases pass speeds of 1, 31, 21 and
        // 51.
        const float expected = CustomerGroupController::MealSeconds(g->SceneRow()->eatTime, g->Size(), 1 + c.skill + c.floor2, 0);
        // The reference turns empty when the group is destroyed, which the wait below needs; the
        // plain pointer would not tell.
        engine::Ref<CustomerGroupController> ref(g);
        Table* t = g->table.get();
        const float meal = PaidVisit(g);
        // The tolerance is two frames, because PaidVisit measures in steps of 0.05 s.
        EXPECT_NEAR(meal, expected, 0.1f);
        // The first case has no bonus and becomes the yardstick; 0 stands for not yet measured, so
        // that case has to stay first.
        if (plain == 0) {
            plain = meal;
        } else {
            EXPECT_LT(meal, plain);
        }
        // The group walks out and the player clears the table for the next one.
        ASSERT_TRUE(Until([&] { return !ref; }, 60));
        TapClean(t);
    }
}

TEST_F(SkillEffects, TheMemoryDropLiesBesideTheChefUpToItsLimitAndGoesToTheBoardWhenTapped) {
    // Creates the manager before the first drop is made.
    MergeManager::instance();
    chef->transform()->SetPosition({1, -2, 0});
    auto skill = Skill(5, {200, 1, 3});  // always fires; a piece of level 1; at most 3 lying
    auto lying = [] { return DropJiYi::root()->Children().size(); };
    for (int i = 0; i < 4; ++i) {
        // The fourth cast succeeds as well: the limit stops the drop, not the skill.
        EXPECT_TRUE(skill->Cast());
        Frame();
    }
    ASSERT_EQ(lying(), 3u) << "the fourth drop is not made";
    for (const auto& child : DropJiYi::root()->Children()) {
        DropJiYi* drop = child->GetComponent<DropJiYi>();
        ASSERT_NE(drop, nullptr);
        ASSERT_NE(drop->cfg, nullptr);
        EXPECT_EQ(drop->cfg->level, 1);
        const engine::Vector3 at = child->transform()->position();
        // The drop lands up to 0.5 away from the chef at {1, -2} on each axis, hence the - 1 here
        // and the + 2 below.
        EXPECT_LE(std::abs(at.x - 1), 0.5f);
        EXPECT_LE(std::abs(at.y + 2), 0.5f);
        EXPECT_EQ(at.z, 0);
    }

    // Tapped with room on the board: the piece goes there and the drop is gone.
    const int32_t freeBefore = MergeManager::instance()->GetEmptySlotCount();
    DropJiYi* first = DropJiYi::root()->Children().front()->GetComponent<DropJiYi>();
    // Copied, because the drop and its text are gone after the tap.
    const std::string piece = first->cfg->id;
    first->SceneButton->OnMouseUpAsButton();
    Frame();
    EXPECT_EQ(MergeManager::instance()->GetEmptySlotCount(), freeBefore - 1);
    EXPECT_EQ(lying(), 2u);
    bool placed = false;
    // The comparison is made first and then merged into placed, so one match anywhere is enough.
    for (const auto& p : MergeManager::mergeData()->mergeItemDatas) placed |= p->mergeID == piece;
    EXPECT_TRUE(placed);
    // With room under the limit again, the next cast drops once more.
    skill->Cast();
    Frame();
    EXPECT_EQ(lying(), 3u);

    // A full board keeps the drop where it lies.
    while (MergeManager::instance()->GetEmptySlotCount() > 0) MergeManager::instance()->AddMergeItem("2001");
    DropJiYi* kept = DropJiYi::root()->Children().front()->GetComponent<DropJiYi>();
    kept->SceneButton->OnMouseUpAsButton();
    Frame();
    EXPECT_EQ(lying(), 3u);
    EXPECT_TRUE(kept->gameObject()->activeSelf());
}

// Without a third argument there is no limit and six drops lie. With a limit of 6 and six already
// lying, the next is not made.
TEST_F(SkillEffects, ADropWithoutALimitIsMadeHoweverManyLie) {
    const Configs::MergeItem* row = Configs::Get_Merge("2001");
    for (int i = 0; i < 6; ++i) DropJiYi::Create(row, {0, 0, 5});
    Frame();
    EXPECT_EQ(DropJiYi::root()->Children().size(), 6u);
    DropJiYi::Create(row, {0, 0, 5}, 6);
    Frame();
    EXPECT_EQ(DropJiYi::root()->Children().size(), 6u);
    // The depth given to Create is kept as it is.
    for (const auto& child : DropJiYi::root()->Children()) EXPECT_EQ(child->transform()->position().z, 5);
}

}  // namespace
