#pragma once
// Colour, vector and number helpers.
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace Tolmek_HotFix {

class ColorExtension {
public:
    // from + (colour - from) * f per channel, alpha included; f is not clamped.
    static engine::Color mLerpFrom(const engine::Color& colour, const engine::Color& from, float f);
    // colour + (to - colour) * f per channel, alpha included; f is not clamped.
    static engine::Color mLerpTo(const engine::Color& colour, const engine::Color& to, float f);
    static engine::Color mSetAlpha(const engine::Color& colour, float a);
};

class Vector3Extension {
public:
    static engine::Vector3 mCopy(const engine::Vector3& v) { return v; }
    // x and then y moved by random amounts in [-radius, radius]; z kept.
    static engine::Vector3 mRangeXY(const engine::Vector3& v, float radius);
};

class MathExtension {
public:
    // The "0.00" format: at least one integer digit, two decimals, no grouping.
    static std::string mToFixed2(int32_t value);
    static std::string mToFixed2(int64_t value);
    static std::string mToFixed2(float value);
    static std::string mToFixed2(double value);
};

}  // namespace Tolmek_HotFix
