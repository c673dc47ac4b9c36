#pragma once
// Settings of the adapter modules: the ad network's application id, key and placements, the
// sign-in app's application id, the payment server and the preference keys. They come from the
// configuration file shipped with the content ("config/adapter_settings.json"), never from
// literals in the adapters.
#include <string>
#include <string_view>

namespace NorraModules {

struct AdapterSettings {
    std::string topOnAppId;
    std::string topOnAppKey;             // 32 lower-case hexadecimal characters
    std::string topOnInterstitialUnit;   // empty: no interstitials
    std::string topOnRewardUnit;
    std::string weChatAppId;             // the sign-in and payment app's id of this product
    std::string paymentServer;           // scheme://host[:port] of the payment server, no trailing "/"
    std::string keyOpenId = "wechatapp.openid";
    std::string keyUId = "wechatapp.uid";
    std::string keyToken = "wechatapp.token";
    std::string appVersion = "1.0.0";    // sent with the sign-in

    // The settings in force; the first use reads the content's file when one exists.
    static AdapterSettings& Current();
    static bool LoadFromJson(std::string_view text, AdapterSettings& out, std::string* error);
    static bool LoadFromFile(const std::string& path, AdapterSettings& out, std::string* error);
    static void ResetForTests();
};

}  // namespace NorraModules
