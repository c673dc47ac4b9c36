#pragma once
// The decoration merge board's saved record: its pieces, at least 36 slots, the energy videos and
// diamond purchases left today and the regeneration state of the decoration energy ("DM1002").
#include <memory>
#include <string>
#include <vector>

#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/merge/merge_data.h"
#include "game/merge/simulate_decoration_data.pb.h"

namespace Tolmek_HotFix {

class SimulateDecorationData : public ProtoDataBase, public iSerializedData {
public:
    using Message = pb::SimulateDecorationData;
    static constexpr int kSlotCount = 36;
    // The per-player device key the older local save reads.
    static constexpr const char* kDeviceKey = "simulateDecorationData";

    std::vector<std::unique_ptr<MergeItemData>> mergeItemDatas;
    std::vector<MergeSlotData> mergeSlotDatas;
    ProtectedInt adTimes{0};
    ProtectedInt buyTime{0};
    ProtectedBool StrengthRecover{true};
    ProtectedInt ExitGameEnergyTime{0};
    ProtectedDouble EndGameTime{0};

    // A whole save, and the record's text under the device key.
    void SaveNextFrame() override;
    // Writes PB_SimulateDecorationData of the live document.
    void Serialize() override;

    Message ToProto() const;
    static std::unique_ptr<SimulateDecorationData> FromProto(const Message& m);
    // Appends empty slots up to 36 and sets every slot's mark from the pieces; a piece outside any
    // slot, or sharing one, moves to the first free slot (dropped, logged, only on a full board).
    void Normalize();
    // Loads the live record from the document text (an empty or unreadable text gives a new board).
    static void DeSerialize(const std::string& content, bool isCloudData);
};

}  // namespace Tolmek_HotFix
