#pragma once
// Builds the draw list of a frame: for each camera (by depth) its scene sprites in sorting order, then
// the world-space canvases, then the screen canvases by sorting layer and order.
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Camera;
struct UIBatch;

// The whole screen as the player sees it (logical size from Screen).
void BuildFrame(DrawList& list);
// Draws the batches as they are now, world-space ones first, keeping nothing; the frame's own
// drawing of the screens gives the same list and reuses what did not change.
void DrawUIBatches(const std::vector<UIBatch>& batches, DrawList& list);
// One camera's view alone (for rendering into its target texture).
void BuildCameraView(const Camera& camera, DrawList& list);

}  // namespace engine
