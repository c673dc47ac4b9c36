/*
 * Moves task progress from game events into the live TaskData record and answers questions about
 * current tasks, chapter state and distance to a task. Events arrive through hooks bound by the
 * static initializer at the end; they either add to progress or overwrite it with a value measured
 * from the game's state. Records are joined to table rows by task id, and the row supplies kind,
 * mode, chapter and order. CheckDataByCfg has to run after a load, because which tasks are current
 * depends on a list that is matched to the table and sorted.
 */
#include "game/liveops/task_manager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/decoration/decoration_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/store_ui.h"
#include "game/events/red_dot_manager.h"
#include "game/liveops/bless_data.h"
#include "game/liveops/evaluate_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/staff/employee_manager.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/approach/approach_manager.h"

namespace Tolmek_HotFix {

namespace {

constexpr int32_t Kind(eTaskType t) { return static_cast<int32_t>(t); }

}  // namespace

// Adds up the pieces that would need a board slot: items of Type 2 whose merge row is shown. A
// reward without a count adds 0, and a negative count is raised to 0. The board is full only when
// the sum exceeds the empty slots: rewards of 3 and 2 pieces fit into 5 slots, but not into 4.
bool TaskHooks::SlotFullByRewards(const std::vector<std::string>& rewards) {
    int64_t pieces = 0;
    for (const std::string& r : rewards) {
        const size_t colon = r.find(':');
        const std::string id = r.substr(0, colon);
        const Configs::GameItemItem* item = Configs::instance().GameItem().Find(id);
        const Configs::MergeItem* merge = Configs::instance().Merge().Find(id);
        if (!item || item->Type != 2 || !merge || !merge->show) continue;
        pieces += colon == std::string::npos ? 0 : std::max(0, TaskPair(r.substr(colon + 1)).first);
    }
    return pieces > MergeManager::instance()->GetEmptySlotCount();
}

// A borrowed pointer: the save owns the record and a load replaces it, so fetch it again rather
// than keeping it.
TaskData* TaskManager::taskData() { return PlayerData::data().Live<TaskData>().get(); }

const Configs::TaskItem* TaskManager::Row(const std::string& id) { return Configs::instance().Task().Find(id); }

void TaskManager::RefreshRedDot() { RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Task_Item); }

void TaskManager::Save() { taskData()->Save(); }

int32_t TaskManager::LastChapter() {
    // Takes the chapter of the last row, which relies on the table ending with its highest
    // chapter. An empty table counts as one chapter.
    const auto& table = Configs::instance().Task();
    return table.empty() ? 1 : (table.end() - 1)->second.chapter;
}

// ---- progress ----

std::vector<TaskItemData*> TaskManager::GerCurTaskItemDatas() {
    // Takes the first unreceived tasks of the current chapter in list order, so the sort in
    // CheckDataByCfg decides which ones show. The pointers lead into taskItemDatas and become
    // stale once that vector is sorted, cleared, or gains or loses records.
    std::vector<TaskItemData*> out;
    TaskData* d = taskData();
    for (TaskItemData& t : d->taskItemDatas) {
        if (t.isReceive) continue;
        const Configs::TaskItem* row = Row(t.taskID);
        if (!row || row->chapter != d->curChapter) continue;
        out.push_back(&t);
        if (out.size() == kShownTasks) break;
    }
    return out;
}

TaskItemData* TaskManager::GetTaskItemData(const std::string& taskId) {
    for (TaskItemData& t : taskData()->taskItemDatas)
        if (t.taskID == taskId) return &t;
    return nullptr;
}

void TaskManager::UpdateTaskProgress(int32_t type, int32_t value) {
    try {
        // Taken once before the loop; adding progress receives nothing, so the set cannot change
        // meanwhile. The loop below finds members by address, which is why it must walk the same
        // vector by reference.
        const std::vector<TaskItemData*> current = GerCurTaskItemDatas();
        for (TaskItemData& t : taskData()->taskItemDatas) {
            const Configs::TaskItem* row = Row(t.taskID);
            if (!row || row->type != type) continue;
            if (row->mode == TaskMode::WhileCurrent) {
                // A report of 2 moves a current task from 3 to 5, while a later task of the same
                // kind and mode stays where it is.
                if (std::find(current.begin(), current.end(), &t) != current.end()) t.progress = t.progress + value;
            } else if (row->mode == TaskMode::Always) {
                t.progress = t.progress + value;
            }
        }
        // The other task systems get the report even when no chapter task is of this kind.
        TaskHooks::gamePassProgress(type, value);
        TaskHooks::activityProgress(type, value);
        TaskHooks::purpleTaskProgress(type, value);
        TaskHooks::gardenProgress(type, value);
        if (type == Kind(eTaskType::Serve)) TaskHooks::blessServerProgress();
        RefreshRedDot();
        Save();
    } catch (const std::exception& e) {
        LogError(std::string("UpdateTaskProgress func is error : ") + e.what());
    }
}

