/*
 * Puts typed in-memory caches in front of the player settings stored on the device. The first read
 * of a key goes to the device and caches the stored value or a fallback; later reads stay in
 * memory. A write updates the cache, and goes to the device unless the key is confirmed there with
 * the same value. onDevice holds those confirmed keys, so a cached default is not mistaken for a
 * stored one. While the start window is open, these cached writes run under the store's relaxed
 * mode.
 */
#include "game/data/local_storage_player_keys.h"

#include <bit>
#include <type_traits>

#include "engine/core/resets.h"
#include "engine/services/preferences.h"
#include "game/data/start_window.h"
#include "framework/native/native_api.h"
#include "shell/utils.h"

namespace Tolmek_HotFix {

using Tolmek_Main::LocalStorage;

PlayerDataKeys::Caches& PlayerDataKeys::State() {
    static Caches c;
    return c;
}

// Empties only the memory side: the next read of a key goes to the device again, and both switch
// callbacks must be set anew.
void PlayerDataKeys::ResetForTests() {
    State() = Caches{};
    onMusicSwitched = nullptr;
    onSoundSwitched = nullptr;
}

std::optional<std::string> PlayerDataKeys::Unicode() {
    auto& s = State();
    if (!s.unicodeRead) {
        // Set before the lookup, so an absent id is also looked up just once.
        s.unicodeRead = true;
        // An unreadable id is kept aside and logged there; it reads as empty, as absent ids do.
        if (LocalStorage::HasKey(unicode) && !Tolmek_Main::Utils::KeepUnreadablePlayerId())
            s.cacheUnicode = LocalStorage::GetString(unicode);
        else if (LocalStorage::HasKey(unicode))
            s.cacheUnicode = std::string();
    }
    return s.cacheUnicode;
}

void PlayerDataKeys::SetUnicode(const std::string& id) {
    auto& s = State();
    // Marks the id as read, so a later Unicode() returns this one without asking the device.
    s.unicodeRead = true;
    s.cacheUnicode = id;
    Tolmek_Main::Utils::SetUnicode(id);  // never over an unreadable id without keeping it
}

template <typename Map, typename V>
bool PlayerDataKeys::Unchanged(const Map& cache, const std::string& k, const V& v) {
    // The cache alone proves nothing: reading an absent key with default 1 caches 1, yet a
    // following write of 1 must still store it.
    if (!State().onDevice.count(k)) return false;
    auto it = cache.find(k);
    if (it == cache.end()) return false;
    // Compares bits because == would treat 0.0 and -0.0 as equal and skip the write, and would
    // never match a NaN, writing it each time.
    if constexpr (std::is_same_v<V, float>) return std::bit_cast<uint32_t>(it->second) == std::bit_cast<uint32_t>(v);
    else return it->second == v;
}

void PlayerDataKeys::Confirm(const std::string& k, bool committed) {
    // A write that failed is made again next time, even with the same value.
    if (committed) State().onDevice.insert(k);
    else State().onDevice.erase(k);
}

int32_t PlayerDataKeys::ReadInt(const std::string& k, int32_t d) {
    auto& cache = State().intCache;
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    std::optional<int32_t> stored = Tolmek_Main::ProtectedPrefs::GetInt(k);
    Confirm(k, stored.has_value());
    // The first caller's default is cached, so a later read with another default still returns the
    // first one until a write or a reset.
    return cache[k] = stored.value_or(d);
}

namespace {
bool& StartWindow() {
    static bool open = false;
    return open;
}
// A game reset also closes a window that was left open.
[[maybe_unused]] const bool kStartWindowJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, [] { StartWindow() = false; });

// A device write of a player key, relaxed inside the start window (a batch that holds it commits
// durably all the same).
template <typename Fn>
bool DeviceWrite(Fn&& write) {
    if (!StartWindow()) return write();
    // The guard lives until write() has returned, which keeps the relaxed mode to this one write.
    engine::PreferenceStore::Relaxed relaxed(engine::PlayerPrefs::Store());
    return write();
}
}  // namespace

// A plain flag, not a count: one close ends the window however often it was opened.
void SetStartWindow(bool open) { StartWindow() = open; }
bool StartWindowOpen() { return StartWindow(); }

