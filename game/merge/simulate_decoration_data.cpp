/*
 * Turns the live decoration board record into its protobuf message and back, and keeps it in the
 * save. Loading runs from text to Message to record, then through Normalize, and ends with a save;
 * both writers start from ToProto. Pieces and slots are left to MergeBoard, while the counters and
 * the energy state are copied here one by one, so a new field needs a line in ToProto and another
 * in FromProto.
 */
#include "game/merge/simulate_decoration_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/merge/merge_board.h"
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
    MergeBoard::Write(*this, m);
    WriteProtected(adTimes, m.mutable_adtimes());
    WriteProtected(buyTime, m.mutable_buytime());
    WriteProtected(StrengthRecover, m.mutable_strengthrecover());
    WriteProtected(ExitGameEnergyTime, m.mutable_exitgameenergytime());
    WriteProtected(EndGameTime, m.mutable_endgametime());
    return m;
}

std::unique_ptr<SimulateDecorationData> SimulateDecorationData::FromProto(const Message& m) {
    auto d = std::make_unique<SimulateDecorationData>();
    MergeBoard::Of(*d).Read(m);
    ReadProtected(d->adTimes, m.has_adtimes(), m.adtimes(), 0);
    ReadProtected(d->buyTime, m.has_buytime(), m.buytime(), 0);
    // Unlike the numeric fields, an absent flag reads as true, which matches the member's initial
    // value.
    ReadProtected(d->StrengthRecover, m.has_strengthrecover(), m.strengthrecover(), true);
    ReadProtected(d->ExitGameEnergyTime, m.has_exitgameenergytime(), m.exitgameenergytime(), 0);
    ReadProtected(d->EndGameTime, m.has_endgametime(), m.endgametime(), 0.0);
    return d;
}

void SimulateDecorationData::Normalize() {
    // Counting starts at the present size: a record with 30 slots gains indices 30 to 35, one with
    // 36 or more gains none.
    for (int i = static_cast<int>(mergeSlotDatas.size()); i < kSlotCount; ++i)
        mergeSlotDatas.push_back(MergeSlotData{i, false});
    MergeBoard::Of(*this).Settle("装修合成面板已满，无法放回 ");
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
        // The empty record must already be the live one here, because Init fills whatever
        // simulateDecorationData() returns and leaves a record with slots alone.
        SimulateDecorationManager::instance()->Init();
    }
    live->Normalize();
    live->Save();
}

}  // namespace Tolmek_HotFix
