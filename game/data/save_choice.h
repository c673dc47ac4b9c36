#pragma once
// Which copy of the save a start adopts: the server copy (the login reply's document) or the device
// copy (the per-player "_data"). A pure function of what both copies say, so it can be tested by table.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/cloud_player_data.h"

namespace Tolmek_HotFix {

enum class SaveSource { Server, Device };

enum class SaveReason {
    AnotherPlayer,     // the reply's player id differs from the one stored on the device
    ServerNotOlder,    // the server copy's time is equal or later (ties go to the server)
    DeviceNewer,       // the device copy is newer and readable
    DeviceUnreadable,  // the device copy is newer but its "_data" is empty or cannot be read
};

struct SaveChoiceInput {
    std::string_view replyId;   // `_id` of the reply document
    std::string_view deviceId;  // the player id stored on the device
    int64_t deviceTime = 0;     // per-player "offlineTime"
    int64_t serverTime = 0;     // `newOfflineTime` of the reply document's progress counters
    // Reads the device's "_data" text; asked only when the device copy would win.
    std::function<std::string()> readDeviceData;
    // Why the device's "_data" cannot be read (it is stored but fails its check); empty otherwise.
    std::string_view deviceDataUnreadable;
};

struct SaveChoice {
    SaveSource source = SaveSource::Server;
    SaveReason reason = SaveReason::ServerNotOlder;
    std::unique_ptr<CloudPlayerData> deviceDocument;  // the parsed device copy when it wins
    std::string deviceText;                           // the device text, kept when it was unreadable
    std::string deviceError;                          // why it was unreadable
};

SaveChoice ChooseSave(const SaveChoiceInput& in);

}  // namespace Tolmek_HotFix
