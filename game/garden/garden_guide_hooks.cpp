/*
 * Defines the tutorial's hooks into the garden board, each with just a name and no fallback
 * handler, so the board's handlers have to be installed before the guide can do anything through
 * them.
 */
#include "game/garden/garden_guide_hooks.h"

namespace Tolmek_HotFix {

// constinit makes these hooks ready before any dynamic initialiser runs, so an installer in
// another source file can't come too early.
constinit engine::Hook<void(UIBase*, const std::string&, float, std::function<void()>)> GardenGuideHooks::showGuideMask{
    "GardenUI.ShowGuideMask"};
constinit engine::Hook<void(UIBase*)> GardenGuideHooks::hideGuideMask{"GardenUI.HideGuideMask"};
constinit engine::Hook<void(UIBase*, std::function<void()>)> GardenGuideHooks::onColorChosen{"GardenSubSelectPanel.OnColorChosen"};
constinit engine::Hook<engine::RectTransform*(UIBase*)> GardenGuideHooks::enterButton{"GardenSubSelectPanel.Btn_SelectColorEnter"};
constinit engine::Hook<void(UIBase*)> GardenGuideHooks::enterClicked{"GardenSubSelectPanel.ButtonSelectEnterClicked"};
constinit engine::Hook<engine::RectTransform*(UIBase*)> GardenGuideHooks::randomDiceButton{"GardenUI.Btn_RandomDice"};
constinit engine::Hook<void(UIBase*, int32_t)> GardenGuideHooks::rollDice{"GardenUI.ButtonRandomDiceClicked"};
constinit engine::Hook<void(UIBase*, std::function<void()>)> GardenGuideHooks::setGuideResult{"GardenUI.guideResult"};

}  // namespace Tolmek_HotFix
