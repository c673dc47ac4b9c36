/*
 * Turns the text of table cells into typed values and cuts text into pieces. Pieces and trimmed
 * results are views into the caller's text, so that text must outlive them. The number readers
 * strip ASCII white space only, while the boolean and blank-line checks strip Unicode white space
 * by decoding UTF-8 from both ends. Each reader reports success by its return value and writes its
 * output argument only when the whole cell converts.
 */
#include "game/configs/config_text.h"

#include <charconv>
#include <cmath>

namespace Tolmek_HotFix {

// The match is exact, so "Int" or "int " gives Unsupported. The caller removes "mul_" first:
// "mul_int[]" has to arrive here as "int[]".
ColumnKind ColumnKindOf(std::string_view t) {
    if (t == "int") return ColumnKind::Int;
    if (t == "string") return ColumnKind::String;
    if (t == "float") return ColumnKind::Float;
    if (t == "bool") return ColumnKind::Bool;
    if (t == "int[]") return ColumnKind::IntArray;
    if (t == "string[]") return ColumnKind::StringArray;
    if (t == "float[]") return ColumnKind::FloatArray;
    return ColumnKind::Unsupported;
}

// The inverse of ColumnKindOf for the seven supported kinds; the two lists must change together
// when a kind is added.
std::string_view ColumnKindName(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Int: return "int";
        case ColumnKind::Float: return "float";
        case ColumnKind::Bool: return "bool";
        case ColumnKind::String: return "string";
        case ColumnKind::IntArray: return "int[]";
        case ColumnKind::FloatArray: return "float[]";
        case ColumnKind::StringArray: return "string[]";
        case ColumnKind::Unsupported: break;
    }
    return "unsupported";
}