// ---- receiving ----

void TaskManager::SetTaskReceiveStatus(const std::string& taskID) {
    TaskItemData* t = GetTaskItemData(taskID);
    if (!t) return;
    // Receiving also removes the task from the current ones, so the next unreceived task of the
    // chapter moves up.
    t->isReceive = true;
    Log("任务领取: " + taskID);
    Save();
}

// The reward is read from the first table row of the chapter, so that row has to carry it. A
// chapter without rows gives nullopt, which differs from a row with an empty reward.
std::optional<std::vector<std::string>> TaskManager::GetChapterReward() const {
    const int32_t chapter = taskData()->curChapter;
    for (const auto& [id, row] : Configs::instance().Task())
        if (row.chapter == chapter) return std::vector<std::string>(row.chapterReward.begin(), row.chapterReward.end());
    return std::nullopt;
}

// Compares received records with table rows of the chapter. This relies on one record per row,
// which CheckDataByCfg maintains. A chapter without rows counts as complete, since 0 >= 0.
bool TaskManager::IsChapterComplete() const {
    const TaskData* d = taskData();
    int32_t received = 0, total = 0;
    for (const auto& [id, row] : Configs::instance().Task())
        if (row.chapter == d->curChapter) ++total;
    for (const TaskItemData& t : d->taskItemDatas) {
        const Configs::TaskItem* row = Row(t.taskID);
        if (row && row->chapter == d->curChapter && t.isReceive) ++received;
    }
    return received >= total;
}

bool TaskManager::CanReceiveChapterReward() const {
    // The second test matters in the last chapter, where curChapter cannot move on. If that is
    // chapter 8, rewardedChapter becomes 8 and 8 < 8 refuses a second reward.
    return IsChapterComplete() && taskData()->rewardedChapter < taskData()->curChapter;
}

void TaskManager::MarkChapterRewarded() {
    // Must come before UpgradeChapter, which moves curChapter; the other way round, the next
    // chapter would be marked as rewarded.
    taskData()->rewardedChapter = taskData()->curChapter.Get();
    UpgradeChapter();
}

void TaskManager::UpgradeChapter() {
    TaskData* d = taskData();
    d->curChapter = std::min<int32_t>(d->curChapter + 1, LastChapter());
    Log("任务章节: " + std::to_string(d->curChapter.Get()));
    Save();
}

bool TaskManager::CheckIsMaxChapter() const { return taskData()->curChapter >= LastChapter(); }

// Gives how many order steps the target lies beyond the last current task. With current orders 4,
// 5 and 6, a target of order 9 gives 3 and one of order 5 gives -1. When the chapter has no open
// task, the first unreceived record of the list is the reference; when everything is received, the
// result is 0.
int32_t TaskManager::CalcTargetTaskOrder(const std::string& targetTaskID) {
    const Configs::TaskItem* target = Row(targetTaskID);
    // A task the table does not have is never reached (0 would start what waits for it).
    if (!target) return std::numeric_limits<int32_t>::max();
    const TaskItemData* reference = nullptr;
    std::vector<TaskItemData*> current = GerCurTaskItemDatas();
    if (!current.empty()) {
        reference = current.back();
    } else {
        for (const TaskItemData& t : taskData()->taskItemDatas)
            if (!t.isReceive) {
                reference = &t;
                break;
            }
    }
    if (!reference) return 0;
    const Configs::TaskItem* row = Row(reference->taskID);
    return row ? target->order - row->order : 0;
}

void TaskManager::SetActivityTaskReceiveStatus(const std::string& taskID) {
    std::vector<TaskItemData>* list = TaskHooks::orderActivityTasks();
    if (!list) return;
    for (TaskItemData& t : *list)
        if (t.taskID == taskID) {
            t.isReceive = true;
            TaskHooks::saveOrderActivity();
            return;
        }
}

// Sets login tasks to one login and makes them collectable again. It neither saves nor refreshes
// the red dot; the daily step that calls it does both afterwards.
void TaskManager::ResetLoginTask() {
    for (TaskItemData& t : taskData()->taskItemDatas)
        if (t.type == Kind(eTaskType::Login)) {
            t.progress = 1;
            t.isReceive = false;
        }
}

