// With the whole game running on the second floor, a stone that the basket takes flies to the main
// screen's basket button; downstairs it goes into the basket without a flight.
#include <gtest/gtest.h>

#include "game/floor2/basket_manager.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/floor2_scene.h"
#include "game/managers/simulation_timer.h"
#include "support/restaurant_day.h"
#include "support/test_base.h"

namespace {

using namespace Tolmek_HotFix;

int Flights() {
    int n = 0;
    if (engine::GameObject* button = engine::GameObject::Find("Btn_Basket"))
        for (int i = 0; i < button->transform()->parent()->childCount(); ++i)
            n += button->transform()->parent()->GetChild(i)->gameObject()->name == "FlyLingShi";
    return n;
}

class BasketFlight : public kitchen_test::Test {};

TEST_F(BasketFlight, AStoneTakenUpstairsFliesToTheBasketButton) {
    kitchen_test::RestaurantDay day(testing::TempDir() + "/kitchen-basket-flight-" + std::to_string(getpid()), 7);
    std::string why;
    ASSERT_TRUE(day.Open(why)) << why;
    PlayerData::instance().SetSceneLevel(5);
    BasketManager::normalBasketEnd = [] { return SimulationTimer::RealTimeStamp() + 3'600'000; };  // a basket bought
    Floor2Data& floor = Floor2Data::Current();
    floor.elves.push_back(Elf::Create("elf001_1"));
    Elf* elf = floor.elves.back().get();
    elf->Init();
    ElfHouseSlotData* slot = floor.elfHouse.FindAnEmptySlotAndLiveIn(elf);
    ASSERT_NE(slot, nullptr);

    slot->RipeNow();  // downstairs: into the basket, nothing flies
    day.Frames(5);
    EXPECT_EQ(floor.stonesInBasket.size(), 1u);
    EXPECT_EQ(Flights(), 0);

    bool up = false;
    StairButton::LoadFloor2([&up] { up = true; });
    for (int i = 0; i < 600 && !up; ++i) day.Frame();
    ASSERT_TRUE(up);
    day.Frames(30);
    slot->RipeNow();
    day.Frames(5);
    EXPECT_EQ(floor.stonesInBasket.size(), 2u);
    EXPECT_EQ(Flights(), 1) << "the stone flies to the basket button";
    day.Frames(90);
    EXPECT_EQ(Flights(), 0) << "and is gone once it arrived";
}

}  // namespace
