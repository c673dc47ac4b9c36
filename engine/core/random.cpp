/*
 * Draws integers and floats from one process-wide generator, so each draw moves the same stream
 * on, and results after a seed depend on the order of calls.
 */
#include "engine/core/random.h"

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 gen(12345u);
    return gen;
}

namespace {
// Matches the generator's own first seed, so Seed() holds before the first InitState.
uint32_t lastSeed = 12345u;
}  // namespace

void Random::InitState(uint32_t seed) {
    lastSeed = seed;
    Engine().seed(seed);
}

uint32_t Random::Seed() { return lastSeed; }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range returns without drawing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(d(Engine()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 random bits over [0, 2^24] gives both ends.
    std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
    float t = static_cast<float>(d(Engine())) / static_cast<float>(1u << 24);
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding in the sum can land just above the maximum.
    return v > maxInclusive ? maxInclusive : v;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
