/*
 * Keeps the player's item records: finds them by id, changes their counts, describes each change
 * as a resource report and moves the list to and from the saved document. The list lives in
 * PlayerData and owns the records; the manager holds only raw pointers to often used ones, which
 * must be cleared whenever the list is replaced. Grants change the record first and report
 * afterwards, because the report reads the resulting count. The registrations at the end plug
 * loading, saving and the currency lookups into the player data.
 */
#include "game/managers/item_manager.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "game/data/player_data.h"
#include "game/data/save_slot.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"

namespace Tolmek_HotFix {

namespace {

// Fetched again at each call, so callers work on the current document's list.
std::vector<std::unique_ptr<GameItemBase>>& Items() { return PlayerData::data().gameItems; }

// A linear search that skips null entries; with duplicate ids the first record wins. The result
// stays owned by the list.
GameItemBase* FindIn(const std::vector<std::unique_ptr<GameItemBase>>& list, const std::string& id) {
    for (const auto& r : list)
        if (r && r->id == id) return r.get();
    return nullptr;
}

}  // namespace

// An unknown id gives null either way; forceExist only decides whether that is logged. The records
// are separate heap objects, so the pointer survives later push_backs but not a replacement of the
// list.
GameItemBase* ItemManager::GetItemData(const std::string& id, bool forceExist) {
    if (GameItemBase* r = FindIn(Items(), id)) return r;
    if (forceExist) LogError(engine::Format("道具不存在{0}", {id}));
    return nullptr;
}

// Sends the listed ids to their getters and any other id to the plain search: "1001" goes to
// goldItem(), an unlisted id to GetItemData. A new cached item needs a row here and a slot in
// DeSerializeCloudData.
GameItemBase* ItemManager::CachedItem(const std::string& id) {
    static const std::pair<const char*, GameItemBase* (ItemManager::*)()> kCached[] = {
        {"1001", &ItemManager::goldItem},
        {"1005", &ItemManager::spiremeItem},
        {"1002", &ItemManager::diamondItem},
        {"1003", &ItemManager::strengthItem},
        {"3001", &ItemManager::heartItem},
        {"3002", &ItemManager::maxHeartItem},
        {"5001", &ItemManager::employeeUpgradeItem},
        {"5002", &ItemManager::employeeAdvancedItem},
        {"7001", &ItemManager::scratchShovelItem},
        {"7002", &ItemManager::scratchStampItem},
        {"MA10302", &ItemManager::activityStrengthItem},
        {"18001", &ItemManager::lingqi},
        {"DM1002", &ItemManager::decStrength},
        {"20001", &ItemManager::adCard},
    };
    for (const auto& [key, get] : kCached)
        if (id == key) return (this->*get)();
    return GetItemData(id);
}

void ItemManager::AddItem(eOtherSource from, const std::string& itemId, int64_t count) {
    GameItemBase* item = GetItemData(itemId);
    if (!item) return;
    item->Add(count, true);
    // The full 64-bit count is added, but the report's field is 32-bit, so the amount is clamped:
    // adding 3,000,000,000 is reported as 2,147,483,647.
    Report(*item, ToString(from), static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX)));
}

// The currency methods share this shape: a missing record skips the addition but still reaches
// ReportCurrency, which logs it. The addition has to come first because the report takes the count
// left afterwards.
void ItemManager::AddGold(eGoldSource from, int32_t count) {
    GameItemBase* item = goldItem();
    if (item) item->Add(count, true);
    ReportCurrency(item, count, ToString(from));
}
void ItemManager::AddDiamond(eDiamondSource from, int32_t count) {
    GameItemBase* item = diamondItem();
    if (item) item->Add(count, true);
    ReportCurrency(item, count, ToString(from));
}
void ItemManager::AddStrength(eStrengthSource from, int32_t count) {
    GameItemBase* item = strengthItem();
    if (item) item->Add(count, true);
    ReportCurrency(item, count, ToString(from));
}
void ItemManager::AddHeart(eOtherSource from, int32_t count) {
    GameItemBase* item = heartItem();
    if (item) item->Add(count, true);
    ReportCurrency(item, count, ToString(from));
}
void ItemManager::AddMaxHeart(eOtherSource from, int32_t count) {
    GameItemBase* item = maxHeartItem();
    if (item) item->Add(count, true);
    ReportCurrency(item, count, ToString(from));
}
void ItemManager::AddEmployeeUpgrade(eOtherSource from, int32_t count) {
    GameItemBase* item = employeeUpgradeItem();
    if (item) item->Add(count, true);
    ReportCurrency(item, count, ToString(from));
}
void ItemManager::AddScratchShovel(eOtherSource from, int32_t count) {
    GameItemBase* item = scratchShovelItem();
    if (item) item->Add(count, true);
    ReportCurrency(item, count, ToString(from));
}
void ItemManager::AddScratchStamp(eOtherSource from, int32_t count) {
    GameItemBase* item = scratchStampItem();
    if (item) item->Add(count, true);
    ReportCurrency(item, count, ToString(from));
}
// Unlike its neighbours it makes no report, so lastReport_ keeps describing an earlier change.
void ItemManager::AddDecStrength(int32_t count) {
    if (GameItemBase* item = decStrength()) item->Add(count, true);
}

