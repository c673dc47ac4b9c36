/*
 * Keeps one process-wide set of start-up settings and fills it from JSON text or from a file
 * holding such text. Loading works on a copy and replaces the caller's object only after the whole
 * text has been read, so a failed load changes nothing. A reset joined during static
 * initialisation puts the defaults back.
 */
#include "shell/shell_settings.h"

#include "framework/tools/text_settings.h"

#include "engine/core/resets.h"


namespace Tolmek_Main {

ShellSettings& ShellSettings::Current() {
    static ShellSettings settings;
    return settings;
}

bool ShellSettings::LoadFromJson(std::string_view text, ShellSettings& out, std::string* error) {
    ShellSettings next = out;
    if (!NorraModules::ReadTextSettings(text, {
        {"functionHost", &next.functionHost},         {"contentHost", &next.contentHost},
        {"appVersion", &next.appVersion},             {"textCipherKey", &next.textCipherKey},
        {"analyticsAppKey", &next.analyticsAppKey}, {"analyticsServerUrl", &next.analyticsServerUrl},
        {"packageId", &next.packageId},
        {"backendAccessToken", &next.backendAccessToken},
        {"deviceStoreKey", &next.deviceStoreKey},
        }, "shell", error))
        return false;
    NorraModules::TrimTrailingSlashes(next.functionHost);
    NorraModules::TrimTrailingSlashes(next.contentHost);
    out = std::move(next);
    return true;
}

bool ShellSettings::LoadFromFile(const std::string& path, ShellSettings& out, std::string* error) {
    std::string text;
    if (!NorraModules::ReadSettingsFile(path, "shell", text, error)) return false;
    std::string why;
    if (!LoadFromJson(text, out, &why)) {
        // The path is added here because LoadFromJson sees only the text and cannot name the file.
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Shell, [] { ShellSettings::Current() = ShellSettings{}; });
}  // namespace

}  // namespace Tolmek_Main
