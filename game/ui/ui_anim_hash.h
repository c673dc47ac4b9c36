#pragma once
// The animator state names of the screens, as the engine's state hashes (computed once).
#include "engine/anim/animator.h"

namespace Tolmek_HotFix {

struct UIAnimHash {
    static inline const int PopUpIdle = engine::Animator::StringToHash("PopUpIdle");
    static inline const int PopUpIn = engine::Animator::StringToHash("PopUpIn");
    static inline const int PopUpOut = engine::Animator::StringToHash("PopUpOut");
    static inline const int Finished = engine::Animator::StringToHash("Finished");
    static inline const int ArrowShake = engine::Animator::StringToHash("ArrowShake");
    static inline const int ArrowIdle = engine::Animator::StringToHash("ArrowIdle");
};

}  // namespace Tolmek_HotFix
