#include "game/merge/merge_data.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/merge/merge_manager.h"

namespace Tolmek_HotFix {

void MergeData::SaveNextFrame() { PlayerData::Save(); }

void MergeData::Serialize() { PlayerData::data().PB_MergeData = ProtoBufExtension::PB_SerializeToString(ToProto()); }

MergeData::Message MergeData::ToProto() const {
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
    for (const auto& [key, count] : maxMergeItemDatas) (*m.mutable_maxmergeitemdatas())[key].set_value(count.Get());
    WriteProtected(strengthADTime, m.mutable_strengthadtime());
    m.set_guidestep(guideStep);
    m.set_hasguide(hasGuide);
    return m;
}

std::unique_ptr<MergeData> MergeData::FromProto(const Message& m) {
    auto d = std::make_unique<MergeData>();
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
    for (const auto& [key, count] : m.maxmergeitemdatas()) d->maxMergeItemDatas[key] = count.value();
    ReadProtected(d->strengthADTime, m.has_strengthadtime(), m.strengthadtime(), 0);
    d->guideStep = m.guidestep();
    d->hasGuide = m.hasguide();
    return d;
}

bool MergeData::Normalize() {
    bool changed = mergeSlotDatas.size() != static_cast<size_t>(kSlotCount);
    mergeSlotDatas.resize(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i)
        if (mergeSlotDatas[static_cast<size_t>(i)].index.Get() != i) {
            mergeSlotDatas[static_cast<size_t>(i)].index = i;
            changed = true;
        }
    std::vector<bool> used(kSlotCount, false);
    std::vector<MergeItemData*> homeless;
    for (const auto& piece : mergeItemDatas) {
        const int32_t i = piece->index.Get();
        if (i >= 0 && i < kSlotCount && !used[static_cast<size_t>(i)]) used[static_cast<size_t>(i)] = true;
        else homeless.push_back(piece.get());
    }
    for (MergeItemData* piece : homeless) {
        auto free = std::find(used.begin(), used.end(), false);
        if (free == used.end()) {
            engine::Debug::LogError("合成面板已满，无法放回 " + piece->mergeID);
            std::erase_if(mergeItemDatas, [piece](const auto& p) { return p.get() == piece; });
        } else {
            *free = true;
            piece->index = static_cast<int32_t>(free - used.begin());
        }
        changed = true;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        MergeSlotData& slot = mergeSlotDatas[static_cast<size_t>(i)];
        if (slot.hasAnything != used[static_cast<size_t>(i)]) {
            slot.hasAnything = used[static_cast<size_t>(i)];
            changed = true;
        }
    }
    return changed;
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
    live = std::make_unique<MergeData>();
    MergeManager::instance()->Init();
    live->Save();
}

}  // namespace Tolmek_HotFix
