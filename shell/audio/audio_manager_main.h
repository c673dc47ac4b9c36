#pragma once
// The start-up shell's own sound: two looping music sources and 16 sound sources used in turn, on
// a scene object "AudioManager" made on first use and kept across scene loads. Clips are the
// resources packed with the app, loaded at once by name; clips taken off a source are parked by
// name and reused.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace Tolmek_Main {

class AudioManagerMain {
public:
    static constexpr int kSoundSources = 16;

    // The music switch: on plays both music sources, off pauses them and stops every sound.
    static bool enable();
    static void enable(bool value);
    // The sound switch: on plays every sound source again from the start, off stops them.
    static bool enableSound();
    static void enableSound(bool value);

    static void PlayBgm();
    static void PauseBGM();
    static void PlayViceBgm(const std::string& name);
    static void StopViceBGM();
    static void PauseViceBGM();
    // With `interupt`, a source already holding the clip restarts instead of a new one taking it.
    static void PlaySound(const std::string& name, bool interupt = false, bool loop = false);
    static void DoPlay(const std::string& name, std::shared_ptr<engine::AudioClip> clip, bool loop);
    // Stops every source holding the clip and parks the clip (the source keeps it).
    static void ClearSound(const std::string& name);
    // A parked clip of that name, else the packed one; no call back when there is none.
    static void LoadClip(const std::string& name, const std::function<void(std::shared_ptr<engine::AudioClip>)>& callback);
    static void Despawn(const std::string& name, std::shared_ptr<engine::AudioClip> clip);

    // For tools and tests.
    static engine::AudioSource* bgm();
    static engine::AudioSource* vicebgm();
    static engine::AudioSource* sound(int i);
    static int index();
    static size_t ParkedCount(const std::string& name);
    static void ResetForTests();

private:
    struct State;
    static std::unique_ptr<State>& Slot();
    static State& S();
    static void PlayOn(engine::AudioSource* source, const std::string& name);
};

}  // namespace Tolmek_Main
