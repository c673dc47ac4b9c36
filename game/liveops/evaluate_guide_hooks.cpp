/*
 * Defines the two overlay hooks as constinit, so they exist before any static initialiser in
 * another file installs into them.
 */
#include "game/liveops/evaluate_guide_hooks.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> EvaluateGuideHooks::showGuideStep1{
    "EvaluateUI.ShowGuideStep1"};
constinit engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> EvaluateGuideHooks::showGuideStep2{
    "EvaluateUI.ShowGuideStep2"};

}  // namespace Tolmek_HotFix
