// fuzz-layer: game
// The record decoder on hostile text: Base64 and protocol-buffers decoding either give a record or
// fail with ProtoError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/serialization/base64.h"
#include "game/data/game_items.pb.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/sensitive_data.h"

using namespace Tolmek_HotFix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // As Base64 text of a record.
    try {
        auto rec = SensitiveData::FromProto(ProtoBufExtension::PB_DeserializeFromString<pb::SensitiveData>(text));
        std::string again = ProtoBufExtension::PB_SerializeToString(*rec);
        auto rec2 = SensitiveData::FromProto(ProtoBufExtension::PB_DeserializeFromString<pb::SensitiveData>(again));
        if (rec2->ToJson() != rec->ToJson()) __builtin_trap();
    } catch (const ProtoError&) {
    }
    try {
        (void)ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>(text);
    } catch (const ProtoError&) {
    }
    // As the raw message bytes.
    try {
        std::span<const uint8_t> bytes(data, size);
        auto list = ProtoBufExtension::PB_DeserializeFromByteAry<pb::GameItemList>(bytes);
        std::string b64 = ProtoBufExtension::PB_SerializeToString(list);
        (void)ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>(b64);
    } catch (const ProtoError&) {
    }
    return 0;
}
