#pragma once
// What the tables, dishes and the recipe book take from areas that are not built yet: task progress,
// the visit's evaluation, the table menu screen and the house elves' bonuses. Each is a hook the
// owning area binds; unbound, it gives nothing (no progress, no bonus).
#include <cstdint>

#include "engine/core/hook.h"
#include "game/restaurant/recipe_data.h"
#include "game/staff/skill_data.h"

namespace Tolmek_HotFix {

class CustomerGroupController;
class Menu;
class Table;
class UIBase;

// The task kinds these areas report, by their numbers in the task table.
namespace TaskKind {
inline constexpr int32_t Order = 3;
inline constexpr int32_t Serving = 4;
inline constexpr int32_t Clear = 5;
inline constexpr int32_t Checkout = 6;
inline constexpr int32_t Earning = 7;
inline constexpr int32_t Serve = 8;
inline constexpr int32_t RecipeImprove = 12;
inline constexpr int32_t RecipeScore = 20;
inline constexpr int32_t RecipeCount = 22;
}  // namespace TaskKind

struct RestaurantHooks {
    // Adds `value` to the current tasks of a kind.
    static inline constinit engine::Hook<void(int32_t kind, int32_t value)> updateTaskProgress{
        "TaskManager.UpdateTaskProgress"};
    static inline constinit engine::Hook<void()> updateRecipeStarTask{"TaskManager.UpdateRecipeStarTask"};
    // The evaluation of a paying group (hearts and barrages).
    static inline constinit engine::Hook<void(CustomerGroupController*)> setEvaluateData{
        "EvaluateManager.SetEvaluateData"};
    // The elves' price and cook-speed bonuses for a menu type, in percent.
    static inline constinit engine::Hook<float(eMenuType)> elvesPrice{
        "Floor2Manager.GetPrice", [](eMenuType) { return 0.0f; }};
    static inline constinit engine::Hook<float(eMenuType)> elvesCookSpeed{
        "Floor2Manager.CookSpeed", [](eMenuType) { return 0.0f; }};
    // The table menu screen, once shown: its table and the table's menu.
    static inline constinit engine::Hook<void(UIBase*, Table*, Menu*)> menuUISetData{"MenuUI.SetData"};
};

}  // namespace Tolmek_HotFix
