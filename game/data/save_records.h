#pragma once
// The records of the document and the order in which they load and serialise. The two orders are
// the lists in save_records.cpp, one place per step; a feature binds its record's steps into its
// places when the program starts (BindAdoptStep / BindSerializeStep in the feature's own .cpp), and a
// place nobody bound is a feature not built yet, whose text is carried through unchanged.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"

namespace Tolmek_HotFix {

class CloudPlayerData;

// The isCloudData flag a step passes to its record loader.
enum class CloudFlag { None, Server, False };

using AdoptRun = std::function<void(PlayerData& root, const CloudPlayerData& doc, bool isCloudData)>;
using SerializeRun = std::function<void(CloudPlayerData& live)>;

struct AdoptStep {
    const char* call;    // what runs, as the adoption order names it
    const char* member;  // the document member it reads
    CloudFlag flag;
    std::string CloudPlayerData::*carried;  // the text kept while the place is empty
    AdoptRun run;                           // empty: not built yet
};

struct SerializeStep {
    const char* call;
    SerializeRun run;  // empty: the member's text is carried as adopted
};

const std::vector<AdoptStep>& AdoptionOrder();
const std::vector<SerializeStep>& SerializeOrder();

// Bind a feature's step into the place named `call`; an unknown or already bound place is a
// wiring fault (logged, false).
bool BindAdoptStep(std::string_view call, AdoptRun run);
bool BindSerializeStep(std::string_view call, SerializeRun run);

// Runs one adoption step: its binding, or else the carry of its text.
void RunAdoptStep(const AdoptStep& step, PlayerData& root, const CloudPlayerData& doc, bool isCloudData);

// The loader pattern of every protocol-buffers record: an empty text gives a fresh record, a
// readable one the decoded record (which saves itself when it came from the server), an unreadable
// one a fresh record after its text is kept aside and the record's error line is logged.
// `R` offers `using Message`, `static std::unique_ptr<R> FromProto(const Message&)` and `Save()`.
template <typename R>
std::unique_ptr<R> LoadRecord(const std::string& member, std::string_view errorLine, const std::string& text,
                              bool isCloudData, bool saveFresh = true) {
    if (!text.empty() && text != "null") {
        try {
            std::unique_ptr<R> r =
                R::FromProto(ProtoBufExtension::PB_DeserializeFromString<typename R::Message>(text));
            if (isCloudData) r->Save();
            return r;
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable(member, text, e.what());
            engine::Debug::LogError(errorLine);
        }
    }
    auto fresh = std::make_unique<R>();
    if (saveFresh) fresh->Save();
    return fresh;
}

// The record an older loader kept under its own device key, with Init run; none when the key is
// empty or its text cannot be read (logged with the record's id).
template <typename R>
std::unique_ptr<R> LoadDeviceRecord(const std::string& key, const std::string& id) {
    std::string text = PlayerData::GetString(key, std::string()).value_or(std::string());
    if (text.empty()) return nullptr;
    try {
        std::unique_ptr<R> record = R::FromProto(ProtoBufExtension::PB_DeserializeFromString<typename R::Message>(text));
        record->Init();
        return record;
    } catch (const std::exception& e) {
        engine::Debug::LogError("DeSerializeLocalData 解析失败 " + id + "无效");
        engine::Debug::LogException(e.what());
        return nullptr;
    }
}

}  // namespace Tolmek_HotFix
