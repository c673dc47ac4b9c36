/*
 * Escapes client text byte by byte so that it stays within one log line.
 */
#include "server/log_text.h"

namespace kitchen_server {

std::string LogSafe(std::string_view value, size_t limit) {
    std::string out;
    bool cut = value.size() > limit;
    if (cut) value = value.substr(0, limit);
    out.reserve(value.size() + 8);
    for (char ch : value) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would be escaped.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\x";
                    // High nibble first: byte 0x1B comes out as \x1b.
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace kitchen_server