// ---- the kinds whose progress is set ----

void TaskManager::UpdateDecorationTask() {
    // Recomputes progress from what is unlocked now instead of adding to it, so running it
    // repeatedly is harmless and progress can also return to 0.
    try {
        const auto& areas = DecorationManager::areaData();
        for (TaskItemData& t : taskData()->taskItemDatas) {
            const Configs::TaskItem* row = Row(t.taskID);
            if (!row) continue;
            if (row->type == Kind(eTaskType::UnlockDecorationGroup)) {
                // The goal cell is the region's id, compared as text. Without area data the region
                // counts as closed.
                const bool open = areas && std::find(areas->unlockedRegions.begin(), areas->unlockedRegions.end(), row->num) !=
                                               areas->unlockedRegions.end();
                t.progress = open ? 1 : 0;
            } else if (row->type == Kind(eTaskType::UnlockDecoration)) {
                bool owned = false;
                for (const auto& d : DecorationManager::decorationItems())
                    if (d && d->id == row->num && d->isUnlock && d->GroupUnlocked()) owned = true;
                t.progress = owned ? 1 : 0;
            }
        }
        RefreshRedDot();
        Save();
    } catch (const std::exception& e) {
        LogError(std::string("UpdateDecorationTask func is error : ") + e.what());
    }
}

namespace {

// Sets every record whose row is of `type` to `value`, then the red dot and the save.
template <typename Value>
void SetKind(TaskData* d, int32_t type, Value value) {
    // Touches only progress; the callers refresh the red dot and save afterwards. The row is
    // passed to `value` so that the result can depend on its goal cell.
    for (TaskItemData& t : d->taskItemDatas) {
        const Configs::TaskItem* row = Configs::instance().Task().Find(t.taskID);
        if (row && row->type == type) t.progress = value(*row);
    }
}

}  // namespace

void TaskManager::UpdateEnvScoreTask() {
    try {
        const int32_t score = PlayerData::data().envScore();
        SetKind(taskData(), Kind(eTaskType::EnvScore), [score](const Configs::TaskItem&) { return score; });
        RefreshRedDot();
        Save();
    } catch (const std::exception& e) {
        LogError(std::string("UpdateEnvScoreTask func is error : ") + e.what());
    }
}

void TaskManager::UpdateSceneLevelTask() {
    try {
        const int32_t level = PlayerData::data().sceneLevel();
        SetKind(taskData(), Kind(eTaskType::SceneLevel), [level](const Configs::TaskItem&) { return level; });
        RefreshRedDot();
        Save();
    } catch (const std::exception& e) {
        LogError(std::string("UpdateSceneLevelTask func is error : ") + e.what());
    }
}

void TaskManager::UpdateRecipeStarTask() {
    try {
        SetKind(taskData(), Kind(eTaskType::RecipeOwnedByStar), [](const Configs::TaskItem& row) {
            // With goal "5:3" the count is asked for star 3 and stored as progress, and TaskTarget
            // then compares it with 5.
            return RecipeManager::instance()->GetRecipeStarCount(TaskPair(row.num).second);
        });
        RefreshRedDot();
        Save();
    } catch (const std::exception& e) {
        LogError(std::string("UpdateRecipeStarTask func is error : ") + e.what());
    }
}

// Completes the current upgrade tasks when the number of employees at the required level equals
// the number hired. Up to store level 5 the requirement is level 5 or more; above that it is
// exactly the store level. At store level 7, three hired employees at levels 7, 7 and 6 give 2
// against 3, so nothing changes.
void TaskManager::UpdateEmployeeTask() {
    const int32_t store = PlayerData::data().sceneLevel();
    int32_t counted = 0, hired = 0;
    for (const auto& e : EmployeeManager::employees()) {
        if (!e) continue;
        if (e->hired()) ++hired;
        if (store <= 5 ? e->level > 4 : e->level == store) ++counted;
    }
    if (counted != hired) return;
    for (TaskItemData* t : GerCurTaskItemDatas())
        if (t->type == Kind(eTaskType::EmployeeUpgrade))
            if (const Configs::TaskItem* row = Row(t->taskID)) t->progress = TaskTarget(row->type, row->num);
    Save();
}

void TaskManager::UpdateEmployeeScoreTask() {
    const int32_t score = EmployeeManager::GetEmployeeTotalScore();
    // Only the current tasks take the score; a later task gets it when this runs while that task
    // is current.
    for (TaskItemData* t : GerCurTaskItemDatas())
        if (t->type == Kind(eTaskType::EmployeeScore)) t->progress = score;
    Save();
}

