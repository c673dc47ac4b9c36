#pragma once
// The evaluation of a paid visit: which customers liked the meal, the hearts it earns, and the
// barrages (review lines) it adds when a progress counter passes 100 or an employee skill forces
// one. Normal, like and bad barrages live on the device by in-game day ("barrageData"); gift
// barrages live in the saved record. Both keep the current day and the two before it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/core/singleton.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/liveops/evaluate_data.pb.h"
#include "game/liveops/purple_task_manager.h"

namespace Tolmek_HotFix {

class CustomerGroupController;

enum class eBarrageType : int32_t { Normal = 0, Like = 1, Bad = 2, Gift = 3 };

struct BarrageItemData {
    std::string id;
    std::string customerID;  // empty: none (the guide's barrage)
    std::string evaluateID;
    eBarrageType type = eBarrageType::Normal;
    std::string employeeID;  // empty: none
    bool operator==(const BarrageItemData&) const = default;
};

using BarrageDays = std::map<int32_t, std::vector<BarrageItemData>>;

// The purple daily tasks' fields are its own (PurpleTaskState).
class EvaluateData : public ProtoDataBase, public iSerializedData, public PurpleTaskState {
public:
    using Message = pb::EvaluateData;

    ProtectedInt heartCount{0};
    ProtectedInt normalBarrageProgress{0};
    ProtectedInt likeBarrageProgress{0};
    ProtectedInt badBarrageProgress{0};
    ProtectedInt giftBarrageProgress{0};
    ProtectedInt totalLike{0};
    ProtectedInt totalGift{0};
    ProtectedInt totalSkill{0};
    ProtectedInt totalBad{0};
    BarrageDays giftBarrageDatas;
    ProtectedInt AdDoubleCount{0};

    void SaveNextFrame() override;
    // Writes PB_EvaluateData of the live document.
    void Serialize() override;
    Message ToProto() const;
    static std::unique_ptr<EvaluateData> FromProto(const Message& m);
    // Loads the live record from the document text; an empty or unreadable text gives a new one.
    static void DeSerialize(const std::string& content, bool isCloudData);
    // The day's allowances back to the table's values, both daily boxes unclaimed, no paid refresh.
    void ResetDailyCounters();
};

class EvaluateManager : public Singleton<EvaluateManager> {
public:
    static constexpr const char* kSystemId = "24";
    static constexpr const char* kLocalKey = "barrageData";
    static constexpr const char* kSkillLikeEmployee = "Yg203";
    static constexpr const char* kSkillGiftEmployee = "Yg301";
    static constexpr const char* kGuideEmployee = "YG101";
    static constexpr const char* kGuideLine = "Guide_504_1";
    static constexpr const char* kHeart = "3001";
    static constexpr const char* kNoHeart = "暂无美味心可领取哦~";
    static constexpr const char* kNoVideoLeft = "今日广告次数已用完，请明日再来~";
    static constexpr int32_t kHeartCountTask = 16;
    static constexpr int32_t kCheckEvaluateTask = 21;

    // The local store: normal, like and bad barrages by in-game day, in the order they came.
    BarrageDays barrageDatas;

    static EvaluateData* evaluateData();

    void SetEvaluateData(CustomerGroupController* group);
    void AddBarrageData(int32_t day, BarrageItemData barrage);
    void AddGiftBarrageData(int32_t day, BarrageItemData barrage);
    // A claimed gift barrage leaves the gift store (the day is the number before the first "_").
    void RemoveBarrageData(const std::string& id);
    // The evaluation guide's like barrage, added to today's local list.
    void AddLikeBarrage();
    // The test gift barrage of the administrator tool.
    void AddGiftBarrage();
    void ResetHeartCount();
    // Collects `count` hearts: at once, or doubled after a rewarded video while today's doublings
    // last. The hearts are granted (and the count cleared) before `done` runs; a refusal shows its
    // toast and changes nothing.
    void CollectHearts(int32_t count, bool byVideo, std::function<void()> done);
    // A gift barrage is stored or the hearts are at the limit (and, once bound, a daily task or box
    // can be claimed).
    bool HasRewardToFetch() const;
    bool HeartsFull() const;
    // Gift barrages of today and the two days before it.
    int32_t GetGiftBarrageCount() const;
    void Save();
    void SaveBarrageData();
    void InitLocalBarrageData();
    void TryFix();
    // A fresh record: the day's ad allowances and the two daily boxes.
    void InitRecord();
    // The day change: the day three days back leaves both stores.
    void UpdateData();

    // The in-game day barrages are filed under.
    static int32_t Today();
    // The day `back` days before `day`, over 1..365.
    static int32_t DaysBefore(int32_t day, int32_t back);

    // TaskManager.UpdateTaskProgress(kind, value): hearts collected, the screen opened.
    static engine::Hook<void(int32_t, int32_t)> updateTaskProgress;
    // The purple daily tasks: a task or a daily box can be claimed (bound by the daily tasks).
    static engine::Hook<bool()> hasDailyTaskReward;

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
