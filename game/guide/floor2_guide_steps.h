#pragma once
// The second floor line's steps: the mask over a control of the elf world, a hint, the player's tap,
// then the step does the guided action itself. A replayed node opens nothing (the base RunFinish).
#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

// The stair of the restaurant: the camera pans there, a tap in the hole goes up.
class FocusStairButtonStep : public SubStep {
public:
    static constexpr float kCameraSpeed = 0.15f, kWidth = 300, kHeight = 450, kEndDelay = 1.5f;
    void Run() override;
};

// The elf tree: its hint, then a tap in the hole opens the tree's screen of fruits.
class FocusEltreeStep : public SubStep {
public:
    static constexpr float kWidthScreens = 1.2f, kHeight = 700;
    void Run() override;
};

}  // namespace Tolmek_HotFix
