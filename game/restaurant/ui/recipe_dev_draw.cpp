/*
 * Builds weighted lists of recipe ids and draws one id from them. A caller takes a list from
 * Candidates or InkShopCandidates, can ask CanDraw before it spends anything, and gives the same
 * list to Draw. Lists may hold entries of zero or negative weight; CanDraw and Draw both ignore
 * those, so they agree on whether a draw is possible.
 */
#include "game/restaurant/ui/recipe_dev_draw.h"

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/guide/guide_manager.h"
#include "game/restaurant/recipe_manager.h"

namespace Tolmek_HotFix::RecipeDevDraw {

Weights Candidates(int32_t menuType, bool guideFinished, int32_t ownedCount, int32_t sceneLevel) {
    Weights out;
    RecipeManager* book = RecipeManager::instance();
    for (const auto& [id, row] : Configs::instance().Recipe()) {
        const RecipeItemData* item = book->GetRecipeItemData(id);
        bool owned = item && item->isUnlock;
        // With the guide finished, a player owning 10 recipes still gets new ones only; from 11
        // on, owned recipes join the list.
        if (owned && (!guideFinished || ownedCount <= kNewOnlyUpTo)) continue;
        if (row.type != menuType) continue;
        if (sceneLevel >= row.pickLv) out.emplace_back(id, row.pickWeight);
    }
    return out;
}

Weights Candidates(int32_t menuType) {
    bool guideFinished = RecipeGuideManager::instance()->GuideFinished();
    auto owned = static_cast<int32_t>(RecipeManager::instance()->GetOwnedRecipes().size());
    return Candidates(menuType, guideFinished, owned, PlayerData::data().sceneLevel());
}

Weights InkShopCandidates() {
    Weights out;
    if (RecipeData* d = RecipeManager::recipeData())
        for (const auto& r : d->recipeItemDatas) {
            if (r->isUnlock) continue;
            const Configs::RecipeItem* row = r->cfg();
            // A recipe without a table row is listed at weight 0, so it cannot be drawn.
            out.emplace_back(r->recipeID, row ? row->pickWeight : 0);
        }
    return out;
}

bool CanDraw(const Weights& candidates) {
    for (const auto& [id, weight] : candidates)
        if (weight > 0) return true;
    return false;
}

std::string Draw(const Weights& candidates) {
    if (!CanDraw(candidates)) return std::string();
    // Weights below zero would let the running sum miss the roll.
    Weights positive;
    // Weights 5, -3 and 2 leave 5 and 2 to roll over.
    for (const auto& entry : candidates)
        if (entry.second > 0) positive.push_back(entry);
    return IEnumerableExtensions::mWeightRandom(positive, std::string());
}

int32_t MenuTypeOf(const std::string& mergeID) {
    const Configs::MergeItem* row = Configs::instance().Merge().Find(mergeID);
    return row ? row->type : -1;
}

}  // namespace Tolmek_HotFix::RecipeDevDraw
