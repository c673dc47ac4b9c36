#pragma once
// The saved record of the random events (PB_RandomEventData): how many more times each quiz may
// run today.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/data/proto_data_base.h"
#include "game/liveops/random_event_data.pb.h"

namespace Tolmek_HotFix {

class RandomEventData : public ProtoDataBase, public iSerializedData {
public:
    using Message = pb::RandomEventData;

    std::map<std::string, int32_t> eventTime;

    void SaveNextFrame() override;
    void Serialize() override;
    Message ToProto() const;
    static std::unique_ptr<RandomEventData> FromProto(const Message& m);
    // Loads the live record; an empty or unreadable text gives a new one with every quiz's runs.
    static void DeSerialize(const std::string& content, bool isCloudData);
};

}  // namespace Tolmek_HotFix
