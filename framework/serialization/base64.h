#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace NorraModules {

class Base64Error : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct Base64 {
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes) {
        return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
    // Throws Base64Error on a text that is not strict Base64 (bad character, bad length or padding).
    static std::vector<uint8_t> Decode(std::string_view text);
    // Decode into `out` (replacing its contents, keeping its capacity), for callers that reuse a buffer.
    static void DecodeInto(std::string_view text, std::vector<uint8_t>& out);
    static std::string DecodeToString(std::string_view text);
};

}  // namespace NorraModules
