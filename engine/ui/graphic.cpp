/*
 * Turns UI rectangles, images and textures into quads and triangles in a DrawList, and sizes and
 * hit-tests them. A Draw starts from the local rectangle, carries its points through the
 * local-to-world matrix and then a ScreenMapper, and writes them between BeginMesh and FinishMesh.
 * Image chooses one of four builders by its type; with mesh effects it builds the mesh in local
 * space, lets the effects change it, and only then places it. The Trace methods feed the values
 * that the drawing reads, so a field newly used by a Draw must be fed there as well, or a reused
 * drawing goes stale.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mesh.h"
#include "engine/ui/ui_kind.h"

namespace engine {

// Makes a new object on each call, so one holder can change its outline colour without touching
// another's.
std::shared_ptr<Material> Material::Outline(Color color) {
    auto m = std::make_shared<Material>();
    m->name = "outline";
    m->outline = true;
    m->outlineColor = color;
    return m;
}

// Hands out one shared object, built on the first call. A change made through this pointer, such
// as a texture offset, reaches every graphic that uses it.
std::shared_ptr<Material> Material::Grey() {
    static auto grey = [] {
        auto m = std::make_shared<Material>();
        m->name = "grey";
        m->grey = true;
        return m;
    }();
    return grey;
}

// Without a camera, world x and y already count as screen units and z is dropped. A default
// ScreenMapper{} thus passes points through unchanged, which Image::Draw relies on to build its
// local mesh.
Vector2 ScreenMapper::operator()(Vector3 world) const {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Reads the vertical scale only, so sideways stretching does not change the result. The sign is
// dropped for mirrored objects: a y scale of -2 under a camera with 50 pixels per unit gives 100.
float ScreenMapper::Scale(const Transform* t) const {
    Vector3 s = t->lossyScale();
    float k = std::fabs(s.y);
    if (camera) k *= camera->PixelsPerUnit();
    return k;
}

RectTransform* Graphic::rectTransform() const {
    return FirstOfKind<RectTransform>(gameObject(), kUiRectTransform, false);
}
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

// Drawing, hit testing and native sizing start from the RectTransform and do nothing without one,
// so it is put in place here.
void Graphic::Awake() { gameObject()->GetOrAddComponent<RectTransform>(); }

// The rectangle is the whole test: transparent parts of a picture take hits as well.
bool Graphic::Raycast(Vector2 local) const {
    auto* rt = rectTransform();
    return rt && rt->rect().Contains(local);
}

// The exact class is compared because a subclass may read more in its own Draw. A subclass without
// its own override gets false and is simply drawn anew.
bool Graphic::TraceDrawInputs(InputTrace& trace) const {
    return typeid(*this) == typeid(Graphic) && TraceGraphicInputs(trace);
}

bool Graphic::TraceGraphicInputs(InputTrace& trace) const {
    if (HasMeshEffects(*this)) return false;
    Color c[2] = {color, transitionTint};
    trace.Add(c);
    // The pointer is fed even when null, so gaining, losing or swapping a material shows. The
    // values follow because a material can be edited in place, which leaves its address the same.
    trace.Add(material.get());
    if (material) {
        trace.Add(material->mainTextureOffset);
        trace.Add(material->outlineColor);
        bool flags[2] = {material->grey, material->outline};
        trace.Add(flags);
    }
    return true;
}

void Graphic::Draw(DrawList& list, const ScreenMapper& map, float alpha) {
    auto* rt = rectTransform();
    if (!rt) return;
    Color c = FinalColor(alpha);
    // Leaving before BeginMesh means an invisible graphic adds no command to the list.
    if (c.a <= 0) return;
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 corners[4];
    rt->GetLocalCorners(corners);
    // The texture corners run lower left, upper left, upper right, lower right, and must stay in
    // step with the order of the position corners.
    Vector2 pos[4], uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) pos[i] = map(m.MultiplyPoint(corners[i]));
    DrawCommand& cmd = list.BeginMesh(nullptr, isGrey());
    list.AddQuad(cmd, pos, uv, c);
    list.FinishMesh(cmd);
}

// ---- Image --------------------------------------------------------------------------------------

namespace {
// Works like the material trace: identity first, then the fields that shape the mesh, since a
// sprite may be changed in place. A null sprite is fed as a null pointer and nothing more.
void TraceSprite(InputTrace& trace, const Sprite* s) {
    trace.Add(s);
    if (!s) return;
    trace.Add(s->rect);
    trace.Add(s->border);
    trace.Add(s->pixelsPerUnit);
    trace.Add(s->renderTexture.get());
}
}  // namespace

bool Image::TraceDrawInputs(InputTrace& trace) const {
    return typeid(*this) == typeid(Image) && TraceImageInputs(trace);
}

bool Image::TraceImageInputs(InputTrace& trace) const {
    if (!TraceGraphicInputs(trace)) return false;
    // Only the sprite that is shown counts: while overrideSprite is set, changing sprite
    // underneath leaves the trace as it was.
    TraceSprite(trace, activeSprite().get());
    int modes[3] = {static_cast<int>(type), static_cast<int>(fillMethod), fillOrigin};
    trace.Add(modes);
    float amounts[2] = {fillAmount, pixelsPerUnitMultiplier};
    trace.Add(amounts);
    bool flags[3] = {fillClockwise, fillCenter, preserveAspect};
    trace.Add(flags);
    return true;
}

// Gives sprite pixels per local unit, with 100 as the neutral density. A sprite at 200 with a
// multiplier of 1 gives 2, so 64 pixels cover 32 units. Without a sprite the density is taken as
// 100.
float Image::pixelsPerUnit() const {
    const auto& s = activeSprite();
    float ppu = s ? s->pixelsPerUnit : 100;
    return ppu / 100.0f * pixelsPerUnitMultiplier;
}

void Image::SetNativeSize() {
    const auto& s = activeSprite();
    auto* rt = rectTransform();
    if (!s || !rt) return;
    float k = pixelsPerUnit();
    // Both anchors are brought to one point before the size is set, so that the parent's size
    // plays no part in the result.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect.width / k, s->rect.height / k});
}

float Image::preferredWidth() const {
    const auto& s = activeSprite();
    if (!s) return 0;
    // A sliced or tiled picture can stretch, so it asks only for room for its borders: 12 and 12
    // pixels at a density of 1 ask for 24 units. Without borders that is 0.
    if (type == Type::Sliced || type == Type::Tiled) return (s->border.left + s->border.right) / pixelsPerUnit();
    return s->rect.width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const auto& s = activeSprite();
    if (!s) return 0;
    if (type == Type::Sliced || type == Type::Tiled) return (s->border.top + s->border.bottom) / pixelsPerUnit();
    return s->rect.height / pixelsPerUnit();
}

namespace {
// Takes the corners in local space and maps each one separately, so rotated and skewed rectangles
// come out right. Positions and texture coordinates are paired in the same order, lower left first
// and then by way of the upper left.
void Quad(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, float x0, float y0,
          float x1, float y1, float u0, float v0, float u1, float v1, Color c) {
    Vector2 pos[4] = {map(m.MultiplyPoint({x0, y0, 0})), map(m.MultiplyPoint({x0, y1, 0})),
                      map(m.MultiplyPoint({x1, y1, 0})), map(m.MultiplyPoint({x1, y0, 0}))};
    Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    list.AddQuad(cmd, pos, uv, c);
}
}  // namespace

void Image::Draw(DrawList& list, const ScreenMapper& map, float alpha) {
    auto* rt = rectTransform();
    if (!rt) return;
    Color c = FinalColor(alpha);
    if (c.a <= 0) return;
    Rect r = rt->rect();
    // Sliced and tiled need a sprite; without one they draw as a plain rectangle.
    Type t = activeSprite() ? type : (type == Type::Filled ? Type::Filled : Type::Simple);
    // Without borders only the middle cell of the nine would have any size, and fillCenter
    // switched off would drop even that. Drawing it as Simple keeps the picture, and also brings
    // preserveAspect and the texture offset into play.
    if (t == Type::Sliced && !hasBorder()) t = Type::Simple;
    // Target, matrix, mapper and colour are parameters so that the same builders serve both the
    // direct drawing and the local mesh for the effects.
    auto drawAs = [&](DrawList& into, const Matrix4x4& m, const ScreenMapper& to, Color colour) {
        DrawCommand& cmd = into.BeginMesh(activeSprite(), isGrey());
        switch (t) {
            case Type::Simple: DrawSimple(into, cmd, m, to, r, colour); break;
            case Type::Sliced: DrawSliced(into, cmd, m, to, r, colour); break;
            case Type::Tiled: DrawTiled(into, cmd, m, to, r, colour); break;
            case Type::Filled: DrawFilled(into, cmd, m, to, r, colour); break;
        }
        into.FinishMesh(cmd);
    };
    if (!HasMeshEffects(*this)) return drawAs(list, transform()->localToWorldMatrix(), map, c);
    // With mesh effects the same quads are built in local space first, for the effects to rewrite.
    DrawList local;
    // The plain colour is used here, not c: transitionTint and alpha go to DrawUIMesh as a tint
    // after the effects have run. Passing c would apply them twice.
    drawAs(local, Matrix4x4::Identity(), ScreenMapper{}, color);
    VertexHelper vh;
    for (const DrawVertex& v : local.vertices)
        vh.AddVert({v.position.x, v.position.y, 0}, Color32::From(v.color), {v.uv.x, v.uv.y, 0, 0});
    // Quads wind as the effects expect them, (0, 1, 2) and (2, 3, 0), so each triangle starts on an edge.
    const auto& ix = local.indices;
    // Looks for six indices that form one quad: 4, 5, 6, 4, 6, 7 become (4, 5, 6) and (6, 7, 4).
    // Anything else, such as the triangles of a radial fill, is copied one triangle at a time.
    for (size_t i = 0; i + 2 < ix.size();) {
        int b = static_cast<int>(ix[i]);
        if (i + 5 < ix.size() && ix[i + 1] == ix[i] + 1 && ix[i + 2] == ix[i] + 2 && ix[i + 3] == ix[i] &&
            ix[i + 4] == ix[i] + 2 && ix[i + 5] == ix[i] + 3) {
            vh.AddTriangle(b, b + 1, b + 2);
            vh.AddTriangle(b + 2, b + 3, b);
            i += 6;
        } else {
            vh.AddTriangle(b, static_cast<int>(ix[i + 1]), static_cast<int>(ix[i + 2]));
            i += 3;
        }
    }
    ApplyMeshEffects(*this, vh);
    Color tint = transitionTint;
    tint.a *= alpha;
    DrawUIMesh(list, *this, vh, activeSprite(), isGrey(), tint, map);
}

void Image::DrawSimple(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, Rect r,
                       Color c) {
    const auto& s = activeSprite();
    // The size checks keep both ratios free of a division by zero; an empty sprite or rectangle
    // skips the fitting.
    if (preserveAspect && s && s->rect.width > 0 && s->rect.height > 0 && r.width > 0 && r.height > 0) {
        float spriteRatio = s->rect.width / s->rect.height, rectRatio = r.width / r.height;
        auto* rt = rectTransform();
        Vector2 pv = rt->pivot();
        // A relatively wider sprite keeps the full width and loses height, otherwise the reverse,
        // and the pivot shares out the spare room. A 2:1 sprite in a 100 by 100 rectangle becomes
        // 50 high, and a pivot y of 0.5 moves it up by 25.
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pv.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pv.x;
            r.width = w;
        }
    }
    // A material's texture offset shifts the picture, which repeats: the shifted picture wraps round
    // and is drawn as up to two pieces along each axis.
    Vector2 off = material && s ? material->mainTextureOffset : Vector2{};
    // Brings each offset into the range from 0 up to 1, negative ones too: 1.25 becomes 0.25 and
    // -0.25 becomes 0.75. The split below depends on that range.
    off.x -= std::floor(off.x);
    off.y -= std::floor(off.y);
    struct Piece {
        float p0, p1, t0, t1;
    };
    auto split = [](float start, float length, float o, Piece out[2]) {
        if (o <= 0) {
            out[0] = {start, start + length, 0, 1};
            return 1;
        }
        // With an offset of 0.25 over a length of 100 the seam lies at 75: the first piece shows
        // the texture from 0.25 to 1, the second fills the last 25 with 0 to 0.25.
        float seam = start + (1 - o) * length;
        out[0] = {start, seam, o, 1};
        out[1] = {seam, start + length, 0, o};
        return 2;
    };
    Piece xs[2], ys[2];
    int nx = split(r.x, r.width, off.x, xs), ny = split(r.y, r.height, off.y, ys);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            Quad(list, cmd, m, map, xs[i].p0, ys[j].p0, xs[i].p1, ys[j].p1, xs[i].t0, ys[j].t0, xs[i].t1, ys[j].t1, c);
}

void Image::DrawSliced(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, Rect r,
                       Color c) {
    const auto& s = activeSprite();
    float k = pixelsPerUnit();
    SpriteBorder b = s->border;
    float bl = b.left / k, br = b.right / k, bb = b.bottom / k, bt = b.top / k;
    // Borders wider than the rectangle shrink in proportion, as the art would overlap otherwise.
    if (bl + br > r.width && bl + br > 0) {
        // Left and right borders of 30 each in a width of 40 become 20 each, which leaves a middle
        // column of no width for the loop to skip.
        float f = r.width / (bl + br);
        bl *= f;
        br *= f;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float f = r.height / (bb + bt);
        bb *= f;
        bt *= f;
    }
    float xs[4] = {r.x, r.x + bl, r.x + r.width - br, r.x + r.width};
    float ys[4] = {r.y, r.y + bb, r.y + r.height - bt, r.y + r.height};
    float w = s->rect.width, h = s->rect.height;
    // Texture cuts come from the unscaled borders, so a shrunken corner still shows its whole art,
    // only smaller.
    float us[4] = {0, b.left / w, 1 - b.right / w, 1};
    float vs[4] = {0, b.bottom / h, 1 - b.top / h, 1};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Cells without area, from a missing border or a squeezed middle, add no quad.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Quad(list, cmd, m, map, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], c);
        }
}

void Image::DrawTiled(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, Rect r,
                      Color c) {
    const auto& s = activeSprite();
    float k = pixelsPerUnit();
    float tw = s->rect.width / k, th = s->rect.height / k;
    // Tiles of half a unit or less are drawn as one stretched picture. This also keeps zero-sized
    // tiles out of the divisions and loops below, which would otherwise never advance.
    if (tw <= 0.5f || th <= 0.5f) return DrawSimple(list, cmd, m, map, r, c);
    // Very small tiles over a big area would make a huge mesh: cap the count.
    float maxTiles = 4096;
    if ((r.width / tw) * (r.height / th) > maxTiles) {
        // Both sides grow by the same factor, so tiles keep their shape. Tiles of 8 by 8 over 1024
        // by 1024 would be 16384; a factor of 2 makes them 16 by 16, which gives 4096.
        float f = std::sqrt((r.width / tw) * (r.height / th) / maxTiles);
        tw *= f;
        th *= f;
    }
    // The small margin stops rounding in the running sum from adding a sliver of a tile at the far
    // edge.
    for (float y = r.y; y < r.y + r.height - 1e-3f; y += th) {
        float y1 = std::min(y + th, r.y + r.height);
        for (float x = r.x; x < r.x + r.width - 1e-3f; x += tw) {
            float x1 = std::min(x + tw, r.x + r.width);
            // The last tile is cut, not squeezed: with tiles of 40 over a width of 100, the third
            // is 20 wide and its u ends at 0.5.
            Quad(list, cmd, m, map, x, y, x1, y1, 0, 0, (x1 - x) / tw, (y1 - y) / th, c);
        }
    }
}

void Image::DrawFilled(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, Rect r,
                       Color c) {
    float f = Clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // The same fractions cut the rectangle and the texture, so the picture is uncovered rather
        // than squashed. At 0.25 from the right, u runs from 0.75 to 1 over the last quarter of
        // the width.
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (fillMethod == FillMethod::Horizontal) {
            if (fillOrigin == Right) u0 = 1 - f;
            else u1 = f;
        } else {
            if (fillOrigin == Top) v0 = 1 - f;
            else v1 = f;
        }
        Quad(list, cmd, m, map, r.x + r.width * u0, r.y + r.height * v0, r.x + r.width * u1, r.y + r.height * v1, u0,
             v0, u1, v1, c);
        return;
    }
    // Radial fills: a fan from the centre (or a corner, or an edge middle) swept over the fill angle;
    // each rim point is where the ray meets the rectangle.
    Vector2 centre{0.5f, 0.5f};
    float start = 0, range = 360;  // degrees, 0 = +x, counter-clockwise positive
    if (fillMethod == FillMethod::Radial360) {
        static const float starts[4] = {270, 180, 90, 0};  // Bottom, Left, Top, Right
        // The mask keeps the origin inside the four-entry tables whatever was set: 5 counts as 1.
        start = starts[fillOrigin & 3];
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float starts[4] = {0, 270, 180, 90};  // lowest angle of the half turn
        centre = centres[fillOrigin & 3];
        start = starts[fillOrigin & 3];
        range = 180;
    } else {
        static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float starts[4] = {0, 270, 180, 90};  // lowest angle of the quarter
        centre = centres[fillOrigin & 3];
        start = starts[fillOrigin & 3];
        range = 90;
    }
    // Clockwise sweeps start at the far side of the range.
    float sweep = range * f;
    float dir = fillClockwise ? -1.0f : 1.0f;
    // The tables hold the lowest angle, so a clockwise sweep must begin at the highest. A
    // half-filled quarter from origin 0 then runs from 90 down to 45 degrees. A full turn begins
    // and ends at the same edge and needs no shift.
    if (fillMethod != FillMethod::Radial360 && fillClockwise) start += range;
    // Works in the unit square, not in real proportions, so from the centre 45 degrees meets the
    // corner (1, 1) even in a wide rectangle. The nearest side that the ray heads for sets the
    // length.
    auto rim = [&](float deg) {
        float a = deg * kDeg2Rad;
        float dx = std::cos(a), dy = std::sin(a);
        float t = 1e9f;
        // The threshold ignores directions that are zero but for rounding. With the centre on an
        // edge, a tiny wrong-signed component would give a length of 0 and collapse the rim point
        // onto the centre.
        if (dx > 1e-6f) t = std::min(t, (1 - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
        if (dy > 1e-6f) t = std::min(t, (1 - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    auto vert = [&](Vector2 n) {
        Vector3 p{r.x + r.width * n.x, r.y + r.height * n.y, 0};
        // The normalized point doubles as the texture coordinate, which keeps the picture still
        // while the fill sweeps over it.
        return DrawVertex{map(m.MultiplyPoint(p)), c, n};
    };
    // One triangle covers at most 5 degrees, so a full turn takes 72, and even the smallest fill
    // takes 2.
    int steps = std::max(2, static_cast<int>(std::ceil(sweep / 5.0f)));
    DrawVertex vc = vert(centre);
    Vector2 prev = rim(start);
    for (int i = 1; i <= steps; ++i) {
        Vector2 next = rim(start + dir * sweep * i / steps);
        list.AddTriangle(cmd, vc, vert(prev), vert(next));
        prev = next;
    }
}

// ---- RawImage -----------------------------------------------------------------------------------

bool RawImage::TraceDrawInputs(InputTrace& trace) const {
    if (typeid(*this) != typeid(RawImage) || !TraceGraphicInputs(trace)) return false;
    trace.Add(texture.get());
    if (texture) {
        // The size is fed because Draw takes the sprite's rectangle from it.
        int size[2] = {texture->width, texture->height};
        trace.Add(size);
    }
    trace.Add(uvRect);
    return true;
}

void RawImage::Draw(DrawList& list, const ScreenMapper& map, float alpha) {
    auto* rt = rectTransform();
    if (!rt) return;
    Color c = FinalColor(alpha);
    if (c.a <= 0) return;
    // The texture is wrapped in a sprite made for this drawing, as BeginMesh takes a sprite.
    // Without a texture it stays null and the rectangle is drawn in plain colour.
    SpritePtr s;
    if (texture) {
        s = std::make_shared<Sprite>();
        s->name = gameObject()->name;
        s->renderTexture = texture;
        s->rect = Rect{0, 0, float(texture->width), float(texture->height)};
    }
    Rect r = rt->rect();
    Matrix4x4 m = transform()->localToWorldMatrix();
    DrawCommand& cmd = list.BeginMesh(s, isGrey());
    // uvRect selects the part shown: x 0.5 with width 0.5 gives the right half of the texture.
    Quad(list, cmd, m, map, r.x, r.y, r.x + r.width, r.y + r.height, uvRect.x, uvRect.y, uvRect.x + uvRect.width,
         uvRect.y + uvRect.height, c);
    list.FinishMesh(cmd);
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    if (auto* rt = rectTransform()) rt->SetSizeDelta({float(texture->width), float(texture->height)});
}

}  // namespace engine
