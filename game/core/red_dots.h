#pragma once
// The red-dot tree's keys used so far and its refresh call. The tree is not built yet; callers on
// every floor ask it through the one hook, which the tree binds when it is built.
#include "engine/core/hook.h"

namespace Tolmek_HotFix {

// Values of the red-dot tree's key enum.
enum class eRedDotDefine : int {
    None = 0,
    SevenSignRoot = 10,
    ScratchRoot = 11,
    MergeActivity_Merge = 14,
    ShopSignGift = 17,
    EmployeeSkin = 24,
};

struct RedDots {
    // RedDotManager.UpdateRedDotState(key).
    static engine::Hook<void(eRedDotDefine)> updateRedDotState;
};

}  // namespace Tolmek_HotFix
