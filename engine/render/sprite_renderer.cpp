/*
 * Works out where a sprite lies in the world and whether a point hits a box. GetWorldCorners sizes
 * the rectangle in local units and passes it through the object's matrix, and bounds encloses the
 * result.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

std::string SpriteRenderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
    int id = SortingLayer::NameToID(name);
    // An unknown layer name, reported as a negative id, falls back to layer 0.
    sortingLayerID = id < 0 ? 0 : id;
}

int SpriteRenderer::sortingLayerValue() const { return sortingLayerID; }

void SpriteRenderer::GetWorldCorners(Vector3 out[4]) const {
    float w = 1, h = 1, px = 0.5f, py = 0.5f;
    if (sprite) {
        // Pixels become world units: 200 by 100 pixels at 100 per unit is 2 by 1, and a centred
        // pivot puts the lower left corner at (-1, -0.5).
        w = sprite->rect.width / sprite->pixelsPerUnit;
        h = sprite->rect.height / sprite->pixelsPerUnit;
        px = sprite->pivot.x;
        py = sprite->pivot.y;
    }
    float x0 = -px * w, y0 = -py * h;
    Matrix4x4 m = transform()->localToWorldMatrix();
    out[0] = m.MultiplyPoint({x0, y0, 0});
    out[1] = m.MultiplyPoint({x0, y0 + h, 0});
    out[2] = m.MultiplyPoint({x0 + w, y0 + h, 0});
    out[3] = m.MultiplyPoint({x0 + w, y0, 0});
}

Rect SpriteRenderer::bounds() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    // Testing in local space undoes the object's rotation and scale, so half sizes suffice; a
    // point exactly on the edge counts as a hit.
    Vector3 local = transform()->InverseTransformPoint(Vector3(world.x, world.y, transform()->position().z));
    return std::abs(local.x - offset.x) <= size.x * 0.5f && std::abs(local.y - offset.y) <= size.y * 0.5f;
}

}  // namespace engine
