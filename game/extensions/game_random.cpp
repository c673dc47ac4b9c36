/*
 * Sends int and float draws to a scripted function when one is set, else to the engine's random
 * source, and counts them either way; the reset joins the Game floor during static initialization.
 */
#include "game/extensions/game_random.h"

#include "engine/core/random.h"
#include "engine/core/resets.h"

namespace Tolmek_HotFix {

std::function<int32_t(int32_t, int32_t)> GameRandom::scriptedInt;
std::function<float(float, float)> GameRandom::scriptedFloat;
int64_t GameRandom::draws = 0;

int32_t GameRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    ++draws;
    // The scripted answer is returned unchecked, so the script itself has to respect the half-open
    // range.
    if (scriptedInt) return scriptedInt(minInclusive, maxExclusive);
    return engine::Random::Range(minInclusive, maxExclusive);
}

float GameRandom::Range(float minInclusive, float maxInclusive) {
    ++draws;
    if (scriptedFloat) return scriptedFloat(minInclusive, maxInclusive);
    return engine::Random::Range(minInclusive, maxInclusive);
}

void GameRandom::ResetForTests() {
    scriptedInt = nullptr;
    scriptedFloat = nullptr;
    draws = 0;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &GameRandom::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
