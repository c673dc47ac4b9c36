#pragma once
// Saved decoration records: one per decoration (owned, in use) and the unlocked areas with the
// group types they open.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "game/configs/configs.h"
#include "game/data/proto_data_base.h"
#include "game/decoration/decoration_data.pb.h"

namespace Tolmek_HotFix {

class MapItem;

// The slot a scene placeholder stands for (a table needs the decoration of its slot placed).
struct DecorationMapEditorData {
    std::string decType;
};

class DecorationItemData : public ProtoDataBase {
public:
    using Message = pb::DecorationItemData;

    // Cost types of the rows: gold "1001" or diamonds "1002".
    static constexpr int32_t kCostGold = 0;
    static constexpr int32_t kCostDiamond = 1;
    static constexpr const char* kEnvScoreTip = "环境评分+{0}";
    static constexpr const char* kOfflineDecType = "hall_dec3";

    // What owning a decoration tells features that are not built yet.
    static engine::Hook<void()> updateDecorationTask;             // TaskManager.UpdateDecorationTask
    static engine::Hook<bool(int32_t npcType)> hasRoomChef;       // EmployeeManager.roomNChefController
    static engine::Hook<void(int32_t npcType)> createFakeChef;    // EmployeeManager.CreateFakeChef
    static engine::Hook<void()> unlockChuLing;                    // BlessManager.UnlockChuLing

    std::string id;
    bool isUnlock = false;
    bool isUsing = false;

    const Configs::DecorationItemDataItem* cfg = nullptr;
    engine::Ref<MapItem> mapItem;  // the placed scene object while one is loaded
    int32_t envScore = 0;
    float maxOfflineTime = 0;
    int32_t queueTime = 0;

    static std::unique_ptr<DecorationItemData> Create(const std::string& itemId);
    // "环境评分+{0}" with the points.
    static std::string EnvScoreTip(int32_t points);
    static std::string GetKey(const std::string& itemId) { return "DecorationItem_" + itemId; }

    void Init() override;
    bool GroupUnlocked() const;
    // Placeable now: the group is unlocked and the store level reaches the row's level.
    bool CanPlace() const;
    // Buyable now: placeable and the currency of the row's cost type covers the price.
    bool CanUnlock() const;
    // Owns the decoration (once): scores, tasks, store light, the offline switch, the room chef,
    // the score tip, save.
    void Unlock();
    // Puts the decoration in use and loads its scene object under the map's decoration root; the
    // callback runs when the object is placed.
    void Load(std::function<void(DecorationItemData*)> callback = nullptr);
    void Release();
    // Gives the scene object back; the record stays in use.
    void ReleaseResources();
    void SaveNextFrame() override;

private:
    void CreateRoomTableChef();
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
    bool IsGroupUnlocked(const std::string& groupType) const;
    bool IsRegionUnlocked(const std::string& areaKey) const;
    void Unlock(const std::string& areaKey);
    void SaveNextFrame() override;
};

}  // namespace Tolmek_HotFix
