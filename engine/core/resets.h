#pragma once
// Process-wide state (single instances, class-wide values, hooks) outlives one runtime. Every such
// value joins this one registry where it is defined, so a test or a benchmark starts a case from
// ResetAll without knowing which parts of the program are linked in.
//
//   // in the .cpp that owns the value:
//   const bool kJoined = engine::Resets::Join(engine::Resets::Floor::Game, &MyManager::ResetForTests);
//   // a value made on first use (single instances) is forgotten after its one reset:
//   engine::Resets::JoinOnce(engine::Resets::Floor::Game, [] { owner.reset(); });
//
// ResetAll runs the floors from the top down (game values before the engine's), and inside a floor
// the instances newest first, then the values newest first, so nothing outlives what it uses.
#include <functional>

namespace engine {

class Resets {
public:
    enum class Floor { Engine = 0, Framework = 1, Shell = 2, Game = 3 };

    // A value that lives for the process: reset by every ResetAll. Returns true (for a static).
    static bool Join(Floor floor, std::function<void()> reset);
    // An instance made on first use: dropped by the next ResetAll, then forgotten.
    static void JoinOnce(Floor floor, std::function<void()> reset);
    static void ResetAll();
    // The number of joined values (instances not counted); for the registry's own tests.
    static int JoinedCount();
};

}  // namespace engine
