/*
 * Turns a graphic into triangles and hands them to the draw list. MeshImage::Draw runs the chain:
 * the populate step fills a VertexHelper, the enabled effects on the object rewrite it, and
 * DrawUIMesh takes each vertex through the object's matrix and the screen mapper. With an outline
 * material the same triangles are drawn in two passes, and the second reads the texture rectangle
 * recorded in uv1 and uv2. The VertexHelper is local to one draw, so no mesh is kept between
 * frames.
 */
#include "engine/ui/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_kind.h"

namespace engine {

Color32 Color32::From(Color c) {
    // Clamping before scaling makes an out-of-range channel saturate rather than wrap in the byte:
    // 1.5 gives 255, -0.2 gives 0, and 0.5 becomes 127.5, which rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

// Shared vertices are written out once per use, so a quad of 4 vertices and 6 indices yields 6
// entries. Earlier contents of `out` are dropped.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    for (int i : indices_)
        if (i >= 0 && i < currentVertCount()) out.push_back(vertices_[static_cast<size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // An incomplete triangle at the end is ignored: 8 vertices add 6. The rest is appended, so a
    // caller replacing the mesh must Clear first.
    size_t whole = stream.size() - stream.size() % 3;
    for (size_t i = 0; i < whole; ++i) {
        indices_.push_back(currentVertCount());
        vertices_.push_back(stream[i]);
    }
}

// The plain mesh of an image: its rectangle with the whole sprite.
void MeshImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color32 c = Color32::From(color);
    vh.AddVert({r.x, r.y, 0}, c, {0, 0, 0, 0});
    vh.AddVert({r.x, r.y + r.height, 0}, c, {0, 1, 0, 0});
    vh.AddVert({r.x + r.width, r.y + r.height, 0}, c, {1, 1, 0, 0});
    vh.AddVert({r.x + r.width, r.y, 0}, c, {1, 0, 0, 0});
    // The indices count on the Clear above. Both triangles run clockwise with y up and share the
    // diagonal from corner 0 to corner 2.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

bool HasMeshEffects(const Graphic& g) {
    for (auto& c : g.gameObject()->Components())
        if ((UiKindOf(c.get()) & kUiMeshEffect) && c->isActiveAndEnabled()) return true;
    return false;
}

void ApplyMeshEffects(const Graphic& g, VertexHelper& vh) {
    for (auto* effect : g.gameObject()->GetComponents<BaseMeshEffect>())
        if (effect->isActiveAndEnabled()) effect->ModifyMesh(vh);
}

bool DrawsOutline(const Graphic& g) {
    const Canvas* c = g.canvas();
    // The mask is 1 | 2 = 3, and both bits must be set; a canvas passing just one of the two
    // channels gets no outline.
    const int both = AdditionalCanvasShaderChannels::TexCoord1 | AdditionalCanvasShaderChannels::TexCoord2;
    return g.material && g.material->outline && c && (c->additionalShaderChannels & both) == both;
}

namespace {

// A triangle's vertices moved back inside the texture rectangle it recorded (uv1 to uv2), at the
// triangle's own texture scale: the part of a widened triangle the unwidened one covered.
void CutToRecordedRect(UIVertex t[3]) {
    float px0 = t[0].position.x, px1 = px0, py0 = t[0].position.y, py1 = py0;
    float u0 = t[0].uv0.x, u1 = u0, v0 = t[0].uv0.y, v1 = v0;
    for (int k = 1; k < 3; ++k) {
        px0 = std::min(px0, t[k].position.x), px1 = std::max(px1, t[k].position.x);
        py0 = std::min(py0, t[k].position.y), py1 = std::max(py1, t[k].position.y);
        u0 = std::min(u0, t[k].uv0.x), u1 = std::max(u1, t[k].uv0.x);
        v0 = std::min(v0, t[k].uv0.y), v1 = std::max(v1, t[k].uv0.y);
    }
    // Local units per texture unit: a triangle 20 wide whose u spans 0.5 has a scale of 40. A span
    // of nearly zero gives scale 0, which avoids the division and leaves positions on that axis
    // where they are.
    float sx = u1 - u0 > 1e-6f ? (px1 - px0) / (u1 - u0) : 0;
    float sy = v1 - v0 > 1e-6f ? (py1 - py0) / (v1 - v0) : 0;
    for (int k = 0; k < 3; ++k) {
        // Taking the min and max lets uv1 and uv2 hold the corners in either order. At scale 40, a
        // vertex at u 0.6 with a rectangle from 0.2 to 0.5 is clamped to 0.5 and its x moves back
        // by 4.
        float u = std::clamp(t[k].uv0.x, std::min(t[k].uv1.x, t[k].uv2.x), std::max(t[k].uv1.x, t[k].uv2.x));
        float v = std::clamp(t[k].uv0.y, std::min(t[k].uv1.y, t[k].uv2.y), std::max(t[k].uv1.y, t[k].uv2.y));
        t[k].position.x -= (t[k].uv0.x - u) * sx;
        t[k].position.y -= (t[k].uv0.y - v) * sy;
        t[k].uv0.x = u;
        t[k].uv0.y = v;
    }
}

}  // namespace

void DrawUIMesh(DrawList& list, const Graphic& g, const VertexHelper& vh, const SpritePtr& sprite, bool grey,
                Color tint, const ScreenMapper& map) {
    Matrix4x4 m = g.transform()->localToWorldMatrix();
    auto toDraw = [&](const UIVertex& v) {
        Color c = v.color.ToColor();
        return DrawVertex{map(m.MultiplyPoint(v.position)), {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a},
                          {v.uv0.x, v.uv0.y}};
    };
    const auto& verts = vh.vertices();
    const auto& idx = vh.indices();
    auto at = [&](size_t k) -> const UIVertex& { return verts[static_cast<size_t>(idx[k])]; };
    auto valid = [&](size_t k) { return idx[k] >= 0 && static_cast<size_t>(idx[k]) < verts.size(); };
    const bool outline = DrawsOutline(g);
    if (outline) {
        Color oc = g.material->outlineColor;
        // The outline fades with the tint's alpha; the vertices' own colours are replaced, alpha
        // included.
        oc.a *= tint.a;
        DrawCommand& back = list.BeginMesh(nullptr, false);
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            // at() does not check its index, so a triangle with one bad index is skipped whole.
            if (!valid(i) || !valid(i + 1) || !valid(i + 2)) continue;
            DrawVertex a = toDraw(at(i)), b = toDraw(at(i + 1)), c = toDraw(at(i + 2));
            a.color = b.color = c.color = oc;
            list.AddTriangle(back, a, b, c);
        }
        list.FinishMesh(back);
    }
    DrawCommand& cmd = list.BeginMesh(sprite, grey);
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (!valid(i) || !valid(i + 1) || !valid(i + 2)) continue;
        // The cut works on copies, because triangles can share a vertex and each must be cut at
        // its own scale.
        UIVertex t[3] = {at(i), at(i + 1), at(i + 2)};
        if (outline) CutToRecordedRect(t);
        list.AddTriangle(cmd, toDraw(t[0]), toDraw(t[1]), toDraw(t[2]));
    }
    list.FinishMesh(cmd);
}

void MeshImage::BuildMesh(VertexHelper& vh) {
    OnPopulateMesh(vh);
    ApplyMeshEffects(*this, vh);
}

void MeshImage::Draw(DrawList& list, const ScreenMapper& map, float alpha) {
    if (!rectTransform()) return;
    // With nothing visible the mesh is not built, so the effects do not run either.
    if (color.a * transitionTint.a * alpha <= 0) return;
    VertexHelper vh;
    BuildMesh(vh);
    // Vertex colours carry the image's colour; the selectable's tint and the groups' alpha go on top.
    Color tint = transitionTint;
    tint.a *= alpha;
    DrawUIMesh(list, *this, vh, activeSprite(), isGrey(), tint, map);
}

}  // namespace engine