// ---- the record against the table ----

void TaskManager::InitRecord() {
    // Needs a live record in place already. It clears the task list and restarts at chapter 1, but
    // leaves rewardedChapter alone.
    TaskData* d = taskData();
    d->curChapter = 1;
    d->taskItemDatas.clear();
    for (const auto& [id, row] : Configs::instance().Task()) {
        TaskItemData t;
        t.taskID = row.missionID;
        // Storing the kind here makes CheckDataByCfg see no difference, so the starting progress
        // set below survives that pass.
        t.type = row.type;
        const bool startsDone = row.type == Kind(eTaskType::EmployeeRecruit) || row.type == Kind(eTaskType::SceneLevel) ||
                                row.type == Kind(eTaskType::Login);
        t.progress = startsDone ? 1 : 0;
        d->taskItemDatas.push_back(std::move(t));
    }
    Save();
}

// Gives a record its starting progress after its kind has changed. Tasks that count only while
// current start at 0. Tasks that count in every chapter copy the progress of another such task of
// the same kind, since both would have received the same reports: if an existing one stands at 40,
// the new one starts at 40, and without one it starts at 0.
void TaskManager::ResetTaskProgress(TaskItemData& data, const Configs::TaskItem& row) {
    // The decoration kinds are left alone because CheckDataByCfg ends by recomputing them.
    if (row.type == Kind(eTaskType::UnlockDecorationGroup) || row.type == Kind(eTaskType::UnlockDecoration)) return;
    if (row.mode == TaskMode::WhileCurrent) {
        data.progress = 0;
    } else if (row.mode == TaskMode::Always) {
        int32_t inherited = 0;
        for (const TaskItemData& other : taskData()->taskItemDatas) {
            // The caller has already stored the new type in `data`, so without the address test
            // the record could inherit from itself.
            if (&other == &data || other.type != row.type) continue;
            const Configs::TaskItem* otherRow = Row(other.taskID);
            if (otherRow && otherRow->mode == TaskMode::Always) {
                inherited = other.progress;
                break;
            }
        }
        data.progress = inherited;
    }
}

// Brings the record in line with the table: add missing tasks, drop unknown ones, correct changed
// kinds, then sort. The steps depend on this order, and a second run on the same table adds, drops
// and resets nothing.
void TaskManager::CheckDataByCfg() {
    TaskData* d = taskData();
    auto& list = d->taskItemDatas;
    const auto& table = Configs::instance().Task();
    for (const auto& [id, row] : table)
        if (!GetTaskItemData(row.missionID)) {
            TaskItemData t;
            // The type stays 0, which is none of the task kinds, so the later pass sees a
            // difference, fills in the type and sets the starting progress.
            t.taskID = row.missionID;
            list.push_back(std::move(t));
        }
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = list.size(); i-- > 0;)
        if (!table.Contains(list[i].taskID)) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    for (TaskItemData& t : list) {
        const Configs::TaskItem* row = Row(t.taskID);
        if (!row || t.type == row->type) continue;
        t.type = row->type;
        ResetTaskProgress(t, *row);
    }
    // Must follow the removal above, because the comparison dereferences both rows without a null
    // test. Records of equal order keep their relative position.
    std::stable_sort(list.begin(), list.end(),
                     [](const TaskItemData& a, const TaskItemData& b) { return Row(a.taskID)->order < Row(b.taskID)->order; });
    // Also refreshes the red dot and saves, which stores the changes made above.
    UpdateDecorationTask();
}

// ---- debug ----

void TaskManager::UpdateTaskByTest() {
    std::vector<TaskItemData*> current = GerCurTaskItemDatas();
    if (current.empty()) return;
    // Completes only the first current task; it still has to be received.
    if (const Configs::TaskItem* row = Row(current.front()->taskID)) current.front()->progress = TaskTarget(row->type, row->num);
    Save();
    RefreshRedDot();
}

// Makes the given task the last received one: at index 2, records 0 to 2 become received and the
// rest open again. This assumes the sorted list. Progress stays as it was, and nothing is saved
// here.
bool TaskManager::JumpTo(const std::string& taskId) {
    TaskData* d = taskData();
    if (!d) return false;
    auto& list = d->taskItemDatas;
    auto at = std::find_if(list.begin(), list.end(), [&](const TaskItemData& t) { return t.taskID == taskId; });
    if (at == list.end()) return false;
    if (const Configs::TaskItem* row = Configs::Get_Task(taskId)) d->curChapter = row->chapter;
    const auto k = at - list.begin();
    for (auto i = list.begin(); i != list.end(); ++i) i->isReceive = (i - list.begin()) <= k;
    return true;
}

