#pragma once
// The rules of the purple daily tasks over the task fields of the evaluation record: the day's four
// tasks drawn by weight, a swap (the day's first only among rows of three stars or more), progress
// by kind (type 25 by recipe type), completion, the two daily boxes at 20 and 40 purple points and
// the swap prices. The evaluation record hands its fields over through `PurpleTaskHooks::state`;
// until it does, every operation finds no state and does nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/configs/configs.h"
#include "game/core/singleton.h"
#include "game/data/protected.h"
#include "game/liveops/task_data.h"

namespace Tolmek_HotFix {

// The daily-task fields of the evaluation record.
struct PurpleTaskState {
    std::vector<TaskItemData> dailyTaskData;
    ProtectedDouble taskRefreshTime{0};
    ProtectedBool isFirstRefresh{false};
    std::map<std::string, bool> dailyBoxReceive;
    ProtectedInt goldRefreshTime{0};
    ProtectedInt diamondRefreshTime{0};
    ProtectedInt ADRefreshTime{0};
};

struct PurpleTaskHooks {
    // The live fields and their save, owned by the evaluation record.
    static inline constinit engine::Hook<PurpleTaskState*()> state{"EvaluateData.dailyTasks",
                                                                   [] { return static_cast<PurpleTaskState*>(nullptr); }};
    static inline constinit engine::Hook<void()> save{"EvaluateData.SaveDailyTasks", [] {}};
};

class PurpleTaskManager : public Singleton<PurpleTaskManager> {
public:
    static constexpr int kDailyTasks = 4;
    static constexpr const char* kPurpleScore = "16001";

    // Draws the day's four tasks among the rows the store level allows (none with fewer than four).
    void ResetDailyTask();
    // Whether a swap of `taskID` would find a replacement now (checked before any payment).
    bool CanRefresh(const std::string& taskID) const;
    // Swaps the task for another row; false when it is not a daily task or no row qualifies.
    bool RefreshDailyTask(const std::string& taskID);
    void UpdateTaskProgress(int32_t type, int32_t value);
    // A recipe of `recipeType` was developed: +1 to the type-25 tasks of that recipe type.
    void UpdateRecipeTask(int32_t recipeType);
    void SetTaskStatus(const std::string& taskId);
    static bool IsComplete(const TaskItemData& task);
    bool HasTaskReceive() const;
    // The purple points a box needs: 20 for "G028", 40 for any other.
    static int32_t BoxThreshold(const std::string& key) { return key == "G028" ? 20 : 40; }
    bool HasBoxReceive(int64_t purpleScore) const;
    // Marks the daily box claimed; false when the record has no such box or it was claimed already.
    bool SetDailyBoxStatus(const std::string& key);
    // The row's rewards as granted: a gold count times cashBonus of the store level, truncated.
    static std::vector<std::string> Rewards(const Configs::PurpleTaskItem& row);
    // The score of the purple points owned.
    static int64_t PurpleScore();
    // The gold price of the next swap (G026 by the swaps paid with gold today, x cashBonus) and the
    // diamond price (G027); the last entry once the list is used up.
    int64_t GoldPrice() const;
    int64_t DiamondPrice() const;

private:
    static PurpleTaskState* State() { return PurpleTaskHooks::state(); }
    std::vector<std::pair<std::string, int32_t>> Candidates(bool firstSwapFilter, const PurpleTaskState& s) const;
};

}  // namespace Tolmek_HotFix
