#pragma once
// The saved state of tasks: one TaskItemData per task (the chapter tasks here, and the activity and
// purple daily tasks, which keep lists of the same record), the task kinds, and the chapter-task
// record of the save.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/liveops/task_data.pb.h"

namespace Tolmek_HotFix {

// The task kinds, by their numbers in the task tables.
enum class eTaskType : int32_t {
    UnlockDecorationGroup = 1,
    UnlockDecoration = 2,
    Order = 3,
    Serving = 4,
    Clear = 5,
    Checkout = 6,
    Earning = 7,
    Serve = 8,
    Merge = 9,
    MaxMerge = 10,
    RecipeDev = 11,
    RecipeImprove = 12,
    EmployeeRecruit = 13,
    EmployeeUpgrade = 14,
    Offline = 15,
    HeartCount = 16,
    ShopBuy = 17,
    EnvScore = 18,
    EmployeeScore = 19,
    RecipeScore = 20,
    CheckEvaluate = 21,
    RecipeCount = 22,
    SceneLevel = 23,
    Login = 24,
    RecipeDevByType = 25,
    prayForBlessings = 26,
    RecipeOwnedByStar = 27,
};

// How reports move a chapter task (the row's `mode`).
namespace TaskMode {
inline constexpr int32_t Always = 1;       // every report adds, in every chapter
inline constexpr int32_t WhileCurrent = 2; // a report adds while the task is one of the current three
}  // namespace TaskMode

// The target of a task of `type` with goal cell `num`: 1 for the decoration kinds, a of "a:b" for
// the owned-by-star kind, the number itself otherwise (0 when it does not read as one).
int32_t TaskTarget(int32_t type, const std::string& num);
// a and b of a goal cell "a:b" (0 for a part that does not read as a number).
std::pair<int32_t, int32_t> TaskPair(const std::string& num);

class TaskItemData {
public:
    using Message = pb::TaskItemData;

    std::string taskID;
    ProtectedInt type{0};
    ProtectedInt progress{0};
    bool isReceive = false;

    // The main-task row of the record; null when it has none.
    const Configs::TaskItem* cfg() const { return Configs::Get_Task(taskID); }
    // Complete by its main-task row (false without one).
    bool isMeets() const;
    // Complete against a goal of that kind (what the activity and purple tasks test with their rows).
    bool Meets(int32_t rowType, const std::string& num) const;

    Message ToProto() const;
    static TaskItemData FromProto(const Message& m);
};

class TaskData : public ProtoDataBase, public iSerializedData {
public:
    using Message = pb::TaskData;

    std::vector<TaskItemData> taskItemDatas;
    ProtectedInt curChapter{1};
    // The last chapter whose reward was granted (0: none yet): the last chapter stays complete after
    // its reward, and this keeps its reward from being granted twice.
    ProtectedInt rewardedChapter{0};

    void SaveNextFrame() override;
    // Writes PB_TaskData of the live document.
    void Serialize() override;
    Message ToProto() const;
    static std::unique_ptr<TaskData> FromProto(const Message& m);
    // Loads the live record from the document text (an empty or unreadable text gives a new one),
    // then matches it to the table.
    static void DeSerialize(const std::string& content, bool isCloudData);
};

}  // namespace Tolmek_HotFix
