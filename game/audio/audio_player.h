#pragma once
// The players behind the audio manager. A sound key's player owns as many sources as that sound has
// ever needed at once and reuses an idle one; the music player holds one clip at a time and hands the
// previous clip back when the key changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "game/core/main_logic_base.h"

namespace Tolmek_HotFix {

class BgmAudioPlayer;

class AudioPlayer : public MainLogicBase {
public:
    std::string clipName;

    // Players are made with their key only; Init is not called on them.
    static std::unique_ptr<AudioPlayer> Create(const std::string& clipKey);
    static std::unique_ptr<BgmAudioPlayer> CreateBGM(const std::string& clipKey);

    virtual void Play(bool loop = false);
    virtual void Stop();

    // The sources made for this key, in the order made (observable state for tools and tests).
    const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return audioSources; }

protected:
    std::vector<engine::Ref<engine::AudioSource>> audioSources;

private:
    bool forceStop = false;
};

class BgmAudioPlayer : public AudioPlayer {
public:
    void Play(bool loop = false) override;
    void Stop() override;
    // Plays the music source again, from the clip's start.
    void Resume();

    engine::AudioSource* Source() const { return m_AudioSource.get(); }

private:
    engine::Ref<engine::AudioSource> m_AudioSource;
};

}  // namespace Tolmek_HotFix
