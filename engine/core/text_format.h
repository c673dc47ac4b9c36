#pragma once
// Number and composite text formatting with the conventions of the game's texts:
// "{0}", "{1:00}", "{0:D2}", "{0:F1}", "{0:N0}", "{0:0.0}", doubled braces for literal ones;
// a float prints in general form with up to 7 significant digits, a double with up to 15.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Ties go to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v, int decimals = 0);

// General form: up to `significant` digits, no trailing zeros, exponent form only for very
// large or small magnitudes.
std::string FormatGeneral(double v, int significant);
inline std::string FormatFloat(float v) { return FormatGeneral(v, 7); }
inline std::string FormatDouble(double v) { return FormatGeneral(v, 15); }
// Fixed decimals, half away from zero.
std::string FormatFixed(double v, int decimals);
// Thousands separators with fixed decimals ("N2").
std::string FormatNumber(double v, int decimals);

struct FormatArg {
    std::variant<int64_t, double, float, std::string, bool> value;
    FormatArg(int v) : value(static_cast<int64_t>(v)) {}            // NOLINT
    FormatArg(long v) : value(static_cast<int64_t>(v)) {}           // NOLINT
    FormatArg(long long v) : value(static_cast<int64_t>(v)) {}      // NOLINT
    FormatArg(unsigned v) : value(static_cast<int64_t>(v)) {}       // NOLINT
    FormatArg(double v) : value(v) {}                               // NOLINT
    FormatArg(float v) : value(v) {}                                // NOLINT
    FormatArg(bool v) : value(v) {}                                 // NOLINT
    FormatArg(const char* v) : value(std::string(v ? v : "")) {}    // NOLINT
    FormatArg(std::string v) : value(std::move(v)) {}               // NOLINT
    FormatArg(std::string_view v) : value(std::string(v)) {}        // NOLINT
};

// A placeholder whose index has no argument is left as written (and the text is still returned):
// a malformed table text must not take a screen down.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

}  // namespace engine
