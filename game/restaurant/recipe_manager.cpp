#include "game/restaurant/recipe_manager.h"

#include "engine/core/random.h"
#include "game/data/player_data.h"
#include "game/data/player_data_uploader_manager.h"
#include "game/data/save_records.h"
#include "game/events/event_manager.h"

namespace Tolmek_HotFix {

RecipeData* RecipeManager::recipeData() { return PlayerData::data().Live<RecipeData>().get(); }

void RecipeManager::Init() {
    Singleton<RecipeManager>::Init();
    RecipeData* d = recipeData();
    if (!d || !d->recipeItemDatas.empty()) return;
    for (const auto& [key, row] : Configs::instance().Recipe()) {
        auto r = std::make_unique<RecipeItemData>();
        r->recipeID = key;
        d->recipeItemDatas.push_back(std::move(r));
    }
    Save();
}

int32_t RecipeManager::GetRecipeScore() {
    int32_t score = 0;
    if (RecipeData* d = recipeData())
        for (const auto& r : d->recipeItemDatas)
            if (r && r->isUnlock) score += r->recipePoint();
    return score;
}

void RecipeManager::CheckDataByCfg() {
    RecipeData* d = recipeData();
    if (!d) return;
    const auto& rows = Configs::instance().Recipe();
    for (const auto& [key, row] : rows) {
        if (GetRecipeItemData(key)) continue;
        auto r = std::make_unique<RecipeItemData>();
        r->recipeID = key;
        d->recipeItemDatas.push_back(std::move(r));
    }
    auto& list = d->recipeItemDatas;
    for (size_t i = list.size(); i-- > 0;)
        if (!rows.Contains(list[i]->recipeID)) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    Save();
}

void RecipeManager::Save() {
    if (RecipeData* d = recipeData()) d->Save();
}

RecipeItemData* RecipeManager::GetRecipeItemData(const std::string& recipeID) {
    RecipeData* d = recipeData();
    if (!d) return nullptr;
    for (auto& r : d->recipeItemDatas)
        if (r->recipeID == recipeID) return r.get();
    return nullptr;
}

void RecipeManager::UnlockRecipe(const std::string& recipeID) {
    RecipeItemData* r = GetRecipeItemData(recipeID);
    if (!r || r->isUnlock) return;
    r->isUnlock = true;
    r->isNew = true;
    EventManager::Dispatch(EventRefreshStoreLight());
    Save();
    PlayerDataUploaderManager::instance()->SilenceUploadData();
}

std::string RecipeManager::UnlockNotRepeatRecipe() {
    RecipeData* d = recipeData();
    if (!d) return std::string();
    std::vector<std::pair<std::string, int>> weights;
    int64_t total = 0;
    for (const auto& r : d->recipeItemDatas) {
        if (r->isUnlock) continue;
        const Configs::RecipeItem* row = r->cfg();
        int w = row ? row->pickWeight : 0;
        weights.emplace_back(r->recipeID, w);
        total += w;
    }
    if (weights.empty() || total <= 0) return std::string();
    // 1..total, the first entry whose running sum reaches it.
    int64_t pick = engine::Random::Range(1, static_cast<int32_t>(total) + 1);
    int64_t running = 0;
    std::string chosen;
    for (const auto& [id, w] : weights) {
        running += w;
        if (running >= pick) {
            chosen = id;
            break;
        }
    }
    UnlockRecipe(chosen);
    return chosen;
}

namespace {
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("RecipeData.DeSerialize",
                  [](PlayerData&, const CloudPlayerData& doc, bool flag) { RecipeData::DeSerialize(doc.PB_RecipeData, flag); }) &&
    BindSerializeStep("recipeData.Serialize",
                      [](CloudPlayerData& live) {
                          if (auto& book = live.Live<RecipeData>()) book->Serialize();
                      }) &&
    ItemTypes::Register(GameItemBase::kTypeRecipeInspiration,
                        {[](GameItemBase&, int64_t) { RecipeManager::instance()->UnlockNotRepeatRecipe(); }, nullptr});
}  // namespace

}  // namespace Tolmek_HotFix
