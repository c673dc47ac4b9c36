#include "game/decoration/decoration_manager.h"

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/managers/item_manager.h"

namespace Tolmek_HotFix {

DecorationItemDatas& DecorationManager::decorationItems() { return *PlayerData::data().Live<DecorationItemDatas>(); }
std::unique_ptr<DecorationAreaData>& DecorationManager::areaData() {
    return PlayerData::data().Live<DecorationAreaData>();
}

DecorationItemData* DecorationManager::GetDecorationItemData(const std::string& id) {
    for (auto& d : decorationItems())
        if (d && d->id == id) return d.get();
    return nullptr;
}

bool DecorationManager::IsDecorationOwned(const std::string& id) {
    DecorationItemData* d = GetDecorationItemData(id);
    return d && d->isUnlock && d->GroupUnlocked();
}

void DecorationManager::UnlockDecorationData(const std::string& id) {
    DecorationItemData* record = GetDecorationItemData(id);
    if (!record || !record->cfg) {
        CaculateScores();
        return;
    }
    const auto* row = record->cfg;
    if (record->GroupUnlocked() && PlayerData::data().sceneLevel() >= row->unlockLv) {
        DecorationItemData* current = nullptr;
        for (auto& d : decorationItems())
            if (d->cfg && d->cfg->decType == row->decType && d->isUsing) {
                current = d.get();
                break;
            }
        if (current == record) return;
        if (current) current->Release();
        record->Unlock();
        record->Load();
        CaculateScores();
        return;
    }
    record->Unlock();
    CaculateScores();
}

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

void DecorationManager::DeSerializeCloudData(const std::string& items, const std::string& areas) {
    if (!items.empty()) {
        try {
            auto list = ProtoBufExtension::PB_DeserializeFromString<pb::DecorationItemList>(items);
            std::vector<std::unique_ptr<DecorationItemData>> loaded;
            for (const auto& m : list.items()) {
                auto d = DecorationItemData::Create(m.id());
                d->isUnlock = m.isunlock();
                d->isUsing = m.isusing();
                loaded.push_back(std::move(d));
            }
            decorationItems() = std::move(loaded);
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_DecorationItems", items, e.what());
            engine::Debug::LogException(e.what());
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
        }
    }
    if (!areaData()) areaData() = std::make_unique<DecorationAreaData>();
    areaData()->Init();
    for (const auto& [key, row] : Configs::instance().DecorationItemData())
        if (!GetDecorationItemData(key)) decorationItems().push_back(DecorationItemData::Create(key));
    for (auto& d : decorationItems()) d->Init();
}

void DecorationManager::Serialize() {
    CloudPlayerData& doc = PlayerData::data();
    pb::DecorationItemList list;
    for (const auto& d : decorationItems()) {
        auto* e = list.add_items();
        e->set_id(d->id);
        e->set_isunlock(d->isUnlock);
        e->set_isusing(d->isUsing);
    }
    doc.PB_DecorationItems = ProtoBufExtension::PB_SerializeToString(list);
    pb::DecorationAreaData area;
    if (areaData())
        for (const auto& r : areaData()->unlockedRegions) area.add_unlockedregions(r);
    doc.PB_DecorationAreaData = ProtoBufExtension::PB_SerializeToString(area);
}

namespace {

// A decoration already owned is granted as its row's repeat reward.
GameItemBase* RepeatOfOwned(GameItemBase* record, int32_t& n) {
    if (!DecorationManager::instance()->IsDecorationOwned(record->id)) return record;
    const Configs::DecorationItemDataItem* row = Configs::Get_DecorationItemData(record->id);
    if (!row) return record;
    std::string repeatId;
    int32_t repeatCount = 0;
    if (!ParseRewardEntry(row->repeatReward, repeatId, repeatCount)) {
        ItemManager::instance()->LogError("装饰重复奖励无效 " + record->id + " : \"" + row->repeatReward + "\"");
        return nullptr;
    }
    n = repeatCount;
    return ItemManager::instance()->GetItemData(repeatId);
}

[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("DecorationManager.DeSerializeCloudData",
                  [](PlayerData&, const CloudPlayerData& doc, bool) {
                      DecorationManager::DeSerializeCloudData(doc.PB_DecorationItems, doc.PB_DecorationAreaData);
                  }) &&
    BindSerializeStep("DecorationManager.Serialize", [](CloudPlayerData&) { DecorationManager::Serialize(); }) &&
    ItemTypes::Register(GameItemBase::kTypeDecoration,
                        {[](GameItemBase& item, int64_t) { DecorationManager::instance()->UnlockDecorationData(item.id); },
                         &RepeatOfOwned}) &&
    // The reward screen opens the gift's suit; adding it does nothing else.
    ItemTypes::Register(GameItemBase::kTypeDecorationGroupGift, {[](GameItemBase&, int64_t) {}, nullptr});

}  // namespace

}  // namespace Tolmek_HotFix
