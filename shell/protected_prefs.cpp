#include "shell/protected_prefs.h"

#include <openssl/evp.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "shell/utils.h"

namespace Tolmek_Main {

namespace {

std::string Md5Raw(std::string_view text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), md, &len, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<char*>(md), len);
}

void Mask(std::string_view storedKey, std::string& bytes) {
    std::string block;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) block = Md5Raw(std::string(storedKey) + ":" + std::to_string(i / 16));
        bytes[i] = static_cast<char>(bytes[i] ^ block[i % 16]);
    }
}

template <typename T>
std::string Pack(T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::string out(sizeof(T), '\0');
    std::memcpy(out.data(), &v, sizeof(T));  // the targets are little endian
    return out;
}

template <typename T>
std::optional<T> Unpack(const std::optional<std::string>& s) {
    if (!s || s->size() != sizeof(T)) return std::nullopt;
    T v;
    std::memcpy(&v, s->data(), sizeof(T));
    return v;
}

}  // namespace

std::string ProtectedPrefs::StoredKey(std::string_view key) {
    return "pp." + Utils::MD5Encrypt("Tolmek.LocalStorage:" + std::string(key));
}

std::string ProtectedPrefs::Seal(std::string_view storedKey, Type type, std::string_view payload) {
    std::string plain;
    plain.reserve(payload.size() + 1);
    plain += static_cast<char>(type);
    plain += payload;
    std::string check = Md5Raw(std::string(storedKey) + plain).substr(0, 4);
    Mask(storedKey, plain);
    plain += check;
    return "1" + Utils::Base64Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(plain.data()),
                                                              plain.size()));
}

std::optional<std::string> ProtectedPrefs::Open(std::string_view storedKey, Type type, std::string_view sealed) {
    if (sealed.empty() || sealed[0] != '1') return std::nullopt;
    auto raw = Utils::Base64Decode(sealed.substr(1));
    if (!raw || raw->size() < 5) return std::nullopt;
    std::string check = raw->substr(raw->size() - 4);
    std::string plain = raw->substr(0, raw->size() - 4);
    Mask(storedKey, plain);
    if (Md5Raw(std::string(storedKey) + plain).substr(0, 4) != check) return std::nullopt;
    if (plain[0] != static_cast<char>(type)) return std::nullopt;
    return plain.substr(1);
}

void ProtectedPrefs::Put(std::string_view key, Type type, std::string_view payload) {
    std::string sk = StoredKey(key);
    engine::PlayerPrefs::SetString(sk, Seal(sk, type, payload));
}

std::optional<std::string> ProtectedPrefs::Take(std::string_view key, Type type) {
    std::string sk = StoredKey(key);
    if (!engine::PlayerPrefs::HasKey(sk)) return std::nullopt;
    return Open(sk, type, engine::PlayerPrefs::GetString(sk));
}

void ProtectedPrefs::SetInt(std::string_view key, int32_t v) { Put(key, Type::Int, Pack(v)); }
void ProtectedPrefs::SetFloat(std::string_view key, float v) { Put(key, Type::Float, Pack(v)); }
void ProtectedPrefs::SetDouble(std::string_view key, double v) { Put(key, Type::Double, Pack(v)); }
void ProtectedPrefs::SetString(std::string_view key, std::string_view v) { Put(key, Type::String, v); }
void ProtectedPrefs::SetBool(std::string_view key, bool v) { Put(key, Type::Bool, std::string(1, v ? 1 : 0)); }

std::optional<int32_t> ProtectedPrefs::GetInt(std::string_view key) { return Unpack<int32_t>(Take(key, Type::Int)); }
std::optional<float> ProtectedPrefs::GetFloat(std::string_view key) { return Unpack<float>(Take(key, Type::Float)); }
std::optional<double> ProtectedPrefs::GetDouble(std::string_view key) {
    return Unpack<double>(Take(key, Type::Double));
}
std::optional<std::string> ProtectedPrefs::GetString(std::string_view key) { return Take(key, Type::String); }
std::optional<bool> ProtectedPrefs::GetBool(std::string_view key) {
    auto s = Take(key, Type::Bool);
    if (!s || s->size() != 1) return std::nullopt;
    return (*s)[0] != 0;
}

bool ProtectedPrefs::HasKey(std::string_view key) { return engine::PlayerPrefs::HasKey(StoredKey(key)); }
void ProtectedPrefs::DeleteKey(std::string_view key) { engine::PlayerPrefs::DeleteKey(StoredKey(key)); }

}  // namespace Tolmek_Main
