/*
 * Turns the merge board record into its saved message and back, and repairs or replaces it on
 * loading. DeSerialize parses the text, makes the result the live record and normalizes it. When
 * the text is empty or reading throws, it makes a new record and lets MergeManager fill it.
 */
#include "game/merge/merge_data.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/merge/merge_board.h"
#include "game/merge/merge_manager.h"

namespace Tolmek_HotFix {

void MergeData::SaveNextFrame() { PlayerData::Save(); }

void MergeData::Serialize() { PlayerData::data().PB_MergeData = ProtoBufExtension::PB_SerializeToString(ToProto()); }

MergeData::Message MergeData::ToProto() const {
    Message m;
    MergeBoard::Write(*this, m);
    for (const auto& [key, count] : maxMergeItemDatas) (*m.mutable_maxmergeitemdatas())[key].set_value(count.Get());
    WriteProtected(strengthADTime, m.mutable_strengthadtime());
    m.set_guidestep(guideStep);
    m.set_hasguide(hasGuide);
    return m;
}

std::unique_ptr<MergeData> MergeData::FromProto(const Message& m) {
    auto d = std::make_unique<MergeData>();
    MergeBoard::Of(*d).Read(m);
    for (const auto& [key, count] : m.maxmergeitemdatas()) d->maxMergeItemDatas[key] = count.value();
    ReadProtected(d->strengthADTime, m.has_strengthadtime(), m.strengthadtime(), 0);
    d->guideStep = m.guidestep();
    d->hasGuide = m.hasguide();
    return d;
}

bool MergeData::Normalize() {
    bool changed = mergeSlotDatas.size() != static_cast<size_t>(kSlotCount);
    // Slots added here start with index 0 and are renumbered by Settle: with 40 saved slots, the
    // two new ones become 40 and 41.
    mergeSlotDatas.resize(kSlotCount);
    // Settle stands left of the ||, so it runs even when the size had already differed.
    return MergeBoard::Of(*this).Settle("合成面板已满，无法放回 ") || changed;
}

void MergeData::DeSerialize(const std::string& content, bool isCloudData) {
    auto& live = PlayerData::data().Live<MergeData>();
    if (!content.empty()) {
        try {
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
            if (live->Normalize()) engine::Debug::LogWarning("mergeData 已修复");
            if (isCloudData) live->Save();
            return;
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_MergeData", content, e.what());
            engine::Debug::LogError("mergeData 反序列化错误");
        }
    }
    // Has to be live before Init, which fills the live record and only when that has no slots.
    live = std::make_unique<MergeData>();
    MergeManager::instance()->Init();
    live->Save();
}

}  // namespace Tolmek_HotFix
