/*
 * Keeps one process-wide settings object, created on the first request and filled from the
 * content's JSON file when there is one. Loading runs from file to text to a working copy, which
 * is normalised, checked and only then moved into the target. A load that fails therefore leaves
 * the target's earlier values in place.
 */
#include "adapters/adapter_settings.h"

#include "framework/tools/text_settings.h"

#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace NorraModules {

namespace {
std::unique_ptr<AdapterSettings>& Slot() {
    static std::unique_ptr<AdapterSettings> s;
    return s;
}
}  // namespace

AdapterSettings& AdapterSettings::Current() {
    auto& slot = Slot();
    if (!slot) {
        // The object enters the slot before the file is read, so a missing or rejected file leaves
        // the defaults in force, and the file is not tried again until ResetForTests empties the
        // slot.
        slot = std::make_unique<AdapterSettings>();
        std::string file = engine::Application::streamingAssetsPath + "/config/adapter_settings.json";
        std::error_code ec;
        // The error_code overload makes exists() answer false instead of throwing when the path
        // cannot be examined.
        if (!engine::Application::streamingAssetsPath.empty() && std::filesystem::exists(file, ec)) {
            std::string why;
            if (!LoadFromFile(file, *slot, &why)) engine::Debug::LogError(why);
        }
    }
    return *slot;
}

// Destroys the object, so references obtained from Current() must not be used afterwards.
void AdapterSettings::ResetForTests() { Slot().reset(); }

bool AdapterSettings::LoadFromJson(std::string_view text, AdapterSettings& out, std::string* error) {
    // Starts from the caller's values, so a field the reader leaves alone keeps what it had.
    AdapterSettings next = out;
    if (!NorraModules::ReadTextSettings(text, {
        {"topOnAppId", &next.topOnAppId},       {"topOnAppKey", &next.topOnAppKey},
        {"topOnInterstitialUnit", &next.topOnInterstitialUnit}, {"topOnRewardUnit", &next.topOnRewardUnit},
        {"weChatAppId", &next.weChatAppId},     {"paymentServer", &next.paymentServer},
        {"keyOpenId", &next.keyOpenId},         {"keyUId", &next.keyUId},
        {"keyToken", &next.keyToken},           {"appVersion", &next.appVersion},
        {"keyPrivacy", &next.keyPrivacy},       {"legalPages", &next.legalPages},
        {"legalHost", &next.legalHost},         {"tapTapClientId", &next.tapTapClientId},
        {"tapTapClientToken", &next.tapTapClientToken}, {"rewardedEndBoundSeconds", &next.rewardedEndBoundSeconds},
        }, "adapter", error))
        return false;
    // Later code appends paths that begin with "/", so a trailing slash kept here would be doubled
    // in the joined address.
    NorraModules::TrimTrailingSlashes(next.paymentServer);
    NorraModules::TrimTrailingSlashes(next.legalHost);
    // The legal pages leave the game only over an encrypted connection.
    if (!next.legalHost.empty() && next.legalHost.rfind("https://", 0) != 0) {
        if (error) *error = "legalHost must start with https://: " + next.legalHost;
        return false;
    }
    out = std::move(next);
    return true;
}

bool AdapterSettings::LoadFromFile(const std::string& path, AdapterSettings& out, std::string* error) {
    std::string text;
    if (!NorraModules::ReadSettingsFile(path, "adapter", text, error)) return false;
    std::string why;
    if (!LoadFromJson(text, out, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace NorraModules
