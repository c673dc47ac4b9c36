// The staff-speed daily buff: its start and its end make every body in the restaurant re-read its
// speed, once each; a timed or cast third skill keeps its own values.
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "tests/game/staff/staff_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class BlessSpeed : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        Draws(99);  // the timed skills of the sample staff stay quiet
    }
};

TEST_F(BlessSpeed, TheBuffsStartAndEndReapplyEverySpeed) {
    EmployeeData& waiter = Employee("YG401");
    EmployeeData& chef = Employee("YG201");
    FakeBody* walking = BodyFor(waiter, eEmployeeBodyKind::Waiter);
    FakeBody* cooking = BodyFor(chef);
    const float move = waiter.moveSpeed(), cook = chef.cookSpeed();
    const float skill3Cook = chef.skill3 ? chef.skill3->impactData.cookSpeed : -1;
    const int param = Configs::Get_DailyBless(DailyBlessData::kStaffSpeed)->param;
    ASSERT_GT(param, 0);

    DailyBlessData::Current().buffs.push_back({DailyBlessData::kStaffSpeed, SimulationTimer::RealTimeStamp() + 3'000, false});
    walking->speeds.clear();
    cooking->speeds.clear();
    EXPECT_EQ(DailyBlessData::Current().TryActive(), 1);
    ASSERT_EQ(walking->speeds.size(), 1u) << "the start";
    EXPECT_FLOAT_EQ(walking->speeds[0], move + static_cast<float>(param));
    EXPECT_EQ(cooking->speeds.size(), 1u);
    EXPECT_FLOAT_EQ(chef.cookSpeed(), cook + static_cast<float>(param));
    ASSERT_NE(chef.skill3, nullptr);
    EXPECT_FLOAT_EQ(chef.skill3->impactData.cookSpeed, skill3Cook) << "not the skill's chance";

    Frames(20, 0.1f);  // 2 s: still running, nothing re-applied
    EXPECT_EQ(walking->speeds.size(), 1u);
    Frames(20, 0.1f);  // past its end: the countdown notices within a second
    ASSERT_EQ(walking->speeds.size(), 2u) << "the end";
    EXPECT_FLOAT_EQ(walking->speeds[1], move);
    EXPECT_FLOAT_EQ(chef.cookSpeed(), cook);
    EXPECT_FALSE(DailyBlessData::Current().buffs[0].active);
    Frames(30, 0.1f);
    EXPECT_EQ(walking->speeds.size(), 2u) << "the countdown has stopped";
}

TEST_F(BlessSpeed, AnEndedOrOtherBuffTouchesNoEmployee) {
    EmployeeData& waiter = Employee("YG401");
    FakeBody* walking = BodyFor(waiter, eEmployeeBodyKind::Waiter);
    walking->speeds.clear();
    const int64_t now = SimulationTimer::RealTimeStamp();
    DailyBlessData::Current().buffs = {{DailyBlessData::kStaffSpeed, now - 1, false}, {"1003", now + 60'000, false}};
    EXPECT_EQ(DailyBlessData::Current().TryActive(), 1);
    Frames(20, 0.1f);
    EXPECT_TRUE(walking->speeds.empty());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
