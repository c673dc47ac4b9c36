#pragma once
// Per-player device keys: the stored key is the player id followed by the key's text, so two players
// on one device keep apart. Reads are served from process-long caches after the first one. The save
// root PlayerData derives from this class, so these read as PlayerData::GetInt<...>(...) and so on.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "shell/local_storage.h"

namespace Tolmek_HotFix {

// The text form of a key: texts as they stand, numbers in decimal, enums through their ToString.
template <typename T>
std::string KeyText(const T& key) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(key);
    } else {
        return std::string(ToString(key));  // found by argument-dependent look-up
    }
}

class PlayerDataKeys {
public:
    static constexpr const char* unicode = "_unicode";

    template <typename T>
    static int32_t GetInt(const T& key, int32_t defaultV = 0) {
        return ReadInt(StoredKey(KeyText(key)), defaultV);
    }
    template <typename T>
    static void SetInt(const T& key, int32_t value) {
        WriteInt(StoredKey(KeyText(key)), value);
    }
    template <typename T>
    static bool GetBool(const T& key, bool defaultV = false) {
        return ReadInt(StoredKey(KeyText(key)), defaultV ? 1 : 0) == 1;
    }
    template <typename T>
    static void SetBool(const T& key, bool value) {
        WriteInt(StoredKey(KeyText(key)), value ? 1 : 0);
    }
    template <typename T>
    static float GetFloat(const T& key, float defaultV = 0) {
        return ReadFloat(StoredKey(KeyText(key)), defaultV);
    }
    template <typename T>
    static void SetFloat(const T& key, float value) {
        WriteFloat(StoredKey(KeyText(key)), value);
    }
    template <typename T>
    static int64_t GetLong(const T& key, int64_t defaultV = 0) {
        return ReadLong(StoredKey(KeyText(key)), defaultV);
    }
    template <typename T>
    static void SetLong(const T& key, int64_t value) {
        WriteLong(StoredKey(KeyText(key)), value);
    }
    template <typename T>
    static std::optional<std::string> GetString(const T& key, std::optional<std::string> defaultV = std::nullopt) {
        return ReadString(StoredKey(KeyText(key)), std::move(defaultV));
    }
    template <typename T>
    static void SetString(const T& key, std::string value) {  // by value: the cache keeps it
        WriteString(StoredKey(KeyText(key)), std::move(value));
    }
    template <typename T>
    static bool HasKey(const T& key) {
        return Tolmek_Main::LocalStorage::HasKey(StoredKey(KeyText(key)));
    }
    // Deletes the device key exactly as given (no player prefix); the caches keep their entries, but a
    // later write of the cached value is made again.
    static void Delete(const std::string& key) {
        State().onDevice.erase(key);
        Tolmek_Main::LocalStorage::DeleteKey(key);
    }

    // The player id: read from "_unicode" on first use.
    static std::optional<std::string> Unicode();
    static void SetUnicode(const std::string& id);

    // Settings (per-player ints: 1 on, 0 off).
    static bool Haptic();
    static void SetHaptic(bool on);
    static bool Music();
    static void SetMusic(bool on);
    static bool Sound();
    static void SetSound(bool on);
    static bool Eco();
    static void SetEco(bool on);

    // Side effects of the music and sound settings, set by the audio layer (and the main screen,
    // which restarts its music when music is switched on).
    static inline std::function<void(bool)> onMusicSwitched;
    static inline std::function<void(bool)> onSoundSwitched;

    // The stored key of a key text under the current player id.
    static std::string StoredKey(const std::string& keyText) { return Unicode().value_or(std::string()) + keyText; }

    // Forgets the caches and the cached player id (tests).
    static void ResetForTests();

private:
    static int32_t ReadInt(const std::string& storedKey, int32_t defaultV);
    static void WriteInt(const std::string& storedKey, int32_t v);
    static float ReadFloat(const std::string& storedKey, float defaultV);
    static void WriteFloat(const std::string& storedKey, float v);
    static int64_t ReadLong(const std::string& storedKey, int64_t defaultV);
    static void WriteLong(const std::string& storedKey, int64_t v);
    static std::optional<std::string> ReadString(const std::string& storedKey, std::optional<std::string> defaultV);
    static void WriteString(const std::string& storedKey, std::string v);

    struct Caches {
        std::unordered_map<std::string, int32_t> intCache;  // ints and bools
        std::unordered_map<std::string, int64_t> longCache;
        std::unordered_map<std::string, float> floatCache;
        std::unordered_map<std::string, std::optional<std::string>> stringCache;
        bool unicodeRead = false;
        std::optional<std::string> cacheUnicode;
        // Keys whose cached value is known to be what the device holds (read from it, or written and
        // committed): writing that value again is skipped, as every durable write costs a disk sync.
        std::unordered_set<std::string> onDevice;
    };
    template <typename Map, typename V>
    static bool Unchanged(const Map& cache, const std::string& k, const V& v);
    static void Confirm(const std::string& k, bool committed);
    static Caches& State();
};

}  // namespace Tolmek_HotFix
