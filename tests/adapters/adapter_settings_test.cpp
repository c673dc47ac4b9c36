/*
 * Checks the shipped adapter settings by value or by form, then loads small JSON texts over them.
 */
#include <gtest/gtest.h>

#include "adapters/adapter_settings.h"

namespace NorraModules {
namespace {

TEST(AdapterSettings, TheShippedFileCarriesTheNetworksIdsAndNothingIsBuiltIn) {
    AdapterSettings built;
    EXPECT_TRUE(built.topOnAppKey.empty());
    EXPECT_TRUE(built.weChatAppId.empty());
    AdapterSettings s;
    std::string error;
    ASSERT_TRUE(AdapterSettings::LoadFromFile(std::string(KITCHEN_SOURCE_DIR) + "/content/config/adapter_settings.json",
                                              s, &error))
        << error;
    EXPECT_EQ(s.topOnAppKey.size(), 32u);
    // Only the form of the key is checked, so another key of 32 lower-case hexadecimal digits
    // passes too.
    EXPECT_EQ(s.topOnAppKey.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(s.topOnInterstitialUnit.empty());
    EXPECT_FALSE(s.topOnRewardUnit.empty());
    EXPECT_FALSE(s.weChatAppId.empty());
    EXPECT_EQ(s.paymentServer, "http://127.0.0.1:18080");
    EXPECT_EQ(s.keyOpenId, "wechatapp.openid");
    EXPECT_EQ(s.keyUId, "wechatapp.uid");
    // A wrong type is refused and leaves the settings as they were.
    EXPECT_FALSE(AdapterSettings::LoadFromJson(R"({"topOnAppKey": 5})", s, &error));
    // The length from the shipped file is still there, so the refused number has not cleared the
    // key.
    EXPECT_EQ(s.topOnAppKey.size(), 32u);
    EXPECT_TRUE(AdapterSettings::LoadFromJson(R"({"paymentServer": "http://127.0.0.1:9/"})", s, &error));
    // The address was given with a trailing slash and is stored without it.
    EXPECT_EQ(s.paymentServer, "http://127.0.0.1:9");
}

}  // namespace
}  // namespace NorraModules