namespace ConfigText {

namespace {

// The white space that number parsing skips: tab, LF, VT, FF, CR and space.
inline bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::string_view TrimNumberWhite(std::string_view s) {
    // Cells seldom carry white space: skip the trim when neither end has any.
    if (!s.empty() && !IsNumberWhite(s.front()) && !IsNumberWhite(s.back())) return s;
    // An all-white cell ends with b == e and gives an empty view, which the number readers then
    // refuse.
    size_t b = 0, e = s.size();
    while (b < e && IsNumberWhite(s[b])) ++b;
    while (e > b && IsNumberWhite(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool IsUnicodeWhite(uint32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Decodes the code point starting at s[i]; returns its length in bytes, 0 for a broken sequence.
size_t DecodeAt(std::string_view s, size_t i, uint32_t& cp) {
    // The top bits of the lead byte give the length and the rest start the code point. For E3 80
    // 80, E3 >> 4 is 14, so three bytes; cp goes 0x3, 0xC0, 0x3000, the ideographic space.
    auto b = static_cast<unsigned char>(s[i]);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A continuation byte in lead position, or a sequence cut off by the end of the text, stops
    // here, so the loop below stays inside the view.
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    return len;
}

// Length of the white-space code point that ends at s[end-1], 0 if none.
size_t WhiteEndingAt(std::string_view s, size_t end) {
    // Three bytes suffice, because the highest white-space code point, U+3000, takes three in
    // UTF-8. For C2 A0, length 1 starts on the continuation byte A0 and fails, then length 2
    // decodes to U+00A0 and returns 2.
    for (size_t len = 1; len <= 3 && len <= end; ++len) {
        uint32_t cp = 0;
        if (DecodeAt(s, end - len, cp) == len) return IsUnicodeWhite(cp) ? len : 0;
    }
    return 0;
}

}  // namespace

// Gives one piece more than there are separators: "a||b" yields "a", "" and "b", and an empty text
// yields one empty piece. Whatever `out` held before is dropped.
void Split(std::string_view text, char sep, std::vector<std::string_view>& out) {
    out.clear();
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            // When the text ends in a separator, start equals text.size() here, which substr
            // accepts, and the last piece is empty.
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view TrimUnicodeWhite(std::string_view s) {
    size_t b = 0;
    while (b < s.size()) {
        uint32_t cp = 0;
        size_t len = DecodeAt(s, b, cp);
        // A broken sequence counts as visible text and ends the trim, so undecodable bytes are
        // kept.
        if (len == 0 || !IsUnicodeWhite(cp)) break;
        b += len;
    }
    size_t e = s.size();
    while (e > b) {
        size_t len = WhiteEndingAt(s, e);
        if (len == 0) break;
        e -= len;
    }
    return s.substr(b, e - b);
}

bool IsBlank(std::string_view line) {
    // Almost every line starts with a visible ASCII character.
    if (!line.empty()) {
        auto c = static_cast<unsigned char>(line[0]);
        // Bytes from 0x80 up may begin a multi-byte white space such as U+3000, so only ASCII
        // above the space can be decided from one byte.
        if (c > 0x20 && c < 0x80) return false;
    }
    return TrimUnicodeWhite(line).empty();
}

bool ParseInt(std::string_view cell, int32_t& out) {
    std::string_view s = TrimNumberWhite(cell);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    int64_t value = 0;
    // The negative range reaches one further: "-2147483648" converts, "2147483648" does not.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value is at most 2147483648 before the next multiplication
        // and the 64-bit sum cannot overflow, however long the cell is.
        if (value > limit) return false;
    }
    out = static_cast<int32_t>(negative ? -value : value);
    return true;
}

bool ParseFloat(std::string_view cell, float& out) {
    std::string_view s = TrimNumberWhite(cell);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Most cells are short plain decimals ("1.5", "20"): up to 7 digits and 10 places, both the
    // digits and the power of ten are exact floats, so one correctly rounded division gives the
    // same float as the full reading below.
    if (s.size() <= 8) {
        uint32_t digits = 0;
        // places stays -1 until the point is seen, then counts the digits after it. "12.50" gives
        // digits 1250, count 4 and places 2, and 1250 / 100 is 12.5.
        int count = 0, places = -1;
        bool plain = true;
        for (char c : s) {
            if (c >= '0' && c <= '9') {
                digits = digits * 10 + static_cast<uint32_t>(c - '0');
                ++count;
                if (places >= 0) ++places;
            } else if (c == '.' && places < 0) {
                places = 0;
            } else {
                plain = false;
                break;
            }
        }
        // Seven digits stay below 2^24, where floats hold every integer exactly, and places cannot
        // exceed count, so the index stays within kPow10. Eight digits, or no digit at all, go on
        // to the full reading.
        if (plain && count > 0 && count <= 7) {
            static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
            float value = static_cast<float>(digits);
            if (places > 0) value /= kPow10[places];
            out = negative ? -value : value;
            return true;
        }
    }
    // Validate the grammar and copy the number without its group separators.
    char small[64];
    std::string big;
    // Each character put comes from a different character of s, so a cell shorter than 64 always
    // fits in small.
    const bool useBig = s.size() >= sizeof(small);
    if (useBig) big.reserve(s.size());
    size_t n = 0;
    auto put = [&](char c) {
        if (useBig)
            big.push_back(c);
        else
            small[n++] = c;
    };
    size_t i = 0;
    int intDigits = 0, fracDigits = 0;
    bool negativeExponent = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            put(c);
            ++intDigits;
        } else if (c == ',' && intDigits > 0) {
            // The comma is dropped from the copy: "1,234.5" is converted as "1234.5". One before
            // the first digit or after the point is refused.
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        put('.');
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            put(s[i]);
            ++fracDigits;
        }
    }
    // Accepts ".5" and "5." but not "." alone. Words such as "nan" and "inf" have no digits and
    // are refused here, before from_chars could accept them.
    if (intDigits + fracDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        put('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            if (negativeExponent) put('-');
            ++i;
        }
        int expDigits = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            put(s[i]);
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    // Anything left over, as in "1.5x", refuses the whole cell instead of converting its
    // beginning.
    if (i != s.size()) return false;

    const char* first = useBig ? big.data() : small;
    const char* last = first + (useBig ? big.size() : n);
    float value = 0;
    auto r = std::from_chars(first, last, value, std::chars_format::general);
    if (r.ptr != last) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Tell underflow (read as zero) from overflow (refused) by the size of the number.
        double d = 0;
        auto rd = std::from_chars(first, last, d, std::chars_format::general);
        // "1e-50" is too small for a float but a double reads it as below 1, so it becomes 0;
        // "1e50" is refused. "1e-400" is beyond a double as well, so the sign of the exponent
        // decides.
        bool tiny = rd.ec == std::errc() ? std::fabs(d) < 1.0 : negativeExponent;
        if (!tiny) return false;
        value = 0;
    } else if (r.ec != std::errc() || !std::isfinite(value)) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

bool ParseBool(std::string_view cell, bool& out) {
    // White space goes first and NUL characters second, so NULs are removed only where they touch
    // the trimmed text.
    std::string_view s = TrimUnicodeWhite(cell);
    while (!s.empty() && s.front() == '\0') s.remove_prefix(1);
    while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
    // Only A to Z are folded, independent of the locale; `word` must therefore be given in lower
    // case.
    auto same = [](std::string_view a, std::string_view word) {
        if (a.size() != word.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (same(s, "true")) {
        out = true;
        return true;
    }
    if (same(s, "false")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace ConfigText
}  // namespace Tolmek_HotFix
