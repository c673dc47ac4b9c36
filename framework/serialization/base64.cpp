#include "framework/serialization/base64.h"

#include <openssl/evp.h>

#include <array>
#include <limits>

namespace NorraModules {

namespace {
// OpenSSL's decoder skips white space and tolerates some malformed input, so the text is checked
// here first: only the alphabet, a length that is a multiple of four, padding only at the end.
bool IsStrict(std::string_view t) {
    static const auto table = [] {
        std::array<bool, 256> ok{};
        for (char c = 'A'; c <= 'Z'; ++c) ok[static_cast<uint8_t>(c)] = true;
        for (char c = 'a'; c <= 'z'; ++c) ok[static_cast<uint8_t>(c)] = true;
        for (char c = '0'; c <= '9'; ++c) ok[static_cast<uint8_t>(c)] = true;
        ok['+'] = ok['/'] = true;
        return ok;
    }();
    if (t.size() % 4) return false;
    size_t pad = 0;
    if (!t.empty() && t.back() == '=') pad = (t.size() >= 2 && t[t.size() - 2] == '=') ? 2 : 1;
    for (size_t i = 0; i + pad < t.size(); ++i)
        if (!table[static_cast<uint8_t>(t[i])]) return false;
    return true;
}
}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {};
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max() / 4 * 3))
        throw Base64Error("Base64: input too large");
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    std::vector<uint8_t> out;
    DecodeInto(text, out);
    return out;
}

void Base64::DecodeInto(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    if (text.empty()) return;
    if (!IsStrict(text)) throw Base64Error("Base64: not a valid Base64 text");
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) throw Base64Error("Base64: input too large");
    out.resize(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) {
        out.clear();
        throw Base64Error("Base64: not a valid Base64 text");
    }
    size_t pad = text.back() == '=' ? (text[text.size() - 2] == '=' ? 2 : 1) : 0;
    out.resize(static_cast<size_t>(n) - pad);
}

std::string Base64::DecodeToString(std::string_view text) {
    auto b = Decode(text);
    return std::string(b.begin(), b.end());
}

}  // namespace NorraModules
