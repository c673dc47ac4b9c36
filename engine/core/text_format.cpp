/*
 * Turns numbers into text and fills numbered placeholders in patterns. Format walks the pattern
 * and hands each valid placeholder's argument and format text to WithFormat, which chooses a
 * numeric style or falls back to Plain. Grouped and custom styles build on FormatFixed, so they
 * share its rounding and its handling of negative zero. No state is kept between calls.
 */
#include "engine/core/text_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

// Ties go to the even neighbour, unlike FormatFixed: 0.125 at 2 decimals scales to 12.5, becomes
// 12 and returns 0.12, where FormatFixed prints 0.13.
double RoundHalfEven(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    double x = v * scale;
    double r = std::nearbyint(x);  // the default rounding mode is to nearest, ties to even
    // Undo representation noise such as 2.675 * 100 = 267.49999...: only treat as a tie when it is one.
    if (std::fabs(x - std::trunc(x)) != 0.5) r = std::round(x);
    return r / scale;
}

std::string FormatGeneral(double v, int significant) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    char buf[64];
    // The exponent is read back from the rounded text because rounding can carry into a new digit:
    // 9.9999 at 3 digits prints as 1.00e+01, so the exponent is 1, not 0.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
    // buf: d.ddddde±XX
    std::string s(buf);
    auto epos = s.find('e');
    int exp = std::atoi(s.c_str() + epos + 1);
    // With 3 digits, 1234567 has exponent 6 and gives 1.23E+06, while 0.00001 has exponent -5 and
    // stays in plain notation.
    if (exp >= significant || exp < -5) {
        std::string mant = s.substr(0, epos);
        if (mant.find('.') != std::string::npos) {
            while (mant.back() == '0') mant.pop_back();
            if (mant.back() == '.') mant.pop_back();
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        return mant + e;
    }
    int decimals = std::max(0, significant - 1 - exp);
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string f(buf);
    // Zeros are stripped only after a decimal point; without this test 100 would shrink to 1.
    if (f.find('.') != std::string::npos) {
        while (f.back() == '0') f.pop_back();
        if (f.back() == '.') f.pop_back();
    }
    if (f == "-0") f = "0";
    return f;
}

