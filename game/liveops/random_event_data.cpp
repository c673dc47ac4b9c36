/*
 * Converts the per-quiz run counts between the live map, the protobuf message and the text kept in
 * the player document. Serialize writes the live record out, and DeSerialize replaces it, falling
 * back to a new record when the text is empty or cannot be read.
 */
#include "game/liveops/random_event_data.h"

#include <exception>

#include "engine/core/log.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/liveops/event_qa_manager.h"

namespace Tolmek_HotFix {

void RandomEventData::SaveNextFrame() { PlayerData::Save(); }

void RandomEventData::Serialize() { PlayerData::data().PB_RandomEventData = ProtoBufExtension::PB_SerializeToString(ToProto()); }

RandomEventData::Message RandomEventData::ToProto() const {
    Message m;
    for (const auto& [id, n] : eventTime) (*m.mutable_eventtime())[id] = n;
    return m;
}

std::unique_ptr<RandomEventData> RandomEventData::FromProto(const Message& m) {
    auto d = std::make_unique<RandomEventData>();
    for (const auto& [id, n] : m.eventtime()) d->eventTime[id] = n;
    return d;
}

void RandomEventData::DeSerialize(const std::string& content, bool isCloudData) {
    auto& live = PlayerData::data().Live<RandomEventData>();
    if (!content.empty()) {
        try {
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
            // Called after the live record is replaced, on this path and on the fallback path
            // alike.
            EventQAManager::instance()->FillEventTimes();
            // Only a record that came from the cloud is saved straight after loading.
            if (isCloudData) live->Save();
            return;
        } catch (const std::exception& e) {
            // The original text is handed over before the new record below is saved in its place.
            PlayerData::KeepUnreadable("PB_RandomEventData", content, e.what());
            engine::Debug::LogError("randomEventData 反序列化错误");
        }
    }
    live = std::make_unique<RandomEventData>();
    EventQAManager::instance()->FillEventTimes();
    live->Save();
}

}  // namespace Tolmek_HotFix
