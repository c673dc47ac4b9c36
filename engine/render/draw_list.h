#pragma once
// What a frame draws, in order, as plain data: meshes (textured or placeholder panels), text runs and
// clip rectangles. Positions are logical screen units, origin bottom-left, y up. The engine fills a
// DrawList; a backend (the SDL window, the off-screen software renderer) draws it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // normalised in the sprite's texture, v from the bottom
};

enum class DrawKind : uint8_t { Mesh, Text, PushClip, PopClip };

struct DrawCommand {
    DrawKind kind = DrawKind::Mesh;
    // Mesh: a triangle list in the list's vertex and index pools.
    SpritePtr sprite;  // null: untextured (plain colour)
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool grey = false;  // the grey material
    Rect bounds;        // screen bounds of the mesh; a placeholder sprite writes its name in it
    // Text: one run of one style, `position` is the top-left of its line box.
    std::string text;
    float fontSize = 0;
    Color color;
    Vector2 position;
    bool bold = false, italic = false;
    float outline = 0;  // an outline of this width in screen units, drawn in outlineColor under the run
    Color outlineColor;
    // PushClip: the clip rectangle (intersected with the enclosing one by the backend).
    Rect clip;
};

struct DrawList {
    int width = 720, height = 1280;
    Color clearColor{0.12f, 0.12f, 0.14f, 1};
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
    }
    // Adds a quad (corners bottom-left, top-left, top-right, bottom-right) to the current mesh command,
    // or starts one.
    DrawCommand& BeginMesh(SpritePtr sprite, bool grey);
    void AddQuad(DrawCommand& cmd, const Vector2 pos[4], const Vector2 uv[4], Color c);
    void AddTriangle(DrawCommand& cmd, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    void FinishMesh(DrawCommand& cmd);
    void AddText(std::string text, float size, Color color, Vector2 topLeft, bool bold, bool italic);
    void PushClip(Rect r);
    void PopClip();
};

// A backend draws a list; `Present` shows it (the window) or keeps it (off-screen).
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(const DrawList& list) = 0;
};

}  // namespace engine
