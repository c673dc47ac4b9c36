#pragma once
// The main merge board's saved record: the pieces on the board, its 42 slots, the stored top pieces
// by id and the daily energy-video count.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/merge/merge_data.pb.h"

namespace Tolmek_HotFix {

struct MergeItemData {
    std::string mergeID;
    ProtectedInt index{0};
    ProtectedInt clickTime{0};
};

struct MergeSlotData {
    ProtectedInt index{0};
    bool hasAnything = false;
};

class MergeData : public ProtoDataBase, public iSerializedData {
public:
    using Message = pb::MergeData;
    static constexpr int kSlotCount = 42;

    std::vector<std::unique_ptr<MergeItemData>> mergeItemDatas;
    std::vector<MergeSlotData> mergeSlotDatas;
    // Walked in key order when written; the board never relies on the order of this map.
    std::map<std::string, ProtectedInt> maxMergeItemDatas;
    ProtectedInt strengthADTime{0};
    std::string guideStep;
    bool hasGuide = false;

    void SaveNextFrame() override;
    // Writes PB_MergeData of the live document.
    void Serialize() override;

    Message ToProto() const;
    static std::unique_ptr<MergeData> FromProto(const Message& m);
    // Puts a board read back in order: 42 slots with their indexes, each piece in a slot of its own (a
    // piece without one moves to the first free slot), the occupied marks following the pieces.
    // True when something had to change.
    bool Normalize();
    // Loads the live record from the document text (an empty or unreadable text gives a new board).
    static void DeSerialize(const std::string& content, bool isCloudData);
};

}  // namespace Tolmek_HotFix
