#pragma once
// Analytics event names; the member's name is what is sent. Only the members in use so far are
// listed; the rest of the list, with its numbering, is not built yet.
#include <string_view>

namespace Tolmek_HotFix {

enum class eEventName : int {
    ta_loading = 0,
    saveup = 1,
    mooncard_activate = 2,
    resource_get = 11,
    resource_cost = 12,
    Scenelevelup_complete = 23,
};

constexpr std::string_view ToString(eEventName e) {
    switch (e) {
        case eEventName::ta_loading: return "ta_loading";
        case eEventName::saveup: return "saveup";
        case eEventName::mooncard_activate: return "mooncard_activate";
        case eEventName::resource_get: return "resource_get";
        case eEventName::resource_cost: return "resource_cost";
        case eEventName::Scenelevelup_complete: return "Scenelevelup_complete";
    }
    return "";
}

}  // namespace Tolmek_HotFix
