// The house elves' bonuses as the restaurant reads them: every skill type changes its one figure,
// elves outside the house give nothing, bonuses of a kind add up, and an accepted reroll of a
// walking skill tells the walkers at once.
#include <gtest/gtest.h>

#include "game/restaurant/customer_controller.h"
#include "game/restaurant/dishes.h"
#include "game/restaurant/table_hooks.h"
#include "game/staff/employee_controller_base.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using ElfBonus = Floor2Test;

// What the restaurant reads, through the hooks the second floor binds.
struct Figures {
    float cook[6], price[6], employee, customer, eat;
    static Figures Read() {
        Figures f{};
        for (int t = 0; t < 6; ++t) {
            f.cook[t] = RestaurantHooks::elvesCookSpeed(static_cast<eMenuType>(t));
            f.price[t] = RestaurantHooks::elvesPrice(static_cast<eMenuType>(t));
        }
        f.employee = EmployeeControllerBase::elvesEmployeeSpeedUp();
        f.customer = CustomerController::elvesCustomerSpeedUp();
        f.eat = SkillImpactData().eatSpeed() - SkillImpactData().ownEatSpeed();
        return f;
    }
    // The figure a skill type is for.
    float Of(int type) const {
        if (type >= 1 && type <= 6) return cook[type - 1];
        if (type >= 7 && type <= 12) return price[type - 7];
        return type == 13 ? employee : type == 14 ? customer : type == 15 ? eat : -1;
    }
    float Total() const {
        float s = employee + customer + eat;
        for (int t = 0; t < 6; ++t) s += cook[t] + price[t];
        return s;
    }
};

TEST_F(ElfBonus, EachSkillTypeChangesItsOneRestaurantFigure) {
    for (const auto& [key, row] : Configs::instance().ElfSkill()) {
        Floor2Data::DeSerialize("");
        HouseElf(key);
        const Figures f = Figures::Read();
        const float num = static_cast<float>(row.num);
        ASSERT_GT(num, 0) << key;
        const int t = row.type;
        EXPECT_FLOAT_EQ(f.Of(t), num) << key;
        EXPECT_FLOAT_EQ(f.Total(), num) << key << ": nothing else changes";
    }
}

TEST_F(ElfBonus, ADishOrderedUnderACookingElfIsQuicker) {
    std::string recipe;
    for (const auto& [key, row] : Configs::instance().Recipe())
        if (row.type == 2 && row.time > 0) {
            recipe = key;
            break;
        }
    ASSERT_FALSE(recipe.empty());
    Dishes before;
    before.SetData(nullptr, recipe);
    HouseElf("1403");  // mains cook faster
    Dishes after;
    after.SetData(nullptr, recipe);
    const float num = static_cast<float>(Configs::Get_ElfSkill("1403")->num);
    EXPECT_FLOAT_EQ(after.CookTime, before.CookTime * (1 - num / 100));
}

TEST_F(ElfBonus, OnlyHouseElvesCountAndTheirBonusesAddUp) {
    Elf* a = HouseElf("1403");
    HouseElf("1403");
    HouseElf("1402");
    const float num = static_cast<float>(Configs::Get_ElfSkill("1403")->num);
    EXPECT_FLOAT_EQ(RestaurantHooks::elvesCookSpeed(eMenuType::ZhuCai), 2 * num);
    EXPECT_FLOAT_EQ(RestaurantHooks::elvesCookSpeed(eMenuType::YinPin), static_cast<float>(Configs::Get_ElfSkill("1402")->num));
    a->elfHouseSlotData->MoveOut();
    EXPECT_FLOAT_EQ(RestaurantHooks::elvesCookSpeed(eMenuType::ZhuCai), num) << "an elf outside the house gives nothing";
    // A skill of no known kind gives nothing anywhere.
    for (int bad : {0, 16}) {
        Configs::ElfSkillItem row;
        row.type = bad;
        row.num = 50;
        ElfSkillData s;
        s.SetData(&row);
        for (int t = 0; t < 6; ++t) EXPECT_EQ(s.CookSpeed(t) + s.GetPrice(t), 0) << bad;
        EXPECT_EQ(s.EmployeeSpeedUp() + s.ConstomerSpeedUp() + s.ConstomerEatSpeedUp(), 0) << bad;
    }
}

TEST_F(ElfBonus, WalkersHearOfWalkingBonusesThatComeOrGo) {
    int customers = 0, employees = 0;
    EventSubscriptions ev;
    ev.Listen<EventRefreshCustomerMoveSpeed>([&](EventRefreshCustomerMoveSpeed&) { ++customers; });
    ev.Listen<EventRefreshEmployeeMoveSpeed>([&](EventRefreshEmployeeMoveSpeed&) { ++employees; });
    Elf* e = HouseElf("1414");  // customers walk faster
    EXPECT_EQ(customers, 1) << "moving in";
    // An accepted reroll from the customers' skill to the staff's: both kinds of walker re-read.
    e->RebuildSkillId = "1413";
    e->ApplyRebuildSkill();
    EXPECT_EQ(customers, 2);
    EXPECT_EQ(employees, 1);
    EXPECT_FLOAT_EQ(CustomerController::elvesCustomerSpeedUp(), 0);
    EXPECT_GT(EmployeeControllerBase::elvesEmployeeSpeedUp(), 0);
    e->elfHouseSlotData->MoveOut();
    EXPECT_EQ(employees, 2) << "moving out";
    EXPECT_FLOAT_EQ(EmployeeControllerBase::elvesEmployeeSpeedUp(), 0);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
