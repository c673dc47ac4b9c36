#pragma once
// The game's music and sounds by clip key, each switched on or off as a whole. Clip keys are address
// keys loaded through the asset loader. The switches are not stored here: the settings apply them.
// Requests while a switch is off are dropped, not queued.
//
//   AudioManager::PlaySound(AudioNames::audio_common_click);
//   AudioManager::PlayBgm(AudioNames::bgm_day);
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "game/audio/audio_names.h"
#include "game/audio/audio_player.h"

namespace Tolmek_HotFix {

class AudioManager {
public:
    static bool enableMusic();
    // A new value resumes (true) or stops (false) the music, if any was ever played.
    static void enableMusic(bool value);
    static bool enableSound();
    // Off stops every sound, looping ones too; on restarts nothing.
    static void enableSound(bool value);

    static void PlayBgm(const std::string& clipKey);
    static void PauseBGM();
    static void PlaySound(const std::string& clipKey, bool loop = false);
    static void StopSound(const std::string& clipKey);

    // The audio root "AudioManager", kept across scene loads; every source lives below it.
    static engine::GameObject* root();

    // Observable state.
    static BgmAudioPlayer* bgmPlayer();
    static AudioPlayer* soundPlayer(const std::string& clipKey);
    // Sounds of that key asked for while the sound switch was on, since the start.
    static int playCount(const std::string& clipKey);

private:
    struct State;
    static State& S();
};

}  // namespace Tolmek_HotFix
