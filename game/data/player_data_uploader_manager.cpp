#include "game/data/player_data_uploader_manager.h"

#include "game/data/player_data.h"

namespace Tolmek_HotFix {

void PlayerDataUploaderManager::Init() {
    Singleton::Init();
    AutoUpload();
}

void PlayerDataUploaderManager::AutoUpload() {
    loopCall.Clear();
    // The periodic call uploads and keeps looping, which is the restart of the wait; re-arming the
    // handle from inside its own routine would stop the routine that is running the callback.
    loopCall.DoDelayCall(kPeriodSeconds, [] {
        PlayerData::UploadBasePlayerData();
        return false;
    });
}

void PlayerDataUploaderManager::SilenceUploadData() {
    PlayerData::UploadBasePlayerData();
    AutoUpload();
}

}  // namespace Tolmek_HotFix
