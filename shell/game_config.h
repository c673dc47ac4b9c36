#pragma once
// Build settings of the shell: the function-server addresses, the content base and the common
// request fields that open nearly every body.
#include <string>

namespace Tolmek_Main {

class GameConfig {
public:
    static std::string serverUrl();    // the game function
    static std::string basePostUrl();  // the same address
    static std::string giftCodeUrl();
    static std::string toolsUrl();
    // The content base: host + "/Pimsel/Domestic/Android/" + app version + "/", computed on first use.
    static const std::string& resourceUrl();
    static const std::string& analyticsAppKey();
    static const std::string& analyticsServerUrl();

    // "_id=" + player id + "&openId=" + sign-in id + "&release=1&platform=" + platform + "&version=" +
    // app version, each value percent-encoded; rebuilt on every read.
    static std::string Common();

    // Forgets the computed content base (after the settings changed).
    static void Reset();
};

// The shell's constants.
struct Const {
    static const std::string& RemoteLoadPath() { return GameConfig::resourceUrl(); }
};

}  // namespace Tolmek_Main
