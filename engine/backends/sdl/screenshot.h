#pragma once
// Off-screen drawing with SDL's software renderer: no window and no display needed.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top first
};

// Draws the current frame (the logical screen) into `out`; false with an error line on failure.
bool RenderFrame(Image& out);
// Draws the current frame and writes it as a PNG, scaled to `width`×`height` when they are given.
bool SaveScreenshot(const std::string& path, int width = 0, int height = 0);
// Box-filters `in` down (or up) to the given size.
Image Resize(const Image& in, int width, int height);
bool SavePng(const Image& img, const std::string& path);
bool LoadPng(const std::string& path, Image& out);
// Lets cameras with a target texture render into it (Camera::Render).
void InstallCameraRendering();

}  // namespace engine::sdl
