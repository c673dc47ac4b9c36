/*
 * Keeps the player's decoration records and unlocked areas, which live in PlayerData, and changes
 * them as things are unlocked or placed. The cloud reader and the local reader each fill the
 * records and areas, then end in FinishLoad, which works out the locked areas, saves the records
 * and sorts them; Serialize writes the cloud form back. Unlocking goes through
 * UnlockDecorationData, which also refreshes the score totals. The static initializer at the end
 * connects all this to loading, saving, item grants and the reward screen.
 */
#include "game/decoration/decoration_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/decoration/decoration_scene.h"
#include "game/managers/item_manager.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/reward/reward_ui.h"

namespace Tolmek_HotFix {

// Returned by reference, so the readers replace the live list itself when they assign to it.
DecorationItemDatas& DecorationManager::decorationItems() { return *PlayerData::data().Live<DecorationItemDatas>(); }
// Hands out the owning pointer, which may be null. UnlockRegion and FinishLoad create the object
// when it is missing; Serialize and the reward hook test for it.
std::unique_ptr<DecorationAreaData>& DecorationManager::areaData() {
    return PlayerData::data().Live<DecorationAreaData>();
}

// The list owns the record. The pointer survives sorting, which moves only the owning pointers,
// but not a reader replacing the list.
DecorationItemData* DecorationManager::GetDecorationItemData(const std::string& id) {
    for (auto& d : decorationItems())
        if (d && d->id == id) return d.get();
    return nullptr;
}

// An unlocked record in a group that is still locked does not count, so RepeatOfOwned then grants
// the decoration itself, not its repeat reward.
bool DecorationManager::IsDecorationOwned(const std::string& id) {
    DecorationItemData* d = GetDecorationItemData(id);
    return d && d->isUnlock && d->GroupUnlocked();
}

namespace {

// The record in use in the slot of `decType`, if any.
DecorationItemData* InUse(const std::string& decType) {
    // The first match is returned. Both placing methods release it before they load another record
    // into the slot. A record without a row is passed over, since its slot is known only from the
    // row.
    for (auto& d : DecorationManager::decorationItems())
        if (d && d->cfg && d->cfg->decType == decType && d->isUsing) return d.get();
    return nullptr;
}

void PlayPlacing(DecorationItemData* record) {
    if (MapItem* item = record ? record->mapItem.get() : nullptr) item->PlayAnim();
}

// Every decoration of the gift that has a record is owned already.
bool SuitUnlocked(const std::string& giftKey) {
    const Configs::DecGroupGiftItem* gift = Configs::Get_DecGroupGift(giftKey);
    // An unknown gift counts as unlocked, so the reward hook has nothing to open. Ids without a
    // record are passed over below: a gift of three with two unlocked and one unrecorded also
    // counts as unlocked.
    if (!gift) return true;
    for (const auto& id : gift->dec)
        if (DecorationItemData* d = DecorationManager::GetDecorationItemData(std::string(id)); d && !d->isUnlock) return false;
    return true;
}

}  // namespace

void DecorationManager::UnlockDecorationData(const std::string& id) {
    DecorationItemData* record = GetDecorationItemData(id);
    if (!record) {
        CaculateScores();
        return;
    }
    // The slot's record is looked up and released before the new one loads, so the two do not
    // share the slot. If the record is itself the one in use, nothing is left to do and the scores
    // stay as they are.
    if (record->cfg && record->CanPlace()) {
        DecorationItemData* current = InUse(record->cfg->decType);
        if (current == record) return;
        if (current) current->Release();
        record->Unlock();
        record->Load(&PlayPlacing);
        CaculateScores();
        return;
    }
    // A decoration that cannot be placed now is still owned and scored; whatever is in its slot
    // stays.
    record->Unlock();
    CaculateScores();
}

// Ownership and placeability are not tested here, so the caller must have settled both. The scores
// need no refresh, because they count unlocked records whether placed or not.
void DecorationManager::ChangeDecoration(DecorationItemData* record) {
    if (!record || !record->cfg) return;
    if (DecorationItemData* current = InUse(record->cfg->decType)) {
        if (current->id == record->cfg->id) return;
        current->Release();
    }
    record->Load(&PlayPlacing);
}

void DecorationManager::UnlockRegion(const std::string& areaKey) {
    if (!areaData()) areaData() = std::make_unique<DecorationAreaData>();
    if (areaData()->IsRegionUnlocked(areaKey)) return;
    areaData()->Unlock(areaKey);
    // Walks from the back so that an erase shifts only entries already visited. With three signs
    // the order is 2, 1, 0, and an empty list ends before the unsigned index could wrap. Signs
    // whose object is gone are dropped along the way.
    for (auto it = lockedAreas.size(); it-- > 0;) {
        DecorationAreaAdapter* sign = lockedAreas[it].get();
        if (!sign || (sign->cfg && sign->cfg->id == areaKey)) lockedAreas.erase(lockedAreas.begin() + static_cast<long>(it));
    }
}

void DecorationManager::OpenDecorationSuit(const std::string& giftKey) {
    const Configs::DecGroupGiftItem* gift = Configs::Get_DecGroupGift(giftKey);
    if (!gift) return;
    // Order matters when two decorations share a slot: the later placeable one takes over from the
    // earlier.
    for (const std::string id : gift->dec) UnlockDecorationData(id);
}

// Sums from zero instead of adding to the old totals, so repeated calls cannot count a decoration
// twice: two owned ones with 10 and 15 environment points give 25 every time. Locked records add
// nothing.
void DecorationManager::CaculateScores() {
    int32_t queue = 0, env = 0;
    float offline = 0;
    for (const auto& d : decorationItems()) {
        if (!d || !d->isUnlock) continue;
        queue += d->queueTime;
        env += d->envScore;
        offline += d->maxOfflineTime;
    }
    CloudPlayerData& doc = PlayerData::data();
    doc.UpdateEnvScore(env, true);
    doc.UpdateMaxOfflineTime(offline, true);
    doc.UpdateQueueTime(queue, true);
}

namespace {

// Only the id and the two flags are stored in the save; the other fields stay as Create set them
// up from the id.
std::unique_ptr<DecorationItemData> FromMessage(const pb::DecorationItemData& m) {
    auto d = DecorationItemData::Create(m.id());
    d->isUnlock = m.isunlock();
    d->isUsing = m.isusing();
    return d;
}

// Step 4 of both readers: the area record, the locked areas, the records, the order.
void FinishLoad() {
    auto& area = DecorationManager::areaData();
    // InitDecorationItems dereferences the area data, so it must exist by then, even when the save
    // held no area text.
    if (!area) area = std::make_unique<DecorationAreaData>();
    area->Init();
    area->Save();
    DecorationManager::InitDecorationItems();
    DecorationManager::SortDecorationItems();
}

}  // namespace

// Empty text leaves the live data of its kind as it is. Items and areas fail separately, so an
// unreadable item list does not cost the player the areas.
void DecorationManager::DeSerializeCloudData(const std::string& items, const std::string& areas) {
    if (!items.empty()) {
        try {
            auto list = ProtoBufExtension::PB_DeserializeFromString<pb::DecorationItemList>(items);
            // Filled apart from the live list and moved in only when complete, so an exception
            // halfway cannot leave a partial list.
            DecorationItemDatas loaded;
            for (const auto& m : list.items()) loaded.push_back(FromMessage(m));
            decorationItems() = std::move(loaded);
        } catch (const std::exception& e) {
            // The raw text is handed over first, because the records restart from fresh ones and
            // the next Serialize overwrites the stored field.
            PlayerData::KeepUnreadable("PB_DecorationItems", items, e.what());
            engine::Debug::LogException(e.what());
            decorationItems().clear();
        }
    }
    if (!areas.empty()) {
        try {
            auto m = ProtoBufExtension::PB_DeserializeFromString<pb::DecorationAreaData>(areas);
            auto a = std::make_unique<DecorationAreaData>();
            a->unlockedRegions.assign(m.unlockedregions().begin(), m.unlockedregions().end());
            areaData() = std::move(a);
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_DecorationAreaData", areas, e.what());
            engine::Debug::LogException(e.what());
            areaData() = std::make_unique<DecorationAreaData>();
        }
    }
    // Gives a new record to each configured decoration the save does not know, or to all of them
    // after a failed read. It must run before FinishLoad, which initializes, saves and sorts the
    // additions too.
    for (const auto& [key, row] : Configs::instance().DecorationItemData())
        if (!GetDecorationItemData(key)) decorationItems().push_back(DecorationItemData::Create(key));
    FinishLoad();
}

// Goes by the configured rows, so a stored entry without a row is not read. The inner catch limits
// an unreadable entry to a fresh record for that one decoration; the outer one gives up the whole
// list.
void DecorationManager::DeSerializeLocalData() {
    DecorationItemDatas loaded;
    try {
        for (const auto& [key, row] : Configs::instance().DecorationItemData()) {
            std::string text = PlayerData::GetString(DecorationItemData::GetKey(key), std::string()).value_or("");
            if (text.empty()) {
                loaded.push_back(DecorationItemData::Create(key));
                continue;
            }
            try {
                loaded.push_back(FromMessage(ProtoBufExtension::PB_DeserializeFromString<pb::DecorationItemData>(text)));
            } catch (const std::exception& e) {
                engine::Debug::LogException(e.what());
                loaded.push_back(DecorationItemData::Create(key));
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
        loaded.clear();
    }
    decorationItems() = std::move(loaded);
    std::string areaText = PlayerData::GetString(std::string("decorationData"), std::string()).value_or("");
    if (!areaText.empty()) {
        try {
            auto m = ProtoBufExtension::PB_DeserializeFromString<pb::DecorationAreaData>(areaText);
            auto a = std::make_unique<DecorationAreaData>();
            a->unlockedRegions.assign(m.unlockedregions().begin(), m.unlockedregions().end());
            areaData() = std::move(a);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e.what());
            areaData() = std::make_unique<DecorationAreaData>();
        }
    }
    FinishLoad();
}

void DecorationManager::InitDecorationItems() {
    const DecorationAreaData& area = *areaData();
    // Rebuilt on every load: a second adoption in one run must not give an area two signs.
    lockedRegion.clear();
    // An area is locked when at least one of its groups is: with groups A and B and only A
    // unlocked, it still gets a sign. Only groups that some decoration row uses are considered.
    std::vector<std::string> lockedGroups;
    for (const auto& [key, row] : Configs::instance().DecorationItemData())
        if (!area.IsGroupUnlocked(row.groupType) &&
            std::find(lockedGroups.begin(), lockedGroups.end(), row.groupType) == lockedGroups.end())
            lockedGroups.push_back(row.groupType);
    for (const auto& [key, row] : Configs::instance().DecorationArea())
        if (std::any_of(row.groupType.begin(), row.groupType.end(), [&](const std::string& g) {
                return std::find(lockedGroups.begin(), lockedGroups.end(), g) != lockedGroups.end();
            }))
            lockedRegion.push_back(key);
    for (auto& d : decorationItems()) {
        d->Init();
        d->Save();
    }
}

namespace {

// A case-blind comparison first, the exact text only to break ties: "hall" and "Hall" sit together.
int Linguistic(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast is needed because tolower is undefined for negative values other than EOF,
        // which bytes above 127 become where char is signed.
        int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // When one text begins with the other, the shorter comes first: "hall" before "hall2". Texts
    // equal but for case are then ordered by bytes, so "Hall" comes before "hall".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

}  // namespace

void DecorationManager::SortDecorationItems() {
    // Records without a row keep their place after the others.
    std::stable_sort(decorationItems().begin(), decorationItems().end(), [](const auto& x, const auto& y) {
        const auto* a = x->cfg;
        const auto* b = y->cfg;
        // Two records without rows compare as equal both ways, which the sort requires and which
        // lets it keep their order.
        if (!a || !b) return a && !b;
        if (int c = Linguistic(a->groupType, b->groupType)) return c < 0;
        if (a->costType != b->costType) return a->costType < b->costType;
        return Linguistic(a->id, b->id) < 0;
    });
}

// Refreshes only the two text fields of the player document. With no area data an area message
// without regions is written.
void DecorationManager::Serialize() {
    CloudPlayerData& doc = PlayerData::data();
    pb::DecorationAreaData area;
    if (areaData())
        for (const auto& r : areaData()->unlockedRegions) area.add_unlockedregions(r);
    doc.PB_DecorationAreaData = ProtoBufExtension::PB_SerializeToString(area);
    pb::DecorationItemList list;
    for (const auto& d : decorationItems()) {
        auto* e = list.add_items();
        e->set_id(d->id);
        e->set_isunlock(d->isUnlock);
        e->set_isusing(d->isUsing);
    }
    doc.PB_DecorationItems = ProtoBufExtension::PB_SerializeToString(list);
}

// lockedRegion is static and would otherwise carry over from one test to the next.
void DecorationManager::ResetForTests() { lockedRegion.clear(); }

namespace {

// A decoration already owned is granted as its row's repeat reward.
GameItemBase* RepeatOfOwned(GameItemBase* record, int32_t& n) {
    if (!DecorationManager::instance()->IsDecorationOwned(record->id)) return record;
    const Configs::DecorationItemDataItem* row = Configs::Get_DecorationItemData(record->id);
    if (!row) return record;
    std::string repeatId;
    int32_t repeatCount = 0;
    // An entry that cannot be parsed is logged and yields null. Otherwise n is overwritten with
    // the row's amount, and the repeat item takes the place of the decoration.
    if (!ParseRewardEntry(row->repeatReward, repeatId, repeatCount)) {
        ItemManager::instance()->LogError("装饰重复奖励无效 " + record->id + " : \"" + row->repeatReward + "\"");
        return nullptr;
    }
    n = repeatCount;
    return ItemManager::instance()->GetItemData(repeatId);
}

// Nothing reads the value; its initializer does the work at start-up. The && chain stops at the
// first step that returns false. The hook installs are joined by commas and closed with true, so
// they cannot break it.
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("DecorationManager.DeSerializeCloudData",
                  [](PlayerData&, const CloudPlayerData& doc, bool) {
                      DecorationManager::DeSerializeCloudData(doc.PB_DecorationItems, doc.PB_DecorationAreaData);
                  }) &&
    BindSerializeStep("DecorationManager.Serialize", [](CloudPlayerData&) { DecorationManager::Serialize(); }) &&
    ItemTypes::Register(GameItemBase::kTypeDecoration,
                        {[](GameItemBase& item, int64_t) { DecorationManager::instance()->UnlockDecorationData(item.id); },
                         &RepeatOfOwned}) &&
    // A suit is owned when it is granted, shown or not; the reward screen then finds it open.
    ItemTypes::Register(GameItemBase::kTypeDecorationGroupGift,
                        {[](GameItemBase& item, int64_t) { DecorationManager::instance()->OpenDecorationSuit(item.id); },
                         nullptr}) &&
    (RewardUI::openDecorationSuit.Install([](const std::string& giftKey) {
         if (!SuitUnlocked(giftKey)) DecorationManager::instance()->OpenDecorationSuit(giftKey);
     }),
     RewardUI::decorationGroupUnlocked.Install([](const std::string& groupType) {
         const auto& area = DecorationManager::areaData();
         return area && area->IsGroupUnlocked(groupType);
     }),
     RewardUI::decorationTypeInUse.Install([](const std::string& decType) { return InUse(decType) != nullptr; }),
     // The store light reads the environment score the decorations add up to.
     MainUIHooks::environmentScore.Install([] { return int64_t{PlayerData::data().envScore()}; }), true) &&
    engine::Resets::Join(engine::Resets::Floor::Game, &DecorationManager::ResetForTests);

}  // namespace

}  // namespace Tolmek_HotFix
