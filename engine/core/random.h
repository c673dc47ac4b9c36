#pragma once
// The shared random source. Seedable so that a headless run repeats itself.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // The seed of the last InitState (a stream of one's own may start from it).
    static uint32_t Seed();
    // [min, max) for integers; min when min >= max.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // [min, max] for floats.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1]
    static float value();
    static std::mt19937& Engine();
};

}  // namespace engine
