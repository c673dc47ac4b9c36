/*
 * Turns a form-encoded body into an ordered list of name/value pairs and answers lookups on it.
 * FormBody::Parse cuts the text at '&', splits each piece at its first '=' and passes both sides
 * through FormDecode, except for a raw-JSON tail, which it copies as it stands. Pairs keep their
 * order and duplicates, which is why First and Last can differ. FormEncode writes text that
 * FormDecode reads back byte for byte.
 */
#include "server/form.h"

#include <algorithm>

namespace kitchen_server {

namespace {

// Gives 0 to 15 for a hex digit of either case and -1 otherwise, which is how FormDecode tells an
// escape from a stray '%'.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsAsJsonObject(std::string_view value) {
    size_t i = value.find_first_not_of(" \t\r\n");
    return i != std::string_view::npos && value[i] == '{';
}

}  // namespace

std::string FormDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // "%2B" gives 2 * 16 + 11 = 43, the byte '+'. Both digits must lie inside the text, so
            // a trailing "%4" is kept.
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string FormEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // As unsigned char, bytes from 0x80 up stay positive and c >> 4 remains a valid index into
    // hex.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

FormBody FormBody::Parse(std::string_view text, std::initializer_list<std::string_view> jsonTailFields) {
    FormBody form;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view pair = text.substr(start, end - start);
        size_t eq = pair.find('=');
        if (eq != std::string_view::npos) {
            std::string name = FormDecode(pair.substr(0, eq));
            // Taken from the whole body, because pair already ends at the first '&' inside the
            // JSON.
            std::string_view tail = text.substr(start + eq + 1);
            bool jsonTail =
                std::find(jsonTailFields.begin(), jsonTailFields.end(), name) != jsonTailFields.end();
            if (jsonTail && StartsAsJsonObject(tail)) {
                form.pairs_.emplace_back(std::move(name), std::string(tail));
                break;
            }
            form.pairs_.emplace_back(std::move(name), FormDecode(pair.substr(eq + 1)));
        } else if (!pair.empty()) {
            // A piece without '=' becomes a field with an empty value; empty pieces, as in "a&&b",
            // are dropped.
            form.pairs_.emplace_back(FormDecode(pair), std::string());
        }
        start = end + 1;
    }
    return form;
}

size_t FormBody::Count(std::string_view name) const {
    return static_cast<size_t>(
        std::count_if(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.first == name; }));
}

std::optional<std::string> FormBody::First(std::string_view name) const {
    for (const auto& p : pairs_)
        if (p.first == name) return p.second;
    return std::nullopt;
}

std::optional<std::string> FormBody::Last(std::string_view name) const {
    for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it)
        if (it->first == name) return it->second;
    return std::nullopt;
}

}  // namespace kitchen_server
