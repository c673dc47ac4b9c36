/*
 * Converts the two activity records between live objects, protobuf messages and the texts kept in
 * the player document. Serialize builds a message with ToProto and puts its text into the matching
 * PB_ member; DeSerialize goes through Adopt, which parses the text and replaces the live record.
 * The common fields pass through WriteShared and ReadShared, so a field added to one must be added
 * to the other or it is lost on a round trip. Loading MergeActivityData also starts the activity
 * manager.
 */
#include "game/activity/activity_data.h"

#include <exception>

#include "engine/core/log.h"
#include "game/activity/activity_manager.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"

namespace Tolmek_HotFix {

void ActivityRecordBase::SaveNextFrame() { PlayerData::Save(); }

// A template because the two message types share these setters by name only, not through a base
// class. It is defined here, so only code in this file can instantiate it.
template <typename M>
void ActivityRecordBase::WriteShared(M& m) const {
    m.set_status(static_cast<int32_t>(status));
    m.set_activityid(activityID);
    for (const auto& piece : mergeItemDatas) {
        pb::MergeItemData* e = m.add_mergeitemdatas();
        e->set_mergeid(piece->mergeID);
        // mutable_index() marks the field as present even when the value is 0, so has_index() is
        // true when the text is read back.
        WriteProtected(piece->index, e->mutable_index());
        WriteProtected(piece->clickTime, e->mutable_clicktime());
    }
    for (const MergeSlotData& s : mergeSlotDatas) {
        pb::MergeSlotData* e = m.add_mergeslotdatas();
        e->set_hasanything(s.hasAnything);
        WriteProtected(s.index, e->mutable_index());
    }
    for (const ActivityShopItemData& shop : activityShopItems) {
        pb::ActivityShopItemData* e = m.add_activityshopitems();
        e->set_id(shop.id);
        e->set_buycount(shop.buyCount);
    }
    for (const TaskItemData& t : taskItemDatas) *m.add_taskitemdatas() = t.ToProto();
    WriteProtected(adTimes, m.mutable_adtimes());
    WriteProtected(taskRefreshTime, m.mutable_taskrefreshtime());
    WriteProtected(shopRefreshTime, m.mutable_shoprefreshtime());
    WriteProtected(buyStuffTime, m.mutable_buystufftime());
}

// Appends to the lists without clearing them, so the record must be newly made: reading 36 slots
// into one that already holds 36 would leave 72. Both FromProto methods pass a fresh record.
template <typename M>
void ActivityRecordBase::ReadShared(const M& m) {
    status = static_cast<eActvityState>(m.status());
    activityID = m.activityid();
    for (const pb::MergeItemData& e : m.mergeitemdatas()) {
        auto& piece = mergeItemDatas.emplace_back(std::make_unique<MergeItemData>());
        piece->mergeID = e.mergeid();
        ReadProtected(piece->index, e.has_index(), e.index(), 0);
        ReadProtected(piece->clickTime, e.has_clicktime(), e.clicktime(), 0);
    }
    for (const pb::MergeSlotData& e : m.mergeslotdatas()) {
        MergeSlotData& s = mergeSlotDatas.emplace_back();
        s.hasAnything = e.hasanything();
        ReadProtected(s.index, e.has_index(), e.index(), 0);
    }
    for (const pb::ActivityShopItemData& e : m.activityshopitems()) activityShopItems.push_back({e.id(), e.buycount()});
    for (const auto& e : m.taskitemdatas()) taskItemDatas.push_back(TaskItemData::FromProto(e));
    ReadProtected(adTimes, m.has_adtimes(), m.adtimes(), 0);
    ReadProtected(taskRefreshTime, m.has_taskrefreshtime(), m.taskrefreshtime(), 0.0);
    ReadProtected(shopRefreshTime, m.has_shoprefreshtime(), m.shoprefreshtime(), 0.0);
    ReadProtected(buyStuffTime, m.has_buystufftime(), m.buystufftime(), 0);
}

namespace {

// Parses `content` into the live record R; an empty or unreadable text gives a fresh record. The
// record is saved unless it was read from a local text.
template <typename R>
void Adopt(const std::string& content, bool isCloudData, const char* member, const char* label) {
    // This refers to the owning pointer inside the live document. Assigning to it destroys the
    // previous record, so pointers taken from it earlier must not be used after a load.
    auto& live = PlayerData::data().Live<R>();
    bool fresh = content.empty();
    if (!fresh) {
        try {
            // The assignment happens only after parsing and FromProto have succeeded; a throw
            // leaves the old record in place until the fresh one replaces it below.
            live = R::FromProto(ProtoBufExtension::PB_DeserializeFromString<typename R::Message>(content));
        } catch (const std::exception& e) {
            // The original text is handed over before the fresh record is saved.
            PlayerData::KeepUnreadable(member, content, e.what());
            engine::Debug::LogError(std::string(label) + " 反序列化错误 : " + e.what());
            fresh = true;
        }
    }
    if (fresh) live = std::make_unique<R>();
    // A readable local text causes no save, a readable cloud text does, and a fresh record is
    // saved whatever isCloudData says.
    if (fresh || isCloudData) live->Save();
}

}  // namespace

void MergeOrderActivityData::Serialize() {
    PlayerData::data().PB_MergeOrderActivityData = ProtoBufExtension::PB_SerializeToString(ToProto());
}

MergeOrderActivityData::Message MergeOrderActivityData::ToProto() const {
    Message m;
    WriteShared(m);
    m.set_orderid(orderId);
    for (const std::string& id : groupIds) m.add_groupids(id);
    for (const std::string& id : orderRandomId) m.add_orderrandomid(id);
    WriteProtected(ExitGameEnergyTime, m.mutable_exitgameenergytime());
    WriteProtected(EndGameTime, m.mutable_endgametime());
    WriteProtected(SevenSignDay, m.mutable_sevensignday());
    WriteProtected(StrengthRecover, m.mutable_strengthrecover());
    m.set_hasguide(hasGuide);
    m.set_guidestep(guideStep);
    m.set_isplaying(isPlaying);
    return m;
}

std::unique_ptr<MergeOrderActivityData> MergeOrderActivityData::FromProto(const Message& m) {
    auto d = std::make_unique<MergeOrderActivityData>();
    d->ReadShared(m);
    d->orderId = m.orderid();
    d->groupIds.assign(m.groupids().begin(), m.groupids().end());
    d->orderRandomId.assign(m.orderrandomid().begin(), m.orderrandomid().end());
    ReadProtected(d->ExitGameEnergyTime, m.has_exitgameenergytime(), m.exitgameenergytime(), 0);
    ReadProtected(d->EndGameTime, m.has_endgametime(), m.endgametime(), 0.0);
    // The last arguments here, 1 and true, repeat the initial values in the class; change both
    // places together.
    ReadProtected(d->SevenSignDay, m.has_sevensignday(), m.sevensignday(), 1);
    ReadProtected(d->StrengthRecover, m.has_strengthrecover(), m.strengthrecover(), true);
    d->hasGuide = m.hasguide();
    // An absent step keeps the fresh value (proto3 writes no empty text).
    if (!m.guidestep().empty()) d->guideStep = m.guidestep();
    d->isPlaying = m.isplaying();
    return d;
}

void MergeOrderActivityData::DeSerialize(const std::string& content, bool isCloudData) {
    Adopt<MergeOrderActivityData>(content, isCloudData, "PB_MergeOrderActivityData", "MergeOrderActivityData");
}

void MergeActivityData::Serialize() {
    PlayerData::data().PB_MergeActivityData = ProtoBufExtension::PB_SerializeToString(ToProto());
}

MergeActivityData::Message MergeActivityData::ToProto() const {
    Message m;
    WriteShared(m);
    return m;
}

std::unique_ptr<MergeActivityData> MergeActivityData::FromProto(const Message& m) {
    auto d = std::make_unique<MergeActivityData>();
    d->ReadShared(m);
    return d;
}

void MergeActivityData::DeSerialize(const std::string& content, bool isCloudData) {
    Adopt<MergeActivityData>(content, isCloudData, "PB_MergeActivityData", "MergeActivityData");
    // Runs after Adopt, so the live record exists when the manager starts. Init logs its own
    // std::exceptions; this catch covers what is thrown outside its try block, such as by
    // instance(), and lets loading go on.
    try {
        ActivityManager::instance()->Init();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("活动初始化错误 : ") + e.what());
    }
}

}  // namespace Tolmek_HotFix
