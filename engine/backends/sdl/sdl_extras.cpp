#include "engine/backends/sdl/sdl_extras.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"

namespace engine::sdl {

namespace {

// Opens `file` and fills every pointer of `api` from `names` (in member order); false when the
// library or one of its functions is missing.
template <typename Api, size_t N>
bool Open(const char* file, const char* const (&names)[N], Api& api) {
    static_assert(sizeof(Api) == N * sizeof(void*), "one name per function");
    void* lib = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        Debug::LogError(std::string("cannot open ") + file + ": " + (why ? why : "unknown error"));
        return false;
    }
    auto* slots = reinterpret_cast<void**>(&api);
    for (size_t i = 0; i < N; ++i) {
        slots[i] = dlsym(lib, names[i]);
        if (!slots[i]) {
            Debug::LogError(std::string(file) + " has no " + names[i]);
            return false;  // the library stays open: it is the process's for good either way
        }
    }
    return true;
}

}  // namespace

const ImageLibrary* ImageLib() {
    static ImageLibrary* lib = [] {
        static ImageLibrary api{};
        static const char* const names[] = {"IMG_Init", "IMG_Load", "IMG_SavePNG"};
        if (!Open("libSDL2_image-2.0.so.0", names, api)) return static_cast<ImageLibrary*>(nullptr);
        api.Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return &api;
    }();
    return lib;
}

const MixerLibrary* MixerLib() {
    static MixerLibrary* lib = [] {
        static MixerLibrary api{};
        static const char* const names[] = {"Mix_Init",         "Mix_Quit",       "Mix_OpenAudio",
                                            "Mix_CloseAudio",   "Mix_AllocateChannels", "Mix_LoadWAV",
                                            "Mix_FreeChunk",    "Mix_PlayChannel", "Mix_HaltChannel",
                                            "Mix_Pause",        "Mix_Resume",     "Mix_Volume",
                                            "Mix_Playing"};
        return Open("libSDL2_mixer-2.0.so.0", names, api) ? &api : static_cast<MixerLibrary*>(nullptr);
    }();
    return lib;
}

}  // namespace engine::sdl
