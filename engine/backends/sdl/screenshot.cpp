/*
 * Draws into plain memory with SDL's software renderer and moves such images to and from PNG
 * files. DrawOffscreen does the work for both the whole frame and a camera's view, with the caller
 * supplying the function that fills the draw list. Images are tightly packed RGBA rows, so they
 * can pass between drawing, Resize and SavePng without conversion. InstallCameraRendering
 * registers the camera path as the render hook.
 */
#include "engine/backends/sdl/screenshot.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/backends/sdl/sdl_extras.h"
#include "engine/backends/sdl/sdl_drawer.h"
#include "engine/backends/sdl/sdl_library.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/frame.h"

namespace engine::sdl {

namespace {

bool DrawOffscreen(const std::function<void(DrawList&)>& build, Image& out) {
    if (!EnsureLibraries()) return false;
    // In place before build runs, so that text is laid out with the widths of the same fonts that
    // draw it; the previous metrics return when the function ends.
    ScopedFontMetrics metrics;
    DrawList list;
    build(list);
    int w = std::max(1, list.width), h = std::max(1, list.height);
    // RGBA32 means the bytes lie in the order R, G, B, A whatever the machine's byte order, so the
    // alpha is at offset 3 of each pixel.
    SDL_Surface* surface = Sdl().CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("screenshot surface: ") + Sdl().GetError());
        return false;
    }
    SDL_Renderer* renderer = Sdl().CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("software renderer: ") + Sdl().GetError());
        Sdl().FreeSurface(surface);
        return false;
    }
    {
        // The block ends the drawer, and with it its textures, while the renderer that made them
        // still exists.
        SdlDrawer drawer(renderer, Fonts());
        drawer.Render(list);
        Sdl().RenderPresent(renderer);
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    Sdl().LockSurface(surface);
    // Copied row by row because a surface's pitch may be larger than the four bytes a pixel that
    // its width needs.
    for (int y = 0; y < h; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * w * 4, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<size_t>(w) * 4);
    Sdl().UnlockSurface(surface);
    Sdl().DestroyRenderer(renderer);
    Sdl().FreeSurface(surface);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // the screen is opaque
    return true;
}

bool RenderCamera(Camera& camera) {
    auto target = camera.targetTexture;
    if (!target) return false;
    Image img;
    if (!DrawOffscreen([&](DrawList& list) { BuildCameraView(camera, list); }, img)) return false;
    if (img.width != target->width || img.height != target->height) img = Resize(img, target->width, target->height);
    // The length is the smaller of the two buffers in bytes, each element of the target's pixels
    // counting as four.
    std::memcpy(target->pixels.data(), img.rgba.data(), std::min(img.rgba.size(), target->pixels.size() * 4));
    target->rendered = true;
    return true;
}

}  // namespace

bool RenderFrame(Image& out) { return DrawOffscreen([](DrawList& list) { BuildFrame(list); }, out); }

// Each output pixel is the average of the source cells it covers. From 5 wide to 2, x = 0 averages
// cells 0 and 1, and x = 1 averages 2 to 4. When enlarging, the max with start + 1 keeps one cell
// in the box: from 2 to 4, outputs 0 and 1 both read cell 0. The result is at least 1×1, and an
// empty source leaves it transparent black.
Image Resize(const Image& in, int width, int height) {
    Image out;
    out.width = std::max(1, width);
    out.height = std::max(1, height);
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    if (in.width <= 0 || in.height <= 0) return out;
    for (int y = 0; y < out.height; ++y) {
        int y0 = y * in.height / out.height, y1 = std::max(y0 + 1, (y + 1) * in.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            int x0 = x * in.width / out.width, x1 = std::max(x0 + 1, (x + 1) * in.width / out.width);
            uint32_t sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int yy = y0; yy < y1 && yy < in.height; ++yy)
                for (int xx = x0; xx < x1 && xx < in.width; ++xx) {
                    const uint8_t* p = &in.rgba[(static_cast<size_t>(yy) * in.width + xx) * 4];
                    for (int k = 0; k < 4; ++k) sum[k] += p[k];
                    ++n;
                }
            uint8_t* q = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            for (int k = 0; k < 4; ++k) q[k] = static_cast<uint8_t>(n ? sum[k] / n : 0);
        }
    }
    return out;
}

bool SavePng(const Image& img, const std::string& path) {
    if (!EnsureLibraries()) return false;
    // The surface borrows the image's pixels instead of copying them, so `img` must stay alive
    // until it is freed, and freeing it leaves the pixels alone. SDL asks for a writable pointer,
    // but saving only reads.
    SDL_Surface* s = Sdl().CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.width, img.height, 32,
                                                        img.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const ImageLibrary* lib = ImageLib();
    int rc = lib ? lib->SavePNG(s, path.c_str()) : -1;
    Sdl().FreeSurface(s);
    if (rc != 0) Debug::LogError("screenshot " + path + " could not be written: " + Sdl().GetError());
    return rc == 0;
}

bool LoadPng(const std::string& path, Image& out) {
    if (!EnsureLibraries()) return false;
    const ImageLibrary* lib = ImageLib();
    SDL_Surface* loaded = lib ? lib->Load(path.c_str()) : nullptr;
    if (!loaded) return false;
    // A PNG may load as palette, grey or 24-bit pixels; after the conversion each pixel has the
    // four bytes the copy below counts on.
    SDL_Surface* s = Sdl().ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    Sdl().FreeSurface(loaded);
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    Sdl().LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * s->w * 4, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    Sdl().UnlockSurface(s);
    Sdl().FreeSurface(s);
    return true;
}

bool SaveScreenshot(const std::string& path, int width, int height) {
    Image img;
    if (!RenderFrame(img)) return false;
    // Both sizes must be positive for scaling; with only one given, the image keeps the frame's
    // own size.
    if (width > 0 && height > 0 && (width != img.width || height != img.height)) img = Resize(img, width, height);
    return SavePng(img, path);
}

void InstallCameraRendering() { InstallCameraRenderHook(&RenderCamera); }

}  // namespace engine::sdl
