#pragma once
// SDL and SDL_ttf, opened when first needed (a window, a screenshot, sound, drawn text) rather than
// linked: SDL brings the X, Wayland, sound and desktop-bus libraries, some forty shared objects that
// a headless start, which measures its text with FreeType alone (engine/backends/fonts), would
// otherwise load and relocate before main. Every SDL call of the backend goes through Sdl().
#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

#define KITCHEN_SDL_FUNCTIONS(X) \
    X(SDL_ConvertSurfaceFormat, ConvertSurfaceFormat) \
    X(SDL_CreateRGBSurfaceWithFormat, CreateRGBSurfaceWithFormat) \
    X(SDL_CreateRGBSurfaceWithFormatFrom, CreateRGBSurfaceWithFormatFrom) \
    X(SDL_CreateRenderer, CreateRenderer) \
    X(SDL_CreateSoftwareRenderer, CreateSoftwareRenderer) \
    X(SDL_CreateTexture, CreateTexture) \
    X(SDL_CreateTextureFromSurface, CreateTextureFromSurface) \
    X(SDL_CreateWindow, CreateWindow) \
    X(SDL_DestroyRenderer, DestroyRenderer) \
    X(SDL_DestroyTexture, DestroyTexture) \
    X(SDL_DestroyWindow, DestroyWindow) \
    X(SDL_FreeSurface, FreeSurface) \
    X(SDL_GetDisplayUsableBounds, GetDisplayUsableBounds) \
    X(SDL_GetError, GetError) \
    X(SDL_GetWindowSize, GetWindowSize) \
    X(SDL_InitSubSystem, InitSubSystem) \
    X(SDL_IsTextInputActive, IsTextInputActive) \
    X(SDL_LockSurface, LockSurface) \
    X(SDL_PollEvent, PollEvent) \
    X(SDL_QueryTexture, QueryTexture) \
    X(SDL_QuitSubSystem, QuitSubSystem) \
    X(SDL_RWFromConstMem, RWFromConstMem) \
    X(SDL_RenderClear, RenderClear) \
    X(SDL_RenderCopyF, RenderCopyF) \
    X(SDL_RenderDrawRectF, RenderDrawRectF) \
    X(SDL_RenderGeometry, RenderGeometry) \
    X(SDL_RenderPresent, RenderPresent) \
    X(SDL_RenderSetClipRect, RenderSetClipRect) \
    X(SDL_RenderSetLogicalSize, RenderSetLogicalSize) \
    X(SDL_RenderWindowToLogical, RenderWindowToLogical) \
    X(SDL_SetHint, SetHint) \
    X(SDL_SetRenderDrawBlendMode, SetRenderDrawBlendMode) \
    X(SDL_SetRenderDrawColor, SetRenderDrawColor) \
    X(SDL_SetTextureAlphaMod, SetTextureAlphaMod) \
    X(SDL_SetTextureBlendMode, SetTextureBlendMode) \
    X(SDL_SetTextureColorMod, SetTextureColorMod) \
    X(SDL_StartTextInput, StartTextInput) \
    X(SDL_StopTextInput, StopTextInput) \
    X(SDL_UnlockSurface, UnlockSurface) \
    X(SDL_UpdateTexture, UpdateTexture) \
    X(SDL_WasInit, WasInit) \
    X(TTF_Init, TTF_Init) \
    X(TTF_OpenFontRW, TTF_OpenFontRW) \
    X(TTF_CloseFont, TTF_CloseFont) \
    X(TTF_SetFontStyle, TTF_SetFontStyle) \
    X(TTF_SetFontHinting, TTF_SetFontHinting) \
    X(TTF_RenderUTF8_Blended, TTF_RenderUTF8_Blended) \
    X(TTF_GlyphMetrics32, TTF_GlyphMetrics32) \
    X(TTF_FontHeight, TTF_FontHeight)

struct SdlLibrary {
#define KITCHEN_SDL_SLOT(function, member) decltype(&::function) member;
    KITCHEN_SDL_FUNCTIONS(KITCHEN_SDL_SLOT)
#undef KITCHEN_SDL_SLOT
};

// The libraries' functions, or null when they cannot be opened (said once in the log).
const SdlLibrary* SdlLib();
// The opened functions (SDL's without their prefix, SDL_ttf's with it); only for code that has had SdlLib() (or EnsureLibraries) succeed.
inline const SdlLibrary& Sdl() { return *SdlLib(); }

}  // namespace engine::sdl
