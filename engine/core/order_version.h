#pragma once
// Counts changes to the order of the objects of the loaded scenes (a move among siblings, a new
// parent, a root joining or leaving a scene, scenes made or dropped). A list kept in scene order
// stays in order while this count and its own members stand still.
#include <cstdint>

namespace engine {

class OrderVersion {
public:
    static uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

}  // namespace engine
