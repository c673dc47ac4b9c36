#pragma once
// The recipe book's operations used so far: filling and matching the book to the table, finding a
// recipe, unlocking one, and unlocking a not-owned one drawn by weight (recipe inspirations).
#include <string>

#include "game/core/singleton.h"
#include "game/restaurant/recipe_data.h"

namespace Tolmek_HotFix {

class RecipeManager : public Singleton<RecipeManager> {
public:
    static RecipeData* recipeData();

    // Fills an empty book with one locked entry per Recipe row, then saves. A filled book is left
    // alone (the manager's first use runs this as well).
    void Init() override;
    // Appends entries for new rows, drops entries whose row is gone, saves.
    void CheckDataByCfg();
    void Save();
    RecipeItemData* GetRecipeItemData(const std::string& recipeID);
    // Owned and new; the store light is re-evaluated and the save uploaded at once.
    void UnlockRecipe(const std::string& recipeID);
    // The recipe score: the recipe points of the owned recipes.
    int32_t GetRecipeScore();
    // Draws a not-owned recipe by `pickWeight` and unlocks it; its id, or "" when none.
    std::string UnlockNotRepeatRecipe();
};

}  // namespace Tolmek_HotFix
