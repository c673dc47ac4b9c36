#pragma once
// SDL_image and SDL_mixer, opened when first needed (a window, a screenshot, sound) rather than
// linked: with their codecs they bring some twenty shared libraries that every start, headless
// ones included, would otherwise load and relocate before main (about a third of a headless
// start's time).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

namespace engine::sdl {

struct ImageLibrary {
    decltype(&IMG_Init) Init;
    decltype(&IMG_Load) Load;
    decltype(&IMG_SavePNG) SavePNG;
};

struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Playing) Playing;
};

// The library's functions, or null when it cannot be opened (said once in the log). Errors of
// both go through SDL_GetError, as their own error macros do.
const ImageLibrary* ImageLib();
const MixerLibrary* MixerLib();

}  // namespace engine::sdl
