#pragma once
// The saved scratch card (PB_ScratchData): the cells of the current card, whether it was paid for
// and whether it was scratched far enough, the tries and video shovels left today, and the stamp
// shop's stock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/proto_data_base.h"
#include "game/liveops/scratch_data.pb.h"

namespace Tolmek_HotFix {

struct ScratchItemData {
    std::string rewardId;  // GuaReward key
    int32_t count = 0;
    bool isScratch = false;
    bool operator==(const ScratchItemData&) const = default;
};

struct ScratchShopItemData {
    std::string id;     // GuaShop key
    int32_t count = 0;  // purchases left this period
    bool operator==(const ScratchShopItemData&) const = default;
};

class ScratchData : public ProtoDataBase, public iSerializedData {
public:
    using Message = pb::ScratchData;
    static constexpr int32_t kDailyTries = 30;

    int32_t adTime = 0;
    std::vector<ScratchItemData> scratchItemData;
    bool isStarted = false;
    double shopRefreshTime = 0;
    std::vector<ScratchShopItemData> scratchShopItemDatas;
    bool isFinished = false;
    int32_t scratchCount = kDailyTries;

    void SaveNextFrame() override;
    // Writes PB_ScratchData of the live document.
    void Serialize() override;
    Message ToProto() const;
    static std::unique_ptr<ScratchData> FromProto(const Message& m);
    // Loads the live record from the document text; an empty or unreadable text gives a new one.
    static void DeSerialize(const std::string& content, bool isCloudData);
};

}  // namespace Tolmek_HotFix
