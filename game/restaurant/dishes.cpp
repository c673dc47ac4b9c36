/*
 * Carries a dish from order to finish. SetData derives its type and time from the recipe row,
 * SetChef marks it taken, and CookDone releases it, draws for a flash and reports to the owning
 * menu.
 */
#include "game/restaurant/dishes.h"

#include "game/events/event_manager.h"
#include "game/extensions/game_random.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "game/restaurant/controller_base.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/table_hooks.h"

namespace Tolmek_HotFix {

namespace {

// The daily buff that makes every dish flash.
bool FlashBuffActive() {
    int64_t now = SimulationTimer::RealTimeStamp();
    // A buff whose end time equals the present moment no longer counts.
    for (const auto& b : DailyBlessData::Current().buffs)
        if (b.id == "1004" && b.active && b.endTime > now) return true;
    return false;
}

}  // namespace

RecipeItemData* Dishes::recipe() const {
    return recipeId_.empty() ? nullptr : RecipeManager::instance()->GetRecipeItemData(recipeId_);
}

void Dishes::SetData(Menu* owner, const std::string& recipeId) {
    menu = owner;
    recipeId_ = recipeId;
    cfg = Configs::Get_Recipe(recipeId);
    type = cfg ? static_cast<eMenuType>(cfg->type) : eMenuType::AllOK;
    float bonus = RestaurantHooks::elvesCookSpeed(type);
    // The bonus is a percentage off: 20 turns 60 into 48. Without a recipe row the time is 0, so
    // cookFinished is true at once.
    float t = (1.0f - bonus / 100.0f) * static_cast<float>(cfg ? cfg->time : 0);
    CookTime = t;
    LeftTime = t;
}

void Dishes::SetChef(ControllerBase* c) {
    chef = c;
    occupied = true;
}

void Dishes::ChefDestoryed() {
    isCooking = false;
    occupied = false;
}

void Dishes::CookDone() {
    isCooking = false;
    occupied = false;
    // Comes before the menu is told, so that the menu sees the final isFlash.
    TryFlash();
    if (menu) menu->CookDone(this);
}

void Dishes::TryFlash() {
    float draw = GameRandom::Range(0.0f, 100.0f);
    RecipeItemData* r = recipe();
    float chance = r ? r->shinyChance() : 0.0f;
    // A missing recipe gives a chance of 0, which no draw falls below, leaving the buff as the one
    // way to flash.
    if (draw < chance || FlashBuffActive()) SetFlash();
}

void Dishes::SetFlash() {
    isFlash = true;
    EventManager::Dispatch(EventDishesFlashed(this));
}

}  // namespace Tolmek_HotFix
