/*
 * Defines the storage of the staff-screen hooks; constinit builds them at compile time, so code
 * that installs a target from its own static initialiser finds a finished hook, whatever order the
 * source files are initialised in.
 */
#include "game/staff/employee_guide_hooks.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void(UIBase*, const std::string&)> EmployeeGuideHooks::approachPage{"EmployeeUI.ApproachPage"};
constinit engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> EmployeeGuideHooks::setEmployeeGuide{
    "EmployeeUI.SetEmployeeGuide"};
constinit engine::Hook<engine::RectTransform*(UIBase*, const std::string&)> EmployeeGuideHooks::pageTab{"EmployeeUI.PageTab"};
constinit engine::Hook<engine::RectTransform*(UIBase*)> EmployeeGuideHooks::firstInterviewButton{
    "EmployeeUI.FirstInterviewButton"};
constinit engine::Hook<void(UIBase*)> EmployeeGuideHooks::interviewFirst{"EmployeeItem.OnInterviewClicked"};

}  // namespace Tolmek_HotFix