// Only adds; the report for a list is a separate call. The listed objects carry just an id and an
// amount, and the player's own record is the one that changes.
void ItemManager::AddItems(const RewardList& items) {
    for (const auto& listed : items) {
        if (!listed) continue;
        GameItemBase* owned = GetItemData(listed->id);
        if (!owned) continue;
        owned->Add(listed->count.Get(), true);
    }
}

// ---- the item list and the document ----

void ItemManager::DeSerializeCloudData(const std::string& content) {
    auto& items = Items();
    const auto& rows = Configs::instance().GameItem();
    // The older per-item keys go: the document is the one copy from now on.
    for (const auto& [key, row] : rows) PlayerData::Delete(GameItemBase::GetKey(key));
    // Records held by the caches belong to the list being replaced.
    if (HasInstance()) {
        // The method is static and can run before a manager exists, in which case there are no
        // caches to clear. Every cached pointer must be in this list: one left out would point to
        // a freed record once the new list moves in.
        ItemManager* self = instance();
        GameItemBase* ItemManager::*slots[] = {
            &ItemManager::gold_,         &ItemManager::spireme_,          &ItemManager::diamond_,
            &ItemManager::strength_,     &ItemManager::heart_,            &ItemManager::maxHeart_,
            &ItemManager::employeeUpgrade_, &ItemManager::employeeAdvanced_, &ItemManager::scratchShovel_,
            &ItemManager::scratchStamp_, &ItemManager::activityStrength_, &ItemManager::lingqi_,
            &ItemManager::decStrength_,  &ItemManager::adCard_};
        for (auto slot : slots) self->*slot = nullptr;
    }
    bool decoded = false;
    try {
        pb::GameItemList list;
        // Empty text is a valid, empty list: decoding is skipped, and every configured item then
        // starts at 0.
        if (!content.empty()) list = ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>(content);
        std::vector<std::unique_ptr<GameItemBase>> loaded;
        loaded.reserve(list.items_size() + rows.size());
        for (const auto& m : list.items()) loaded.push_back(GameItemBase::FromProto(m));
        // The new list moves in only after every record has been built, so an exception before
        // this point leaves the previous records untouched.
        items = std::move(loaded);
        decoded = true;
    } catch (const std::exception& e) {
        // The player's items are not dropped silently: the text stays on the device.
        PlayerData::KeepUnreadable("PB_GameItems", content, e.what());
        engine::Debug::LogError("DeSerializeCloudData 反序列化错误");
        engine::Debug::LogException(e.what());
    }
    if (decoded) {
        for (auto& r : items) {
            // Caught per record, so one that fails to initialise or save does not stop the rest.
            try {
                r->Init();
                r->Save();
            } catch (const std::exception& e) {
                engine::Debug::LogException(e.what());
            }
        }
        // Zero counts are not written to the document, so configured items absent from it are
        // recreated here at 0.
        for (const auto& [key, row] : rows)
            if (!FindIn(items, key)) items.push_back(GameItemBase::CreateNew(key, 0));
    }
    // After a successful decode every configured id is already present and this adds nothing.
    // After a failed one it fills the gaps in the list that was kept, and saves each new record.
    for (const auto& [key, row] : rows) {
        if (FindIn(items, key)) continue;
        auto fresh = GameItemBase::CreateNew(key, 0);
        fresh->Save();
        items.push_back(std::move(fresh));
    }
}

// Appends one record per configured item without clearing, so it expects an empty list. An item
// with no local record starts at 0.
void ItemManager::DeSerializeLocalData() {
    auto& items = Items();
    for (const auto& [key, row] : Configs::instance().GameItem()) {
        auto r = GameItemBase::DeSerializeLocalData(key);
        items.push_back(r ? std::move(r) : GameItemBase::CreateNew(key, 0));
    }
}

namespace {
// The last text of the item list, kept on the document it was encoded for.
struct GameItemsSlot : SaveSlot {};

// An item's saved fields are its id (fixed when the record is made) and its count (a protected
// value); the list's own shape is its records in order. Any protected write anywhere moves the
// stamp, so it never stays put over a change, only sometimes moves without one.
ChangeStamp ItemsStamp(const std::vector<std::unique_ptr<GameItemBase>>& items) {
    uint64_t order = 0;
    // Each step mixes in a record's address and then multiplies, so position counts: swapping two
    // records changes the result although the size and the number of writes stay the same.
    for (const auto& r : items) order = (order ^ reinterpret_cast<uintptr_t>(r.get())) * 0x100000001B3ull;
    return {ProtectedWrites(), items.size(), reinterpret_cast<uintptr_t>(items.data()), order};
}
}  // namespace

