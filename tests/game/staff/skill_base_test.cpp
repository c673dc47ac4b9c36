// The fourteen skill types: passive values, the timed boosts on the manual clock, and the casts
// with their chance, their tip and the marks they leave on the order, the group and the table.
#include <deque>

#include "tests/game/staff/staff_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class Skills : public StaffTest {
protected:
    // A skill of that type and num owned by `owner`.
    std::unique_ptr<SkillBase> Make(EmployeeData& owner, int type, std::vector<float> num) {
        Configs::EmployeeSkillItem row;
        row.id = "test_skill";
        row.name = ConfigString(texts.emplace_back("skill_" + std::to_string(type)));  // rows view their text
        row.type = type;
        row.num = std::move(num);
        rows.push_back(row);
        return SkillBase::Create(&rows.back(), &owner);
    }
    std::vector<std::string> TipsAfterAFrame() {
        Frames(1);
        return Tips();
    }
    std::deque<std::string> texts;
    std::deque<Configs::EmployeeSkillItem> rows;
};

TEST_F(Skills, OnlyTypesOneToFourteenMakeASkill) {
    EmployeeData& e = Employee("YG201");
    for (int t = 1; t <= 14; ++t) {
        auto s = Make(e, t, {0, 0, 0, 0, 0});
        ASSERT_NE(s, nullptr) << t;
        EXPECT_EQ(s->type(), t);
    }
    EXPECT_EQ(Make(e, 0, {}), nullptr);
    EXPECT_EQ(Make(e, 15, {}), nullptr);
    EXPECT_EQ(SkillBase::Create(nullptr, &e), nullptr);
}

TEST_F(Skills, PassiveTypesFollowTheSmallLevelAndWalkingReachesTheBody) {
    EmployeeData& waiter = Employee("YG401");
    FakeBody* body = BodyFor(waiter, eEmployeeBodyKind::Waiter);
    struct Case {
        int type;
        float SkillAttributeData::*field;
    } cases[] = {{1, &SkillAttributeData::score}, {2, &SkillAttributeData::moveSpeed}, {3, &SkillAttributeData::cookSpeed}};
    for (const Case& c : cases) {
        waiter.smallLevel = 3;
        auto s = Make(waiter, c.type, {1, 2, 3, 4, 5});
        EXPECT_EQ(s->impactData.*c.field, 4) << c.type;
        waiter.smallLevel = 4;
        s->RefreshSkillParams();
        EXPECT_EQ(s->impactData.*c.field, 5) << c.type;
    }
    // The record's own walking skill re-applies the speed at each step.
    waiter.smallLevel = 0;
    body->speeds.clear();
    waiter.LevelUp();
    ASSERT_FALSE(body->speeds.empty());
    EXPECT_FLOAT_EQ(body->speeds.back(), waiter.moveSpeed());
    EXPECT_FLOAT_EQ(waiter.skill2->impactData.moveSpeed, waiter.cfgAttribute->num[1]);
}

