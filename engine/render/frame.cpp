/*
 * Turns the current scene into a draw list, either one camera's sprites or the whole screen frame.
 * Both entry points clear the list and set its size and background, then DrawSprites filters,
 * sorts and projects the sprites of a camera. The screen frame also adds UI batches through
 * DrawBatch, which wraps them in clip commands. Later commands are meant to cover earlier ones, so
 * the order of the calls is the stacking order.
 */
#include "engine/render/frame.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

struct SortedSprite {
    SpriteRenderer* renderer;
    int layer, order;
    float z;
    size_t index;
};

// The sorting key of a renderer: its own, or that of the sorting group above it.
void SortingOf(const SpriteRenderer* sr, int& layer, int& order) {
    layer = sr->sortingLayerID;
    order = sr->sortingOrder;
    if (auto* group = sr->GetComponentInParent<SortingGroup>(); group && group->enabled()) {
        // The group replaces both values, so renderers under one group tie on layer and order and
        // are told apart by z.
        layer = group->sortingLayerID;
        order = group->sortingOrder;
    }
    layer = SortingLayer::GetLayerValueFromName(SortingLayer::IDToName(layer));
}

void DrawSprites(const Camera& cam, DrawList& list) {
    const Color tint = Light2D::SceneTint();
    auto renderers = Runtime::Current().FindObjectsOfType<SpriteRenderer>();
    std::vector<SortedSprite> sorted;
    sorted.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        SpriteRenderer* sr = renderers[i];
        // A fully transparent sprite is dropped before sorting and adds no geometry.
        if (!cam.SeesLayer(sr->gameObject()->layer) || sr->color.a <= 0) continue;
        SortedSprite s{sr, 0, 0, sr->transform()->position().z, i};
        SortingOf(sr, s.layer, s.order);
        sorted.push_back(s);
    }
    // Stable, so sprites equal in layer, order and z keep the order in which the search returned
    // them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SortedSprite& a, const SortedSprite& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;  // farther first
    });
    for (auto& s : sorted) {
        SpriteRenderer* sr = s.renderer;
        Vector3 c[4];
        sr->GetWorldCorners(c);
        Vector2 pos[4];
        for (int i = 0; i < 4; ++i) {
            Vector3 p = cam.WorldToScreenPoint(c[i]);
            pos[i] = {p.x, p.y};
        }
        // Flipping swaps texture coordinates and leaves the corners in place: flipX gives u0 = 1
        // and u1 = 0, so the picture mirrors within the same quad.
        float u0 = sr->flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = sr->flipY ? 1.0f : 0.0f, v1 = 1 - v0;
        Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        SpritePtr sprite = sr->sprite ? sr->sprite : Sprite::Placeholder(sr->gameObject()->name);
        DrawCommand& cmd = list.BeginMesh(sprite, sr->grey);
        Color col = sr->color;
        // The light tint scales red, green and blue only; alpha stays the sprite's own.
        list.AddQuad(cmd, pos, uv, {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a});
        list.FinishMesh(cmd);
    }
}

// Keeps at most one clip open at a time and changes it only when needed. Items clipped to A, A, B
// and then unclipped give push A, draw, draw, pop, push B, draw, pop, draw.
void DrawBatch(const UIBatch& b, DrawList& list) {
    bool clipping = false;
    Rect current{};
    for (const UIItem& item : b.items) {
        // Skipped before the clip comparison, so an invisible item causes no clip commands.
        if (item.alpha <= 0) continue;
        if (item.clipped != clipping || (item.clipped && !(item.clip == current))) {
            if (clipping) list.PopClip();
            if (item.clipped) list.PushClip(item.clip);
            clipping = item.clipped;
            current = item.clip;
        }
        item.graphic->Draw(list, b.map, item.alpha);
    }
    // Closes the clip of the last item, which would otherwise reach into the next batch.
    if (clipping) list.PopClip();
}

}  // namespace

void BuildCameraView(const Camera& camera, DrawList& list) {
    list.Clear();
    list.width = camera.pixelWidth();
    list.height = camera.pixelHeight();
    list.clearColor = camera.backgroundColor;
    DrawSprites(camera, list);
}

void BuildFrame(DrawList& list) {
    list.Clear();
    list.width = Screen::width;
    list.height = Screen::height;
    list.clearColor = Color{0.12f, 0.12f, 0.14f, 1};
    // With no runtime the frame is still valid: an empty list with a size and a background.
    if (!Runtime::TryCurrent()) return;
    // Must come before the batches are collected below, so that they see updated canvases.
    Canvas::ForceUpdateCanvases();
    bool cleared = false;
    for (Camera* cam : Camera::allCameras()) {
        if (cam->targetTexture) continue;
        if (!cleared && cam->clearColor) list.clearColor = cam->backgroundColor;
        // Set whatever the camera's own flag says, so only the first camera drawn to the screen
        // can choose the background.
        cleared = true;
        DrawSprites(*cam, list);
    }
    std::vector<UIBatch> batches;
    CollectUIBatches(batches);
    // Batches mapped through a camera go first, so those without one end up on top.
    for (auto& b : batches)
        if (b.map.camera) DrawBatch(b, list);
    for (auto& b : batches)
        if (!b.map.camera) DrawBatch(b, list);
}

}  // namespace engine
