/*
 * Ties a fixed set of analytics events to the text names sent for them. Code passes the enumerator
 * around, and ToString turns it into text at the point of reporting, or at compile time when the
 * argument is a constant. The enum, the count and the switch are three lists kept in step by hand,
 * so a new event needs an enumerator, a case and a count raised by one.
 */
#pragma once
// Analytics event names; the member's name is the event name sent, the value its place in the list.
#include <string_view>

namespace Tolmek_HotFix {

// The values run from 0 to 45 without a gap, so a loop over the count with a cast reaches each
// event once. They are written out, so moving a line does not change a number; an event added at
// the end leaves the others as they are.
enum class eEventName : int {
    ta_loading = 0,
    register_ = 1,  // "register" (a keyword here)
    login = 2,
    saveup = 3,
    guide_complete = 4,
    init_order = 5,
    payment = 6,
    payment_fail = 7,
    payment_query = 8,
    payment_success = 9,
    shop_buy = 10,
    resource_get = 11,
    resource_cost = 12,
    shop_refresh = 13,
    mooncard_activate = 14,
    mooncard_receive = 15,
    pass_activate = 16,
    task_complete = 17,
    chapter_complete = 18,
    recipe_complete = 19,
    merge_complete = 20,
    purplepotato_reward = 21,
    purplepotato_gift = 22,
    // The capital letter is part of the name sent, here and in refreshBless; another spelling in
    // ToString would arrive as a different event.
    Scenelevelup_complete = 23,
    ad_buttonshow = 24,
    ad_buttonclick = 25,
    ad_show = 26,
    ad_complete = 27,
    anti_cheat = 28,
    gift_code = 29,
    scratch_use_point = 30,
    scratch_complete = 31,
    bless = 32,
    refreshBless = 33,
    panel_enter = 34,
    employee = 35,
    merge_furnish_complete = 36,
    camping_task = 37,
    camping_reward = 38,
    camping_exchange = 39,
    merge_camping_complete = 40,
    garden_dice = 41,
    garden_task = 42,
    garden_reward = 43,
    garden_round = 44,
    garden_leave = 45,
};

// One more than the last value: garden_leave is 45, so the count is 46. Nothing ties it to the
// enum at compile time.
inline constexpr int kEventNameCount = 46;

// Returns a view of a string literal, which lives as long as the program, so the result may be
// kept without a copy. A std::string has to be built explicitly from it, as SDKManager::Report
// does.
constexpr std::string_view ToString(eEventName e) {
    // There is no default branch, so a compiler with switch warnings on can name an enumerator
    // that lacks a case.
    switch (e) {
        case eEventName::ta_loading: return "ta_loading";
        // The one text that differs from its enumerator: the trailing underscore is dropped.
        case eEventName::register_: return "register";
        case eEventName::login: return "login";
        case eEventName::saveup: return "saveup";
        case eEventName::guide_complete: return "guide_complete";
        case eEventName::init_order: return "init_order";
        case eEventName::payment: return "payment";
        case eEventName::payment_fail: return "payment_fail";
        case eEventName::payment_query: return "payment_query";
        case eEventName::payment_success: return "payment_success";
        case eEventName::shop_buy: return "shop_buy";
        case eEventName::resource_get: return "resource_get";
        case eEventName::resource_cost: return "resource_cost";
        case eEventName::shop_refresh: return "shop_refresh";
        case eEventName::mooncard_activate: return "mooncard_activate";
        case eEventName::mooncard_receive: return "mooncard_receive";
        case eEventName::pass_activate: return "pass_activate";
        case eEventName::task_complete: return "task_complete";
        case eEventName::chapter_complete: return "chapter_complete";
        case eEventName::recipe_complete: return "recipe_complete";
        case eEventName::merge_complete: return "merge_complete";
        case eEventName::purplepotato_reward: return "purplepotato_reward";
        case eEventName::purplepotato_gift: return "purplepotato_gift";
        case eEventName::Scenelevelup_complete: return "Scenelevelup_complete";
        case eEventName::ad_buttonshow: return "ad_buttonshow";
        case eEventName::ad_buttonclick: return "ad_buttonclick";
        case eEventName::ad_show: return "ad_show";
        case eEventName::ad_complete: return "ad_complete";
        case eEventName::anti_cheat: return "anti_cheat";
        case eEventName::gift_code: return "gift_code";
        case eEventName::scratch_use_point: return "scratch_use_point";
        case eEventName::scratch_complete: return "scratch_complete";
        case eEventName::bless: return "bless";
        case eEventName::refreshBless: return "refreshBless";
        case eEventName::panel_enter: return "panel_enter";
        case eEventName::employee: return "employee";
        case eEventName::merge_furnish_complete: return "merge_furnish_complete";
        case eEventName::camping_task: return "camping_task";
        case eEventName::camping_reward: return "camping_reward";
        case eEventName::camping_exchange: return "camping_exchange";
        case eEventName::merge_camping_complete: return "merge_camping_complete";
        case eEventName::garden_dice: return "garden_dice";
        case eEventName::garden_task: return "garden_task";
        case eEventName::garden_reward: return "garden_reward";
        case eEventName::garden_round: return "garden_round";
        case eEventName::garden_leave: return "garden_leave";
    }
    // Reached when a number outside the list, such as 46, was cast to the enum.
    return "";
}

}  // namespace Tolmek_HotFix
