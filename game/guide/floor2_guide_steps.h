#pragma once
// The second floor line's steps: the mask over a control of the elf world, a hint, the player's tap,
// then the step does the guided action itself. A replayed node opens nothing (the base RunFinish).
// Each run ends once: the control under the hole waits non-interactable (the step presses it
// itself), and a further tap through the hole while the step finishes does nothing.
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

// The fruit screen's first fruit position; the player is handed a growth dew "18002" (and the first
// plant button's spirit) when they hold none.
class FocusElfFruitBtnStep : public SubStep {
public:
    static constexpr const char* kGrant = "18002";
    static constexpr float kSize = 200;
    void Run() override;
};

// The first plant button: a tap plants the first fruit.
class FocusElfFruitListStep : public SubStep {
public:
    static constexpr float kSize = 300;
    void Run() override;
};

// The growth panel's ripe-now button (free while the line runs); the fruit ripens and is picked.
class FocusSpeedBtnStep : public SubStep {
public:
    static constexpr float kWidthScreens = 2, kHeight = 200, kTextDown = 100, kWait = 3;
    void Run() override;
};

// The new elf's figure on the harvest screen.
class FocusInfoTitleStep : public SubStep {
public:
    static constexpr float kHeight = 700;
    void Run() override;
};

// The new elf's stone and skill cards; then the screens close and the second floor's bar shows.
class FocusInfoSkillStep : public SubStep {
public:
    static constexpr float kTextDown = 200;
    void Run() override;
};

// The elves gather at one point of the floor (ElfController's guide point); a tap there opens the
// first elf's panel.
class FocusJingLingStep : public SubStep {
public:
    static constexpr float kSize = 200, kTextDown = 200;
    void Run() override;
};

// The first elf panel's speed-up button: its screen opens.
class FocusJingLingBtnStep : public SubStep {
public:
    static constexpr float kWidth = 400, kHeight = 300, kTextDown = 200, kWait = 1;
    void Run() override;
};

// The stone speed-up screen's finish-now (free while the line runs).
class FocusSpeedBtn2Step : public SubStep {
public:
    void Run() override;
};

// The first elf panel's collect button: the finished stone is taken.
class FocusReceiveBtnStep : public SubStep {
public:
    static constexpr float kWidth = 400, kHeight = 300, kTextDown = 200, kWait = 1;
    void Run() override;
};

// The second floor bar's order button.
class FocusOrderBtnStep : public SubStep {
public:
    static constexpr float kWidth = 125, kHeight = 170;
    void Run() override;
};

// The first order tile: a tap opens its puzzle; the player is handed the first elf's stone "18013"
// when they hold none.
class FocusOrderListStep : public SubStep {
public:
    static constexpr const char* kGrant = "18013";
    static constexpr float kWait = 0.5f;
    void Run() override;
};

// The puzzle's progress, its big reward and its grid: read, then a tap anywhere.
class FocusPuzzleProgressStep : public SubStep {
public:
    void Run() override;
};
class FocusBigRewardStep : public SubStep {
public:
    void Run() override;
};
class FocusOrderContentStep : public SubStep {
public:
    void Run() override;
};

// The bag's first stone shape: a tap turns it a quarter. An empty bag is handed stone "18013" first.
class FocusOrderShapeStep : public SubStep {
public:
    static constexpr const char* kGrant = "18013";
    static constexpr float kTextDown = 100;
    static constexpr int kShapeFrames = 60;
    void Run() override;
};

// The puzzle's own drag hint: ends when the shape is laid.
class FocusPuzzleStep : public SubStep {
public:
    void Run() override;
};

// The commit button: the order pays and the screens close when the rewards are taken.
class FocusCommitBtnStep : public SubStep {
public:
    void Run() override;
};

}  // namespace Tolmek_HotFix
