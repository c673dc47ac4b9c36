#pragma once
// The protected preference store: typed values kept on the device in a protected form of our own,
// over the engine's preferences. Keys are stored as digests and values as masked, checked bytes, so
// the device file shows neither the names nor the values, and a value edited by hand or copied under
// another key reads as absent. Every form ever written stays readable: changing the reader loses
// every player's device data.
//
// K is the shell setting deviceStoreKey (the shipped builds' value is "Tolmek.LocalStorage").
//
//   stored key   = "pp." + md5(K + ":" + key)                          (32 lower-case hex digits)
//   payloads     : int/float 4 bytes and double 8 bytes little endian, bool 1 byte, string its UTF-8
//
// Written now (form 2), raw bytes:
//   stored value = "2" + nonce (12 random bytes) + AES-128-GCM(type byte + payload) + tag (16 bytes)
//   cipher key   = first 16 bytes of sha256(K + ".v2:" + stored key)
//   extra data   = the stored key, so a value moved under another key fails its tag
//
// Read only (form 1, the first builds):
//   stored value = "1" + Base64(mask(type byte + payload) + first 4 bytes of md5(stored key + type + payload))
//   mask         = XOR with md5(stored key + ":" + n) for n = 0, 1, 2 ... (16 bytes each)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolmek_Main {

// Without K nothing is read or written (an error is logged): values kept under another key would be
// lost to every configured build.
class ProtectedPrefs {
public:
    enum class Type : char { Int = 'i', Float = 'f', Double = 'd', String = 's', Bool = 'b' };

    // Each returns whether the value was committed to the device.
    static bool SetInt(std::string_view key, int32_t v);
    static bool SetFloat(std::string_view key, float v);
    static bool SetDouble(std::string_view key, double v);
    static bool SetString(std::string_view key, std::string_view v);
    static bool SetBool(std::string_view key, bool v);

    // The stored value of that type; none when absent, of another type, or not readable.
    static std::optional<int32_t> GetInt(std::string_view key);
    static std::optional<float> GetFloat(std::string_view key);
    static std::optional<double> GetDouble(std::string_view key);
    static std::optional<std::string> GetString(std::string_view key);
    static std::optional<bool> GetBool(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // What the device holds under a key, beyond the value: the getters above cannot tell a value
    // that is absent from one that is there and cannot be read.
    enum class State { Absent, Readable, Unreadable };
    struct Inspection {
        State state = State::Absent;
        std::string payload;  // Readable: the value's bytes (as the getters' payloads above)
        std::string stored;   // Unreadable: the stored bytes as they are, to be kept aside
        std::string why;      // Unreadable: what failed
    };
    static Inspection Inspect(std::string_view key, Type type);

    // The protected form (for tests of its stability).
    static std::string StoredKey(std::string_view key);
    // Seal writes the current form; Open reads every form.
    static std::string Seal(std::string_view storedKey, Type type, std::string_view payload);
    static std::string SealV1(std::string_view storedKey, Type type, std::string_view payload);
    static std::optional<std::string> Open(std::string_view storedKey, Type type, std::string_view sealed);

private:
    static bool Put(std::string_view key, Type type, std::string_view payload);
    static std::optional<std::string> Take(std::string_view key, Type type);
};

}  // namespace Tolmek_Main
