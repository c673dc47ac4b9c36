/*
 * Changes and reads the player's recipe records in the live save, matching them by id with the
 * rows of the Recipe config. Lookups hand out raw pointers into that record. Unlocks and upgrades
 * change the fields first, then report score and task progress worked out from the new state, then
 * save. Unlocking a single recipe goes through one method, shared by the starter recipes and the
 * weighted draw. A static initialiser at the end ties the record to cloud loading and saving, lets
 * an item type trigger the draw, and supplies scores and counts to the UI and reporting hooks.
 */
#include "game/restaurant/recipe_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/data/player_data.h"
#include "game/data/player_data_uploader_manager.h"
#include "game/data/save_records.h"
#include "game/events/event_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/sdk/ta_manager.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

// constinit makes this a constant-initialised object, so it is ready before dynamic initialisers
// in other source files run and can be installed from one of them.
constinit engine::Hook<void(const std::string&)> RecipeManager::updateRecipeTask{"EvaluateManager.UpdateRecipeTask"};

// Null while the save has no live RecipeData, which is why the callers here test the result. The
// save keeps ownership of the record.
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

void RecipeManager::CheckDataByCfg() {
    RecipeData* d = recipeData();
    if (!d) return;
    const auto& rows = Configs::instance().Recipe();
    for (const auto& [key, row] : rows) {
        // The lookup keeps ids unique: a recipe the player already has keeps its entry and
        // progress, and only missing ids are appended.
        if (GetRecipeItemData(key)) continue;
        auto r = std::make_unique<RecipeItemData>();
        r->recipeID = key;
        d->recipeItemDatas.push_back(std::move(r));
    }
    auto& list = d->recipeItemDatas;
    // Walks from the back so that an erase shifts only entries already checked. Erasing destroys
    // the entry, so a RecipeItemData pointer obtained earlier for a dropped recipe must not be
    // used afterwards.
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

std::vector<RecipeItemData*> RecipeManager::GetOwnedRecipes() {
    std::vector<RecipeItemData*> owned;
    RecipeData* d = recipeData();
    if (!d) return owned;
    auto collect = [&] {
        owned.clear();
        for (auto& r : d->recipeItemDatas)
            if (r->isUnlock) owned.push_back(r.get());
    };
    // Collected once before and once after the starter unlock, because the unlocks change which
    // entries qualify. If the G014 entry is absent, the second pass returns an empty list.
    collect();
    if (!owned.empty()) return owned;
    if (const Configs::GlobalItem* g = Configs::Get_Global("G014"))
        for (const std::string id : g->param2) UnlockRecipe(id);
    collect();
    return owned;
}

void RecipeManager::UnlockRecipe(const std::string& recipeID) {
    RecipeItemData* r = GetRecipeItemData(recipeID);
    // An unknown id or an already owned recipe ends here, so a repeated unlock neither marks the
    // recipe new again nor advances the tasks a second time.
    if (!r || r->isUnlock) return;
    r->isUnlock = true;
    r->isNew = true;
    RestaurantHooks::updateTaskProgress(TaskKind::RecipeCount, 1);
    // GetRecipeScore sums owned entries only, so isUnlock has to be set before this call for the
    // new recipe to count.
    RestaurantHooks::updateTaskProgress(TaskKind::RecipeScore, GetRecipeScore());
    RestaurantHooks::updateRecipeStarTask();
    EventManager::Dispatch(EventRefreshStoreLight());
    Save();
    PlayerDataUploaderManager::instance()->SilenceUploadData();
}

void RecipeManager::SetRecipeIsNew(RecipeItemData* item) {
    if (!item) return;
    // Only ever clears the mark, whatever the name suggests; unlocking is what sets it.
    item->isNew = false;
    Save();
}

void RecipeManager::UpgradeRecipeLevel(RecipeItemData* item) {
    if (!item) return;
    // Five calls make one star: small level goes 0, 1, 2, 3, 4, and the call made at 4 raises
    // level and returns small level to 0.
    if (item->smallLevel <= 3) {
        item->smallLevel += 1;
    } else {
        item->level += 1;
        item->smallLevel = 0;
        if (item->level > RecipeItemData::kMaxLevel) item->level = RecipeItemData::kMaxLevel;
    }
    RestaurantHooks::updateTaskProgress(TaskKind::RecipeScore, GetRecipeScore());
    RestaurantHooks::updateRecipeStarTask();
    EventManager::Dispatch(EventRefreshStoreLight());
    // The gain is the entry's points now minus those of the step below, so the message must follow
    // the level change. Going from 50 to 65 points shows +15.
    UIManager::ShowLeftTopMessage(eLeftTopMsg::RecipeScore,
                                  "菜谱评分+" + std::to_string(item->recipePoint() - GetPreRecipePoint(item)));
    Save();
}

int32_t RecipeManager::GetRecipeScore() {
    int32_t score = 0;
    if (RecipeData* d = recipeData())
        for (const auto& r : d->recipeItemDatas)
            if (r->isUnlock) score += r->recipePoint();
    return score;
}

namespace {

enum class Column { Point, Price };

// Picks the config column so that Previous and Next can share one step logic for points and
// prices. Null for a null item or one without a config row; otherwise the vector still belongs to
// the config.
const std::vector<ConfigString>* CellsOf(const RecipeItemData* item, Column c) {
    const Configs::RecipeItem* row = item ? item->cfg() : nullptr;
    if (!row) return nullptr;
    return c == Column::Point ? &row->starUpPoint : &row->starUpPrice;
}

// The last number of a cell split at ":".
int32_t LastOf(const std::vector<ConfigString>& cells, int lv) {
    // Level 0 with small level 0 asks for cell -1 and gets 0, as no step lies below the first.
    if (lv < 0 || static_cast<size_t>(lv) >= cells.size()) return 0;
    const std::string_view cell = cells[static_cast<size_t>(lv)];
    // The number of colons equals the index of the last number: "10:12:14:16:18" has four, so
    // position 4 is read, giving 18.
    int count = static_cast<int>(std::count(cell.begin(), cell.end(), ':'));
    // Below the top star a cell is read position by position; the top cell is one number.
    if (lv >= RecipeItemData::kMaxLevel) return RecipeItemData::StepValue(cells, lv, 0);
    return RecipeItemData::StepValue(cells, lv, count);
}

int32_t Previous(const RecipeItemData* item, Column c) {
    const auto* cells = CellsOf(item, c);
    if (!cells) return 0;
    int lv = item->level, small = item->smallLevel;
    // At level 2, small level 3, this reads position 2 of cell 2. At level 2, small level 0, the
    // step below is the last number of cell 1.
    if (small != 0) return RecipeItemData::StepValue(*cells, lv, small - 1);
    return LastOf(*cells, lv - 1);
}

int32_t Next(const RecipeItemData* item, Column c) {
    const auto* cells = CellsOf(item, c);
    if (!cells) return 0;
    int lv = item->level, small = item->smallLevel;
    // Small level 4 is the last step of a star, so what follows is position 0 of the next cell.
    if (small >= 4) return RecipeItemData::StepValue(*cells, lv + 1, 0);
    return RecipeItemData::StepValue(*cells, lv, small + 1);
}

}  // namespace

int32_t RecipeManager::GetPreRecipePoint(const RecipeItemData* item) const { return Previous(item, Column::Point); }
int32_t RecipeManager::GetPreRecipePrice(const RecipeItemData* item) const { return Previous(item, Column::Price); }
int32_t RecipeManager::GetNextRecipePoint(const RecipeItemData* item) const { return Next(item, Column::Point); }
int32_t RecipeManager::GetNextRecipePrice(const RecipeItemData* item) const { return Next(item, Column::Price); }

void RecipeManager::UnlockAllRecipes() {
    RecipeData* d = recipeData();
    if (!d) return;
    // Marks every entry new, including those the player already owned.
    for (auto& r : d->recipeItemDatas) {
        r->isUnlock = true;
        r->isNew = true;
    }
    RestaurantHooks::updateTaskProgress(TaskKind::RecipeCount, static_cast<int32_t>(d->recipeItemDatas.size()));
    RestaurantHooks::updateTaskProgress(TaskKind::RecipeScore, GetRecipeScore());
    EventManager::Dispatch(EventRefreshStoreLight());
    Save();
}

int32_t RecipeManager::GetNewRecipeCount() {
    int32_t n = 0;
    if (RecipeData* d = recipeData())
        for (const auto& r : d->recipeItemDatas) n += r->isNew ? 1 : 0;
    return n;
}

// Unlike the count without a type, this one leaves out new entries that have no config row, since
// their type is unknown.
int32_t RecipeManager::GetNewRecipeCount(int32_t type) {
    int32_t n = 0;
    if (RecipeData* d = recipeData())
        for (const auto& r : d->recipeItemDatas)
            if (r->isNew)
                if (const Configs::RecipeItem* row = r->cfg(); row && row->type == type) ++n;
    return n;
}

int32_t RecipeManager::GetRecipeStarCount(int32_t star) {
    int32_t n = 0;
    // Compares whole stars only; small level plays no part. With star 0, each owned recipe whose
    // level is not negative counts.
    if (RecipeData* d = recipeData())
        for (const auto& r : d->recipeItemDatas)
            if (r->isUnlock && r->level >= star) ++n;
    return n;
}

std::string RecipeManager::UnlockNotRepeatRecipe() {
    RecipeData* d = recipeData();
    if (!d) return std::string();
    std::vector<std::pair<std::string, int>> weights;
    int64_t total = 0;
    for (const auto& r : d->recipeItemDatas) {
        if (r->isUnlock) continue;
        const Configs::RecipeItem* row = r->cfg();
        // A missing row gives weight 0. Such an entry never moves the running sum, so it cannot be
        // the one drawn.
        int w = row ? row->pickWeight : 0;
        weights.emplace_back(r->recipeID, w);
        total += w;
    }
    // Stops when everything is owned or the remaining weights add up to nothing, as there would be
    // no range to draw from.
    if (weights.empty() || total <= 0) return std::string();
    // 1..total, the first entry whose running sum reaches it.
    int64_t pick = engine::Random::Range(1, static_cast<int32_t>(total) + 1);
    int64_t running = 0;
    std::string chosen;
    // With weights 10, 30 and 60 and a pick of 35, the sums run 10, 40, and the second recipe is
    // taken. Each id is thus chosen in proportion to its weight.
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
// Runs during static initialisation. The && chain stops at the first step that returns false, so
// the hooks in the last brackets are installed only after the earlier steps succeed; the closing
// true discards their own results.
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("RecipeData.DeSerialize",
                  [](PlayerData&, const CloudPlayerData& doc, bool flag) { RecipeData::DeSerialize(doc.PB_RecipeData, flag); }) &&
    BindSerializeStep("recipeData.Serialize",
                      [](CloudPlayerData& live) {
                          if (auto& book = live.Live<RecipeData>()) book->Serialize();
                      }) &&
    ItemTypes::Register(GameItemBase::kTypeRecipeInspiration,
                        {[](GameItemBase&, int64_t) { RecipeManager::instance()->UnlockNotRepeatRecipe(); }, nullptr}) &&
    // The store light and the reports read the recipes' score; the recipe button, the new ones.
    (MainUIHooks::recipeScore.Install([] { return int64_t{RecipeManager::instance()->GetRecipeScore()}; }),
     MainUIHooks::newRecipeCount.Install([] { return RecipeManager::instance()->GetNewRecipeCount(); }),
     TAManager::recipeScore.Install([] { return RecipeManager::instance()->GetRecipeScore(); }), true);
}  // namespace

}  // namespace Tolmek_HotFix
