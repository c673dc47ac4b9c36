#include "game/data/save_choice.h"

namespace Tolmek_HotFix {

SaveChoice ChooseSave(const SaveChoiceInput& in) {
    SaveChoice c;
    if (!in.replyId.empty() && !in.deviceId.empty() && in.replyId != in.deviceId) {
        c.reason = SaveReason::AnotherPlayer;
        return c;
    }
    if (in.serverTime >= in.deviceTime) return c;
    if (!in.deviceDataUnreadable.empty()) {
        c.reason = SaveReason::DeviceUnreadable;
        c.deviceError = in.deviceDataUnreadable;
        return c;
    }
    std::string text = in.readDeviceData ? in.readDeviceData() : std::string();
    if (text.empty()) {
        c.reason = SaveReason::DeviceUnreadable;
        c.deviceError = "empty";
        return c;
    }
    try {
        c.deviceDocument = CloudPlayerData::Parse(text);
        c.source = SaveSource::Device;
        c.reason = SaveReason::DeviceNewer;
    } catch (const std::exception& e) {
        // The server copy is intact: adopting it loses only what happened since the last upload,
        // where a fresh document would later overwrite both copies.
        c.reason = SaveReason::DeviceUnreadable;
        c.deviceError = e.what();
        c.deviceText = std::move(text);
    }
    return c;
}

}  // namespace Tolmek_HotFix
