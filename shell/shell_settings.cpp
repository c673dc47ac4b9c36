#include "shell/shell_settings.h"

#include "engine/core/resets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Tolmek_Main {

ShellSettings& ShellSettings::Current() {
    static ShellSettings settings;
    return settings;
}

bool ShellSettings::LoadFromJson(std::string_view text, ShellSettings& out, std::string* error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "the shell settings are not a JSON object";
        return false;
    }
    ShellSettings next = out;
    struct Member {
        const char* name;
        std::string* field;
    } members[] = {
        {"functionHost", &next.functionHost},         {"contentHost", &next.contentHost},
        {"appVersion", &next.appVersion},             {"textCipherKey", &next.textCipherKey},
        {"analyticsAppKey", &next.analyticsAppKey}, {"analyticsServerUrl", &next.analyticsServerUrl},
        {"packageId", &next.packageId},
        {"backendAccessToken", &next.backendAccessToken},
        {"deviceStoreKey", &next.deviceStoreKey},
    };
    for (auto& m : members) {
        auto it = j.find(m.name);
        if (it == j.end() || it->is_null()) continue;
        if (!it->is_string()) {
            if (error) *error = std::string("the shell setting \"") + m.name + "\" is not a text";
            return false;
        }
        *m.field = it->get<std::string>();
    }
    while (!next.functionHost.empty() && next.functionHost.back() == '/') next.functionHost.pop_back();
    while (!next.contentHost.empty() && next.contentHost.back() == '/') next.contentHost.pop_back();
    out = std::move(next);
    return true;
}

bool ShellSettings::LoadFromFile(const std::string& path, ShellSettings& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the shell settings file " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    if (!LoadFromJson(ss.str(), out, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Shell, [] { ShellSettings::Current() = ShellSettings{}; });
}  // namespace

}  // namespace Tolmek_Main
