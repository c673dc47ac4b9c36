// fuzz-layer: game
// The save document parser and the progress counters' JSON on hostile text: each either reads or
// throws, and whatever reads writes back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/cloud_player_data.h"
#include "game/data/sensitive_data.h"

using namespace Tolmek_HotFix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto doc = CloudPlayerData::Parse(text);
        std::string json = doc->ToJson();
        if (CloudPlayerData::Parse(json)->ToJson() != json) __builtin_trap();
    } catch (const std::exception&) {
    }
    try {
        auto s = SensitiveData::FromJson(text);
        std::string json = s->ToJson();
        if (SensitiveData::FromJson(json)->ToJson() != json) __builtin_trap();
    } catch (const std::exception&) {
    }
    (void)NewOfflineTimeOf(text);
    return 0;
}
