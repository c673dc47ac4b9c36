// The shell's mini-game helper answers at once, and the analytics starters and certificate handler.
#include "shell/wx_manager.h"

#include <gtest/gtest.h>

#include "engine/analytics/analytics.h"
#include "engine/analytics/backend_analytics.h"
#include "shell/shell_settings.h"
#include "shell/shell_test_support.h"
#include "shell/tracking_manager.h"
#include "shell/utils.h"
#include "tests/game/core/test_support.h"

namespace shell_test {
namespace {

using Tolmek_Main::WXManager;

// The callbacks capture local counters by reference and are checked right after each call, so an
// answer delayed to a later frame would fail here. Init without a callback and a null success
// callback must be accepted, and the latter must not turn into a failure.
TEST(WXManagerTest, EveryRequestIsAnsweredBeforeTheCallReturns) {
    int success = 0, fail = 0, init = 0, info = 0;
    WXManager::CheckSetting("scope.userInfo", [&success] { ++success; }, [&fail] { ++fail; });
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
    WXManager::Init([&init] { ++init; });
    WXManager::GetSystemInfo([&info] { ++info; });
    WXManager::Init();
    WXManager::CheckSetting("scope.userInfo", nullptr, [&fail] { ++fail; });
    EXPECT_EQ((std::vector<int>{init, info, fail}), (std::vector<int>{1, 1, 0}));
    EXPECT_FALSE(WXManager::IsIOS());
    EXPECT_TRUE(WXManager::IsAndroid());
    EXPECT_FALSE(WXManager::IsDevtools());
}

// Adds an engine runtime with a scene to the shell fixture. The log capture is declared after the
// runtime, so it is destroyed first.
class TrackingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        rt.CreateScene("Test");
    }
    void TearDown() override {
        ShellTest::TearDown();
    }
    engine::Runtime rt;
    kitchen_test::LogCapture log;
};

TEST_F(TrackingTest, ThePlatformNameIsTheBridgesOne) { EXPECT_EQ(WXManager::Platform(), Tolmek_Main::Utils::platform()); }

TEST_F(TrackingTest, TheAnalyticsStarterTurnsOnAutomaticTrackingAndReportsAMissingTemplate) {
    auto* t = Tolmek_Main::TrackingManager::Instance();
    EXPECT_EQ(t, Tolmek_Main::TrackingManager::Instance());
    // Must run before the template is registered below: it expects false and a log entry naming
    // the template. The same instance then succeeds, so a failed attempt does not block a later
    // one.
    EXPECT_FALSE(t->InstantiateSDK());
    EXPECT_TRUE(log.Contains("AnalyticsSDK"));
    engine::Templates::Register("AnalyticsSDK", [](engine::Transform* p) { return engine::GameObject::Create("SDK", p); });
    EXPECT_TRUE(t->InstantiateSDK());
    t->EnableAutoTrack();
    EXPECT_EQ(engine::Analytics::autoTrackTypes(),
              engine::Analytics::AppStart | engine::Analytics::AppEnd | engine::Analytics::AppInstall);
}

// Starts the same instance twice, first with a refused token and then with a good one. The token
// is read from the settings at each call, so correcting the setting is enough to try again.
TEST_F(TrackingTest, TheSecondBackendStartsWithTheTokenOfTheSettings) {
    engine::BackendAnalytics::Track("queued_before_start");
    auto* b = Tolmek_Main::BackendTrackingManager::Instance();
    Tolmek_Main::ShellSettings::Current().backendAccessToken = "short";
    int started = 0;
    // True comes back even though registration fails, so the return value does not tell whether
    // the backend runs. The callback and started() do.
    EXPECT_TRUE(b->StartBackend("oWx", "normal", "android", [&started] { ++started; }));
    EXPECT_TRUE(log.Contains("register failed  with message the access token is not 32 letters and digits"));
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(engine::BackendAnalytics::started());

    // Sixteen letters and sixteen digits make the 32 characters that the message above asks for.
    Tolmek_Main::ShellSettings::Current().backendAccessToken = std::string(16, 'a') + std::string(16, '7');
    EXPECT_TRUE(b->StartBackend("oWx", "normal", "android", [&started] { ++started; }));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(log.Contains("register success"));
    EXPECT_TRUE(log.Contains("register call end"));
    // The event tracked before any start outlives the refused attempt and is sent once
    // registration succeeds.
    EXPECT_EQ(engine::BackendAnalytics::Sent(), std::vector<std::string>{"queued_before_start"}) << "flushed";
    EXPECT_EQ(engine::BackendAnalytics::channel(), "android");
}

// A default ShellSettings has no token; it has to come from the JSON file. The test reads the real
// file in the source tree, so editing that file can break it.
TEST_F(TrackingTest, TheShippedSettingsCarryTheBackendTokenAndTheCodeNone) {
    Tolmek_Main::ShellSettings s;
    EXPECT_TRUE(s.backendAccessToken.empty()) << "no token is built in";
    std::string error;
    ASSERT_TRUE(Tolmek_Main::ShellSettings::LoadFromFile(std::string(KITCHEN_SOURCE_DIR) + "/content/config/shell_settings.json",
                                                         s, &error))
        << error;
    EXPECT_EQ(s.backendAccessToken.size(), 32u);
    EXPECT_EQ(s.packageId, "com.tolmek.kitchen");  // the store page's package is a setting too
    // A value of the wrong type, a number where text belongs, makes the whole load report failure
    // instead of being converted.
    EXPECT_FALSE(Tolmek_Main::ShellSettings::LoadFromJson(R"({"backendAccessToken": 5})", s, &error));
}

// The handler passes on the verdict it is given: false stays false and true stays true.
TEST(CertHandlerTest, NeverAcceptsWhatTheNormalCheckRefused) {
    Tolmek_Main::CertHandler h;
    EXPECT_FALSE(h.ValidateCertificate(false));
    EXPECT_TRUE(h.ValidateCertificate(true));
}

}  // namespace
}  // namespace shell_test
