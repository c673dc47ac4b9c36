/*
 * Seals typed values into bytes bound to their stored key, and opens them again. A setter packs
 * its value, then Put derives the stored key, seals and writes to PlayerPrefs; a getter goes back
 * through Take and Open, where a failure at any step ends as none. The first byte of a stored
 * value picks its reader, OpenV2 or OpenV1. Inspect walks the same steps itself so that it can
 * name the one that failed. Stored keys and cipher keys both depend on deviceStoreKey, so
 * Configured comes before any access to the store.
 */
#include "shell/protected_prefs.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <cstring>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/services/digest.h"
#include "engine/services/preferences.h"
#include "shell/shell_settings.h"
#include "shell/utils.h"

namespace Tolmek_Main {

namespace {

// XOR undoes itself, so the same call masks in SealV1 and unmasks in OpenV1. A new digest block is
// made at every 16th byte: byte 35 uses block 2 (35 / 16) at position 3 (35 % 16).
void Mask(std::string_view storedKey, std::string& bytes) {
    std::string block;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) block = engine::Md5(std::string(storedKey) + ":" + std::to_string(i / 16));
        bytes[i] = static_cast<char>(bytes[i] ^ block[i % 16]);
    }
}

// The marker is the first byte of a stored value, and Open and Inspect branch on it, so a further
// form needs a marker of its own.
constexpr char kFormV1 = '1';
constexpr char kFormV2 = '2';
// Twelve bytes is the nonce length GCM takes by default in OpenSSL; any other size would need an
// extra control call before the nonce is set, in both sealing and opening.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// Lets the unique_ptr release the cipher context on every way out, including a failed step in the
// middle of a chain.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// One key per stored key: a value sealed for one key cannot open under another even before the
// tag over the stored key is checked.
void CipherKey(std::string_view storedKey, unsigned char key[16]) {
    // The stored key is already derived from deviceStoreKey, so changing that setting alters both
    // where a value is looked up and the key that would open it.
    std::string in = ShellSettings::Current().deviceStoreKey + ".v2:";
    in += storedKey;
    // SHA-256 gives 32 bytes and AES-128 takes 16, so the first half is used. The temporary digest
    // lives until the end of this statement, which covers the copy.
    std::memcpy(key, engine::Sha256(in).data(), 16);
}

// EVP updates take an int length; a value is fed in pieces that fit.
template <typename Update>
bool Feed(Update&& update, const unsigned char* in, size_t size, unsigned char* out) {
    // A size of 0 makes no call and counts as success, which is how an empty string gets through.
    // A 2.5 GiB value goes in as pieces of 1, 1 and 0.5 GiB.
    while (size > 0) {
        int n = static_cast<int>(std::min<size_t>(size, 1u << 30));
        int written = 0;
        // GCM puts out as many bytes as it takes in, so a different count is a failure. This
        // equality is also what allows both pointers to advance by n.
        if (update(out, &written, in, n) != 1 || written != n) return false;
        in += n;
        out += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// AES-128-GCM over (type byte + payload) with the stored key as extra authenticated data, into
// `out` (its capacity kept, so a large value written again and again needs no fresh memory).
bool SealV2Into(std::string& out, std::string_view storedKey, char type, std::string_view payload) {
    // The full size is set before any pointer into the buffer is taken, because a later resize
    // could move it. A 4-byte int gives 1 + 12 + 1 + 4 + 16 = 34 bytes.
    out.resize(1 + kNonceSize + 1 + payload.size() + kTagSize);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    o[0] = static_cast<unsigned char>(kFormV2);
    unsigned char* nonce = o + 1;
    unsigned char* body = nonce + kNonceSize;
    unsigned char* tag = body + 1 + payload.size();
    // The cipher key for a stored key is the same on each write, and GCM must not see one nonce
    // twice under one key, so every sealing draws a new nonce.
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) return false;
    unsigned char key[16];
    CipherKey(storedKey, key);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    auto update = [&](unsigned char* dst, int* len, const unsigned char* src, int size) {
        return EVP_EncryptUpdate(ctx.get(), dst, len, src, size);
    };
    const auto t = static_cast<unsigned char>(type);
    // The order is fixed by GCM: key and nonce, then the extra data (a null output marks it as
    // such), then the type byte and payload, then the final step, and only then can the tag be
    // read. The chain stops at the first failure, and a null context stops it before any call. The
    // final step writes no bytes in this mode, so its output pointer may be the tag's place.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, key, nonce) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(storedKey.data()),
                                static_cast<int>(storedKey.size())) == 1 &&
              Feed(update, &t, 1, body) &&
              Feed(update, reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), body + 1) &&
              EVP_EncryptFinal_ex(ctx.get(), tag, &n) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1;
    // On false the buffer holds an unfinished value; SealV2 drops it and Put replaces it.
    return ok;
}

