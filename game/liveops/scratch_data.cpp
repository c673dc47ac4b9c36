/*
 * Converts the scratch card record to and from its protobuf message and the text in the player
 * document. ToProto and FromProto mirror each other, so a saved field has to appear in both or it
 * is lost on the next load. DeSerialize installs the result as the live record, or starts a new
 * one through ScratchManager.
 */
#include "game/liveops/scratch_data.h"

#include <exception>

#include "engine/core/log.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/liveops/scratch_manager.h"

namespace Tolmek_HotFix {

void ScratchData::SaveNextFrame() { PlayerData::Save(); }

void ScratchData::Serialize() { PlayerData::data().PB_ScratchData = ProtoBufExtension::PB_SerializeToString(ToProto()); }

ScratchData::Message ScratchData::ToProto() const {
    Message m;
    m.set_adtime(adTime);
    for (const ScratchItemData& c : scratchItemData) {
        auto* p = m.add_scratchitemdata();
        p->set_rewardid(c.rewardId);
        p->set_count(c.count);
        p->set_isscratch(c.isScratch);
    }
    m.set_isstarted(isStarted);
    m.set_shoprefreshtime(shopRefreshTime);
    for (const ScratchShopItemData& s : scratchShopItemDatas) {
        auto* p = m.add_scratchshopitemdatas();
        p->set_id(s.id);
        p->set_count(s.count);
    }
    m.set_isfinished(isFinished);
    m.set_scratchcount(scratchCount);
    return m;
}

std::unique_ptr<ScratchData> ScratchData::FromProto(const Message& m) {
    auto d = std::make_unique<ScratchData>();
    d->adTime = m.adtime();
    // The braces fill ScratchItemData by position, so the order must follow the struct: rewardId,
    // count, isScratch.
    for (const auto& c : m.scratchitemdata()) d->scratchItemData.push_back({c.rewardid(), c.count(), c.isscratch()});
    d->isStarted = m.isstarted();
    d->shopRefreshTime = m.shoprefreshtime();
    for (const auto& s : m.scratchshopitemdatas()) d->scratchShopItemDatas.push_back({s.id(), s.count()});
    d->isFinished = m.isfinished();
    d->scratchCount = m.scratchcount();
    return d;
}

void ScratchData::DeSerialize(const std::string& content, bool isCloudData) {
    auto& live = PlayerData::data().Live<ScratchData>();
    if (!content.empty()) {
        try {
            // Parsing finishes before the assignment, so a throw leaves the live record untouched
            // until the fallback replaces it.
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
            if (isCloudData) live->Save();
            return;
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_ScratchData", content, e.what());
            engine::Debug::LogError("scratchData 反序列化错误");
        }
    }
    live = std::make_unique<ScratchData>();
    // InitRecord works on the live record and appends the shop rows, so the empty record has to be
    // in place first.
    ScratchManager::instance()->InitRecord();
    live->Save();
}

}  // namespace Tolmek_HotFix
