/*
 * Holds the logical screen size; SetSize raises any side below 1 to 1, so SetSize(0, 600) stores 1
 * by 600.
 */
#include "engine/render/screen.h"

#include "engine/core/resets.h"

namespace engine {

int Screen::width = 720;
int Screen::height = 1280;

void Screen::SetSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &Screen::ResetForTests);
}  // namespace

}  // namespace engine
