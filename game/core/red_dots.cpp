/*
 * Defines the refresh hook, constant-initialized so it exists before dynamic initializers run.
 */
#include "game/core/red_dots.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void(eRedDotDefine)> RedDots::updateRedDotState{"RedDotManager.UpdateRedDotState"};

}  // namespace Tolmek_HotFix
