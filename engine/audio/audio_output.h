#pragma once
// Where sound goes. Headless there is no output: sources still keep their time on the engine
// clock and end when their clip does. The window backend installs one that plays through the
// sound device. Outputs play; sources decide (the output never tells a source it has ended).
#include <memory>

namespace engine {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip from its start; returns a voice id, or 0 when nothing can be heard.
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Whether the device is still sounding the voice (diagnostics and tests).
    virtual bool IsVoiceActive(int voice) const = 0;

    static void Install(std::unique_ptr<AudioOutput> output);
    static AudioOutput* Current();
};

}  // namespace engine