std::optional<std::string> SealV2(std::string_view storedKey, char type, std::string_view payload) {
    std::string out;
    if (!SealV2Into(out, storedKey, type, payload)) return std::nullopt;
    return out;
}

// The type byte and the payload, when the value opens under this stored key.
using Opened = std::optional<std::pair<char, std::string>>;

Opened OpenV2(std::string_view storedKey, std::string_view sealed) {
    // The least length is 1 + 12 + 1 + 16 = 30 bytes, a sealed empty string. With anything shorter
    // the subtraction for bodySize could wrap round to a huge number.
    if (sealed.size() < 1 + kNonceSize + 1 + kTagSize) return std::nullopt;
    const auto* s = reinterpret_cast<const unsigned char*>(sealed.data());
    const unsigned char* nonce = s + 1;
    const unsigned char* body = nonce + kNonceSize;
    // The body is the type byte and the payload together: a 34-byte value leaves 34 - 1 - 12 - 16
    // = 5, one byte of type and four of payload.
    size_t bodySize = sealed.size() - 1 - kNonceSize - kTagSize;
    unsigned char tag[kTagSize];
    // The control call below takes a pointer to non-const data, so the tag is copied out of the
    // read-only view.
    std::memcpy(tag, body + bodySize, kTagSize);
    unsigned char key[16];
    CipherKey(storedKey, key);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    unsigned char type = 0;
    std::string plain(bodySize - 1, '\0');
    int n = 0;
    auto update = [&](unsigned char* dst, int* len, const unsigned char* src, int size) {
        return EVP_DecryptUpdate(ctx.get(), dst, len, src, size);
    };
    unsigned char end[16];
    // The steps mirror SealV2Into, with the tag set before the final step because that step
    // compares it. Until it succeeds, type and plain hold unverified bytes, so nothing is returned
    // from them earlier.
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, key, nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(storedKey.data()),
                                static_cast<int>(storedKey.size())) == 1 &&
              Feed(update, body, 1, &type) &&
              Feed(update, body + 1, bodySize - 1, reinterpret_cast<unsigned char*>(plain.data())) &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), end, &n) == 1;
    if (!ok) return std::nullopt;
    return std::pair{static_cast<char>(type), std::move(plain)};
}

Opened OpenV1(std::string_view storedKey, std::string_view sealed) {
    auto raw = Utils::Base64Decode(sealed.substr(1));
    // Five bytes is the least: the type byte and the four check bytes. This keeps both cuts below
    // in range and plain[0] present.
    if (!raw || raw->size() < 5) return std::nullopt;
    std::string check = raw->substr(raw->size() - 4);
    std::string plain = raw->substr(0, raw->size() - 4);
    // The check was computed over the unmasked bytes, so the mask comes off before the comparison.
    Mask(storedKey, plain);
    if (engine::Md5(std::string(storedKey) + plain).substr(0, 4) != check) return std::nullopt;
    return std::pair{plain[0], plain.substr(1)};
}

// Logged once per process: every read and write would say the same.
std::atomic<bool>& MissingKeyLogged() {
    static std::atomic<bool> logged{false};
    return logged;
}
// Gives the shell's resets a function that clears the flag, after which a missing key is logged
// again.
[[maybe_unused]] const bool kLoggedJoined =
    engine::Resets::Join(engine::Resets::Floor::Shell, [] { MissingKeyLogged() = false; });

bool Configured() {
    if (!ShellSettings::Current().deviceStoreKey.empty()) return true;
    // The exchange sets the flag and returns its old value in one step, so of several threads
    // arriving together only one logs.
    if (!MissingKeyLogged().exchange(true))
        engine::Debug::LogError("ProtectedPrefs: the device store key is not configured; nothing is read or kept");
    return false;
}

