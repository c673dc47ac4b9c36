#pragma once
// Digests of bytes (OpenSSL) and the lower-case hex text every caller shows or compares them in.
#include <string>
#include <string_view>

namespace engine {

std::string Md5(std::string_view bytes);     // 16 raw bytes
std::string Sha256(std::string_view bytes);  // 32 raw bytes
std::string HexText(std::string_view bytes);

inline std::string Md5Hex(std::string_view bytes) { return HexText(Md5(bytes)); }
inline std::string Sha256Hex(std::string_view bytes) { return HexText(Sha256(bytes)); }

}  // namespace engine
