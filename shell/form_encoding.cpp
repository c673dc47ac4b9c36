#include "shell/form_encoding.h"

namespace Tolmek_Main {

std::string PercentEncode(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

FormBody& FormBody::Add(std::string_view name, std::string_view value) {
    if (!body_.empty()) body_ += '&';
    body_ += name;
    body_ += '=';
    body_ += PercentEncode(value);
    return *this;
}

FormBody& FormBody::AddEncoded(std::string_view body) {
    if (body.empty()) return *this;
    if (!body_.empty()) body_ += '&';
    body_ += body;
    return *this;
}

}  // namespace Tolmek_Main
