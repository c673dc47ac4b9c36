/*
 * Draws the daily tasks by weight, counts their progress, swaps single tasks and tells what can be
 * claimed, all on the one PurpleTaskState that the state hook hands out. Candidates is the shared
 * filter behind the draw, the swap check and the swap, so the check and the swap agree on what
 * qualifies. Completed changes go out through the save hook, while the queries leave the state
 * alone. Nothing here grants a reward or takes a payment: Rewards, GoldPrice and DiamondPrice only
 * work out the amounts.
 */
#include "game/liveops/purple_task_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {

int32_t StoreLevel() { return PlayerData::data().sceneLevel(); }

bool IsDaily(const PurpleTaskState& s, const std::string& id) {
    return std::any_of(s.dailyTaskData.begin(), s.dailyTaskData.end(), [&](const TaskItemData& t) { return t.taskID == id; });
}

// Sets only the id and the kind; the other fields keep the defaults of TaskItemData, so a
// swapped-in task carries nothing over from the old one.
TaskItemData NewTask(const Configs::PurpleTaskItem& row) {
    TaskItemData t;
    t.taskID = row.taskID;
    t.type = row.type;
    return t;
}

int64_t PriceAt(const char* global, int32_t index) {
    const Configs::GlobalItem* g = Configs::Get_Global(global);
    if (!g || g->param1.empty()) return 0;
    // The index is clamped to the list: with prices 10, 20, 30, index 1 gives 20, index 7 gives 30
    // and a negative index gives 10.
    const size_t i = std::min(static_cast<size_t>(std::max(index, 0)), g->param1.size() - 1);
    return g->param1[i];
}

}  // namespace

std::vector<std::pair<std::string, int32_t>> PurpleTaskManager::Candidates(bool firstSwapFilter, const PurpleTaskState& s) const {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& [id, row] : Configs::instance().PurpleTask()) {
        if (row.level > StoreLevel() || IsDaily(s, row.taskID)) continue;
        // The filter drops rare 1 and 2 and lets rare 3 and above through.
        if (firstSwapFilter && row.rare <= 2) continue;
        out.emplace_back(row.taskID, row.weight);
    }
    return out;
}

void PurpleTaskManager::ResetDailyTask() {
    PurpleTaskState* s = State();
    if (!s) return;
    s->taskRefreshTime = Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow().AddDays(1).Date());
    // Cleared before Candidates runs, because IsDaily would otherwise keep the previous day's
    // tasks out of the new draw.
    s->dailyTaskData.clear();
    std::vector<std::pair<std::string, int32_t>> candidates = Candidates(false, *s);
    if (candidates.size() < kDailyTasks) return;
    for (int i = 0; i < kDailyTasks; ++i) {
        const std::string id = IEnumerableExtensions::mWeightRandom(candidates, std::string());
        // A drawn row leaves the pool, so the same task cannot be picked twice for one day.
        candidates.erase(std::find_if(candidates.begin(), candidates.end(), [&](const auto& c) { return c.first == id; }));
        s->dailyTaskData.push_back(NewTask(*Configs::Get_PurpleTask(id)));
    }
    PurpleTaskHooks::save();
}

bool PurpleTaskManager::CanRefresh(const std::string& taskID) const {
    const PurpleTaskState* s = State();
    // isFirstRefresh becomes true with the first swap, so its negation keeps the rarity filter on
    // until then.
    return s && IsDaily(*s, taskID) && !Candidates(!s->isFirstRefresh, *s).empty();
}

bool PurpleTaskManager::RefreshDailyTask(const std::string& taskID) {
    PurpleTaskState* s = State();
    // CanRefresh is false without a state, which makes s usable below, and it also ensures that
    // the candidate list is not empty.
    if (!CanRefresh(taskID)) return false;
    // The task being swapped is still in the daily list here, so it cannot be drawn as its own
    // replacement.
    std::vector<std::pair<std::string, int32_t>> candidates = Candidates(!s->isFirstRefresh, *s);
    // Set only after the candidates are listed; set earlier, it would switch off the filter for
    // this very swap.
    s->isFirstRefresh = true;
    const std::string id = IEnumerableExtensions::mWeightRandom(candidates, std::string());
    for (TaskItemData& t : s->dailyTaskData)
        if (t.taskID == taskID) t = NewTask(*Configs::Get_PurpleTask(id));
    PurpleTaskHooks::save();
    engine::Debug::Log("私信任务更换 " + taskID + " -> " + id);
    return true;
}

void PurpleTaskManager::UpdateTaskProgress(int32_t type, int32_t value) {
    PurpleTaskState* s = State();
    if (!s) return;
    // Progress is not capped at the target, which is why IsComplete compares with >= rather than
    // equality.
    for (TaskItemData& t : s->dailyTaskData)
        if (t.type == type) t.progress = t.progress + value;
    PurpleTaskHooks::save();
}

