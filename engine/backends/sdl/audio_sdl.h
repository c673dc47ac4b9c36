#pragma once
// Sound through SDL_mixer for the window. Clips with a file are decoded by the mixer on first
// play and kept; silent placeholders make no sound (their sources still keep time).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudioOutput final : public AudioOutput {
public:
    // Opens the sound device; null (and a warning) when there is none, so the game runs silent.
    static std::unique_ptr<SdlAudioOutput> Open(int channels = 32);
    ~SdlAudioOutput() override;

    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsVoiceActive(int voice) const override;

private:
    SdlAudioOutput() = default;
    int ChannelOf(int voice) const;  // -1 when the voice's channel went to another sound
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null when the file could not be decoded
    std::map<int, int> voiceChannel_;
    std::vector<int> channelVoice_;  // the last voice started on each channel
    int nextVoice_ = 1;
};

// Opens the device and makes it the engine's audio output; false when there is no device.
bool InstallAudio();

}  // namespace engine::sdl
