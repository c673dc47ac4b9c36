/*
 * Hashes bytes through OpenSSL's one-shot digest call; the raw result may contain NUL bytes, so it
 * travels as a counted string until HexText spells it out.
 */
#include "engine/services/digest.h"

#include <openssl/evp.h>

namespace engine {

namespace {
std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), md, &len, kind, nullptr);
    return std::string(reinterpret_cast<const char*>(md), len);
}
}  // namespace

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string HexText(std::string_view bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // Unsigned, or a byte such as 0xAF could index below the table; here it gives 10 and 15,
        // "af".
        auto b = static_cast<unsigned char>(c);
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

}  // namespace engine
