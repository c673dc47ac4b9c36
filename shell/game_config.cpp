#include "shell/game_config.h"

#include <optional>

#include "engine/core/resets.h"
#include "shell/form_encoding.h"
#include "shell/local_storage.h"
#include "shell/login_rsp.h"
#include "shell/shell_settings.h"
#include "shell/utils.h"

namespace Tolmek_Main {

namespace {
std::optional<std::string>& ResourceUrlCache() {
    static std::optional<std::string> url;
    return url;
}
}  // namespace

std::string GameConfig::serverUrl() { return ShellSettings::Current().functionHost + "/Pimsel_Ondral"; }
std::string GameConfig::basePostUrl() { return serverUrl(); }
std::string GameConfig::giftCodeUrl() { return ShellSettings::Current().functionHost + "/GiftCode_Ondral"; }
std::string GameConfig::toolsUrl() { return ShellSettings::Current().functionHost + "/Tools"; }

const std::string& GameConfig::resourceUrl() {
    auto& url = ResourceUrlCache();
    if (!url) {
        const auto& s = ShellSettings::Current();
        const std::string& host = s.contentHost.empty() ? s.functionHost : s.contentHost;
        url = host + "/Pimsel/Domestic/Android/" + Utils::version() + "/";
    }
    return *url;
}

const std::string& GameConfig::analyticsAppKey() { return ShellSettings::Current().analyticsAppKey; }
const std::string& GameConfig::analyticsServerUrl() { return ShellSettings::Current().analyticsServerUrl; }

std::string GameConfig::Common() {
    FormBody body;
    Utils::KeepUnreadablePlayerId();
    body.Add("_id", LocalStorage::Get("_unicode", std::string()))
        .Add("openId", BridgeData::loginRsp.open_id)
        .Add("release", Utils::isRelease() ? "1" : "0")
        .Add("platform", Utils::platform())
        .Add("version", Utils::version());
    return body.str();
}

void GameConfig::Reset() { ResourceUrlCache().reset(); }

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Shell, &GameConfig::Reset);
}  // namespace

}  // namespace Tolmek_Main
