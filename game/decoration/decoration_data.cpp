#include "game/decoration/decoration_data.h"

#include <algorithm>

#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/event_manager.h"

namespace Tolmek_HotFix {

std::unique_ptr<DecorationItemData> DecorationItemData::Create(const std::string& itemId) {
    auto d = std::make_unique<DecorationItemData>();
    d->id = itemId;
    return d;
}

void DecorationItemData::Init() {
    ProtoDataBase::Init();
    cfg = Configs::Get_DecorationItemData(id);
    if (!cfg) return;
    envScore = cfg->decPoint;
    if (cfg->otherPointType == 2)
        queueTime = cfg->otherPointNum;
    else if (cfg->otherPointType == 1)
        maxOfflineTime = static_cast<float>(cfg->otherPointNum);
}

bool DecorationItemData::GroupUnlocked() const {
    if (!cfg) return false;
    const auto* area = DecorationManager::areaData().get();
    if (!area) return false;
    const auto& groups = area->unlockedGroupTypes;
    return std::find(groups.begin(), groups.end(), cfg->groupType) != groups.end();
}

void DecorationItemData::Unlock() {
    if (isUnlock) return;
    isUnlock = true;
    DecorationManager::instance()->CaculateScores();
    EventManager::Dispatch(EventRefreshStoreLight());
    if (!PlayerData::data().enableOffline())
        PlayerData::instance().SetEnableOffline(cfg && cfg->decType == "hall_dec3");
    Save();
}

void DecorationItemData::Load() {
    bool wasUsing = isUsing;
    isUsing = true;
    if (!wasUsing) Save();
}

void DecorationItemData::Release() {
    isUsing = false;
    Save();
}

void DecorationItemData::SaveNextFrame() { PlayerData::Save(); }

void DecorationAreaData::Init() {
    ProtoDataBase::Init();
    RefreshUnlockedGroupTypes();
}

void DecorationAreaData::RefreshUnlockedGroupTypes() {
    for (const std::string& key : unlockedRegions) {
        const Configs::DecorationAreaItem* row = Configs::Get_DecorationArea(key);
        if (!row) continue;
        for (const std::string& g : row->groupType)
            if (std::find(unlockedGroupTypes.begin(), unlockedGroupTypes.end(), g) == unlockedGroupTypes.end())
                unlockedGroupTypes.push_back(g);
    }
}

void DecorationAreaData::Unlock(const std::string& areaKey) {
    unlockedRegions.push_back(areaKey);
    RefreshUnlockedGroupTypes();
    Save();
}

void DecorationAreaData::SaveNextFrame() { PlayerData::Save(); }

}  // namespace Tolmek_HotFix
