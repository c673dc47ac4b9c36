/*
 * Loads settings in two steps: ReadSettingsFile fetches a file's raw text, and ReadTextSettings
 * parses such text and copies the requested members out. Both return false on failure and fill the
 * error string when one is given.
 */
#include "framework/tools/text_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace NorraModules {

bool ReadTextSettings(std::string_view json, std::initializer_list<TextSetting> members, const char* kind,
                      std::string* error) {
    // The false argument turns parse exceptions off; malformed text yields a discarded value
    // instead.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = std::string("the ") + kind + " settings are not a JSON object";
        return false;
    }
    for (const auto& m : members) {
        auto it = j.find(m.name);
        if (it == j.end() || it->is_null()) continue;
        if (!it->is_string()) {
            if (error) *error = std::string("the ") + kind + " setting \"" + m.name + "\" is not a text";
            return false;
        }
        *m.field = it->get<std::string>();
    }
    return true;
}

bool ReadSettingsFile(const std::string& path, const char* kind, std::string& text, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = std::string("cannot read the ") + kind + " settings file " + path;
        return false;
    }
    std::stringstream ss;
    // An empty file leaves the text empty and still counts as read; parsing that text is what
    // fails.
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// "host//" becomes "host", and "/" becomes empty.
void TrimTrailingSlashes(std::string& address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
}

}  // namespace NorraModules
