#pragma once
// The recipe book: every change of recipe state goes through it (unlocking one, a weighted draw of
// a not-owned one, all of them; a level step), and it answers the counts and scores others ask for.
// It works on the live record of the save and holds nothing of its own.
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/core/singleton.h"
#include "game/restaurant/recipe_data.h"

namespace Tolmek_HotFix {

class RecipeManager : public Singleton<RecipeManager> {
public:
    static RecipeData* recipeData();
    // A recipe was developed: the purple daily tasks that count recipes of its type.
    static engine::Hook<void(const std::string& recipeId)> updateRecipeTask;

    // Fills an empty book with one locked entry per Recipe row, then saves. A filled book is left
    // alone (the manager's first use runs this as well).
    void Init() override;
    // Appends entries for new rows, drops entries whose row is gone, saves.
    void CheckDataByCfg();
    void Save();
    RecipeItemData* GetRecipeItemData(const std::string& recipeID);
    // The owned recipes in record order; with none owned, the starter recipes are unlocked first.
    std::vector<RecipeItemData*> GetOwnedRecipes();
    // Owned and new; the store light is re-evaluated and the save uploaded at once.
    void UnlockRecipe(const std::string& recipeID);
    void SetRecipeIsNew(RecipeItemData* item);
    // One level step (small level 0 to 4), or a star step from small level 4; the cost is taken
    // by the caller.
    void UpgradeRecipeLevel(RecipeItemData* item);
    int32_t GetRecipeScore();
    // Points or price of the step just below / above the item's current one.
    int32_t GetPreRecipePoint(const RecipeItemData* item) const;
    int32_t GetPreRecipePrice(const RecipeItemData* item) const;
    int32_t GetNextRecipePoint(const RecipeItemData* item) const;
    int32_t GetNextRecipePrice(const RecipeItemData* item) const;
    // Draws a not-owned recipe by `pickWeight` and unlocks it; its id, or "" when none.
    std::string UnlockNotRepeatRecipe();
    void UnlockAllRecipes();
    int32_t GetNewRecipeCount();
    int32_t GetNewRecipeCount(int32_t type);
    // Owned recipes of at least `star` stars.
    int32_t GetRecipeStarCount(int32_t star);
};

}  // namespace Tolmek_HotFix
