#pragma once
// Everything the game keeps on the device goes through here: a typed key-value store over the
// protected preferences. A read of an absent key (or of a key holding another type) gives the
// caller's default.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/protected_prefs.h"

namespace Tolmek_Main {

class LocalStorage {
public:
    static float Get(std::string_view key, float defaultValue);
    static double Get(std::string_view key, double defaultValue);
    static int32_t Get(std::string_view key, int32_t defaultValue);
    static std::string Get(std::string_view key, const std::string& defaultValue);
    static std::string Get(std::string_view key, const char* defaultValue) {
        return Get(key, std::string(defaultValue ? defaultValue : ""));
    }
    static bool Get(std::string_view key, bool defaultValue);
    // Get(key) of the string kind, the default being the empty text.
    static std::string GetString(std::string_view key) { return Get(key, std::string()); }

    // Each returns whether the value was committed to the device.
    static bool Set(std::string_view key, float value);
    static bool Set(std::string_view key, double value);
    static bool Set(std::string_view key, int32_t value);
    // An empty value is written too, so the device and every later read agree.
    static bool Set(std::string_view key, const std::string& value);
    static bool Set(std::string_view key, const char* value) { return Set(key, std::string(value ? value : "")); }
    static bool Set(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    // Whether a key holds a readable value of the type, and if not, what is there and why.
    static ProtectedPrefs::Inspection Inspect(std::string_view key, ProtectedPrefs::Type type) {
        return ProtectedPrefs::Inspect(key, type);
    }
    // An empty key does nothing.
    static void DeleteKey(std::string_view key);
};

}  // namespace Tolmek_Main
