#pragma once
// A sound player on a scene object. It plays one clip at a time, from the start; it keeps time
// on the engine's unscaled clock (sound is not slowed by the time scale), so it reports playing
// until its clip's length has passed, with or without a sound device.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);  // settings only; a copy is silent until played

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;  // 0..1
    bool playOnAwake = false;

    void Play();  // from the start (restarts a playing clip)
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    float time() const { return static_cast<float>(time_); }  // seconds into the clip

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The frame's step for every playing source (the audio phase hook).
    static void AdvanceAll(double seconds);
    static int PlayingCount();

private:
    void Advance(double seconds);
    void SyncVoice();
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int voice_ = 0;
    float appliedVolume_ = -1;
    int64_t startedFrame_ = -1;
    bool listed_ = false;  // in the list of playing sources
};

}  // namespace engine
