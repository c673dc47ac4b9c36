#pragma once
// One ordered dish of a group's menu: its recipe, its cooking time (shortened by the elves), who
// cooks it, how much time is left, and whether it flashed (a flashed dish sells for twice the price).
#include "engine/core/object.h"
#include "game/core/main_logic_base.h"
#include "game/restaurant/recipe_data.h"

namespace Tolmek_HotFix {

class ControllerBase;
class Menu;

class Dishes : public MainLogicBase {
public:
    Dishes() { _tag = "Dishes"; }

    const Configs::RecipeItem* cfg = nullptr;
    Menu* menu = nullptr;  // the owning menu; cleared when the menu goes
    float CookTime = 10;
    float LeftTime = 10;
    eMenuType type = eMenuType::AllOK;
    bool isCooking = false;
    bool occupied = false;
    bool isFlash = false;
    engine::Ref<ControllerBase> chef;

    // The player's record of the recipe (price, flash chance); looked up each time, so a reloaded
    // book is never read through a stale pointer.
    RecipeItemData* recipe() const;
    bool cookFinished() const { return LeftTime == 0; }

    void SetData(Menu* owner, const std::string& recipeId);
    void SetChef(ControllerBase* c);
    void StartCook() { isCooking = true; }
    // The chef's object was torn down: the dish can be taken again, its time left kept.
    void ChefDestoryed();
    void CookDone();
    void TryFlash();
    void SetFlash();

private:
    std::string recipeId_;
};

}  // namespace Tolmek_HotFix
