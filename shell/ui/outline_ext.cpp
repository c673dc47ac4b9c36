/*
 * Rewrites a graphic's triangles so that a shader has room to draw an outline around them.
 * ModifyMesh takes the mesh out as a flat triangle list, _ProcessVertices pushes the corners
 * outward and shifts their texture coordinates to match, and the result replaces the mesh. The
 * shared list is overwritten by each rebuild, so nothing in it may be kept between calls.
 */
#include "shell/ui/outline_ext.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace Tolmek_Main {

using engine::Vector2;

std::vector<engine::UIVertex> OutlineExt::m_VetexList;

namespace {
Vector2 XY(engine::Vector3 p) { return {p.x, p.y}; }
Vector2 XY(engine::Vector4 p) { return {p.x, p.y}; }
Vector2 Sub(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vector2 Normalized(Vector2 v) {
    float l = Length(v);
    return l > 1e-5f ? Vector2{v.x / l, v.y / l} : Vector2{0, 0};
}
}  // namespace

void OutlineExt::Start() {
    engine::Graphic* g = graphic();
    // uv1 and uv2 reach the shader only if the canvas passes these channels on. They are added to
    // the existing mask, so channels others asked for stay on.
    if (engine::Canvas* canvas = g ? g->canvas() : nullptr) {
        int need = engine::TexCoord1 | engine::TexCoord2;
        if ((canvas->additionalShaderChannels & need) != need) canvas->additionalShaderChannels |= need;
    }
    _Refresh();
}

// OutlineWidth is a plain field: after changing it, call this so that the mesh is rebuilt with the
// new width.
void OutlineExt::_Refresh() { engine::SetVerticesDirty(graphic()); }

void OutlineExt::ModifyMesh(engine::VertexHelper& vh) {
    vh.GetUIVertexStream(m_VetexList);
    _ProcessVertices();
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_VetexList);
}

void OutlineExt::_ProcessVertices() {
    const size_t count = m_VetexList.size();
    // Written as i + 3 <= count because count - 3 would wrap around for an empty list; an
    // incomplete last triangle is left as it is.
    for (size_t i = 0; i + 3 <= count; i += 3) {
        engine::UIVertex& v1 = m_VetexList[i];
        engine::UIVertex& v2 = m_VetexList[i + 1];
        engine::UIVertex& v3 = m_VetexList[i + 2];
        // v1, v2 and v3 refer into the list and are overwritten below, so positions and texture
        // coordinates are copied first and all three corners are computed from unwidened values.
        Vector2 p1 = XY(v1.position), p2 = XY(v2.position), p3 = XY(v3.position);
        Vector2 center = {(_Min(p1.x, p2.x, p3.x) + _Max(p1.x, p2.x, p3.x)) * 0.5f,
                          (_Min(p1.y, p2.y, p3.y) + _Max(p1.y, p2.y, p3.y)) * 0.5f};
        Vector2 e1 = Sub(p2, p1), e2 = Sub(p3, p2);
        Vector2 uv1 = XY(v1.uv0), uv2 = XY(v2.uv0), uv3 = XY(v3.uv0);
        Vector2 xEdge, yEdge, tx, ty;
        // The more horizontal of the first two edges becomes the x edge. For (0,0), (0,50),
        // (100,50) the edges are (0,50) and (100,0), so the second is chosen, with its texture
        // step uv3 - uv2.
        if (std::fabs(Normalized(e1).x) > std::fabs(Normalized(e2).x)) {
            xEdge = e1, yEdge = e2, tx = Sub(uv2, uv1), ty = Sub(uv3, uv2);
        } else {
            xEdge = e2, yEdge = e1, tx = Sub(uv3, uv2), ty = Sub(uv2, uv1);
        }
        Vector2 uvMin = _Min(uv1, uv2, uv3), uvMax = _Max(uv1, uv2, uv3);
        engine::Vector4 rect{uvMin.x, uvMin.y, uvMax.x, uvMax.y};
        v1 = _SetNewPosAndUV(v1, OutlineWidth, center, xEdge, yEdge, tx, ty, rect);
        v2 = _SetNewPosAndUV(v2, OutlineWidth, center, xEdge, yEdge, tx, ty, rect);
        v3 = _SetNewPosAndUV(v3, OutlineWidth, center, xEdge, yEdge, tx, ty, rect);
    }
}

engine::UIVertex OutlineExt::_SetNewPosAndUV(engine::UIVertex v, int width, Vector2 center, Vector2 xEdge,
                                             Vector2 yEdge, Vector2 tx, Vector2 ty, engine::Vector4 rect) {
    float w = static_cast<float>(width);
    float dx = v.position.x > center.x ? w : -w;
    float dy = v.position.y > center.y ? w : -w;
    v.position.x += dx;
    v.position.y += dy;
    float sx = xEdge.x > 0 ? 1.0f : -1.0f;
    float sy = yEdge.y > 0 ? 1.0f : -1.0f;
    // A degenerate edge has no texture scale: it moves the texture coordinates by nothing.
    float lx = Length(xEdge), ly = Length(yEdge);
    // The texture moves at the triangle's own scale. With an x edge of 100, a texture step of 1
    // and width 2, a right-hand corner goes from u = 1 to 1.02. If the edge runs leftwards, sx and
    // tx both change sign and the result is the same.
    float kx = lx > 1e-5f ? dx * sx / lx : 0;
    float ky = ly > 1e-5f ? dy * sy / ly : 0;
    v.uv0 = {v.uv0.x + tx.x * kx + ty.x * ky, v.uv0.y + tx.y * kx + ty.y * ky, 0, 0};
    v.uv1 = {rect.x, rect.y, 0, 0};
    v.uv2 = {rect.z, rect.w, 0, 0};
    return v;
}

}  // namespace Tolmek_Main
