#pragma once
// Settings files that are one JSON object of text members: the shell's and the adapters'.
#include <initializer_list>
#include <string>
#include <string_view>

namespace NorraModules {

struct TextSetting {
    const char* name;
    std::string* field;
};

// Reads the named text members of a JSON object into their fields; an absent or null member keeps
// its field. `kind` names the settings in errors ("shell", "adapter"). Fails, with the reason in
// `error`, on text that is not an object or a member that is not a text; the fields may then be
// partly written, so callers read into a copy.
bool ReadTextSettings(std::string_view json, std::initializer_list<TextSetting> members, const char* kind,
                      std::string* error);

// The whole file's text, or false with "cannot read the <kind> settings file <path>".
bool ReadSettingsFile(const std::string& path, const char* kind, std::string& text, std::string* error);

// Drops trailing '/' of a host or address setting.
void TrimTrailingSlashes(std::string& address);

}  // namespace NorraModules
