/*
 * Defines the four hooks between the floor-2 guide and the puzzle screen. They are
 * constant-initialised, so code that binds one during another file's static initialisation finds
 * it already constructed.
 */
#include "game/floor2/order_puzzle_guide_hooks.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void(UIBase*, std::function<void()>)> OrderPuzzleGuideHooks::showPuzzleGuide{"ElfOrderPuzzleUI.ShowPuzzleGuide"};
constinit engine::Hook<void(UIBase*, std::function<void()>)> OrderPuzzleGuideHooks::commitByGuide{"ElfOrderPuzzleUI.OnCommitByGuide"};
constinit engine::Hook<void(UIBase*)> OrderPuzzleGuideHooks::renderShapes{"ElfOrderPuzzleUI.RenderOrderShapeItem"};
constinit engine::Hook<void(UIBase*, std::function<void()>)> OrderPuzzleGuideHooks::turnGuideShape{"OrderShapeItem.SetGuideData"};

}  // namespace Tolmek_HotFix
