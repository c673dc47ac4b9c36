#include "game/merge/simulate_decoration_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/merge/simulate_decoration_manager.h"

namespace Tolmek_HotFix {

void SimulateDecorationData::SaveNextFrame() {
    PlayerData::Save();
    PlayerData::SetString(std::string(kDeviceKey), ProtoBufExtension::PB_SerializeToString(ToProto()));
}

void SimulateDecorationData::Serialize() {
    PlayerData::data().PB_SimulateDecorationData = ProtoBufExtension::PB_SerializeToString(ToProto());
}

SimulateDecorationData::Message SimulateDecorationData::ToProto() const {
    Message m;
    for (const auto& item : mergeItemDatas) {
        auto* e = m.add_mergeitemdatas();
        e->set_mergeid(item->mergeID);
        WriteProtected(item->index, e->mutable_index());
        WriteProtected(item->clickTime, e->mutable_clicktime());
    }
    for (const auto& slot : mergeSlotDatas) {
        auto* e = m.add_mergeslotdatas();
        WriteProtected(slot.index, e->mutable_index());
        e->set_hasanything(slot.hasAnything);
    }
    WriteProtected(adTimes, m.mutable_adtimes());
    WriteProtected(buyTime, m.mutable_buytime());
    WriteProtected(StrengthRecover, m.mutable_strengthrecover());
    WriteProtected(ExitGameEnergyTime, m.mutable_exitgameenergytime());
    WriteProtected(EndGameTime, m.mutable_endgametime());
    return m;
}

std::unique_ptr<SimulateDecorationData> SimulateDecorationData::FromProto(const Message& m) {
    auto d = std::make_unique<SimulateDecorationData>();
    for (const auto& e : m.mergeitemdatas()) {
        auto item = std::make_unique<MergeItemData>();
        item->mergeID = e.mergeid();
        ReadProtected(item->index, e.has_index(), e.index(), 0);
        ReadProtected(item->clickTime, e.has_clicktime(), e.clicktime(), 0);
        d->mergeItemDatas.push_back(std::move(item));
    }
    for (const auto& e : m.mergeslotdatas()) {
        MergeSlotData slot;
        ReadProtected(slot.index, e.has_index(), e.index(), 0);
        slot.hasAnything = e.hasanything();
        d->mergeSlotDatas.push_back(std::move(slot));
    }
    ReadProtected(d->adTimes, m.has_adtimes(), m.adtimes(), 0);
    ReadProtected(d->buyTime, m.has_buytime(), m.buytime(), 0);
    ReadProtected(d->StrengthRecover, m.has_strengthrecover(), m.strengthrecover(), true);
    ReadProtected(d->ExitGameEnergyTime, m.has_exitgameenergytime(), m.exitgameenergytime(), 0);
    ReadProtected(d->EndGameTime, m.has_endgametime(), m.endgametime(), 0.0);
    return d;
}

void SimulateDecorationData::Normalize() {
    for (int i = static_cast<int>(mergeSlotDatas.size()); i < kSlotCount; ++i)
        mergeSlotDatas.push_back(MergeSlotData{i, false});
    const size_t n = mergeSlotDatas.size();
    for (size_t i = 0; i < n; ++i) mergeSlotDatas[i].index = static_cast<int32_t>(i);
    std::vector<bool> used(n, false);
    std::vector<MergeItemData*> homeless;
    for (const auto& piece : mergeItemDatas) {
        const int32_t i = piece->index.Get();
        if (i >= 0 && static_cast<size_t>(i) < n && !used[static_cast<size_t>(i)]) used[static_cast<size_t>(i)] = true;
        else homeless.push_back(piece.get());
    }
    for (MergeItemData* piece : homeless) {
        auto free = std::find(used.begin(), used.end(), false);
        if (free == used.end()) {
            engine::Debug::LogError("装修合成面板已满，无法放回 " + piece->mergeID);
            std::erase_if(mergeItemDatas, [piece](const auto& p) { return p.get() == piece; });
            continue;
        }
        *free = true;
        piece->index = static_cast<int32_t>(free - used.begin());
    }
    for (size_t i = 0; i < n; ++i) mergeSlotDatas[i].hasAnything = used[i];
}

void SimulateDecorationData::DeSerialize(const std::string& content, bool) {
    auto& live = PlayerData::data().Live<SimulateDecorationData>();
    bool fresh = true;
    if (!content.empty()) {
        try {
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
            fresh = false;
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_SimulateDecorationData", content, e.what());
            engine::Debug::LogError("simulateDecorationData 反序列化错误");
        }
    }
    if (fresh) {
        live = std::make_unique<SimulateDecorationData>();
        SimulateDecorationManager::instance()->Init();
    }
    live->Normalize();
    live->Save();
}

}  // namespace Tolmek_HotFix
