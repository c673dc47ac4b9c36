#pragma once
// What the staff screen offers the tutorial: its page switch, its own guide layer and the targets of
// the focus mask. The staff screen binds them; the guide reaches the screen only through these.
#include <functional>
#include <string>

#include "engine/core/hook.h"

namespace engine {
class RectTransform;
}

namespace Tolmek_HotFix {

class UIBase;

struct EmployeeGuideHooks {
    // EmployeeUI.ApproachPage on the shown staff screen.
    static engine::Hook<void(UIBase*, const std::string&)> approachPage;
    // EmployeeUI.SetEmployeeGuide (text, callback) on the shown staff screen.
    static engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> setEmployeeGuide;
    // The tab of a page (by page id) on the staff screen's tab bar; null when there is none.
    static engine::Hook<engine::RectTransform*(UIBase*, const std::string&)> pageTab;
    // The hire button of the screen's first card that shows one; null when none does.
    static engine::Hook<engine::RectTransform*(UIBase*)> firstInterviewButton;
    // EmployeeItem.OnInterviewClicked of that card.
    static engine::Hook<void(UIBase*)> interviewFirst;
};

}  // namespace Tolmek_HotFix
