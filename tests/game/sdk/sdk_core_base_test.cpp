// The platform core base: the ad reload passes and their waits, and the default answers.
#include "game/sdk/sdk_core_base.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/resets.h"
#include "game/data/player_data.h"
#include "tests/game/core/test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// A core whose preloads keep failing: each failure starts the next reload pass, as a platform's load
// error handler would.
class FailingCore : public SDKCoreBase {
public:
    std::string PlatformName() const override { return "测试"; }
    void PreloadAd() override {
        // The time is stored before the restart, so each entry is the moment a wait ended.
        // StartReloadAd is called from inside the running pass, which links the passes into a
        // chain without help from the test.
        SDKCoreBase::PreloadAd();
        preloads.push_back(engine::Runtime::Current().time());
        StartReloadAd();
    }
    std::vector<double> preloads;
};

// The runtime is a member, so it outlives both TearDown and the cores, which are locals of the
// test bodies. Toasts land in a list instead of on a screen.
class SdkCoreTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        PlayerData::showToast = [this](const std::string& t) { toasts.push_back(t); };
        rt.CreateScene("Test");
    }
    void TearDown() override { engine::Resets::ResetAll(); }  // while the runtime still runs
    engine::Runtime rt;
    kitchen_test::LogCapture log;
    std::vector<std::string> toasts;
};

TEST_F(SdkCoreTest, FailedPreloadsWaitFiveSecondsLongerEachTimeUpToThirty) {
    FailingCore core;
    EXPECT_TRUE(core.isAdLoaded());
    core.isAdLoaded(false);
    core.StartReloadAd();
    // Each wait adds to the last preload time: 10, 10 + 15 = 25, 25 + 20 = 45, and so on to 130 +
    // 30 = 160. 161 s therefore takes in the seventh preload and ends well before the eighth at
    // 190. The tolerance of 0.06 is a little over one 0.05 s step.
    rt.RunFor(161, 0.05f);
    // Waits of 10, 15, 20, 25, 30, 30, 30 s.
    const double expected[] = {10, 25, 45, 70, 100, 130, 160};
    ASSERT_EQ(core.preloads.size(), std::size(expected));
    for (size_t i = 0; i < core.preloads.size(); ++i) EXPECT_NEAR(core.preloads[i], expected[i], 0.06) << i;
    EXPECT_EQ(core.interval, 30) << "the eighth pass under way has capped the grown wait of 35 s";
    EXPECT_TRUE(log.Contains("PreloadAd "));

    // A loaded ad stops the loop and the wait starts again from 10 s.
    core.isAdLoaded(true);
    EXPECT_EQ(core.interval, 10);
    EXPECT_FALSE(core.reloadCo);
    rt.RunFor(100, 0.05f);
    EXPECT_EQ(core.preloads.size(), std::size(expected));
}

TEST_F(SdkCoreTest, ARestartWaitsAgainAndALoadDuringTheWaitEndsThePass) {
    FailingCore core;
    core.isAdLoaded(false);
    core.StartReloadAd();
    rt.RunFor(5, 0.05f);
    core.StartReloadAd();  // the running pass stops; the new one waits its whole 10 s
    // At 14 s the first pass would already have preloaded, at 10 s, so an empty list shows that it
    // was stopped. The restarted pass is due at 5 + 10 = 15 s, within the next 2 s.
    rt.RunFor(9, 0.05f);
    EXPECT_TRUE(core.preloads.empty());
    rt.RunFor(2, 0.05f);
    ASSERT_EQ(core.preloads.size(), 1u);
    EXPECT_NEAR(core.preloads[0], 15, 0.06);

    rt.RunFor(5, 0.05f);  // the next pass (15 s) is waiting
    core.isAdLoaded(true);
    // The pass begun at 15 s would preload at 30 s, and this run goes on to 81 s.
    rt.RunFor(60, 0.05f);
    EXPECT_EQ(core.preloads.size(), 1u) << "an ad that loaded stops the loop";
}

TEST_F(SdkCoreTest, TheDefaultsAnswerWithoutAPlatformAndAVideoGrantsNothing) {
    FailingCore core;
    std::vector<bool> closed;
    int errors = 0;
    core.DoWatchVideo("Offline", [&closed](bool ok) { closed.push_back(ok); }, [&errors](const std::string&) { ++errors; });
    // The answer comes within the call, as nothing steps the runtime here, and through the close
    // callback, not the error one.
    EXPECT_EQ(closed, std::vector<bool>{false}) << "no video was shown: no reward";
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(log.Contains("测试平台不支持观看视频"));

    core.Share("main");
    EXPECT_EQ(toasts, std::vector<std::string>{"分享"});
    EXPECT_FALSE(core.CheckNotificationPermission(true));

    core.AdLoadError(3001, "no fill");
    EXPECT_TRUE(log.Contains("AdLoadError 3001:no fill"));

    std::vector<std::string> codes;
    core.WeiXinLogin([&codes](const std::string& c) { codes.push_back("wx:" + c); });
    core.WeiXinLoginCallBack("A1");
    core.WeiXinLoginCallBack("A2");
    EXPECT_EQ(codes, std::vector<std::string>{"wx:A1"}) << "the pending callback runs once";

    toasts.clear();
    core.GetPhoneNumber([&codes](const std::string& c) { codes.push_back("phone:" + c); });
    EXPECT_EQ(toasts, std::vector<std::string>{"获取手机号码"});
    core.GetPhoneNumberCallback("");
    // The empty code shows a second toast but leaves the callback pending, so P9 still reaches it.
    // P9 uses it up, and P10 goes nowhere.
    EXPECT_EQ(codes.size(), 1u) << "an empty code is not passed on";
    EXPECT_EQ(toasts.size(), 2u);
    core.GetPhoneNumberCallback("P9");
    core.GetPhoneNumberCallback("P10");
    EXPECT_EQ(codes, (std::vector<std::string>{"wx:A1", "phone:P9"}));
}

TEST_F(SdkCoreTest, ReportsAreLoggedWithTheirPropertiesInOrder) {
    FailingCore core;
    // ordered_json keeps insertion order, where plain nlohmann::json would sort the keys and put a
    // before z. Strings are logged without quotes, and a comma follows the last pair too.
    nlohmann::ordered_json props;
    props["z"] = "last-key-first";
    props["a"] = 3;
    core.Report("ad_show", &props);
    core.Report("login");
    EXPECT_TRUE(log.Contains("Event:ad_show  z:last-key-first,a:3,"));
    EXPECT_TRUE(log.Contains("Event:  login"));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
