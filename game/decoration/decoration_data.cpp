/*
 * Keeps the player's decorations and unlocked areas, and applies what owning or placing one
 * changes. A record is created with just its id; Init then finds its config row and derives the
 * scores, and the placing and buying checks read that row together with the area record. Unlock
 * marks ownership and informs the other systems, while Load and Release switch the in-use flag and
 * the scene object. Loading finishes through a callback, so the flag is checked again when the
 * object arrives.
 */
#include "game/decoration/decoration_data.h"

#include <algorithm>

#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/events/event_manager.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/controller_base.h"
#include "game/restaurant/map_manager.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

// constinit guarantees that the hooks are initialised at compile time, so other static
// initialisers can use them in any order.
constinit engine::Hook<void()> DecorationItemData::updateDecorationTask{"TaskManager.UpdateDecorationTask"};
constinit engine::Hook<bool(int32_t)> DecorationItemData::hasRoomChef{"EmployeeManager.roomChefController"};
constinit engine::Hook<void(int32_t)> DecorationItemData::createFakeChef{"EmployeeManager.CreateFakeChef"};
constinit engine::Hook<void()> DecorationItemData::unlockChuLing{"BlessManager.UnlockChuLing"};

// Only the id is filled in; cfg stays null until Init runs.
std::unique_ptr<DecorationItemData> DecorationItemData::Create(const std::string& itemId) {
    auto d = std::make_unique<DecorationItemData>();
    d->id = itemId;
    return d;
}

void DecorationItemData::Init() {
    ProtoDataBase::Init();
    cfg = Configs::Get_DecorationItemData(id);
    // Derived values are cleared first, so a repeated Init leaves nothing over from an earlier
    // row.
    envScore = 0;
    queueTime = 0;
    maxOfflineTime = 0;
    if (!cfg) return;  // a record whose row is gone stays in the list with no scores
    envScore = cfg->decPoint;
    // The row has one number, and its type says which field takes it. Type 1 with 30 gives
    // maxOfflineTime 30 and leaves queueTime at 0; a type other than 1 or 2 sets neither.
    if (cfg->otherPointType == 2)
        queueTime = cfg->otherPointNum;
    else if (cfg->otherPointType == 1)
        maxOfflineTime = static_cast<float>(cfg->otherPointNum);
}

bool DecorationItemData::GroupUnlocked() const {
    const auto* area = DecorationManager::areaData().get();
    return cfg && area && area->IsGroupUnlocked(cfg->groupType);
}

bool DecorationItemData::CanPlace() const {
    // GroupUnlocked is false without a row, so the short circuit also protects the read of
    // cfg->unlockLv.
    return GroupUnlocked() && PlayerData::data().sceneLevel() >= cfg->unlockLv;
}

bool DecorationItemData::CanUnlock() const {
    if (!CanPlace()) return false;
    // The row's own currency: a diamond-priced decoration is not affordable with gold.
    GameItemBase* money = cfg->costType == kCostDiamond ? ItemManager::instance()->diamondItem()
                                                        : ItemManager::instance()->goldItem();
    return money && money->CanAfford(cfg->price);
}

// Neither checks CanUnlock nor takes the price; both are left to the caller. A second call does
// nothing, so the tip and the notifications come once per record.
void DecorationItemData::Unlock() {
    if (isUnlock) return;
    isUnlock = true;
    // Comes after the flag is set, so the recount sees this decoration as owned.
    DecorationManager::instance()->CaculateScores();
    updateDecorationTask();
    EventManager::Dispatch(EventRefreshStoreLight());
    // Asked only while the offline switch is off, so a later decoration of another type cannot
    // turn it off again.
    if (!PlayerData::data().enableOffline())
        PlayerData::instance().SetEnableOffline(cfg && cfg->decType == kOfflineDecType);
    CreateRoomTableChef();
    if (cfg && cfg->decPoint > 0)
        UIManager::ShowLeftTopMessage(eLeftTopMsg::EnvScore, EnvScoreTip(cfg->decPoint));
    Save();
}

std::string DecorationItemData::EnvScoreTip(int32_t points) {
    std::string tip = kEnvScoreTip;
    // Replaces the three characters of "{0}", so 5 points end the tip with "+5". The constant must
    // keep that marker: if find fails, replace throws.
    return tip.replace(tip.find("{0}"), 3, std::to_string(points));
}

