/*
 * Static helpers for digests, the text cipher, Base64 and the player id on the device. The cipher
 * chains two steps: encryption runs AesRun and then encodes the binary result, while decryption
 * decodes first and passes whole blocks back to AesRun. Reading or replacing the player id goes
 * through KeepUnreadablePlayerId, which copies an unreadable value aside before it can be
 * overwritten. The bytes last reported are process-wide state, cleared by the engine's shell
 * reset.
 */
#include "shell/utils.h"

#include <malloc.h>
#include <openssl/evp.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/digest.h"
#include "engine/services/texture.h"
#include "framework/native/native_api.h"
#include "shell/local_storage.h"
#include "shell/shell_settings.h"

namespace Tolmek_Main {

namespace {

constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kB64: the ranges follow the table's order, so 'a' gives 26, '0' gives 52 and '/'
// gives 63. The padding sign gives -1 like any foreign character, so the decoder has to deal with
// it before calling.
int B64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Runs AES-128-ECB with PKCS#7 over `in`; none on any failure.
std::optional<std::string> AesRun(std::string_view in, bool encrypt) {
    const std::string& key = ShellSettings::Current().textCipherKey;
    // EVP takes a bare pointer and reads 16 bytes from it, so the length has to be checked here.
    if (key.size() != 16) {
        engine::Debug::LogError("the text cipher key is not configured (16 characters are needed)");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // PKCS#7 adds 1 to 16 bytes, so 32 spare bytes are enough in both directions: 16 input bytes
    // encrypt to 32. The string is cut to the real length at the end.
    std::string out(in.size() + 32, '\0');
    int n1 = 0, n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // Writes behind the n1 bytes already produced. When decrypting, the padding is checked here,
    // so a wrong key usually shows up at this step and not earlier.
    if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

}  // namespace

std::string Utils::platform() { return NorraModules::NativeAPI::Inst()->Platform(); }

std::string Utils::version() { return engine::Application::version; }

std::string Utils::MD5Encrypt(std::span<const uint8_t> bytes) {
    return engine::Md5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Utils::MD5Encrypt(std::string_view text) {
    return MD5Encrypt(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::string> Utils::AesEncrypt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto sealed = AesRun(text, true);
    if (!sealed) return std::nullopt;
    return Base64Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(sealed->data()), sealed->size()));
}

std::optional<std::string> Utils::AesDecrypt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto raw = Base64Decode(text);
    // Padded ciphertext is at least one block long and a multiple of 16 bytes, so other lengths
    // are refused before the cipher runs.
    if (!raw || raw->empty() || raw->size() % 16 != 0) return std::nullopt;
    return AesRun(*raw, false);
}

std::optional<std::string> Utils::Unicode() {
    if (!LocalStorage::HasKey(unicode)) return std::nullopt;
    // An unreadable id gives an empty string and an absent one gives none, so callers can tell the
    // two apart.
    if (KeepUnreadablePlayerId()) return std::string();
    return LocalStorage::Get(unicode, std::string());
}

void Utils::SetUnicode(const std::string& value) {
    // Has to come before the Set below, which overwrites the stored bytes.
    if (KeepUnreadablePlayerId())
        engine::Debug::LogError(std::string("the unreadable player id is replaced by \"") + value +
                                "\"; its stored bytes stay under \"" + unreadableUnicode + "\"");
    LocalStorage::Set(unicode, value);
}

namespace {
std::string& ReportedPlayerId() {  // the unreadable stored bytes last reported
    static std::string bytes;
    return bytes;
}
// After a shell reset the same unreadable bytes are logged again, because the remembered copy is
// gone.
[[maybe_unused]] const bool kReportedJoined =
    engine::Resets::Join(engine::Resets::Floor::Shell, [] { ReportedPlayerId().clear(); });
}  // namespace

bool Utils::KeepUnreadablePlayerId() {
    auto seen = LocalStorage::Inspect(unicode, ProtectedPrefs::Type::String);
    if (seen.state != ProtectedPrefs::State::Unreadable) return false;
    std::string& logged = ReportedPlayerId();
    // Skips the write when the copy already matches, as this runs on each read of the id.
    if (LocalStorage::Get(unreadableUnicode, std::string()) != seen.stored)
        LocalStorage::Set(unreadableUnicode, seen.stored);
    if (logged != seen.stored) {
        logged = seen.stored;
        engine::Debug::LogError("the stored player id cannot be read (" + seen.why + "); its " +
                                std::to_string(seen.stored.size()) + " stored bytes are kept under \"" +
                                unreadableUnicode + "\" and this device logs in without it");
    }
    return true;
}

int64_t Utils::GetTimeStamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::u16string Utils::EncryptString(std::u16string_view s) {
    if (s.empty()) return {};
    std::u16string out;
    out.reserve(s.size());
    // The last unit moves to the front unshifted and the rest follow, shifted by 3: "abc" becomes
    // "cde".
    out.push_back(s.back());
    for (size_t i = 0; i + 1 < s.size(); ++i) out.push_back(static_cast<char16_t>(s[i] + kScrambleOffset));
    return out;
}

std::u16string Utils::DecryptString(std::u16string_view s) {
    if (s.empty()) return {};
    std::u16string out;
    out.reserve(s.size());
    // Undoes the scramble: in "cde" the 'd' and 'e' go back to "ab", then the front 'c' is put
    // last. The casts wrap at 16 bits both ways, so units near the top of the range also survive.
    for (size_t i = 1; i < s.size(); ++i) out.push_back(static_cast<char16_t>(s[i] - kScrambleOffset));
    out.push_back(s.front());
    return out;
}

void Utils::TriggerGC() { malloc_trim(0); }

void Utils::SaveTexture2D(const std::string& path, const engine::Texture2D& texture) {
    std::string error;
    if (!texture.SaveToFile(path, &error)) throw std::runtime_error("SaveTexture2D " + path + ": " + error);
}

std::string Utils::Base64Encode(std::span<const uint8_t> b) {
    std::string out;
    out.reserve((b.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < b.size(); i += 3) {
        uint32_t v = (uint32_t(b[i]) << 16) | (uint32_t(b[i + 1]) << 8) | b[i + 2];
        out += kB64[v >> 18];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += kB64[v & 63];
    }
    if (size_t rest = b.size() - i) {
        // One byte left over gives two characters and two signs, two give three and one. A lone
        // 'A' (65) gives the indexes 16 and 16, hence "QQ==".
        uint32_t v = uint32_t(b[i]) << 16;
        if (rest == 2) v |= uint32_t(b[i + 1]) << 8;
        out += kB64[v >> 18];
        out += kB64[(v >> 12) & 63];
        out += rest == 2 ? kB64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Utils::Base64Decode(std::string_view t) {
    // Empty text passes and decodes to an empty string, not to none.
    if (t.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(t.size() / 4 * 3);
    for (size_t i = 0; i < t.size(); i += 4) {
        bool last = i + 4 == t.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = t[i + k];
            // Padding counts only in the last two places of the last group. In "Q===" the second
            // character therefore reaches B64Value and the text is refused.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad) return std::nullopt;  // data after padding
            v[k] = B64Value(c);
            if (v[k] < 0) return std::nullopt;
        }
        uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out += static_cast<char>(n >> 16);
        // Each padding sign drops one byte: "QQ==" gives n = 0x410000 and only 'A' is written.
        if (pad < 2) out += static_cast<char>((n >> 8) & 255);
        if (pad < 1) out += static_cast<char>(n & 255);
    }
    return out;
}

}  // namespace Tolmek_Main