TEST_F(Skills, CastsFireWhenTheChanceBeatsTheDrawAndMarkWhatTheBodyServes) {
    using Check = std::function<bool(const FakeOrder&, const Table&)>;
    struct Case {
        const char* name;
        int type;
        std::vector<float> num;
        eEmployeeBodyKind kind;
        int draw;
        bool fires;
        Check marked;  // what must hold afterwards
        bool listedWithTheOrder;
        bool refused;  // the effect was logged as not possible
    };
    const Check untouched = [](const FakeOrder& o, const Table& t) {
        const SkillImpactData& g = o.marks();
        return !g._100Rate && !g.giftBullet && !g.selfClean && g.ownEatSpeed() == 1.0f && o.flashed() == 1 &&
               t.skillImpactData.goTableSpeedUp == 0 && !g.expensive && !g.paymentRightNow;
    };
    const Case cases[] = {
        {"6 eat speed", 6, {100, 10}, eEmployeeBodyKind::Chef, 99, true,
         [](const FakeOrder& o, const Table&) { return o.marks().ownEatSpeed() == 11.0f; }, true, false},
        {"7 good review", 7, {100}, eEmployeeBodyKind::Chef, 99, true,
         [](const FakeOrder& o, const Table&) { return o.marks()._100Rate; }, true, false},
        {"8 gift barrage", 8, {100}, eEmployeeBodyKind::Chef, 99, true,
         [](const FakeOrder& o, const Table&) { return o.marks().giftBullet; }, true, false},
        {"9 self clean", 9, {100}, eEmployeeBodyKind::Chef, 99, true,
         [](const FakeOrder& o, const Table&) { return o.marks().selfClean; }, true, false},
        {"10 flashes two more", 10, {100, 2}, eEmployeeBodyKind::Chef, 99, true,
         [](const FakeOrder& o, const Table&) { return o.flashed() == 3; }, true, false},
        {"12 table speed-up", 12, {100, 0.5f}, eEmployeeBodyKind::Waiter, 99, true,
         [](const FakeOrder&, const Table& t) { return t.skillImpactData.goTableSpeedUp == 0.5f; }, false, false},
        {"13 expensive", 13, {100}, eEmployeeBodyKind::Waiter, 99, true,
         [](const FakeOrder& o, const Table&) { return o.marks().expensive; }, false, false},
        {"14 pay at once", 14, {100}, eEmployeeBodyKind::Cashier, 99, true,
         [](const FakeOrder& o, const Table&) { return o.marks().paymentRightNow; }, false, false},
        {"a chance equal to the draw misses", 7, {40}, eEmployeeBodyKind::Chef, 40, false, untouched, false, false},
        {"a chance above the draw fires", 7, {41}, eEmployeeBodyKind::Chef, 40, true,
         [](const FakeOrder& o, const Table&) { return o.marks()._100Rate; }, true, false},
        {"a chance of 0 never fires", 9, {0}, eEmployeeBodyKind::Chef, 0, false, untouched, false, false},
        {"a chef's skill cast by a waiter", 7, {100}, eEmployeeBodyKind::Waiter, 0, true, untouched, false, true},
        {"a waiter's skill cast by a chef", 12, {100, 1}, eEmployeeBodyKind::Chef, 0, true, untouched, false, true},
        {"the cashier's skill cast by a waiter", 14, {100}, eEmployeeBodyKind::Waiter, 0, true, untouched, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmployeeData& owner = Employee("YG201");
        FakeBody* body = BodyFor(owner, c.kind);
        FakeOrder order(4, 1);
        Table* table = TableWith(order);
        body->dish = order.menu->dishesGroup[1].get();
        body->table = table;
        auto skill = Make(owner, c.type, c.num);
        Draws(c.draw);
        logs.clear();
        const size_t tipsBefore = TipsAfterAFrame().size();
        EXPECT_EQ(skill->Cast(), c.fires);
        EXPECT_TRUE(c.marked(order, *table));
        EXPECT_EQ(!order.menu->skills.empty(), c.listedWithTheOrder);
        EXPECT_EQ(TipsAfterAFrame().size() - tipsBefore, c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_EQ(Tips().back(), Configs::TranslateLanguage("skill_" + std::to_string(c.type)));
            ASSERT_FALSE(body->effects.empty());
            EXPECT_EQ(body->effects.back(), (std::pair<bool, float>{true, 5}));
        } else {
            EXPECT_TRUE(body->effects.empty());
        }
        bool refused = false;
        for (const auto& l : logs) refused |= l.type == engine::LogType::Error && l.text.find("skill ") != std::string::npos;
        EXPECT_EQ(refused, c.refused);
        owner.controller = nullptr;
        engine::Object::Destroy(body->gameObject());
    }
}

TEST_F(Skills, WithoutABodyOrADishACastOnlyShowsItsTip) {
    EmployeeData& chef = Employee("YG201");
    auto skill = Make(chef, 7, {100});
    Draws(0);
    EXPECT_TRUE(skill->Cast());
    EXPECT_EQ(TipsAfterAFrame().size(), 1u) << "the tip even without a body";
    FakeBody* body = BodyFor(chef);
    logs.clear();
    EXPECT_TRUE(skill->Cast());
    EXPECT_EQ(body->effects.size(), 1u);
    EXPECT_FALSE(Logged(engine::LogType::Error, "skill 7 of YG201: needs a chef")) << "no dish: nothing to mark, no fault";
    // A dish whose group has gone is a fault of the effect, logged.
    FakeOrder order(2, 0, false);
    body->dish = order.dish();
    EXPECT_TRUE(skill->Cast());
    bool logged = false;
    for (const auto& l : logs) logged |= l.text.find("the dish has no order with a group") != std::string::npos;
    EXPECT_TRUE(logged);
    // A waiter at a table nobody sits at marks nothing.
    FakeOrder empty(0, 0, false);
    body->kind = eEmployeeBodyKind::Waiter;
    body->table = TableWith(empty);
    auto expensive = Make(chef, 13, {100});
    logs.clear();
    EXPECT_TRUE(expensive->Cast());
    bool told = false;
    for (const auto& l : logs) told |= l.text.find("skill 13 of YG201: needs a waiter at a table with a group") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(Skills, EatSpeedStoresOnlyTheGroupsOwnValue) {
    SkillImpactData::customerEatSpeedUp = [] { return 5.0f; };
    EmployeeData& chef = Employee("YG202");
    FakeBody* body = BodyFor(chef);
    FakeOrder order;
    body->dish = order.dish();
    EXPECT_EQ(order.marks().eatSpeed(), 6.0f) << "own 1 plus the second floor's 5";
    auto skill = Make(chef, 6, {100, 10});
    Draws(0);
    skill->Cast();
    EXPECT_EQ(order.marks().eatSpeed(), 16.0f);
    skill->Cast();
    EXPECT_EQ(order.marks().ownEatSpeed(), 21.0f) << "the bonus is never stored";
    EXPECT_EQ(order.marks().eatSpeed(), 26.0f);
    EXPECT_EQ(order.menu->skills.size(), 1u) << "listed once with the order";
}

TEST_F(Skills, FlashesStopAtTheDishesLeft) {
    EmployeeData& chef = Employee("YG201");
    FakeBody* body = BodyFor(chef);
    struct Case {
        int dishes, alreadyFlashed;
        float most;
        int flashedAfter;
    } cases[] = {{2, 1, 2, 2}, {4, 0, 2, 2}, {3, 0, 5, 3}, {1, 1, 2, 1}, {3, 3, 1, 3}};
    for (const Case& c : cases) {
        FakeOrder order(c.dishes, c.alreadyFlashed);
        body->dish = order.dish();
        auto skill = Make(chef, 10, {100, c.most});
        Draws(0);
        skill->Cast();
        EXPECT_EQ(order.flashed(), c.flashedAfter) << c.dishes << " dishes, " << c.alreadyFlashed << " flashed";
        EXPECT_EQ(order.menu->skills.size(), 1u);
    }
}

TEST_F(Skills, TheMemoryDropFiresAtHalfItsChanceAndNeedsAPieceOfThatLevel) {
    struct Drop {
        std::string piece;
        engine::Vector3 at;
        int limit;
    };
    std::vector<Drop> drops;
    SkillBase::dropMemory = [&](const std::string& piece, engine::Vector3 at, int limit) { drops.push_back({piece, at, limit}); };
    EmployeeData& chef = Employee("YG303");
    FakeBody* body = BodyFor(chef);
    body->transform()->localPosition = {2, 3, 0};
    auto skill = Make(chef, 5, {100, 2, 3});
    Draws(50);
    EXPECT_FALSE(skill->Cast()) << "100 counts as 50";
    Draws(49);
    EXPECT_TRUE(skill->Cast());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(Configs::Get_Merge(drops[0].piece)->level, 2);
    EXPECT_EQ(drops[0].at, (engine::Vector3{2, 3, 0}));
    EXPECT_EQ(drops[0].limit, 3);
    EXPECT_EQ(body->effects.back(), (std::pair<bool, float>{true, 5}));
    EXPECT_EQ(TipsAfterAFrame().size(), 1u);

    auto none = Make(chef, 5, {100, 9, 3});
    EXPECT_TRUE(none->Cast());
    EXPECT_EQ(drops.size(), 1u) << "no piece of level 9";
    EXPECT_EQ(TipsAfterAFrame().size(), 2u) << "the tip all the same";
}

TEST_F(Skills, TimedBoostsRunOnTheGameClock) {
    struct Case {
        int type;
        std::vector<float> num;
        float interval, duration, move, cook;
    } cases[] = {
        {4, {100, 20, 30, 2, 5}, 5, 2, 30, 20},
        {11, {100, 40, 1, 3}, 3, 1, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EmployeeData& owner = Employee("YG202");
        FakeBody* body = BodyFor(owner);
        const float baseMove = owner.moveSpeed(), baseCook = owner.cookSpeed();
        auto skill = Make(owner, c.type, c.num);
        ASSERT_TRUE(static_cast<TimedSkill*>(skill.get())->running());
        Draws(99);
        double start = rt.time();
        auto at = [&](float seconds) {
            // Frames of 0.05 s from now until `seconds` after the skill was made.
            while (rt.time() + 1e-4 < start + seconds) Frames(1, 0.05f);
        };
        at(c.interval - 0.1f);
        EXPECT_TRUE(body->effects.empty());
        EXPECT_FLOAT_EQ(owner.moveSpeed() - baseMove, 0);
        at(c.interval + 0.1f);
        EXPECT_FLOAT_EQ(skill->impactData.moveSpeed, c.move);
        EXPECT_FLOAT_EQ(skill->impactData.cookSpeed, c.cook);
        ASSERT_EQ(body->effects.size(), 1u);
        EXPECT_EQ(body->effects[0], (std::pair<bool, float>{true, 0})) << "no automatic hiding";
        ASSERT_FALSE(body->speeds.empty());
        EXPECT_EQ(Tips().back(), Configs::TranslateLanguage("skill_" + std::to_string(c.type)));
        at(c.interval + c.duration + 0.1f);
        EXPECT_FLOAT_EQ(skill->impactData.moveSpeed, 0);
        EXPECT_FLOAT_EQ(owner.cookSpeed(), baseCook);
        ASSERT_EQ(body->effects.size(), 2u);
        EXPECT_EQ(body->effects[1], (std::pair<bool, float>{false, 0}));
        at(2 * c.interval + c.duration + 0.1f);
        EXPECT_EQ(body->effects.size(), 3u) << "the next pass fires again";
        skill.reset();
        owner.controller = nullptr;
    }
}

TEST_F(Skills, ATimedBoostWithoutABodyOrWithoutLuckNeverFires) {
    EmployeeData& notHired = Employee("YG403");
    auto idle = Make(notHired, 11, {100, 40, 1, 3});
    EmployeeData& unlucky = Employee("YG202");
    FakeBody* body = BodyFor(unlucky);
    auto never = Make(unlucky, 4, {0, 20, 30, 2, 5});
    Draws(0);
    for (int i = 0; i < 400; ++i) Frames(1, 0.05f);
    EXPECT_TRUE(body->effects.empty());
    EXPECT_EQ(idle->impactData.moveSpeed, 0);
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
