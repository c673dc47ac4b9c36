/*
 * Plays music and sounds by clip key through players that are made on first use. AudioManager
 * checks its switches first, then passes the request to the one music player or to the player kept
 * under that sound key. A player finds or makes a node below root(), puts an audio source on it
 * and loads the clip. The source starts in the load callback, so sound can begin after Play has
 * returned. Callbacks hold engine::Ref handles and test them before they touch the source.
 */
#include "game/audio/audio_manager.h"

#include "engine/assets/media_assets.h"
#include "game/core/singleton.h"
#include "game/extensions/scene_object_extension.h"

namespace Tolmek_HotFix {

struct AudioManager::State {
    bool _enableSound = true;
    bool _enableMusic = true;
    std::unique_ptr<BgmAudioPlayer> bgm;
    std::map<std::string, std::unique_ptr<AudioPlayer>> sounds;
    // Counts requests, so a key whose clip never arrives is still counted.
    std::map<std::string, int> played;
    engine::Ref<engine::GameObject> root;
};

// The static pointer lets the reset drop the state; the next call builds a new one with both
// switches on. Do not keep a State& across a reset, as it would dangle.
AudioManager::State& AudioManager::S() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        // Class-wide state starts afresh with every test's framework reset.
        engine::Resets::JoinOnce(engine::Resets::Floor::Game, [] { state.reset(); });
    }
    return *state;
}

engine::GameObject* AudioManager::root() {
    State& s = S();
    if (!s.root) {
        auto* go = engine::GameObject::Create("AudioManager");
        go->DontDestroyOnLoad();
        s.root = go;
    }
    return s.root.get();
}

bool AudioManager::enableMusic() { return S()._enableMusic; }

void AudioManager::enableMusic(bool value) {
    State& s = S();
    // Without this return, setting true twice would call Resume on music that is already playing.
    if (s._enableMusic == value) return;
    s._enableMusic = value;
    if (!s.bgm) return;
    if (value)
        s.bgm->Resume();
    else
        s.bgm->Stop();
}

bool AudioManager::enableSound() { return S()._enableSound; }

void AudioManager::enableSound(bool value) {
    State& s = S();
    if (s._enableSound == value) return;
    s._enableSound = value;
    if (!value)
        for (auto& [key, player] : s.sounds) player->Stop();
}

// A new key is only written to clipName; BgmAudioPlayer::Play compares it with the loaded clip's
// name to decide whether to change clips.
void AudioManager::PlayBgm(const std::string& clipKey) {
    State& s = S();
    if (!s._enableMusic) return;
    if (!s.bgm)
        s.bgm = AudioPlayer::CreateBGM(clipKey);
    else
        s.bgm->clipName = clipKey;
    s.bgm->Play(true);
}

void AudioManager::PauseBGM() {
    if (auto& bgm = S().bgm) bgm->Stop();
}

void AudioManager::PlaySound(const std::string& clipKey, bool loop) {
    State& s = S();
    if (!s._enableSound) return;
    ++s.played[clipKey];
    // The lookup adds a null entry for a new key. It must be filled at once, because enableSound
    // and StopSound use each entry without a null test.
    auto& player = s.sounds[clipKey];
    if (!player) player = AudioPlayer::Create(clipKey);
    player->Play(loop);
}

void AudioManager::StopSound(const std::string& clipKey) {
    for (auto& [key, player] : S().sounds)
        if (player->clipName == clipKey) player->Stop();
}

int AudioManager::playCount(const std::string& clipKey) {
    auto& played = S().played;
    // Uses find rather than [], so asking about an unknown key adds no entry.
    auto it = played.find(clipKey);
    return it == played.end() ? 0 : it->second;
}

BgmAudioPlayer* AudioManager::bgmPlayer() { return S().bgm.get(); }

AudioPlayer* AudioManager::soundPlayer(const std::string& clipKey) {
    auto& sounds = S().sounds;
    auto it = sounds.find(clipKey);
    return it == sounds.end() ? nullptr : it->second.get();
}

// ---- players ----

std::unique_ptr<AudioPlayer> AudioPlayer::Create(const std::string& clipKey) {
    auto p = std::make_unique<AudioPlayer>();
    p->clipName = clipKey;
    return p;
}

std::unique_ptr<BgmAudioPlayer> AudioPlayer::CreateBGM(const std::string& clipKey) {
    auto p = std::make_unique<BgmAudioPlayer>();
    p->clipName = clipKey;
    return p;
}

// Takes the first source that is not playing, else adds one: with two sources busy, a third
// request makes a third source.
void AudioPlayer::Play(bool loop) {
    // Stop sets this and the load callback reads it, so a sound stopped before its clip arrives
    // stays silent unless Play is called again.
    forceStop = false;
    for (auto& ref : audioSources) {
        engine::AudioSource* source = ref.get();
        if (!source || source->isPlaying()) continue;
        // An idle source plays the clip it holds; one whose clip is still loading starts when it arrives.
        source->Stop();
        source->loop = loop;
        if (source->clip) source->Play();
        return;
    }
    engine::GameObject* holder = SceneObjectExtension::mFindObject(AudioManager::root(), clipName);
    if (!holder) holder = engine::GameObject::Create(clipName, AudioManager::root()->transform());
    engine::Ref<engine::AudioSource> source(holder->AddComponent<engine::AudioSource>());
    audioSources.push_back(source);
    Loader().Load<engine::AudioClipAsset>(clipName, [this, source, loop](std::shared_ptr<engine::AudioClipAsset> a) {
        engine::AudioSource* s = source.get();
        if (!s) return;
        s->clip = a ? a->clip : nullptr;
        if (forceStop || !s->clip) return;
        s->loop = loop;
        s->Play();
    });
}

void AudioPlayer::Stop() {
    forceStop = true;
    for (auto& ref : audioSources)
        if (engine::AudioSource* s = ref.get()) s->Stop();
}

void BgmAudioPlayer::Play(bool loop) {
    if (engine::AudioSource* s = m_AudioSource.get()) {
        if (s->clip && s->clip->name == clipName) {
            if (s->isPlaying()) return;
            s->loop = loop;
            s->Play();
            return;
        }
        // The source must let go of the old clip's playback before the loader gives that clip
        // back.
        s->Stop();
        Loader().Clear();  // hands the previous music clip back
    }
    if (!m_AudioSource) {
        engine::GameObject* node = SceneObjectExtension::mFindObject(AudioManager::root(), "bgm");
        if (!node) node = engine::GameObject::Create("bgm", AudioManager::root()->transform());
        m_AudioSource = SceneObjectExtension::mGetComponentOrAdd<engine::AudioSource>(node);
    }
    engine::Ref<engine::AudioSource> source = m_AudioSource;
    Loader().Load<engine::AudioClipAsset>(clipName, [source, loop](std::shared_ptr<engine::AudioClipAsset> a) {
        engine::AudioSource* s = source.get();
        if (!s) return;
        s->clip = a ? a->clip : nullptr;
        if (!s->clip) return;
        s->loop = loop;
        s->Play();
    });
}

void BgmAudioPlayer::Stop() {
    if (engine::AudioSource* s = m_AudioSource.get()) s->Stop();
}

// Does nothing until a clip has been loaded, and keeps the loop setting of the last Play.
void BgmAudioPlayer::Resume() {
    if (engine::AudioSource* s = m_AudioSource.get())
        if (s->clip) s->Play();
}

}  // namespace Tolmek_HotFix
