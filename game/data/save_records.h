#pragma once
// The records of the document and the order in which they load and serialise. The two lists live
// in save_records.cpp; each feature adds its record's steps there, in the place the order gives.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"

namespace Tolmek_HotFix {

class CloudPlayerData;

// The isCloudData flag a step passes to its record loader.
enum class CloudFlag { None, Server, False };

struct AdoptStep {
    const char* call;    // what runs, as the adoption order names it
    const char* member;  // the document member it reads
    CloudFlag flag;
    void (*run)(PlayerData& root, const CloudPlayerData& doc, bool isCloudData);
};

struct SerializeStep {
    const char* call;
    void (*run)(CloudPlayerData& live);  // null: the member's text is carried as adopted
};

const std::vector<AdoptStep>& AdoptionOrder();
const std::vector<SerializeStep>& SerializeOrder();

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

}  // namespace Tolmek_HotFix
