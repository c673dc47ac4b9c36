/*
 * Keeps playing sources in time with the engine clock and passes their commands to the installed
 * output, if there is one. Play puts a source on a shared list and makes sure a PreUpdate hook
 * exists; the hook calls AdvanceAll, which moves each source forward and then drops the finished
 * ones. A source's own time decides when it ends, so a voice id of 0 (nothing audible) changes
 * nothing in the timing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

std::unique_ptr<AudioOutput>& Output() {
    static std::unique_ptr<AudioOutput> o;
    return o;
}

// `hooked` watches a token owned by the phase hook, so it expires once the hook is destroyed.
struct Registry {
    std::vector<Ref<AudioSource>> playing;
    std::weak_ptr<char> hooked;
    Runtime* runtime = nullptr;
};

Registry& R() {
    static Registry r;
    return r;
}

void EnsureHooked() {
    Registry& r = R();
    Runtime* rt = Runtime::TryCurrent();
    // The pointer alone is not enough: a new runtime may be created at the old one's address, and
    // then the expired token shows that it has no hook yet.
    if (!rt || (r.runtime == rt && !r.hooked.expired())) return;
    if (r.hooked.expired()) r.playing.clear();  // sources of a runtime that is gone (their objects too)
    auto token = std::make_shared<char>(0);
    r.hooked = token;
    r.runtime = rt;
    // Before the components' frame step, so they see sounds that ended as ended.
    rt->AddPhaseHook(Phase::PreUpdate, [rt, token] { AudioSource::AdvanceAll(rt->unscaledDeltaTime()); });
}

}  // namespace

void AudioOutput::Install(std::unique_ptr<AudioOutput> output) { Output() = std::move(output); }
AudioOutput* AudioOutput::Current() { return Output().get(); }

// Voice, time and list membership are left at their defaults: a copied voice id would let the copy
// stop the original's sound, and a copied `listed_` would keep it off the list.
AudioSource::AudioSource(const AudioSource& o)
    : Cloneable(o), clip(o.clip), loop(o.loop), mute(o.mute), volume(o.volume), playOnAwake(o.playOnAwake) {}

void AudioSource::Play() {
    if (!IsAlive()) return;
    if (!clip) {
        Debug::LogWarning("AudioSource.Play: no clip on " + name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource.Play: '" + name() + "' is inactive or disabled; it cannot play");
        return;
    }
    // A restart must silence the old voice before its id is lost.
    if (voice_)
        if (auto* out = AudioOutput::Current()) out->Stop(voice_);
    voice_ = 0;
    time_ = 0;
    paused_ = false;
    playing_ = true;
    EnsureHooked();
    Runtime* rt = Runtime::TryCurrent();
    startedFrame_ = rt ? rt->frameCount() : -1;
    // A source stopped and replayed before the next sweep is still listed; a second entry would
    // advance its time twice per frame.
    if (!listed_) {
        listed_ = true;
        R().playing.emplace_back(this);
    }
    // A muted source still starts a voice, at volume 0, so it can be unmuted midway.
    float v = mute ? 0 : std::clamp(volume, 0.0f, 1.0f);
    if (auto* out = AudioOutput::Current()) voice_ = out->Play(*clip, loop, v);
    appliedVolume_ = v;
}

// The source stays on the list until AdvanceAll sweeps it, so stopping during that walk does not
// disturb the list.
void AudioSource::Stop() {
    if (voice_)
        if (auto* out = AudioOutput::Current()) out->Stop(voice_);
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_)
        if (auto* out = AudioOutput::Current()) out->Pause(voice_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (voice_)
        if (auto* out = AudioOutput::Current()) out->Resume(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip && !playing_) Play();
}

// Stopping resets the time, so enabling the object again starts a `playOnAwake` clip from the
// beginning.
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

// Picks up changes to the public `volume` and `mute` fields once a frame, calling the output only
// when the result differs. A paused source catches up after it resumes.
void AudioSource::SyncVoice() {
    float v = mute ? 0 : std::clamp(volume, 0.0f, 1.0f);
    if (v == appliedVolume_) return;
    appliedVolume_ = v;
    if (voice_)
        if (auto* out = AudioOutput::Current()) out->SetVolume(voice_, v);
}

void AudioSource::Advance(double seconds) {
    if (!playing_ || paused_) return;
    SyncVoice();
    Runtime* rt = Runtime::TryCurrent();
    if (rt && rt->frameCount() == startedFrame_) return;  // started this frame: its time starts now
    time_ += seconds;
    // The length is read at each step, so changing the clip's length affects a sound already
    // playing.
    const double len = clip ? clip->length : 0;
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame.
    if (time_ + 1e-6 < len) return;
    // The overshoot is carried into the next round: 1.25 s into a 1 s clip becomes 0.25. A clip of
    // zero length ends even when looping, as fmod by 0 gives no number.
    if (loop && len > 0) {
        time_ = std::fmod(time_, len);
        return;
    }
    Stop();
}

void AudioSource::AdvanceAll(double seconds) {
    auto& list = R().playing;
    for (size_t i = 0; i < list.size(); ++i)
        if (AudioSource* s = list[i].get()) s->Advance(seconds);
    // Paused sources stay, since `playing_` is still true for them. Clearing `listed_` lets a
    // later Play add the source again.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Ref<AudioSource>& s) {
                                  if (s && s->playing_) return false;
                                  if (s) s->listed_ = false;
                                  return true;
                              }),
               list.end());
}

// Counts audible progress, so paused sources are left out although they are on the list.
int AudioSource::PlayingCount() {
    int n = 0;
    for (auto& s : R().playing)
        if (s && s->isPlaying()) ++n;
    return n;
}

}  // namespace engine
