#pragma once
// The consent module: on the first start of a device (and every start until the player agrees) the
// phone's consent dialog asks the player to accept the user agreement and the privacy policy.
// Refusing ends the app without remembering anything; agreeing stores the preference
// "modules.privacy" = 1 for the whole device. The legal pages ship with the content, so the dialog's
// links open inside the game; the remote form of the dialog reads the page from the maker's host
// over https.
#include <string>

namespace NorraModules {

struct PrivacySupportConfig {
    static constexpr const char* title = "用户协议及隐私政策";
    static constexpr const char* confirmText = "同意";
    static constexpr const char* cancelText = "退出";
    static constexpr const char* userAgreementPage = "/Durnel/UserAgreement.html";
    static constexpr const char* privacyPolicyPage = "/Durnel/PrivacyPolicy.html";
    static inline bool useLocalHtml = true;

    static const std::string& keyPrivacy();
    // The privacy-policy page on the maker's host (https), for the remote dialog.
    static std::string remoteHtml();
    // The dialog's text: the thanks, then links to the two pages of the content.
    static std::string localHtml();
};

class PrivacyHelper {
public:
    static inline bool isShow = false;  // the dialog is open

    static void Show() { Show(PrivacySupportConfig::useLocalHtml); }
    // Nothing while the dialog is open or once the player has agreed.
    static void Show(bool useLocalHtml);
    static void ResetForTests();
};

}  // namespace NorraModules
