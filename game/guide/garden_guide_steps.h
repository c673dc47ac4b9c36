#pragma once
// The garden line's steps, on the shown garden board (reached through the hooks the board binds):
// choose a colour under the board's own hint layer, confirm it, roll the random die, wait for the walk.
#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

class FocusGardenSelectStep : public SubStep {
public:
    static constexpr float kPerChar = 0.1f;
    void Run() override;
};

class FocusGardenEnterStep : public SubStep {
public:
    static constexpr float kScale = 1.5f;
    void Run() override;
};

class FocusGardenDiceStep : public SubStep {
public:
    void Run() override;
};

class FocusWaitDiceStep : public SubStep {
public:
    static constexpr int32_t kRandomDice = 1;
    void Run() override;
};

}  // namespace Tolmek_HotFix