void PurpleTaskManager::UpdateRecipeTask(int32_t recipeType) {
    PurpleTaskState* s = State();
    if (!s) return;
    for (TaskItemData& t : s->dailyTaskData) {
        const Configs::PurpleTaskItem* row = Configs::Get_PurpleTask(t.taskID);
        // For this kind num holds a pair, the recipe type and the count needed. With the pair (3,
        // 5), only recipes of type 3 add progress, and IsComplete is true from 5 on.
        if (t.type == static_cast<int32_t>(eTaskType::RecipeDevByType) && row && TaskPair(row->num).first == recipeType)
            t.progress = t.progress + 1;
    }
    PurpleTaskHooks::save();
}

void PurpleTaskManager::SetTaskStatus(const std::string& taskId) {
    PurpleTaskState* s = State();
    if (!s) return;
    for (TaskItemData& t : s->dailyTaskData)
        if (t.taskID == taskId) {
            // Claimed tasks drop out of HasTaskReceive. The progress is not looked at here;
            // IsComplete answers that separately.
            t.isReceive = true;
            PurpleTaskHooks::save();
            return;
        }
}

bool PurpleTaskManager::IsComplete(const TaskItemData& task) {
    const Configs::PurpleTaskItem* row = Configs::Get_PurpleTask(task.taskID);
    // A task whose row has left the table never counts as complete.
    if (!row) return false;
    if (row->type == static_cast<int32_t>(eTaskType::RecipeDevByType)) return task.progress >= TaskPair(row->num).second;
    return task.progress >= TaskTarget(0, row->num);
}

bool PurpleTaskManager::HasTaskReceive() const {
    const PurpleTaskState* s = State();
    return s && std::any_of(s->dailyTaskData.begin(), s->dailyTaskData.end(),
                            [](const TaskItemData& t) { return !t.isReceive && IsComplete(t); });
}

bool PurpleTaskManager::HasBoxReceive(int64_t purpleScore) const {
    const PurpleTaskState* s = State();
    if (!s) return false;
    for (const auto& [key, claimed] : s->dailyBoxReceive)
        if (!claimed && purpleScore >= BoxThreshold(key)) return true;
    return false;
}

bool PurpleTaskManager::SetDailyBoxStatus(const std::string& key) {
    PurpleTaskState* s = State();
    if (!s) return false;
    auto it = s->dailyBoxReceive.find(key);
    // Looking up with find keeps an unknown key from adding a box, and the claimed flag lets only
    // the first call return true.
    if (it == s->dailyBoxReceive.end() || it->second) return false;
    it->second = true;
    PurpleTaskHooks::save();
    return true;
}

std::vector<std::string> PurpleTaskManager::Rewards(const Configs::PurpleTaskItem& row) {
    const Configs::SceneLevelItem* level = Configs::Get_SceneLevel(std::to_string(StoreLevel()));
    const double bonus = level ? level->cashBonus : 1.0;
    std::vector<std::string> out;
    for (const ConfigString& cell : row.reward) {
        const std::string r = cell.str();
        const size_t cut = r.find(':');
        // Cells for other items, or without a colon, pass through unchanged.
        if (cut == std::string::npos || r.substr(0, cut) != "1001") {
            out.push_back(r);
            continue;
        }
        int64_t n = 0;
        try {
            n = std::stoll(r.substr(cut + 1));
        } catch (const std::exception&) {
            // A gold cell whose count cannot be read as a number is left out of the result.
            continue;
        }
        // With a bonus of 1.5, "1001:25" becomes 37.5 and is granted as "1001:37".
        out.push_back("1001:" + std::to_string(static_cast<int64_t>(std::trunc(static_cast<double>(n) * bonus))));
    }
    return out;
}

int64_t PurpleTaskManager::PurpleScore() {
    const GameItemBase* score = ItemManager::instance()->GetItemData(kPurpleScore, false);
    return score ? score->count.Get() : 0;
}

int64_t PurpleTaskManager::GoldPrice() const {
    const PurpleTaskState* s = State();
    const Configs::SceneLevelItem* row = Configs::Get_SceneLevel(std::to_string(StoreLevel()));
    const double bonus = row ? row->cashBonus : 1.0;
    // The list price is scaled first and truncated last. Without a state the first price applies,
    // and without a level row the bonus is 1.
    return static_cast<int64_t>(std::trunc(static_cast<double>(PriceAt("G026", s ? s->goldRefreshTime.Get() : 0)) * bonus));
}

int64_t PurpleTaskManager::DiamondPrice() const {
    const PurpleTaskState* s = State();
    return PriceAt("G027", s ? s->diamondRefreshTime.Get() : 0);
}

}  // namespace Tolmek_HotFix
