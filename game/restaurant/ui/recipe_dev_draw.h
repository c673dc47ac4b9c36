#pragma once
// The two recipe draws of development: the scroll's draw of a recipe of one menu type (a
// not-owned one, or an owned one paying ink once enough are owned), and the ink shop's draw of a
// not-owned recipe. Both are asked before anything is spent: a draw without a candidate would
// take the player's merge item or ink for nothing.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tolmek_HotFix {

// The task kinds development reports, by their numbers in the task table.
namespace TaskKind {
inline constexpr int32_t RecipeDev = 11;
}  // namespace TaskKind

namespace RecipeDevDraw {

// Up to this many owned recipes development only yields recipes not owned yet.
inline constexpr int32_t kNewOnlyUpTo = 10;

using Weights = std::vector<std::pair<std::string, int32_t>>;

// The recipes a development of `menuType` can yield, in Recipe table order, with their pickWeight:
// owned ones are left out while the recipe guide runs or while `ownedCount` is 10 or less; rows
// whose pickLv is above the store level are left out.
Weights Candidates(int32_t menuType, bool guideFinished, int32_t ownedCount, int32_t sceneLevel);
// The same for the live book, guide and store level.
Weights Candidates(int32_t menuType);
// The recipes the ink shop can yield: every one not owned, by pickWeight.
Weights InkShopCandidates();

// Some candidate has a positive weight, so a draw yields a recipe.
bool CanDraw(const Weights& candidates);
// One id by weight; empty when none can be drawn.
std::string Draw(const Weights& candidates);

// The menu type of a merge item's Merge row; -1 for an unknown item.
int32_t MenuTypeOf(const std::string& mergeID);

}  // namespace RecipeDevDraw

}  // namespace Tolmek_HotFix
