/*
 * Follows one customer group from its tapped order to the meal while UnstaffedKitchen stands in
 * for absent chefs, with the static chefsAtWork hook deciding whether it may cook.
 */
#include <gtest/gtest.h>

#include "customer_test_support.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/unstaffed_kitchen.h"
#include "game/ui/button_ext.h"

using namespace Tolmek_HotFix;
using customer_test::CustomerTest;

namespace {

TEST_F(CustomerTest, WithoutChefsAnOpenOrderCooksEachDishInItsOwnTimeAndThePassOffersToServe) {
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
    TapOrder(g->table.get());
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitDishes; }));
    DishPanel* panel = g->menu->dishPanel.get();
    ASSERT_NE(panel, nullptr);
    float longest = 0;
    for (auto& d : g->menu->dishesGroup) longest = std::max(longest, d->CookTime);

    UnstaffedKitchen::chefsAtWork = [] { return true; };
    // More than enough time for any dish, yet no LeftTime may move while chefs are at work.
    UnstaffedKitchen::instance()->Cook(100);
    for (auto& d : g->menu->dishesGroup) EXPECT_EQ(d->LeftTime, d->CookTime) << "the chefs cook, not the stand-in";

    UnstaffedKitchen::chefsAtWork = [] { return false; };
    UnstaffedKitchen::instance()->Run();
    // Half a second before the slowest dish is done, so the serve button must still be hidden.
    Seconds(longest - 0.5f);
    EXPECT_FALSE(g->menu->AllCooked());
    EXPECT_FALSE(panel->DishOKButton->gameObject()->activeSelf());
    // Now 0.2 s past the slowest dish.
    Seconds(0.7f);
    EXPECT_TRUE(g->menu->AllCooked());
    EXPECT_TRUE(panel->DishOKButton->gameObject()->activeSelf());
    panel->DishOKButtonClicked();
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::HavingMeal; }, 2));
}

}  // namespace
