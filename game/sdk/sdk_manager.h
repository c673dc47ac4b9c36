#pragma once
// The game's facade over the platform services, as far as the start of the game uses it: setting
// up the services after the save has loaded, and analytics reports.
#include <nlohmann/json.hpp>

#include "game/core/singleton.h"
#include "game/sdk/event_name.h"

namespace Tolmek_HotFix {

class SDKManager : public Singleton<SDKManager> {
public:
    // Reports go nowhere while set (debug builds and tests that must not report).
    static inline bool isTest = false;

    // Sets the analytics user properties from the save; logs "InitCallBack".
    void InitSdk();
    // Tracks the event under the member's name; a failure is logged and swallowed.
    void Report(eEventName event, const nlohmann::json* properties = nullptr);
    void Report(eEventName event, const nlohmann::json& properties) { Report(event, &properties); }
    // A short vibration when the player's vibration setting is on.
    static void Vibrate();
};

}  // namespace Tolmek_HotFix