void DecorationItemData::CreateRoomTableChef() {
    if (!cfg) return;
    static const std::pair<const char*, eNPCType> kRooms[] = {
        {"room1_table", eNPCType::Room1Chef}, {"room2_table", eNPCType::Room2Chef}, {"room3_table", eNPCType::Room3Chef}};
    for (const auto& [decType, npc] : kRooms) {
        if (cfg->decType != decType) continue;
        int32_t type = static_cast<int32_t>(npc);
        // A chef is created only when the room has none and the table can be placed now. The
        // return that follows ends the search, as a decoration matches at most one room.
        if (!hasRoomChef(type) && CanPlace()) createFakeChef(type);
        return;
    }
}

void DecorationItemData::Load(std::function<void(DecorationItemData*)> callback) {
    bool wasUsing = isUsing;
    isUsing = true;
    // Saves only when the flag really changed, so loading a decoration that is already in use does
    // not write the save again.
    if (!wasUsing) Save();
    if (!cfg) return;
    ReleaseResources();  // one object per record
    engine::GameObject* root = MapManager::instance()->mapPoints ? MapManager::instance()->mapPoints->DecorationRoot.get()
                                                                 : nullptr;
    const std::string key = cfg->template_;
    // The callback captures this, so the record must stay alive until the load ends. The key is
    // copied for the error message.
    Loader().LoadSceneObject<MapItem>(key, root ? root->transform() : nullptr, [this, callback, key](MapItem* item) {
        if (!item) {
            // The decoration stays in use without an object; the next load tries again.
            LogError("装饰资源加载失败 " + id + " : " + key);
            return;
        }
        // Release may have been called while the object was loading. The late object is then
        // dropped, and neither the callback nor the event runs.
        if (!isUsing) {
            Loader().Clear();
            return;
        }
        mapItem = item;
        item->SetData(this);
        // The caller's callback runs before the event, when mapItem and its data are already set.
        if (callback) callback(this);
        EventManager::Dispatch(EventDecorationUnlocked(this));
    });
    if (cfg->decType == kOfflineDecType) unlockChuLing();
}

void DecorationItemData::Release() {
    // The flag is cleared before the object is given back, which also tells a load still under way
    // to discard its result.
    isUsing = false;
    Save();
    ReleaseResources();
}

void DecorationItemData::ReleaseResources() {
    if (!mapItem) return;
    // The object is handed to the loader before the reference is reset, since the reference is the
    // way to reach it.
    Loader().Release(mapItem->gameObject());
    mapItem.reset();
}

// Writes the player save as a whole; there is no separate file for one record.
void DecorationItemData::SaveNextFrame() { PlayerData::Save(); }

void DecorationAreaData::Init() {
    ProtoDataBase::Init();
    RefreshUnlockedGroupTypes();
}

void DecorationAreaData::RefreshUnlockedGroupTypes() {
    for (const std::string& key : unlockedRegions) {
        const Configs::DecorationAreaItem* row = Configs::Get_DecorationArea(key);
        if (!row) continue;
        // A group opened by several areas is added once: areas with groups A, B and B, C give A,
        // B, C. The list only grows, so a repeated refresh adds nothing new.
        for (const std::string g : row->groupType)
            if (!IsGroupUnlocked(g)) unlockedGroupTypes.push_back(g);
    }
}

bool DecorationAreaData::IsGroupUnlocked(const std::string& groupType) const {
    return std::find(unlockedGroupTypes.begin(), unlockedGroupTypes.end(), groupType) != unlockedGroupTypes.end();
}

bool DecorationAreaData::IsRegionUnlocked(const std::string& areaKey) const {
    return std::find(unlockedRegions.begin(), unlockedRegions.end(), areaKey) != unlockedRegions.end();
}

void DecorationAreaData::Unlock(const std::string& areaKey) {
    // The region goes in first because the refresh reads the region list; saving comes last, with
    // both lists up to date.
    unlockedRegions.push_back(areaKey);
    RefreshUnlockedGroupTypes();
    Save();
}

void DecorationAreaData::SaveNextFrame() { PlayerData::Save(); }

}  // namespace Tolmek_HotFix
