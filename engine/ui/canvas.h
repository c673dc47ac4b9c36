#pragma once
// Canvases and what shapes a subtree of a canvas: groups (alpha, interactable, blocks input), clipping
// masks and the raycaster that lets the event system hit its graphics.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Cloneable<Canvas> {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;  // world-space canvases: the camera that shows them (main camera if null)
    bool overrideSorting = false;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    float scaleFactor = 1;      // overlay canvases: screen units per canvas unit (the scaler sets it)
    int additionalShaderChannels = 0;  // kept for callers that set mesh channels

    std::string sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
    void SetSortingLayerName(std::string_view name);
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws in (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    const Camera* eventCamera() const;  // null for overlay
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sizes root canvases to the screen and runs pending layout, before input and drawing.
    static void ForceUpdateCanvases();
    int sequence() const { return sequence_; }

private:
    int sequence_ = NextSequence();
    static int NextSequence();
};

// Sets the root canvas's scale from a reference resolution.
class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;  // 0 matches width, 1 height
    float scaleFactor = 1;         // ConstantPixelSize
    float referencePixelsPerUnit = 100;
    float ComputeScale(Vector2 screen) const;
};

class GraphicRaycaster : public Cloneable<GraphicRaycaster> {
public:
    bool ignoreReversedGraphics = true;
};

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Clips the graphics below it to its rectangle (drawing and hits).
class RectMask2D : public Cloneable<RectMask2D> {
public:
    float paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
};

// Clips like RectMask2D; its own graphic is drawn only when showMaskGraphic is on.
class Mask : public Cloneable<Mask> {
public:
    bool showMaskGraphic = true;
};

// The graphics of one sorting batch (a root canvas, or a sub-canvas that overrides sorting), in draw
// order, with what the groups and masks above each one say.
struct UIItem {
    Graphic* graphic;
    float alpha;
    bool blocksRaycasts;
    bool interactable;
    bool clipped;
    Rect clip;  // screen rectangle
    int depth;  // draw index within the batch
    Matrix4x4 world;  // the graphic's local-to-world matrix
    // Its inverse, made when a hit test first needs it.
    mutable Matrix4x4 worldInverse;
    mutable bool hasInverse = false;
    const Matrix4x4& inverse() const {
        if (!hasInverse) {
            worldInverse = world.Inverse();
            hasInverse = true;
        }
        return worldInverse;
    }
};
struct UIBatch {
    Canvas* canvas = nullptr;  // the sorting canvas
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    int sequence = 0;
    ScreenMapper map;
    bool raycastable = false;
    std::vector<UIItem> items;
};
// Every batch of the loaded scenes, sorted in draw order (bottom first).
void CollectUIBatches(std::vector<UIBatch>& out);
// The same, kept from the last call while nothing the batches are made from changed. Valid until the
// next call.
const std::vector<UIBatch>& CurrentUIBatches();
// Counts how often CurrentUIBatches made its batches anew: the same count means the same batches.
uint64_t UIBatchesVersion();
// The same for the subtree of one root canvas only.
void CollectCanvasBatches(Canvas* root, std::vector<UIBatch>& out);

}  // namespace engine
