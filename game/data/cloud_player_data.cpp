#include "game/data/cloud_player_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/data/json_text.h"
#include "game/data/player_data.h"
#include "game/data/save_links.h"
#include "game/events/event_manager.h"

namespace Tolmek_HotFix {

namespace {

// The JSON members in their order: the one list the writer and the reader share.
struct Member {
    const char* name;
    std::optional<std::string> CloudPlayerData::*nullable = nullptr;
    std::string CloudPlayerData::*text = nullptr;
    bool CloudPlayerData::*flag = nullptr;
};
using C = CloudPlayerData;
const Member kMembers[] = {
    {"_id", &C::_id},
    {"openId", &C::openId},
    {"fakeId", &C::fakeId},
    {"regTime", &C::regTime},
    {"userName", &C::userName},
    {"sensitiveDataStr", &C::sensitiveDataStr},
    {"newArchive", nullptr, nullptr, &C::newArchive},
    {"PB_GameItems", nullptr, &C::PB_GameItems},
    {"PB_MergeData", nullptr, &C::PB_MergeData},
    {"PB_Employees", nullptr, &C::PB_Employees},
    {"PB_RecipeData", nullptr, &C::PB_RecipeData},
    {"PB_DecorationItems", nullptr, &C::PB_DecorationItems},
    {"PB_DecorationAreaData", nullptr, &C::PB_DecorationAreaData},
    {"PB_EvaluateData", nullptr, &C::PB_EvaluateData},
    {"PB_ShopData", nullptr, &C::PB_ShopData},
    {"PB_TaskData", nullptr, &C::PB_TaskData},
    {"PB_RandomEventData", nullptr, &C::PB_RandomEventData},
    {"PB_ScratchData", nullptr, &C::PB_ScratchData},
    {"PB_MergeActivityData", nullptr, &C::PB_MergeActivityData},
    {"PB_MergeOrderActivityData", nullptr, &C::PB_MergeOrderActivityData},
    {"PB_GamePassContainers", nullptr, &C::PB_GamePassContainers},
    {"PB_BlessData", nullptr, &C::PB_BlessData},
    {"PB_Floor2Data", nullptr, &C::PB_Floor2Data},
    {"PB_SimulateDecorationData", nullptr, &C::PB_SimulateDecorationData},
    {"PB_GardenData", nullptr, &C::PB_GardenData},
    {"PB_DailyBlessData", nullptr, &C::PB_DailyBlessData},
};
static_assert(std::size(kMembers) == 26);

// A string member as the server may send it: text, null, or a plain number or flag in its text form.
std::optional<std::string> ReadString(const nlohmann::json& v, const char* name) {
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    throw std::invalid_argument(std::string("document member ") + name + " is not a string");
}

}  // namespace

CloudPlayerData::CloudPlayerData() : sensitiveData(std::make_unique<SensitiveData>()) {}
CloudPlayerData::~CloudPlayerData() = default;

std::string CloudPlayerData::ToJson() const {
    size_t size = 512 + (sensitiveDataStr ? sensitiveDataStr->size() * 2 : 0);
    for (const Member& m : kMembers)
        if (m.text) size += (this->*m.text).size();
    JsonText w(size);
    w.BeginObject();
    for (const Member& m : kMembers) {
        w.Key(m.name);
        if (m.nullable) w.NullableString(this->*m.nullable);
        else if (m.text) w.String(this->*m.text);
        else w.Bool(this->*m.flag);
    }
    w.EndObject();
    return w.Take();
}

std::unique_ptr<CloudPlayerData> CloudPlayerData::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("the document is not a JSON object");
    auto d = std::make_unique<CloudPlayerData>();
    for (const Member& m : kMembers) {
        auto it = j.find(m.name);
        if (it == j.end()) continue;
        if (m.nullable) {
            d.get()->*m.nullable = ReadString(*it, m.name);
        } else if (m.text) {
            auto s = ReadString(*it, m.name);
            d.get()->*m.text = s && *s != "null" ? std::move(*s) : std::string();
        } else if (it->is_boolean()) {
            d.get()->*m.flag = it->get<bool>();
        } else if (!it->is_null()) {
            throw std::invalid_argument("document member newArchive is not a flag");
        }
    }
    return d;
}

void CloudPlayerData::Save() {
    Serialize();
    newArchive = true;
    PlayerData::SetString("_data", ToJson());
    ++PlayerData::wholeSaveCount;
}

void CloudPlayerData::UpdateEnvScore(int32_t value, bool notify) {
    int32_t old = sensitiveData->envScore;
    sensitiveData->envScore = value;
    SaveLinks::UpdateEnvScoreTask();
    sensitiveData->Save();
    if (notify && old - value >= 1) {
        EventManager::Dispatch(EventRefreshStoreLight{});
        EventManager::Dispatch(EventEnvScoreChanged(old - value));
    }
}

void CloudPlayerData::UpdateMaxOfflineTime(float value, bool notify) {
    float old = sensitiveData->maxOfflineTime;
    sensitiveData->maxOfflineTime = value;
    sensitiveData->Save();
    if (notify && old - value > 0) EventManager::Dispatch(EventMaxOfflineTimeChanged(old - value));
}

void CloudPlayerData::UpdateQueueTime(int32_t value, bool notify) {
    int32_t old = sensitiveData->queueTime;
    sensitiveData->queueTime = value;
    sensitiveData->Save();
    if (notify && old - value > 0) EventManager::Dispatch(EventQueueTimeChanged(old - value));
}

std::unique_ptr<CloudPlayerData> CloudPlayerData::Parse(std::string_view text) {
    return FromJson(nlohmann::json::parse(text));
}

}  // namespace Tolmek_HotFix
