#include "engine/backends/sdl/sdl_library.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"

namespace engine::sdl {

const SdlLibrary* SdlLib() {
    static const SdlLibrary* lib = []() -> const SdlLibrary* {
        static SdlLibrary api{};
        // SDL_ttf names SDL among its own libraries, so one handle reaches the functions of both.
        const char* file = "libSDL2_ttf-2.0.so.0";
        void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            Debug::LogError(std::string("cannot open ") + file + ": " + (why ? why : "unknown error"));
            return nullptr;
        }
        static const char* const names[] = {
#define KITCHEN_SDL_NAME(function, member) #function,
            KITCHEN_SDL_FUNCTIONS(KITCHEN_SDL_NAME)
#undef KITCHEN_SDL_NAME
        };
        static_assert(sizeof(SdlLibrary) == std::size(names) * sizeof(void*), "one name per function");
        auto* slots = reinterpret_cast<void**>(&api);
        for (size_t i = 0; i < std::size(names); ++i) {
            slots[i] = dlsym(handle, names[i]);
            if (!slots[i]) {
                Debug::LogError(std::string(file) + " has no " + names[i]);
                return nullptr;  // the library stays open: it is the process's for good either way
            }
        }
        return &api;
    }();
    return lib;
}

}  // namespace engine::sdl
