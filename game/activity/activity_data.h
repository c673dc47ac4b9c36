#pragma once
// The records of the time-limited merge activities: the order-merge activity's board, orders,
// tasks, shop and strength state, and the older merge activity's record, which is kept in the
// save but never filled. Both share their first ten fields.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/activity/activity_data.pb.h"
#include "game/configs/configs.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/liveops/task_data.h"
#include "game/merge/merge_data.h"

namespace Tolmek_HotFix {

enum class eActivityGameType : int32_t { None = 0, TypeA = 1, TypeB = 2, TypeC = 3 };
enum class eActvityState : int32_t { None = 0, Started = 1, Over = 2 };

struct ActivityShopItemData {
    std::string id;
    int32_t buyCount = 0;
    const Configs::MergeActivityShopItem* mergeShopCfg() const { return Configs::instance().MergeActivityShop().Find(id); }
    const Configs::CLShopItem* gardenCfg() const { return Configs::instance().CLShop().Find(id); }
};

// What both activity records hold (their tags 1 to 10).
class ActivityRecordBase : public ProtoDataBase, public iSerializedData {
public:
    static constexpr int kSlotCount = 36;

    eActvityState status = eActvityState::None;
    std::string activityID;
    std::vector<std::unique_ptr<MergeItemData>> mergeItemDatas;
    std::vector<MergeSlotData> mergeSlotDatas;
    std::vector<ActivityShopItemData> activityShopItems;
    std::vector<TaskItemData> taskItemDatas;
    ProtectedInt adTimes{0};
    ProtectedDouble taskRefreshTime{0};
    ProtectedDouble shopRefreshTime{0};
    ProtectedInt buyStuffTime{0};

    void SaveNextFrame() override;

protected:
    template <typename M>
    void WriteShared(M& m) const;
    template <typename M>
    void ReadShared(const M& m);
};

class MergeOrderActivityData : public ActivityRecordBase {
public:
    using Message = pb::MergeOrderActivityData;
    static constexpr const char* kFirstGuideStep = "201";

    std::string orderId;
    std::vector<std::string> groupIds;
    std::vector<std::string> orderRandomId;
    ProtectedInt ExitGameEnergyTime{0};
    ProtectedDouble EndGameTime{0};
    ProtectedInt SevenSignDay{1};
    ProtectedBool StrengthRecover{true};
    bool hasGuide = false;
    std::string guideStep = kFirstGuideStep;
    bool isPlaying = false;

    // Writes PB_MergeOrderActivityData of the live document.
    void Serialize() override;
    Message ToProto() const;
    static std::unique_ptr<MergeOrderActivityData> FromProto(const Message& m);
    // Loads the live record (empty or unreadable text: a fresh record, saved).
    static void DeSerialize(const std::string& content, bool isCloudData);
};

class MergeActivityData : public ActivityRecordBase {
public:
    using Message = pb::MergeActivityData;

    void Serialize() override;
    Message ToProto() const;
    static std::unique_ptr<MergeActivityData> FromProto(const Message& m);
    // Loads the live record the same way, then starts the activity manager.
    static void DeSerialize(const std::string& content, bool isCloudData);
};

}  // namespace Tolmek_HotFix
