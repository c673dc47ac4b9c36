/*
 * Appends draw commands in order while the geometry of all meshes goes into two shared pools, one
 * of vertices and one of indices. BeginMesh records where a mesh's ranges start, the Add calls
 * append to the pools and raise its counts, and FinishMesh works out the bounds or drops an empty
 * mesh. The ranges are contiguous, so one mesh must be finished before the next begins.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

// The reference points into `commands`, so it holds only until another command is added.
DrawCommand& DrawList::BeginMesh(SpritePtr sprite, bool grey) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Mesh;
    cmd.sprite = std::move(sprite);
    cmd.grey = grey;
    cmd.firstVertex = static_cast<uint32_t>(vertices.size());
    cmd.firstIndex = static_cast<uint32_t>(indices.size());
    commands.push_back(std::move(cmd));
    return commands.back();
}

void DrawList::AddQuad(DrawCommand& cmd, const Vector2 pos[4], const Vector2 uv[4], Color c) {
    uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], c, uv[i]});
    // Indices count from the start of the shared pool, not of the mesh: with 8 vertices already
    // there, the quad adds 8, 9, 10 and 8, 10, 11.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    cmd.vertexCount += 4;
    cmd.indexCount += 6;
}

void DrawList::AddTriangle(DrawCommand& cmd, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (uint32_t i = 0; i < 3; ++i) indices.push_back(base + i);
    cmd.vertexCount += 3;
    cmd.indexCount += 3;
}

void DrawList::FinishMesh(DrawCommand& cmd) {
    if (cmd.vertexCount == 0) {
        // Removes the last command, so `cmd` must still be the last one here.
        commands.pop_back();
        return;
    }
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (uint32_t i = cmd.firstVertex; i < cmd.firstVertex + cmd.vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        x1 = std::max(x1, vertices[i].position.x);
        y1 = std::max(y1, vertices[i].position.y);
    }
    cmd.bounds = Rect{x0, y0, x1 - x0, y1 - y0};
}

void DrawList::AddText(std::string text, float size, Color color, Vector2 topLeft, bool bold, bool italic) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Text;
    cmd.text = std::move(text);
    cmd.fontSize = size;
    cmd.color = color;
    cmd.position = topLeft;
    cmd.bold = bold;
    cmd.italic = italic;
    commands.push_back(std::move(cmd));
}

void DrawList::PushClip(Rect r) {
    DrawCommand cmd;
    cmd.kind = DrawKind::PushClip;
    cmd.clip = r;
    commands.push_back(std::move(cmd));
}

void DrawList::PopClip() {
    DrawCommand cmd;
    cmd.kind = DrawKind::PopClip;
    commands.push_back(std::move(cmd));
}

}  // namespace engine
