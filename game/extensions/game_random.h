#pragma once
// The random draws of the collection helpers: the engine's shared source, unless a test scripts it.
#include <cstdint>
#include <functional>

namespace Tolmek_HotFix {

class GameRandom {
public:
    // [min, max); min when max <= min.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // [min, max].
    static float Range(float minInclusive, float maxInclusive);

    // Tests: scripted answers and a count of the draws made.
    static std::function<int32_t(int32_t, int32_t)> scriptedInt;
    static std::function<float(float, float)> scriptedFloat;
    static int64_t draws;
    static void ResetForTests();
};

}  // namespace Tolmek_HotFix
