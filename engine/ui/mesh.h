#pragma once
// UI meshes built from vertices: a vertex with colour and four texture-coordinate sets, a builder
// for triangle meshes, and the base of components that rewrite a graphic's mesh before it is drawn.
// Images, texts and mesh images run the mesh effects on their object; a graphic without one draws
// straight into the frame.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color;
    Vector4 uv0, uv1, uv2, uv3;
};

// Extra vertex channels a canvas passes to its materials (bits of Canvas::additionalShaderChannels).
enum AdditionalCanvasShaderChannels : int { ChannelNone = 0, TexCoord1 = 1, TexCoord2 = 2, TexCoord3 = 4, Normal = 8,
                                            Tangent = 16 };

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    void AddTriangle(int a, int b, int c);
    // The mesh as a triangle list: three vertices per triangle, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& out) const;
    // Adds a triangle list (three vertices per triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

// A component that rewrites the mesh of the graphic on its object whenever the mesh is rebuilt.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    Graphic* graphic() const { return GetComponent<Graphic>(); }
};

// Whether an enabled mesh effect sits on the graphic's object.
bool HasMeshEffects(const Graphic& g);
// Runs each enabled mesh effect of the graphic's object on `vh`, in component order.
void ApplyMeshEffects(const Graphic& g, VertexHelper& vh);
// Draws a mesh in the graphic's local space. Vertex colours are multiplied by `tint`. With the
// outline material on a canvas that passes uv1 and uv2, the whole (widened) mesh is drawn in the
// outline colour first, then each triangle cut back to its recorded texture rectangle on top.
void DrawUIMesh(DrawList& list, const Graphic& g, const VertexHelper& vh, const SpritePtr& sprite, bool grey,
                Color tint, const ScreenMapper& map);
// Whether the outline material can read the rectangles: it is the graphic's material and its
// canvas passes uv1 and uv2.
bool DrawsOutline(const Graphic& g);

// An image that builds its mesh through a VertexHelper (OnPopulateMesh), lets the mesh effects of
// its object rewrite it, and draws the result. The mesh is rebuilt on every draw; SetVerticesDirty
// counts the requests for tools and tests.
class MeshImage : public Cloneable<MeshImage, Image> {
public:
    virtual void OnPopulateMesh(VertexHelper& vh);
    void SetVerticesDirty() { ++verticesDirtyCount; }
    int verticesDirtyCount = 0;

    // Builds the mesh as drawn: populate, then each enabled effect in component order.
    void BuildMesh(VertexHelper& vh);
    void Draw(DrawList& list, const ScreenMapper& map, float alpha) override;
    // Its mesh comes from OnPopulateMesh, which may read anything: drawn anew every frame.
    bool TraceDrawInputs(InputTrace&) const override { return false; }
};

// Marks the graphic's mesh for a rebuild. Meshes are rebuilt on every draw, so only a mesh image
// keeps the count.
inline void SetVerticesDirty(Graphic* g) {
    if (auto* m = dynamic_cast<MeshImage*>(g)) m->SetVerticesDirty();
}

}  // namespace engine
