/*
 * Plays two looping music channels and a ring of sound sources, all on one game object that
 * survives scene loads. The public calls go through S(), which creates the shared state on first
 * use and rebuilds the object if it has been destroyed. Music clips come from LoadClip, which
 * prefers a parked clip over the packed asset, while sounds go straight to the packed asset. A
 * clip replaced on a source is parked by Despawn under its own name, ready for a later LoadClip.
 */
#include "shell/audio/audio_manager_main.h"

#include "engine/assets/addressables.h"
#include "engine/assets/media_assets.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace Tolmek_Main {

// The settings and parked clips live here rather than on the game object, so they outlast its
// destruction and apply to the rebuilt one.
struct AudioManagerMain::State {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::AudioSource> bgm, vicebgm;
    std::array<engine::Ref<engine::AudioSource>, kSoundSources> sounds;
    int index = 0;
    bool enable = true;
    bool enableSound = true;
    std::map<std::string, std::deque<std::shared_ptr<engine::AudioClip>>> clipCache;
};

// Returns the pointer itself by reference, so S() can fill it and ResetForTests can empty it.
std::unique_ptr<AudioManagerMain::State>& AudioManagerMain::Slot() {
    static std::unique_ptr<State> state;
    return state;
}

namespace {

std::shared_ptr<engine::AudioClip> PackedClip(const std::string& name) {
    auto asset = engine::Resources::Load<engine::AudioClipAsset>(name);
    return asset ? asset->clip : nullptr;
}

// False for a null source or one without a clip. Matching relies on the name the play methods
// write into each clip before assigning it.
bool Holds(const engine::AudioSource* s, const std::string& name) { return s && s->clip && s->clip->name == name; }
}  // namespace

AudioManagerMain::State& AudioManagerMain::S() {
    auto& s = Slot();
    if (!s) s = std::make_unique<State>();
    // The object is made on first use, and again if something destroyed it.
    if (!s->root) {
        engine::GameObject* go = engine::GameObject::Create("AudioManager");
        go->DontDestroyOnLoad();
        s->bgm = go->AddComponent<engine::AudioSource>();
        s->bgm->loop = true;
        s->vicebgm = go->AddComponent<engine::AudioSource>();
        s->vicebgm->loop = true;
        for (auto& src : s->sounds) src = go->AddComponent<engine::AudioSource>();
        s->root = go;
        // The sources are new, so the ring starts again at the first.
        s->index = 0;
    }
    return *s;
}

bool AudioManagerMain::enable() { return S().enable; }

// Music is paused so that it can be started again later, while sounds in progress are stopped.
void AudioManagerMain::enable(bool value) {
    State& s = S();
    s.enable = value;
    if (value) {
        if (s.bgm) s.bgm->Play();
        if (s.vicebgm) s.vicebgm->Play();
        return;
    }
    if (s.bgm) s.bgm->Pause();
    if (s.vicebgm) s.vicebgm->Pause();
    for (auto& src : s.sounds)
        if (src) src->Stop();
}

bool AudioManagerMain::enableSound() { return S().enableSound; }

void AudioManagerMain::enableSound(bool value) {
    State& s = S();
    s.enableSound = value;
    for (auto& src : s.sounds) {
        if (!src) continue;
        if (value)
            src->Play();
        else
            src->Stop();
    }
}

// If the source already holds this name, it is unpaused and keeps its clip. Otherwise the clips
// are swapped: going from "a" to "b" parks "a", and going back takes "a" from its queue and parks
// "b".
void AudioManagerMain::PlayOn(engine::AudioSource* source, const std::string& name) {
    if (!source) return;
    if (Holds(source, name)) {
        source->UnPause();
        return;
    }
    // The callback holds a Ref and its own copy of the name, and checks the source again before
    // touching it.
    LoadClip(name, [source = engine::Ref<engine::AudioSource>(source), name](std::shared_ptr<engine::AudioClip> clip) {
        engine::AudioSource* src = source.get();
        if (!src || !clip) return;  // a missing clip plays nothing
        clip->name = name;
        // The old clip must be parked before the next line overwrites the pointer to it.
        if (src->clip) Despawn(src->clip->name, src->clip);
        src->clip = std::move(clip);
        src->loop = true;
        src->Play();
    });
}

