#pragma once
// Small class-wide services of the start-up shell: platform and version texts, the release flag,
// MD5 digests, the text cipher that makes the player's display id, and the player id on the device.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

namespace Tolmek_Main {

class Utils {
public:
    static bool isRelease() { return true; }
    // The platform name of the native bridge in use ("android" in this build).
    static std::string platform();
    static std::string os() { return platform(); }
    static std::string version();
    static int versionNum() { return 380; }

    // 32 lower-case hexadecimal digits.
    static std::string MD5Encrypt(std::span<const uint8_t> bytes);
    static std::string MD5Encrypt(std::string_view text);

    // AES-128, ECB, PKCS#7 with the configured 16-character key; standard Base64 with padding.
    // Empty input, a missing or malformed key, bad Base64 or bad padding give none.
    static std::optional<std::string> AesEncrypt(std::string_view text);
    static std::optional<std::string> AesDecrypt(std::string_view text);

    // The player id under the device key "_unicode"; none when absent.
    static std::optional<std::string> Unicode();
    static void SetUnicode(const std::string& value);
    // A stored player id that is there but cannot be read would go out as an empty id: the server
    // makes a new player and the new id replaces the old one, orphaning every per-player key. Its
    // stored bytes are kept under "unreadable._unicode" and it is logged at error level (once per
    // process). True when the stored id is unreadable.
    static bool KeepUnreadablePlayerId();
    static constexpr const char* unreadableUnicode = "unreadable._unicode";

    // Whole seconds since 1970-01-01 00:00 UTC.
    static int64_t GetTimeStamp();

    // A reversible scramble over 16-bit text units (no caller in the game).
    static std::u16string EncryptString(std::u16string_view s);
    static std::u16string DecryptString(std::u16string_view s);

    // Hands memory no longer in use back to the system.
    static void TriggerGC();

    // Writes the texture as a PNG file at `path` (replacing one); throws std::runtime_error naming
    // the path when it cannot be encoded or written.
    static void SaveTexture2D(const std::string& path, const engine::Texture2D& texture);

    // Standard Base64 with "=" padding; Decode rejects anything else.
    static std::string Base64Encode(std::span<const uint8_t> bytes);
    static std::optional<std::string> Base64Decode(std::string_view text);

private:
    static constexpr const char* unicode = "_unicode";
    static constexpr char16_t kScrambleOffset = 3;
};

}  // namespace Tolmek_Main
