#include "game/data/json_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Tolmek_HotFix {

void JsonText::Key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    String(name);
    out_ += ':';
}

namespace {
// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t c = b(i);
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (!n || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    if (n == 3) {
        uint8_t c1 = b(i + 1);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return 0;  // overlong, surrogate
    }
    if (n == 4) {
        uint8_t c1 = b(i + 1);
        if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return 0;
    }
    return n;
}

// The length of the run at the start of s of bytes written as they are (printable ASCII other than
// '"' and '\\'), eight at a time: the save's long Base64 members are nothing else.
size_t PlainRun(const char* s, size_t size) {
    constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    auto hasByte = [](uint64_t w, uint8_t b) {
        uint64_t x = w ^ (ones * b);
        return (x - ones) & ~x & highs;
    };
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, s + i, 8);
        // Any byte at or above 0x80, below 0x20, or a quote or backslash ends the run.
        if ((w & highs) || ((w - ones * 0x20) & ~w & highs) || hasByte(w, '"') || hasByte(w, '\\')) break;
    }
    return i;
}
}  // namespace

void JsonText::String(std::string_view s) {
    out_ += '"';
    size_t i = 0, run = 0;  // [run, i) is a stretch of bytes copied as they are
    auto flush = [&] { out_.append(s.data() + run, i - run); };
    while (i < s.size()) {
        i += PlainRun(s.data() + i, s.size() - i);
        if (i >= s.size()) break;
        uint8_t c = static_cast<uint8_t>(s[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            size_t n = Utf8Length(s, i);
            if (n) {
                i += n;
                continue;
            }
            flush();
            out_ += "\xEF\xBF\xBD";
            run = ++i;
            continue;
        }
        flush();
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out_ += buf;
            }
        }
        run = ++i;
    }
    flush();
    out_ += '"';
}

void JsonText::Number(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void JsonText::Number(double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void JsonText::Number(float v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

}  // namespace Tolmek_HotFix
