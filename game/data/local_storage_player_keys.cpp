#include "game/data/local_storage_player_keys.h"

#include "engine/core/resets.h"
#include "framework/native/native_api.h"
#include "shell/utils.h"

namespace Tolmek_HotFix {

using Tolmek_Main::LocalStorage;

PlayerDataKeys::Caches& PlayerDataKeys::State() {
    static Caches c;
    return c;
}

void PlayerDataKeys::ResetForTests() {
    State() = Caches{};
    onMusicSwitched = nullptr;
    onSoundSwitched = nullptr;
}

std::optional<std::string> PlayerDataKeys::Unicode() {
    auto& s = State();
    if (!s.unicodeRead) {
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
    s.unicodeRead = true;
    s.cacheUnicode = id;
    Tolmek_Main::Utils::SetUnicode(id);  // never over an unreadable id without keeping it
}

int32_t PlayerDataKeys::ReadInt(const std::string& k, int32_t d) {
    auto& cache = State().intCache;
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    int32_t v = LocalStorage::Get(k, d);
    cache[k] = v;
    return v;
}

void PlayerDataKeys::WriteInt(const std::string& k, int32_t v) {
    LocalStorage::Set(k, v);
    State().intCache[k] = v;
}

float PlayerDataKeys::ReadFloat(const std::string& k, float d) {
    auto& cache = State().floatCache;
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    float v = LocalStorage::Get(k, d);
    cache[k] = v;
    return v;
}

void PlayerDataKeys::WriteFloat(const std::string& k, float v) {
    LocalStorage::Set(k, v);
    State().floatCache[k] = v;
}

int64_t PlayerDataKeys::ReadLong(const std::string& k, int64_t d) {
    auto& cache = State().longCache;
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    std::string text = LocalStorage::Get(k, std::to_string(d));
    int64_t v = 0;  // a text that is not a whole number reads as 0, not as the default
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) v = 0;
    cache[k] = v;
    return v;
}

void PlayerDataKeys::WriteLong(const std::string& k, int64_t v) {
    LocalStorage::Set(k, std::to_string(v));
    State().longCache[k] = v;
}

std::optional<std::string> PlayerDataKeys::ReadString(const std::string& k, std::optional<std::string> d) {
    auto& cache = State().stringCache;
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    std::optional<std::string> v = LocalStorage::HasKey(k) ? std::optional(LocalStorage::GetString(k)) : d;
    cache[k] = v;
    return v;
}

void PlayerDataKeys::WriteString(const std::string& k, std::string v) {
    LocalStorage::Set(k, v);
    State().stringCache[k] = std::move(v);
}

bool PlayerDataKeys::Haptic() { return GetInt("Haptic", 1) == 1; }
void PlayerDataKeys::SetHaptic(bool on) { SetInt("Haptic", on ? 1 : 0); }

bool PlayerDataKeys::Music() { return GetInt("Music", 1) == 1; }
void PlayerDataKeys::SetMusic(bool on) {
    SetInt("Music", on ? 1 : 0);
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
    NorraModules::NativeAPI::Inst()->SetFrameRate(on ? 30 : 60);
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &PlayerDataKeys::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