// Copies the value's bytes as they lie in memory: an int32_t of 1 becomes 01 00 00 00. Changing
// the width of a type passed here would make values already stored fail the size test in Unpack.
template <typename T>
std::string Pack(T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::string out(sizeof(T), '\0');
    std::memcpy(out.data(), &v, sizeof(T));  // the targets are little endian
    return out;
}

// None passes straight through, so a failed Take needs no test in the getters. The bytes are
// copied rather than cast because string data need not be aligned for T.
template <typename T>
std::optional<T> Unpack(const std::optional<std::string>& s) {
    if (!s || s->size() != sizeof(T)) return std::nullopt;
    T v;
    std::memcpy(&v, s->data(), sizeof(T));
    return v;
}

}  // namespace

// The digest does not lead back to the key, so entries cannot be listed by name from the store; a
// caller has to know the key to find its value.
std::string ProtectedPrefs::StoredKey(std::string_view key) {
    return "pp." + Utils::MD5Encrypt(ShellSettings::Current().deviceStoreKey + ":" + std::string(key));
}

// The check is taken before masking and appended unmasked, so OpenV1 can cut it off first. An int
// has 1 + 4 masked bytes and 4 of check; those 9 bytes make 12 Base64 characters, 13 with the
// marker.
std::string ProtectedPrefs::SealV1(std::string_view storedKey, Type type, std::string_view payload) {
    std::string plain;
    plain.reserve(payload.size() + 1);
    plain += static_cast<char>(type);
    plain += payload;
    std::string check = engine::Md5(std::string(storedKey) + plain).substr(0, 4);
    Mask(storedKey, plain);
    plain += check;
    return kFormV1 + Utils::Base64Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(plain.data()),
                                                                  plain.size()));
}

std::string ProtectedPrefs::Seal(std::string_view storedKey, Type type, std::string_view payload) {
    if (auto sealed = SealV2(storedKey, static_cast<char>(type), payload)) return std::move(*sealed);
    // Only a broken random source or cipher gets here; the older form still keeps the value.
    engine::Debug::LogError("ProtectedPrefs: cannot seal a value in the current form; writing the older one");
    return SealV1(storedKey, type, payload);
}

// The type is compared only after the value has opened, so a stored int asked for as a float gives
// none even though both are 4 bytes long. An unknown first byte leaves opened empty and ends the
// same way.
std::optional<std::string> ProtectedPrefs::Open(std::string_view storedKey, Type type, std::string_view sealed) {
    if (sealed.empty()) return std::nullopt;
    Opened opened;
    if (sealed[0] == kFormV2) opened = OpenV2(storedKey, sealed);
    else if (sealed[0] == kFormV1) opened = OpenV1(storedKey, sealed);
    if (!opened || opened->first != static_cast<char>(type)) return std::nullopt;
    return std::move(opened->second);
}

bool ProtectedPrefs::Put(std::string_view key, Type type, std::string_view payload) {
    if (!Configured()) return false;
    std::string sk = StoredKey(key);
    // One buffer per thread keeps its capacity between writes, and writers on different threads do
    // not share it.
    thread_local std::string sealed;
    // The fallback goes through Seal, which tries the current form once more before it writes the
    // older one.
    if (!SealV2Into(sealed, sk, static_cast<char>(type), payload)) sealed = Seal(sk, type, payload);
    bool ok = engine::PlayerPrefs::SetString(sk, sealed);
    // A one-off huge value should not pin its buffer for the life of the thread.
    if (sealed.capacity() > (size_t{4} << 20)) std::string().swap(sealed);
    return ok;
}

std::optional<std::string> ProtectedPrefs::Take(std::string_view key, Type type) {
    if (!Configured()) return std::nullopt;
    std::string sk = StoredKey(key);
    if (!engine::PlayerPrefs::HasKey(sk)) return std::nullopt;
    return Open(sk, type, engine::PlayerPrefs::GetString(sk));
}

bool ProtectedPrefs::SetInt(std::string_view key, int32_t v) { return Put(key, Type::Int, Pack(v)); }
bool ProtectedPrefs::SetFloat(std::string_view key, float v) { return Put(key, Type::Float, Pack(v)); }
bool ProtectedPrefs::SetDouble(std::string_view key, double v) { return Put(key, Type::Double, Pack(v)); }
bool ProtectedPrefs::SetString(std::string_view key, std::string_view v) { return Put(key, Type::String, v); }
bool ProtectedPrefs::SetBool(std::string_view key, bool v) { return Put(key, Type::Bool, std::string(1, v ? 1 : 0)); }

