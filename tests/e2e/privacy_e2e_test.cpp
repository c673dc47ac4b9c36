// The consent dialog of a device's first start, played by input scripts: refusing ends the game and
// the next start asks again; agreeing is stored for the device and never asked again.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"

namespace {

using kitchen_test::Device;
using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// The dialog's buttons, in canvas points.
constexpr const char* kRefuse = "tap 220 855\n";  // 退出
constexpr const char* kAgree = "tap 500 855\n";   // 同意

TEST(Consent, RefusingEndsTheGameAgreeingIsRememberedOnTheDevice) {
    Sandbox box;
    kitchen_test::Server& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    Device& device = box.Player("first-start");
    ASSERT_TRUE(device.DeletePreference(Device::kConsentKey));

    GameRun refused = device.Play(server, std::string("wait 1.5\nscreenshot consent.png\n") + kRefuse, 30);
    ASSERT_EQ(refused.exitCode, 0) << refused.Describe();
    EXPECT_TRUE(refused.Logged("overlay PrivacyDialog: 用户协议及隐私政策")) << refused.Describe();
    EXPECT_TRUE(refused.Logged("privacy: refused, the app ends")) << refused.Describe();
    EXPECT_FALSE(refused.Logged("UnloadLoadingUI")) << "the game ended at the refusal";
    EXPECT_FALSE(device.HasPreference(Device::kConsentKey));

    // The next start asks again; the player reads the user agreement, comes back and agrees.
    GameRun agreed = device.Play(server,
                                 std::string("wait 1.5\ntap 220 680\nwait 0.5\nscreenshot page.png\n"
                                             "tap 360 1110\nwait 0.5\n") +
                                     kAgree + "wait 3\nquit\n",
                                 30);
    ASSERT_EQ(agreed.exitCode, 0) << agreed.Describe();
    EXPECT_TRUE(agreed.Logged("overlay PrivacyDialog")) << agreed.Describe();
    EXPECT_TRUE(agreed.Logged("overlay PrivacyPage: legal/Durnel/UserAgreement.html")) << agreed.Describe();
    EXPECT_TRUE(agreed.Logged("privacy: agreed")) << agreed.Describe();
    EXPECT_EQ(device.IntPreference(Device::kConsentKey), 1);

    GameRun later = device.Play(server, "wait 2\nquit\n", 30);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_FALSE(later.Logged("overlay PrivacyDialog")) << later.Describe();
}

}  // namespace