void ItemManager::Serialize() {
    CloudPlayerData& doc = PlayerData::data();
    // The encoder is handed over as a callback beside the stamp, so the slot can tell from the
    // stamp whether the text has to be built again.
    doc.Live<GameItemsSlot>()->Write(doc.PB_GameItems, ItemsStamp(Items()), [] {
        pb::GameItemList list;
        for (const auto& r : Items())
            if (r && r->count.Get() > 0) *list.add_items() = r->ToProto();
        return list.items_size() == 0 ? std::string() : ProtoBufExtension::PB_SerializeToString(list);
    });
}

// ---- resource reports ----

std::string ReportResource::ToJson() const {
    // The ordered variant writes the keys in the order they are assigned here.
    nlohmann::ordered_json j;
    j["item_id"] = item_id;
    j["item_type"] = item_type;
    j["change_num"] = change_num;
    j["after_num"] = after_num;
    return j.dump();
}

namespace {
// The final count is read from the record at this moment, so the change must already be applied:
// 100 plus 20 gives a change of 20 and 120 afterwards.
ReportResource EntryOf(const GameItemBase& item, int32_t change) {
    ReportResource r;
    r.item_id = item.id;
    r.item_type = std::to_string(item.Type());
    r.change_num = change;
    r.after_num = static_cast<int32_t>(item.count.Get());
    return r;
}
ResourceReport Begin(const std::string& source) {
    ResourceReport rep;
    rep.change_reason = source;
    rep.change_detail = source;
    return rep;
}
}  // namespace

void ItemManager::Report(const GameItemBase& item, const std::string& source, int32_t amount) {
    ResourceReport rep = Begin(source);
    rep.resource_info.push_back(EntryOf(item, amount).ToJson());
    // Only the latest report is kept; each new one replaces the one before.
    lastReport_ = std::move(rep);
}

void ItemManager::ReportCurrency(const GameItemBase* item, int32_t amount, const std::string& source) {
    try {
        // A missing record is thrown into the handler below, so it ends as a log line, lastReport_
        // stays as it was and the caller carries on.
        if (!item) throw std::runtime_error("no record for the currency");
        ResourceReport rep = Begin(source);
        rep.resource_info.push_back(EntryOf(*item, amount).ToJson());
        lastReport_ = std::move(rep);
    } catch (const std::exception& e) {
        LogError(std::string("resource_get report failed: ") + e.what());
    }
}

// Takes the change from the owned record, not from the listed amount: a count of 12 with an
// oldValue of 5 is reported as 7. It therefore belongs after the grant, while oldValue still holds
// the earlier count.
void ItemManager::Report(const RewardList& items, const std::string& source) {
    ResourceReport rep = Begin(source);
    for (const auto& listed : items) {
        if (!listed) continue;
        GameItemBase* owned = GetItemData(listed->id, false);
        if (!owned) continue;
        rep.resource_info.push_back(
            EntryOf(*owned, static_cast<int32_t>(owned->count.Get() - owned->oldValue)).ToJson());
    }
    lastReport_ = std::move(rep);
}

constinit engine::Hook<void(const RewardList&, ItemManager::Callback)> ItemManager::showRewardUI{"RewardUI"};

namespace {
// Runs at program start. The parts are chained with &&, so the save step is bound only if the load
// step was, and the two currency hooks only if both were.
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("ItemManager.DeSerializeCloudData",
                  [](PlayerData&, const CloudPlayerData& doc, bool) { ItemManager::DeSerializeCloudData(doc.PB_GameItems); }) &&
    BindSerializeStep("ItemManager.Serialize", [](CloudPlayerData&) { ItemManager::Serialize(); }) && [] {
        // A new player's starting strength goes through the item registry.
        PlayerData::grantStrength.Install([](int64_t count) {
            ItemManager::instance()->AddStrength(eStrengthSource::None, static_cast<int32_t>(count));
        });
        // The document's currency counts; the stacks the registry caches are read from its cache.
        CloudPlayerData::itemCount.Install([](const std::string& id, bool cached) -> int64_t {
            ItemManager* items = ItemManager::instance();
            GameItemBase* item = cached ? items->CachedItem(id) : items->GetItemData(id);
            // An id without a record counts as 0, so callers need no null check.
            return item ? item->count.Get() : 0;
        });
        return true;
    }();
}  // namespace

}  // namespace Tolmek_HotFix
