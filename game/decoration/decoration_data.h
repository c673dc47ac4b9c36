#pragma once
// Saved decoration records: one per decoration (owned, in use) and the unlocked areas with the
// group types they open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/proto_data_base.h"
#include "game/decoration/decoration_data.pb.h"

namespace Tolmek_HotFix {

class DecorationItemData : public ProtoDataBase {
public:
    using Message = pb::DecorationItemData;

    std::string id;
    bool isUnlock = false;
    bool isUsing = false;

    const Configs::DecorationItemDataItem* cfg = nullptr;
    int32_t envScore = 0;
    float maxOfflineTime = 0;
    int32_t queueTime = 0;

    static std::unique_ptr<DecorationItemData> Create(const std::string& itemId);
    static std::string GetKey(const std::string& itemId) { return "DecorationItem_" + itemId; }

    void Init() override;
    bool GroupUnlocked() const;
    // Owns the decoration (once): scores, store light, the offline-earnings switch, save.
    void Unlock();
    // Puts the decoration in use (its scene object is placed by the scene side).
    void Load();
    void Release();
    void SaveNextFrame() override;
};

// The owned decorations of the save, as the document keeps them.
using DecorationItemDatas = std::vector<std::unique_ptr<DecorationItemData>>;

class DecorationAreaData : public ProtoDataBase {
public:
    using Message = pb::DecorationAreaData;

    std::vector<std::string> unlockedRegions;
    std::vector<std::string> unlockedGroupTypes;  // not saved: rebuilt from the regions

    void Init() override;
    void RefreshUnlockedGroupTypes();
    void Unlock(const std::string& areaKey);
    void SaveNextFrame() override;
};

}  // namespace Tolmek_HotFix