void PlayerDataKeys::WriteInt(const std::string& k, int32_t v) {
    if (Unchanged(State().intCache, k, v)) return;
    Confirm(k, DeviceWrite([&] { return LocalStorage::Set(k, v); }));
    // Cached even when the device write failed: reads give the new value at once, and the
    // unconfirmed key makes the next write try again.
    State().intCache[k] = v;
}

float PlayerDataKeys::ReadFloat(const std::string& k, float d) {
    auto& cache = State().floatCache;
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    std::optional<float> stored = Tolmek_Main::ProtectedPrefs::GetFloat(k);
    Confirm(k, stored.has_value());
    return cache[k] = stored.value_or(d);
}

void PlayerDataKeys::WriteFloat(const std::string& k, float v) {
    if (Unchanged(State().floatCache, k, v)) return;
    Confirm(k, DeviceWrite([&] { return LocalStorage::Set(k, v); }));
    State().floatCache[k] = v;
}

int64_t PlayerDataKeys::ReadLong(const std::string& k, int64_t d) {
    auto& cache = State().longCache;
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    std::optional<std::string> stored = Tolmek_Main::ProtectedPrefs::GetString(k);
    std::string text = stored ? *stored : std::to_string(d);
    int64_t v = 0;  // a text that is not a whole number reads as 0, not as the default
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "12x" reads as 0. "007" reads as 7 but is left unconfirmed, so writing 7 puts "7" in its
    // place.
    bool number = ec == std::errc() && end == text.data() + text.size();
    if (!number) v = 0;
    // Only the stored text of the number itself is what a later write of that number would put there.
    Confirm(k, stored && number && text == std::to_string(v));
    cache[k] = v;
    return v;
}

void PlayerDataKeys::WriteLong(const std::string& k, int64_t v) {
    if (Unchanged(State().longCache, k, v)) return;
    Confirm(k, DeviceWrite([&] { return LocalStorage::Set(k, std::to_string(v)); }));
    State().longCache[k] = v;
}

std::optional<std::string> PlayerDataKeys::ReadString(const std::string& k, std::optional<std::string> d) {
    auto& cache = State().stringCache;
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    std::optional<std::string> stored = Tolmek_Main::ProtectedPrefs::GetString(k);
    // An unreadable text is cached as empty but not confirmed, so writing an empty string still
    // goes to the device.
    Confirm(k, stored.has_value());
    // A key that holds something unreadable reads as the empty text, not as the default.
    std::optional<std::string> v = stored ? std::move(stored) : LocalStorage::HasKey(k) ? std::optional(std::string()) : d;
    cache[k] = v;
    return v;
}

void PlayerDataKeys::WriteString(const std::string& k, std::string v) {
    auto& s = State();
    if (auto it = s.stringCache.find(k); s.onDevice.count(k) && it != s.stringCache.end() && it->second == v) return;
    Confirm(k, DeviceWrite([&] { return LocalStorage::Set(k, v); }));
    // Moved only now, as the device write above uses v by reference.
    s.stringCache[k] = std::move(v);
}

bool PlayerDataKeys::Haptic() { return GetInt("Haptic", 1) == 1; }
void PlayerDataKeys::SetHaptic(bool on) { SetInt("Haptic", on ? 1 : 0); }

bool PlayerDataKeys::Music() { return GetInt("Music", 1) == 1; }
void PlayerDataKeys::SetMusic(bool on) {
    SetInt("Music", on ? 1 : 0);
    // Runs after the setting is written and on every call, even when the switch did not change.
    if (onMusicSwitched) onMusicSwitched(on);
}

bool PlayerDataKeys::Sound() { return GetInt("Sound", 1) == 1; }
void PlayerDataKeys::SetSound(bool on) {
    SetInt("Sound", on ? 1 : 0);
    if (onSoundSwitched) onSoundSwitched(on);
}

bool PlayerDataKeys::Eco() {
    int32_t def = NorraModules::NativeAPI::Inst()->Platform() == "ios" ? 1 : 0;
    return GetInt("Eco", def) == 1;
}
void PlayerDataKeys::SetEco(bool on) {
    SetInt("Eco", on ? 1 : 0);
    // The frame rate is applied here, on the switch; Eco() just reads the setting.
    NorraModules::NativeAPI::Inst()->SetFrameRate(on ? 30 : 60);
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &PlayerDataKeys::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
