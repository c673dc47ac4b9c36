#pragma once
// The one entry for task progress: every feature reports (kind, value) here. The chapter tasks move
// by their rows' modes, and the same report is handed on to the passes, the activity, the purple
// daily tasks, the garden and (for customers seated) the blessing counter, which bind the hooks
// below when they are built.
//
//   TaskManager::instance()->UpdateTaskProgress(static_cast<int32_t>(eTaskType::Checkout), 1);
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/core/singleton.h"
#include "game/liveops/task_data.h"

namespace Tolmek_HotFix {

// What the task hub hands on, and the guide lines it starts; each is bound by its owner.
struct TaskHooks {
    // The same (kind, value) for the features that count it their own way.
    static inline constinit engine::Hook<void(int32_t, int32_t)> gamePassProgress{"GamePassManager.UpdateTaskProgress"};
    static inline constinit engine::Hook<void(int32_t, int32_t)> activityProgress{"ActivityManager.UpdateTaskProgress"};
    static inline constinit engine::Hook<void(int32_t, int32_t)> purpleTaskProgress{"EvaluateManager.UpdateTaskProgress"};
    static inline constinit engine::Hook<void(int32_t, int32_t)> gardenProgress{"GardenManager.UpdateTaskProgress"};
    // One more seated group for the blessing counter.
    static inline constinit engine::Hook<void()> blessServerProgress{"BlessManager.AddServerProgress"};

    // The task list of the order-merge activity record, and that record's save; null while there is none.
    static inline constinit engine::Hook<std::vector<TaskItemData>*()> orderActivityTasks{
        "MergeOrderActivityData.taskItemDatas", [] { return static_cast<std::vector<TaskItemData>*>(nullptr); }};
    static inline constinit engine::Hook<void()> saveOrderActivity{"MergeOrderActivityData.Save"};

    // Whether the board pieces among reward strings ("id:count") outnumber the main board's empty
    // cells. Until the board binds it, the same test on the board's record.
    static bool SlotFullByRewards(const std::vector<std::string>& rewards);
    static inline constinit engine::Hook<bool(const std::vector<std::string>&)> checkIsSlotFull{
        "MergeManager.CheckIsSlotFull", &TaskHooks::SlotFullByRewards};

    // The guide lines a chapter or a received task starts.
    static inline constinit engine::Hook<void()> employeeGuideTry{"EmployeeGuideManager.TryGuide"};
    static inline constinit engine::Hook<void()> evaluateGuideTry{"EvaluateGuideManager.TryGuide"};
    static inline constinit engine::Hook<void()> floor2GuideTry{"Floor2GuideManager.TryGuide"};
    static inline constinit engine::Hook<void()> mergeGuideTry{"MergeGuideManager.TryGuide"};
    static inline constinit engine::Hook<void()> recipeGuideTry{"RecipeGuideManager.TryGuide"};
    // Whether a line is finished; while the guides are not in the game a line counts as finished, so
    // that nothing waits for it.
    static inline constinit engine::Hook<bool()> recipeGuideFinished{"RecipeGuideManager.GuideFinished",
                                                                     [] { return true; }, engine::Hook<bool()>::Unbound::Warn};
    static inline constinit engine::Hook<bool()> evaluateGuideFinished{"EvaluateGuideManager.GuideFinished",
                                                                       [] { return true; }, engine::Hook<bool()>::Unbound::Warn};
};

class TaskManager : public Singleton<TaskManager> {
public:
    // The task the merge guide line waits for, and the systems its and the recipe line's starts need.
    static constexpr const char* kMergeGuideTask = "1010";
    static constexpr const char* kMergeSystem = "19";
    static constexpr const char* kRecipeSystem = "20";
    static constexpr const char* kEvaluateSystem = "24";
    static constexpr int kShownTasks = 3;

    // The live record of the save (a default one on first use).
    static TaskData* taskData();

    // ---- progress ----
    void UpdateTaskProgress(int32_t type, int32_t value);
    // Up to three unreceived records of the current chapter, in list order.
    std::vector<TaskItemData*> GerCurTaskItemDatas();
    TaskItemData* GetTaskItemData(const std::string& taskId);

    // ---- receiving ----
    void SetTaskReceiveStatus(const std::string& taskID);
    // chapterReward of the chapter's first row in table order; none when the chapter has no row.
    std::optional<std::vector<std::string>> GetChapterReward() const;
    // Every task of the current chapter is received.
    bool IsChapterComplete() const;
    // The chapter is complete and its reward not yet granted. The last chapter stays complete after
    // its reward, so this is what refuses a second grant there.
    bool CanReceiveChapterReward() const;
    // Records the current chapter's reward as granted and moves to the next chapter (saved).
    void MarkChapterRewarded();
    void UpgradeChapter();
    bool CheckIsMaxChapter() const;
    // The order of the target's row minus that of the last current task (or of the first unreceived
    // record); 0 when every record is received; the largest int when the target has no row.
    int32_t CalcTargetTaskOrder(const std::string& targetTaskID);
    void SetActivityTaskReceiveStatus(const std::string& taskID);
    // Every login task complete and receivable again (no save of its own).
    void ResetLoginTask();

    // ---- the kinds whose progress is set ----
    void UpdateDecorationTask();
    void UpdateEnvScoreTask();
    void UpdateSceneLevelTask();
    void UpdateRecipeStarTask();
    void UpdateEmployeeTask();
    void UpdateEmployeeScoreTask();

    // ---- the record against the table ----
    // A fresh record: chapter 1, one record per row in table order.
    void InitRecord();
    void CheckDataByCfg();
    void ResetTaskProgress(TaskItemData& data, const Configs::TaskItem& row);
    void Save();

    // ---- debug ----
    // The first current task to its target, saved.
    void UpdateTaskByTest();
    // The administrator's jump: the chapter becomes that of the task `taskId`, every task up to it
    // in the record's order is received and every later one not. Not saved here. False when the
    // record has no such task.
    bool JumpTo(const std::string& taskId);
    // Every task of the chapter to its target (not saved).
    void CompeleteCurAllTask();
    // Every task of the chapter received, the next chapter, then the evaluation or recipe line.
    void UpgradeTaskChapter();

    // The chapter of the table's last row (1 for an empty table).
    static int32_t LastChapter();

private:
    static const Configs::TaskItem* Row(const std::string& id);
    static void RefreshRedDot();
};

}  // namespace Tolmek_HotFix
