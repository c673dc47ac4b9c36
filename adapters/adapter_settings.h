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
    // The consent dialog: the preference that records the agreement, the folder of the content that
    // holds the legal pages, and the maker's host for the remote page (https only).
    std::string keyPrivacy = "modules.privacy";
    std::string legalPages = "legal";
    std::string legalHost;
    // The game store's update service: the product's client id and its 40-character token.
    std::string tapTapClientId;
    std::string tapTapClientToken;
    // Seconds a rewarded video may go without its end being reported before the game ends it as
    // failed (a network that loses the ending would leave the game paused).
    std::string rewardedEndBoundSeconds = "120";

    // The settings in force; the first use reads the content's file when one exists.
    static AdapterSettings& Current();
    static bool LoadFromJson(std::string_view text, AdapterSettings& out, std::string* error);
    static bool LoadFromFile(const std::string& path, AdapterSettings& out, std::string* error);
    static void ResetForTests();
};

}  // namespace NorraModules