std::string FormatFixed(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    // Rounding before printing settles ties that printf would otherwise send to the even digit.
    double r = std::round(v * scale) / scale;  // half away from zero
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string s(buf);
    // Drops the sign when nothing but zeros is left, so -0.001 at 2 decimals gives 0.00.
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string FormatNumber(double v, int decimals) {
    std::string f = FormatFixed(v, decimals);
    bool neg = !f.empty() && f[0] == '-';
    // The sign comes off first so that it isn't counted as a digit when grouping.
    if (neg) f.erase(0, 1);
    auto dot = f.find('.');
    std::string intPart = f.substr(0, dot), rest = dot == std::string::npos ? "" : f.substr(dot);
    std::string out;
    for (size_t i = 0; i < intPart.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before the
        // 2 and one before the 5.
        if (i > 0 && (intPart.size() - i) % 3 == 0) out += ',';
        out += intPart[i];
    }
    return (neg ? "-" : "") + out + rest;
}

namespace {

std::string Plain(const FormatArg& a) {
    struct V {
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return FormatDouble(v); }
        std::string operator()(float v) const { return FormatFloat(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
    };
    return std::visit(V{}, a.value);
}

// Strings and bools set ok to false, which makes WithFormat ignore their format text.
double AsNumber(const FormatArg& a, bool& ok) {
    ok = true;
    if (auto* i = std::get_if<int64_t>(&a.value)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&a.value)) return *d;
    if (auto* f = std::get_if<float>(&a.value)) return *f;
    ok = false;
    return 0;
}

std::string WithFormat(const FormatArg& a, std::string_view fmt) {
    bool numeric;
    double v = AsNumber(a, numeric);
    if (!numeric || fmt.empty()) return Plain(a);
    char kind = fmt[0];
    // Stays -1 when no digit follows the letter: F and N then use 2 decimals, D adds no padding
    // and G prints the plain form.
    int n = -1;
    if (fmt.size() > 1 && std::isdigit(static_cast<unsigned char>(fmt[1]))) n = std::atoi(std::string(fmt.substr(1)).c_str());
    // Reads the stored integer rather than v, since a double can't hold every integer beyond 2^53.
    // The sign is not counted in the width, so -7 with D3 gives -007. A float or double with D
    // ends up in Plain.
    if ((kind == 'D' || kind == 'd') && std::holds_alternative<int64_t>(a.value)) {
        int64_t iv = std::get<int64_t>(a.value);
        std::string digits = std::to_string(iv < 0 ? -iv : iv);
        while (static_cast<int>(digits.size()) < n) digits.insert(digits.begin(), '0');
        return (iv < 0 ? "-" : "") + digits;
    }
    if (kind == 'F' || kind == 'f') return FormatFixed(v, n < 0 ? 2 : n);
    if (kind == 'N' || kind == 'n') return FormatNumber(v, n < 0 ? 2 : n);
    if (kind == 'G' || kind == 'g') return n > 0 ? FormatGeneral(v, n) : Plain(a);
    if (fmt.find_first_not_of("0.#") == std::string_view::npos) {
        // Custom "00", "0.0", "0.##": zero-padded integer part and fixed or optional decimals.
        auto dot = fmt.find('.');
        std::string_view ip = fmt.substr(0, dot);
        std::string_view dp = dot == std::string_view::npos ? std::string_view() : fmt.substr(dot + 1);
        int required = static_cast<int>(std::count(dp.begin(), dp.end(), '0'));
        int optional = static_cast<int>(std::count(dp.begin(), dp.end(), '#'));
        // Prints the maximum number of decimals, then removes at most the optional ones: with
        // 0.##, 1.5 goes from 1.50 to 1.5, and 2 loses its point as well.
        std::string s = FormatFixed(v, required + optional);
        if (optional > 0 && s.find('.') != std::string::npos) {
            int removable = optional;
            while (removable > 0 && s.back() == '0') s.pop_back(), --removable;
            if (s.back() == '.') s.pop_back();
        }
        bool neg = !s.empty() && s[0] == '-';
        if (neg) s.erase(0, 1);
        auto d2 = s.find('.');
        size_t intLen = d2 == std::string::npos ? s.size() : d2;
        int minInt = static_cast<int>(std::count(ip.begin(), ip.end(), '0'));
        while (static_cast<int>(intLen) < minInt) s.insert(s.begin(), '0'), ++intLen;
        // A pattern with no 0 before the point drops the lone leading zero, so 0.5 with #.00 gives
        // .50.
        if (minInt == 0 && s.rfind("0.", 0) == 0) s.erase(0, 1);
        return (neg ? "-" : "") + s;
    }
    return Plain(a);
}

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    // Holds pointers into the caller's argument list, which outlives this call, so no argument is
    // copied.
    std::vector<const FormatArg*> list;
    for (auto& a : args) list.push_back(&a);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = pattern.find('}', i);
        // An unclosed brace ends parsing, and the rest of the pattern is copied as it stands.
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        auto colon = inner.find(':');
        std::string_view idx = inner.substr(0, colon);
        std::string_view fmt = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
        size_t index = 0;
        // Only plain digits count as an index; names, signs and spaces fail here, and the
        // placeholder is then copied unchanged, as it is for an index past the last argument.
        bool ok = !idx.empty() && idx.find_first_not_of("0123456789") == std::string_view::npos;
        if (ok) index = static_cast<size_t>(std::atoi(std::string(idx).c_str()));
        if (!ok || index >= list.size()) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out += WithFormat(*list[index], fmt);
        }
        // Lands on the closing brace, which the loop's increment then skips.
        i = close;
    }
    return out;
}

}  // namespace engine
