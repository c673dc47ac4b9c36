#pragma once
// Keeps the server copy current: an upload every 180 s of game time, and at once after the moments
// that matter (a purchase, the end of the beginner guide, a recipe unlock, a store upgrade), each of
// which restarts the 180 s wait.
#include "game/core/delay_calls.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class PlayerDataUploaderManager : public Singleton<PlayerDataUploaderManager> {
public:
    static constexpr float kPeriodSeconds = 180.0f;

    void Init() override;
    // Stops the running repeating call and starts a new one.
    void AutoUpload();
    // Uploads now, silently, and restarts the wait.
    void SilenceUploadData();

    Tools::SecondsLoopCall loopCall;
};

}  // namespace Tolmek_HotFix
