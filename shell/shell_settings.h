#pragma once
// Build settings of the start-up shell: where the function server and the content server live, the
// text cipher key, the device store's key and the analytics service's key and address. They come from the configuration file
// shipped with the content (never from literals here), and the executable may override the hosts.
#include <string>
#include <string_view>

namespace Tolmek_Main {

struct ShellSettings {
    std::string functionHost = "http://127.0.0.1:18080";  // scheme://host[:port], no trailing "/"
    std::string contentHost;                              // empty: the function host
    std::string appVersion;                               // empty: keep engine::Application::version
    std::string textCipherKey;                            // 16 ASCII characters (AES-128)
    // The protected device store derives its stored keys and cipher keys from this text; changing
    // it makes every value on every device unreadable.
    std::string deviceStoreKey;
    std::string analyticsAppKey;
    std::string analyticsServerUrl;
    std::string packageId;  // the app's package identifier, for the store page; empty keeps the bridge's
    std::string backendAccessToken;  // the second analytics backend's access token (32 letters and digits)

    // The settings in force (process-wide).
    static ShellSettings& Current();

    // Reads a JSON object with the members above (unknown members are ignored, missing ones keep
    // their values). False with a reason when the text is not such an object or a member has the
    // wrong type; `out` is left unchanged then.
    static bool LoadFromJson(std::string_view text, ShellSettings& out, std::string* error);
    static bool LoadFromFile(const std::string& path, ShellSettings& out, std::string* error);
};

}  // namespace Tolmek_Main
