#pragma once
// What the elf order puzzle offers the floor-2 tutorial: the hint for the first drag, the turn of
// the hint's shape, the bag redrawn after the tutorial hands out a stone, and the tutorial's
// commit. The puzzle screen binds them; the guide reaches the puzzle only through these.
#include <functional>

#include "engine/core/hook.h"

namespace Tolmek_HotFix {

class UIBase;

struct OrderPuzzleGuideHooks {
    // ElfOrderPuzzleUI.ShowPuzzleGuide: `placed` runs once the hint's shape is laid on the grid.
    static engine::Hook<void(UIBase*, std::function<void()> placed)> showPuzzleGuide;
    // ElfOrderPuzzleUI.OnCommitByGuide: `closed` runs when the reward screen closes.
    static engine::Hook<void(UIBase*, std::function<void()> closed)> commitByGuide;
    // ElfOrderPuzzleUI.RenderOrderShapeItem.
    static engine::Hook<void(UIBase*)> renderShapes;
    // OrderShapeItem.SetGuideData on the bag's first shape: one turn, then no drag until the hint.
    static engine::Hook<void(UIBase*, std::function<void()> turned)> turnGuideShape;
};

}  // namespace Tolmek_HotFix