// Fills progress to the target but receives nothing, and leaves saving and the red dot to the
// caller.
void TaskManager::CompeleteCurAllTask() {
    TaskData* d = taskData();
    for (TaskItemData& t : d->taskItemDatas)
        if (const Configs::TaskItem* row = Row(t.taskID); row && row->chapter == d->curChapter)
            t.progress = TaskTarget(row->type, row->num);
}

// Receives the whole chapter and moves on without touching rewardedChapter, so no chapter reward
// is recorded. The marks are set first, because UpgradeChapter changes curChapter and then saves.
void TaskManager::UpgradeTaskChapter() {
    TaskData* d = taskData();
    for (TaskItemData& t : d->taskItemDatas)
        if (const Configs::TaskItem* row = Row(t.taskID); row && row->chapter == d->curChapter) t.isReceive = true;
    UpgradeChapter();
    ApproachManager* a = ApproachManager::instance();
    // At most one guide starts: the recipe guide is considered only when the evaluate system is
    // closed or its guide is finished.
    if (a->IsOpen(kEvaluateSystem, false) && !TaskHooks::evaluateGuideFinished()) TaskHooks::evaluateGuideTry();
    else if (a->IsOpen(kRecipeSystem, false) && !TaskHooks::recipeGuideFinished()) TaskHooks::recipeGuideTry();
}

namespace {

// Copies id and received state, so the receiver holds no pointers into the task list.
std::vector<TaskRef> Refs(const std::vector<TaskItemData*>& list) {
    std::vector<TaskRef> out;
    for (const TaskItemData* t : list) out.push_back({t->taskID, t->isReceive});
    return out;
}

// Runs during static initialization, before main's work begins. The lambdas look up their managers
// when called, not when bound, so installing them does not create a manager.
[[maybe_unused]] const bool kInstalled = [] {
    // The plus sign turns the captureless lambda into a plain function pointer, which the hooks
    // below share.
    auto* report = +[](int32_t type, int32_t value) { TaskManager::instance()->UpdateTaskProgress(type, value); };
    RestaurantHooks::updateTaskProgress.Install(report);
    BlessData::updateTaskProgress.Install(report);
    MergeManager::updateTaskProgress.Install(report);
    // Whether a chapter's pieces fit on the board is the board's own answer.
    TaskHooks::checkIsSlotFull.Install(
        [](const std::vector<std::string>& rewards) { return MergeManager::instance()->CheckIsSlotFull(rewards); });
    EvaluateManager::updateTaskProgress.Install(report);
    TaskHooks::blessServerProgress.Install([] { BlessManager::instance()->AddServerProgress(); });
    RestaurantHooks::updateRecipeStarTask.Install([] { TaskManager::instance()->UpdateRecipeStarTask(); });
    DecorationItemData::updateDecorationTask.Install([] { TaskManager::instance()->UpdateDecorationTask(); });
    CloudPlayerData::updateEnvScoreTask.Install([] { TaskManager::instance()->UpdateEnvScoreTask(); });
    StoreUI::updateSceneLevelTask.Install([] { TaskManager::instance()->UpdateSceneLevelTask(); });
    ApproachHooks::curTaskItemDatas.Install([] { return Refs(TaskManager::instance()->GerCurTaskItemDatas()); });
    ApproachHooks::savedTaskItemDatas.Install([] {
        // Lists every saved record, received ones included, unlike the current-task hook above.
        std::vector<TaskRef> out;
        for (const TaskItemData& t : TaskManager::taskData()->taskItemDatas) out.push_back({t.taskID, t.isReceive});
        return out;
    });
    // The bindings are chained with &&, so a false result from one keeps the later ones from being
    // bound.
    return DaySpanManager::BindStep("RefeshLoginTask",
                                    [] {
                                        TaskManager::instance()->ResetLoginTask();
                                        TaskManager::instance()->Save();
                                        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Task_Item);
                                    }) &&
           BindAdoptStep("TaskData.DeSerialize",
                         [](PlayerData&, const CloudPlayerData& doc, bool flag) { TaskData::DeSerialize(doc.PB_TaskData, flag); }) &&
           BindSerializeStep("taskData.Serialize", [](CloudPlayerData& live) {
               // Without a live record nothing is written, and PB_TaskData keeps the text it has.
               if (auto& d = live.Live<TaskData>()) d->Serialize();
           });
}();

}  // namespace

}  // namespace Tolmek_HotFix
