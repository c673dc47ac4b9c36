#pragma once
// Builds the draw list of a frame: for each camera (by depth) its scene sprites in sorting order, then
// the world-space canvases, then the screen canvases by sorting layer and order.
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

// The whole screen as the player sees it (logical size from Screen).
void BuildFrame(DrawList& list);
// One camera's view alone (for rendering into its target texture).
void BuildCameraView(const Camera& camera, DrawList& list);

}  // namespace engine