void AudioManagerMain::PlayBgm() {
    State& s = S();
    // A request made while music is disabled is dropped, not remembered.
    if (!s.enable) return;
    PlayOn(s.bgm.get(), "bgm");
}

void AudioManagerMain::PauseBGM() {
    if (engine::AudioSource* b = S().bgm.get()) b->Pause();
}

void AudioManagerMain::PlayViceBgm(const std::string& name) {
    State& s = S();
    if (!s.enable) return;
    PlayOn(s.vicebgm.get(), name);
}

void AudioManagerMain::StopViceBGM() {
    engine::AudioSource* v = S().vicebgm.get();
    if (!v) return;
    v->Stop();
    if (v->clip) Despawn(v->clip->name, v->clip);
    // With no clip held, the next PlayViceBgm goes through LoadClip even for the same name, unlike
    // after PauseViceBGM.
    v->clip = nullptr;
}

void AudioManagerMain::PauseViceBGM() {
    if (engine::AudioSource* v = S().vicebgm.get()) v->Pause();
}

// With interupt set, the first source already holding the name is restarted, keeping its earlier
// loop setting. Without it, or when no source holds the name, the sound takes the next source in
// the ring, so copies can overlap.
void AudioManagerMain::PlaySound(const std::string& name, bool interupt, bool loop) {
    State& s = S();
    if (!s.enableSound) return;
    if (interupt)
        for (auto& src : s.sounds)
            if (Holds(src.get(), name)) {
                src->Stop();
                src->Play();
                return;
            }
    auto clip = PackedClip(name);
    if (!clip) return;
    clip->name = name;
    DoPlay(name, std::move(clip), loop);
}

// Takes sources in turn, wrapping from kSoundSources - 1 to 0, without asking whether the chosen
// one is still playing. The index moves on before the null check, so a missing source costs one
// sound and does not block the ring.
void AudioManagerMain::DoPlay(const std::string&, std::shared_ptr<engine::AudioClip> clip, bool loop) {
    State& s = S();
    engine::AudioSource* src = s.sounds[static_cast<size_t>(s.index)].get();
    s.index = (s.index + 1) % kSoundSources;
    if (!src) return;
    if (src->clip) Despawn(src->clip->name, src->clip);
    src->clip = std::move(clip);
    src->Play();
    src->loop = loop;
}

void AudioManagerMain::ClearSound(const std::string& name) {
    for (auto& src : S().sounds)
        if (Holds(src.get(), name)) {
            Despawn(name, src->clip);
            src->Stop();
        }
}

// A parked clip leaves its queue when handed out, oldest first. The callback runs before this
// returns, and is not called at all when no clip is found.
void AudioManagerMain::LoadClip(const std::string& name,
                                const std::function<void(std::shared_ptr<engine::AudioClip>)>& callback) {
    auto& cache = S().clipCache;
    if (auto it = cache.find(name); it != cache.end() && !it->second.empty()) {
        auto clip = it->second.front();
        it->second.pop_front();
        if (callback) callback(std::move(clip));
        return;
    }
    // An emptied queue is no reason to go silent: the packed clip is still there.
    auto clip = PackedClip(name);
    if (clip && callback) callback(std::move(clip));
}

// Null clips are ignored. The first clip parked under a name creates its queue.
void AudioManagerMain::Despawn(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
    if (clip) S().clipCache[name].push_back(std::move(clip));
}

engine::AudioSource* AudioManagerMain::bgm() { return S().bgm.get(); }
engine::AudioSource* AudioManagerMain::vicebgm() { return S().vicebgm.get(); }
// An index outside the ring gives null.
engine::AudioSource* AudioManagerMain::sound(int i) {
    return i >= 0 && i < kSoundSources ? S().sounds[static_cast<size_t>(i)].get() : nullptr;
}
int AudioManagerMain::index() { return S().index; }
size_t AudioManagerMain::ParkedCount(const std::string& name) {
    auto& cache = S().clipCache;
    // Uses find because operator[] would add an empty queue for each name asked about.
    auto it = cache.find(name);
    return it == cache.end() ? 0 : it->second.size();
}

// Drops settings, parked clips and ring position together; the next call to S() starts from
// defaults.
void AudioManagerMain::ResetForTests() { Slot().reset(); }

namespace {
// Initializing this constant registers the reset at static initialization; its value is not read.
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Shell, &AudioManagerMain::ResetForTests);
}  // namespace

}  // namespace Tolmek_Main
