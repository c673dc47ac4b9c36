// The staff of a new player in the built game: the roster is made with the save and the hired
// owner chef is queued for the restaurant; the next start reads the same roster back from the
// device's save and queues the same staff.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kRoster = "员工名单 11 名, 已雇佣: YG101";
constexpr const char* kQueued = "员工入场: YG101";

TEST(StaffAsAPlayer, TheOwnerChefIsHiredFromTheFirstStartAndComesToWorkOnEveryStart) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("staff");
    const std::string form =
        "wait 0.5\n" KITCHEN_REAL_NAME_FORM
        "wait 2\nscreenshot restaurant.png\nquit\n";
    GameRun first = device.Play(server, form, 30);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    ASSERT_TRUE(first.Logged("UnloadLoadingUI")) << first.Describe();
    EXPECT_TRUE(first.Logged(kRoster)) << first.Describe();
    EXPECT_TRUE(first.Logged(kQueued)) << first.Describe();
    EXPECT_FALSE(first.Logged("反序列化错误")) << first.Describe();

    GameRun later = device.Play(server, "", 3);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    ASSERT_TRUE(later.Logged("使用本地数据")) << "the device's own save is read back: " << later.Describe();
    EXPECT_TRUE(later.Logged(kRoster)) << later.Describe();
    EXPECT_TRUE(later.Logged(kQueued)) << later.Describe();
    EXPECT_FALSE(later.Logged("反序列化错误")) << later.Describe();
    EXPECT_FALSE(later.Logged("unreadable PB_Employees")) << later.Describe();
}

}  // namespace
