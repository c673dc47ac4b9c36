/*
 * Plays clips on SDL_mixer channels and gives callers voice numbers in place of channel numbers.
 * Open starts the audio subsystem and then the mixer, undoing the earlier steps when a later one
 * fails. Play records each voice and its channel in two tables, one for each direction, and the
 * other controls compare the two through ChannelOf, so a voice whose channel has been taken over
 * is ignored.
 */
#include "engine/backends/sdl/audio_sdl.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/backends/sdl/sdl_extras.h"
#include "engine/backends/sdl/sdl_library.h"
#include "engine/core/log.h"

namespace engine::sdl {

namespace {
// The added half rounds to the nearest step: with a maximum of 128, 0.3 gives 38.4, then 38.9, cut
// to 38.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(int channels) {
    if (!SdlLib()) {
        Debug::LogWarning("Audio: no SDL library; playing silent");
        return nullptr;
    }
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no sound device (") + Sdl().GetError() + "); playing silent");
        return nullptr;
    }
    const MixerLibrary* mix = MixerLib();
    if (!mix) {
        Debug::LogWarning("Audio: no mixer library; playing silent");
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Audio: the mixer could not open (") + Sdl().GetError() + "); playing silent");
        mix->Quit();
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    int n = mix->AllocateChannels(channels > 0 ? channels : 32);
    // Zero marks a channel that no voice has used yet. Voices count from 1, which also leaves 0
    // free as Play's answer for no sound.
    out->channelVoice_.assign(static_cast<size_t>(n), 0);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    const MixerLibrary* mix = MixerLib();  // open: this output exists
    // Playing channels read from their chunks, so all of them are halted before the chunks are
    // freed, and the chunks go while the mixer is still open.
    mix->HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) mix->FreeChunk(chunk);
    mix->CloseAudio();
    mix->Quit();
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

// The chunk stays owned by chunks_ until the output is destroyed, so several channels may play it
// at once and callers must not free it.
Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = MixerLib()->LoadWAV(clip.path.c_str());
    if (!chunk) Debug::LogError("Audio: cannot decode " + clip.path + ": " + Sdl().GetError());
    chunks_.emplace(clip.path, chunk);  // a failure is reported once
    return chunk;
}

int SdlAudioOutput::Play(const AudioClip& clip, bool loop, float volume) {
    if (clip.isPlaceholder()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = MixerLib()->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: this one goes unheard
    // The mixer keeps a volume for each channel, not for each sound, so it is set on every play;
    // otherwise the new sound would inherit the level of the one before.
    MixerLib()->Volume(channel, MixVolume(volume));
    int voice = nextVoice_++;
    if (nextVoice_ <= 0) nextVoice_ = 1;
    if (static_cast<size_t>(channel) >= channelVoice_.size()) channelVoice_.resize(static_cast<size_t>(channel) + 1, 0);
    channelVoice_[static_cast<size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

// Say voice 5 started on channel 2 and voice 9 took that channel later. voiceChannel_ still maps 5
// to 2, but channelVoice_[2] is 9, so voice 5 gets -1 and cannot stop or change the newer sound.
int SdlAudioOutput::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    int ch = it->second;
    if (ch < 0 || static_cast<size_t>(ch) >= channelVoice_.size() || channelVoice_[static_cast<size_t>(ch)] != voice)
        return -1;
    return ch;
}

void SdlAudioOutput::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) MixerLib()->HaltChannel(ch);
    voiceChannel_.erase(voice);
}

void SdlAudioOutput::Pause(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) MixerLib()->Pause(ch);
}

void SdlAudioOutput::Resume(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) MixerLib()->Resume(ch);
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) MixerLib()->Volume(ch, MixVolume(volume));
}

// The mixer counts a paused channel as playing, so a paused voice still reads as active.
bool SdlAudioOutput::IsVoiceActive(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && MixerLib()->Playing(ch) != 0;
}

bool InstallAudio() {
    auto out = SdlAudioOutput::Open();
    if (!out) return false;
    AudioOutput::Install(std::move(out));
    return true;
}

}  // namespace engine::sdl
