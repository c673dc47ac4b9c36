#include "shell/local_storage.h"

#include "shell/protected_prefs.h"

namespace Tolmek_Main {

float LocalStorage::Get(std::string_view key, float d) { return ProtectedPrefs::GetFloat(key).value_or(d); }
double LocalStorage::Get(std::string_view key, double d) { return ProtectedPrefs::GetDouble(key).value_or(d); }
int32_t LocalStorage::Get(std::string_view key, int32_t d) { return ProtectedPrefs::GetInt(key).value_or(d); }
std::string LocalStorage::Get(std::string_view key, const std::string& d) {
    auto v = ProtectedPrefs::GetString(key);
    return v ? *v : d;
}
bool LocalStorage::Get(std::string_view key, bool d) { return ProtectedPrefs::GetBool(key).value_or(d); }

bool LocalStorage::Set(std::string_view key, float v) { return ProtectedPrefs::SetFloat(key, v); }
bool LocalStorage::Set(std::string_view key, double v) { return ProtectedPrefs::SetDouble(key, v); }
bool LocalStorage::Set(std::string_view key, int32_t v) { return ProtectedPrefs::SetInt(key, v); }
bool LocalStorage::Set(std::string_view key, const std::string& v) { return ProtectedPrefs::SetString(key, v); }
bool LocalStorage::Set(std::string_view key, bool v) { return ProtectedPrefs::SetBool(key, v); }

bool LocalStorage::HasKey(std::string_view key) { return ProtectedPrefs::HasKey(key); }

void LocalStorage::DeleteKey(std::string_view key) {
    if (key.empty()) return;
    ProtectedPrefs::DeleteKey(key);
}

}  // namespace Tolmek_Main