std::optional<int32_t> ProtectedPrefs::GetInt(std::string_view key) { return Unpack<int32_t>(Take(key, Type::Int)); }
std::optional<float> ProtectedPrefs::GetFloat(std::string_view key) { return Unpack<float>(Take(key, Type::Float)); }
std::optional<double> ProtectedPrefs::GetDouble(std::string_view key) {
    return Unpack<double>(Take(key, Type::Double));
}
// Text has no fixed length to test, so a stored empty string comes back as an empty string,
// distinct from none.
std::optional<std::string> ProtectedPrefs::GetString(std::string_view key) { return Take(key, Type::String); }
std::optional<bool> ProtectedPrefs::GetBool(std::string_view key) {
    auto s = Take(key, Type::Bool);
    if (!s || s->size() != 1) return std::nullopt;
    return (*s)[0] != 0;
}

namespace {
// The byte comes from stored data and may match no member; it then falls out of the switch to
// "unknown".
const char* TypeName(char t) {
    switch (static_cast<ProtectedPrefs::Type>(t)) {
        case ProtectedPrefs::Type::Int: return "int";
        case ProtectedPrefs::Type::Float: return "float";
        case ProtectedPrefs::Type::Double: return "double";
        case ProtectedPrefs::Type::String: return "text";
        case ProtectedPrefs::Type::Bool: return "flag";
    }
    return "unknown";
}
// Zero means no fixed size, and Inspect then skips its length test.
size_t PayloadSize(ProtectedPrefs::Type t) {
    switch (t) {
        case ProtectedPrefs::Type::Int:
        case ProtectedPrefs::Type::Float: return 4;
        case ProtectedPrefs::Type::Double: return 8;
        case ProtectedPrefs::Type::Bool: return 1;
        case ProtectedPrefs::Type::String: return 0;
    }
    return 0;
}
}  // namespace

// The state starts as Absent and is returned so both when the store is not configured and when the
// key has no entry.
ProtectedPrefs::Inspection ProtectedPrefs::Inspect(std::string_view key, Type type) {
    Inspection out;
    if (!Configured()) return out;
    std::string sk = StoredKey(key);
    if (!engine::PlayerPrefs::HasKey(sk)) return out;
    std::string sealed = engine::PlayerPrefs::GetString(sk);
    // Moves both sealed and out away, so calling it must be the last thing done. A message that
    // uses sealed.size() is built before the call and still sees the whole value.
    auto unreadable = [&](std::string why) {
        out.state = State::Unreadable;
        out.stored = std::move(sealed);
        out.why = std::move(why);
        return std::move(out);
    };
    if (sealed.empty()) return unreadable("the stored value is empty or not a text");
    Opened opened;
    if (sealed[0] == kFormV2) {
        if (sealed.size() < 1 + kNonceSize + 1 + kTagSize)
            return unreadable("the stored value is too short (" + std::to_string(sealed.size()) + " bytes)");
        opened = OpenV2(sk, sealed);
        if (!opened) return unreadable("the stored value fails its authentication tag");
    } else if (sealed[0] == kFormV1) {
        opened = OpenV1(sk, sealed);
        if (!opened) return unreadable("the stored value fails its check");
    } else {
        return unreadable("the stored value has an unknown form");
    }
    if (opened->first != static_cast<char>(type))
        return unreadable(std::string("the stored value is a ") + TypeName(opened->first) + ", not a " +
                          TypeName(static_cast<char>(type)));
    // The getters turn a wrong length into none; here it gets a reason, such as an int with 3
    // bytes.
    if (size_t n = PayloadSize(type); n && opened->second.size() != n)
        return unreadable(std::string("the stored ") + TypeName(static_cast<char>(type)) + " has " +
                          std::to_string(opened->second.size()) + " bytes");
    out.state = State::Readable;
    out.payload = std::move(opened->second);
    return out;
}

// Tells only that an entry exists: for a value that fails to open this is true while the getter
// gives none.
bool ProtectedPrefs::HasKey(std::string_view key) {
    return Configured() && engine::PlayerPrefs::HasKey(StoredKey(key));
}
// Nothing is opened first, so an unreadable value can be removed too.
void ProtectedPrefs::DeleteKey(std::string_view key) {
    if (Configured()) engine::PlayerPrefs::DeleteKey(StoredKey(key));
}

}  // namespace Tolmek_Main
