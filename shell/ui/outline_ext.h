#pragma once
// A mesh effect for text and images: widens every triangle of the graphic by a few pixels and
// records each triangle's unwidened texture rectangle in uv1 (min) and uv2 (max), for a material
// that draws the outline in the widened margin.
#include <vector>

#include "engine/ui/mesh.h"

namespace Tolmek_Main {

class OutlineExt : public engine::Cloneable<OutlineExt, engine::BaseMeshEffect> {
public:
    int OutlineWidth = 2;  // pixels, 0 to 6

    // Shared by every instance: meshes are rebuilt one at a time, so one list serves them all and a
    // rebuild allocates nothing once it has grown.
    static std::vector<engine::UIVertex> m_VetexList;

    void Start() override;
    void _Refresh();
    void ModifyMesh(engine::VertexHelper& vh) override;

    static float _Min(float a, float b, float c) { return a < b ? (a < c ? a : c) : (b < c ? b : c); }
    static float _Max(float a, float b, float c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }
    static engine::Vector2 _Min(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
        return {_Min(a.x, b.x, c.x), _Min(a.y, b.y, c.y)};
    }
    static engine::Vector2 _Max(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
        return {_Max(a.x, b.x, c.x), _Max(a.y, b.y, c.y)};
    }

    void _ProcessVertices();
    static engine::UIVertex _SetNewPosAndUV(engine::UIVertex v, int width, engine::Vector2 center,
                                            engine::Vector2 xEdge, engine::Vector2 yEdge, engine::Vector2 tx,
                                            engine::Vector2 ty, engine::Vector4 rect);
};

}  // namespace Tolmek_Main
