#pragma once
// What the garden board offers the tutorial: its own hint layer, the colour choice, the confirm and
// dice buttons, a roll and the end-of-roll callback. The board binds them; the guide reaches the
// board only through these.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/hook.h"

namespace engine {
class RectTransform;
}

namespace Tolmek_HotFix {

class UIBase;

struct GardenGuideHooks {
    // Shows the board's hint layer and types `text` at `perChar` s a character; `typed` runs after.
    static engine::Hook<void(UIBase*, const std::string&, float perChar, std::function<void()> typed)> showGuideMask;
    static engine::Hook<void(UIBase*)> hideGuideMask;
    // Runs `chosen` once, at the next colour turned on in the colour choice (later ones call nothing).
    static engine::Hook<void(UIBase*, std::function<void()> chosen)> onColorChosen;
    // The colour choice's confirm button, and its press (GardenSubSelectPanel.ButtonSelectEnterClicked).
    static engine::Hook<engine::RectTransform*(UIBase*)> enterButton;
    static engine::Hook<void(UIBase*)> enterClicked;
    static engine::Hook<engine::RectTransform*(UIBase*)> randomDiceButton;
    // GardenUI.ButtonRandomDiceClicked(type).
    static engine::Hook<void(UIBase*, int32_t)> rollDice;
    // GardenUI.guideResult: run at the end of every roll while set.
    static engine::Hook<void(UIBase*, std::function<void()>)> setGuideResult;
};

}  // namespace Tolmek_HotFix
