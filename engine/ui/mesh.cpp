#include "engine/ui/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

Color32 Color32::From(Color c) {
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

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    for (int i : indices_)
        if (i >= 0 && i < currentVertCount()) out.push_back(vertices_[static_cast<size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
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
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void MeshImage::BuildMesh(VertexHelper& vh) {
    OnPopulateMesh(vh);
    for (auto* effect : gameObject()->GetComponents<BaseMeshEffect>())
        if (effect->isActiveAndEnabled()) effect->ModifyMesh(vh);
}

void MeshImage::Draw(DrawList& list, const ScreenMapper& map, float alpha) {
    if (!rectTransform()) return;
    if (color.a * transitionTint.a * alpha <= 0) return;
    VertexHelper vh;
    BuildMesh(vh);
    Matrix4x4 m = transform()->localToWorldMatrix();
    DrawCommand& cmd = list.BeginMesh(activeSprite(), isGrey());
    // Vertex colours carry the image's colour; the selectable's tint and the groups' alpha go on top.
    auto toDraw = [&](const UIVertex& v) {
        Color c = v.color.ToColor();
        Color t{c.r * transitionTint.r, c.g * transitionTint.g, c.b * transitionTint.b, c.a * transitionTint.a * alpha};
        return DrawVertex{map(m.MultiplyPoint(v.position)), t, {v.uv0.x, v.uv0.y}};
    };
    const auto& verts = vh.vertices();
    const auto& idx = vh.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        auto at = [&](size_t k) -> const UIVertex& { return verts[static_cast<size_t>(idx[k])]; };
        list.AddTriangle(cmd, toDraw(at(i)), toDraw(at(i + 1)), toDraw(at(i + 2)));
    }
    list.FinishMesh(cmd);
}

}  // namespace engine
