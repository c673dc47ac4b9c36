#pragma once
// What the evaluation screen offers the tutorial: its two guide overlays. The screen binds them.
#include <functional>
#include <string>

#include "engine/core/hook.h"

namespace Tolmek_HotFix {

class UIBase;

struct EvaluateGuideHooks {
    // EvaluateUI.ShowGuideStep1 / ShowGuideStep2 (text, callback) on the shown evaluation screen.
    static engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> showGuideStep1;
    static engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> showGuideStep2;
};

}  // namespace Tolmek_HotFix
