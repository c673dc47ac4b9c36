/*
 * Blends colours, jitters vectors and prints numbers with two decimals, returning new values and
 * leaving the inputs unchanged. Floating values are first turned into a limited number of
 * significant digits, and the rounding to two decimals is then done on that digit string, not in
 * binary arithmetic. Integers skip this and just gain a zero fraction.
 */
#include "game/extensions/value_extensions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/extensions/game_random.h"

namespace Tolmek_HotFix {

// At f = 0 the result is from and at f = 1 it is colour; mLerpTo runs the other way, starting at
// colour.
engine::Color ColorExtension::mLerpFrom(const engine::Color& colour, const engine::Color& from, float f) {
    return {from.r + (colour.r - from.r) * f, from.g + (colour.g - from.g) * f, from.b + (colour.b - from.b) * f,
            from.a + (colour.a - from.a) * f};
}

engine::Color ColorExtension::mLerpTo(const engine::Color& colour, const engine::Color& to, float f) {
    return {colour.r + (to.r - colour.r) * f, colour.g + (to.g - colour.g) * f, colour.b + (to.b - colour.b) * f,
            colour.a + (to.a - colour.a) * f};
}

engine::Color ColorExtension::mSetAlpha(const engine::Color& colour, float a) {
    return {colour.r, colour.g, colour.b, a};
}

// Two separate draws, x before y, so the offset falls in a square and not a circle; swapping them
// would change the results for a given random sequence.
engine::Vector3 Vector3Extension::mRangeXY(const engine::Vector3& v, float radius) {
    engine::Vector3 out = v;
    out.x += GameRandom::Range(-radius, radius);
    out.y += GameRandom::Range(-radius, radius);
    return out;
}

namespace {

// Integer part and two decimals of a decimal digit string, the halves rounded away from zero.
std::string FixedFromDigits(bool negative, std::string digits, int pointPos) {
    // digits: significant digits; the decimal point sits after `pointPos` of them (may be <= 0 or > size).
    if (pointPos <= 0) {
        // Zeros fill the gap up to the point: 0.05 arrives as 5 with pointPos -1, gets two zeros
        // and becomes 005 with pointPos 1.
        digits.insert(0, static_cast<size_t>(-pointPos + 1), '0');
        pointPos = 1;
    }
    // Guarantees a third decimal, which the rounding test below reads.
    if (static_cast<int>(digits.size()) < pointPos + 3) digits.append(static_cast<size_t>(pointPos + 3 - static_cast<int>(digits.size())), '0');
    std::string kept = digits.substr(0, static_cast<size_t>(pointPos + 2));
    bool roundUp = digits[static_cast<size_t>(pointPos + 2)] >= '5';
    if (roundUp) {
        // The carry runs left through the nines. For 9.995, kept is 999 and turns into 000, so a 1
        // goes in front and the point moves right, giving 10.00.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            kept.insert(0, "1");
            ++pointPos;
        } else {
            ++kept[static_cast<size_t>(i)];
        }
    }
    std::string whole = kept.substr(0, static_cast<size_t>(pointPos));
    size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);
    std::string out = whole + "." + kept.substr(static_cast<size_t>(pointPos), 2);
    // A value that rounds to zero loses its sign: -0.004 prints as 0.00.
    if (negative && out != "0.00") out.insert(0, "-");
    return out;
}

// Formats with `significant` digits first (as the managed runtime does for its floating types).
std::string FixedFromFloating(double value, int significant) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    // Scientific form puts one digit before the point, hence the exponent + 1 below: 1234.5678 has
    // exponent 3, so the point follows four digits and the result is 1234.57.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
    std::string s(buf);
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    size_t e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa = s.substr(0, e);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    return FixedFromDigits(negative, digits, exponent + 1);
}

}  // namespace

std::string MathExtension::mToFixed2(int32_t value) { return std::to_string(value) + ".00"; }
std::string MathExtension::mToFixed2(int64_t value) { return std::to_string(value) + ".00"; }
std::string MathExtension::mToFixed2(float value) { return FixedFromFloating(static_cast<double>(value), 7); }
std::string MathExtension::mToFixed2(double value) { return FixedFromFloating(value, 15); }

}  // namespace Tolmek_HotFix
