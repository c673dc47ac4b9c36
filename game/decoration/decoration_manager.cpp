#include "game/decoration/decoration_manager.h"

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"

namespace Tolmek_HotFix {

DecorationItemData* DecorationManager::GetDecorationItemData(const std::string& id) {
    for (auto& d : PlayerData::data().decorationItems)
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
        for (auto& d : PlayerData::data().decorationItems)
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
    for (const auto& d : PlayerData::data().decorationItems) {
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
    CloudPlayerData& doc = PlayerData::data();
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
            doc.decorationItems = std::move(loaded);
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
            doc.decorationAreaData = std::move(a);
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_DecorationAreaData", areas, e.what());
            engine::Debug::LogException(e.what());
        }
    }
    if (!doc.decorationAreaData) doc.decorationAreaData = std::make_unique<DecorationAreaData>();
    doc.decorationAreaData->Init();
    for (const auto& [key, row] : Configs::instance().DecorationItemData())
        if (!GetDecorationItemData(key)) doc.decorationItems.push_back(DecorationItemData::Create(key));
    for (auto& d : doc.decorationItems) d->Init();
}

void DecorationManager::Serialize() {
    CloudPlayerData& doc = PlayerData::data();
    pb::DecorationItemList list;
    for (const auto& d : doc.decorationItems) {
        auto* e = list.add_items();
        e->set_id(d->id);
        e->set_isunlock(d->isUnlock);
        e->set_isusing(d->isUsing);
    }
    doc.PB_DecorationItems = ProtoBufExtension::PB_SerializeToString(list);
    pb::DecorationAreaData area;
    if (doc.decorationAreaData)
        for (const auto& r : doc.decorationAreaData->unlockedRegions) area.add_unlockedregions(r);
    doc.PB_DecorationAreaData = ProtoBufExtension::PB_SerializeToString(area);
}

}  // namespace Tolmek_HotFix
