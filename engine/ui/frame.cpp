#include "engine/ui/frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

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
        layer = group->sortingLayerID;
        order = group->sortingOrder;
    }
    layer = SortingLayer::GetLayerValueFromName(SortingLayer::IDToName(layer));
}

void DrawSprites(const Camera& cam, DrawList& list, Color tint) {
    const ScreenProjection project = cam.Projection();
    auto renderers = Runtime::Current().FindObjectsOfType<SpriteRenderer>();
    std::vector<SortedSprite> sorted;
    sorted.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        SpriteRenderer* sr = renderers[i];
        if (!cam.SeesLayer(sr->gameObject()->layer) || sr->color.a <= 0) continue;
        SortedSprite s{sr, 0, 0, sr->transform()->position().z, i};
        SortingOf(sr, s.layer, s.order);
        sorted.push_back(s);
    }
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
            Vector3 p = project(c[i]);
            pos[i] = {p.x, p.y};
        }
        float u0 = sr->flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = sr->flipY ? 1.0f : 0.0f, v1 = 1 - v0;
        Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        SpritePtr sprite = sr->sprite ? sr->sprite : Sprite::Placeholder(sr->gameObject()->name);
        DrawCommand& cmd = list.BeginMesh(sprite, sr->grey);
        Color col = sr->color;
        list.AddQuad(cmd, pos, uv, {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a});
        list.FinishMesh(cmd);
    }
}


// Skeletal figures have no art: each is drawn as a small figure in its data's colour, turned the way
// its skeleton faces (mirrored, front or back by the animation's name), sitting or walking as its
// clip says, with the clip's name under its feet.
struct FigurePainter {
    ScreenProjection cam;
    DrawList& list;
    Color tint;
    DrawCommand* cmd = nullptr;

    Color Lit(Color c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}; }
    // A box in world units around (cx, cy).
    void Box(float cx, float cy, float w, float h, Color c) {
        Vector2 pos[4];
        const float xs[4] = {cx - w / 2, cx - w / 2, cx + w / 2, cx + w / 2};
        const float ys[4] = {cy - h / 2, cy + h / 2, cy + h / 2, cy - h / 2};
        for (int i = 0; i < 4; ++i) {
            Vector3 p = cam({xs[i], ys[i], 0});
            pos[i] = {p.x, p.y};
        }
        const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        list.AddQuad(*cmd, pos, uv, Lit(c));
    }

    void Paint(const SkeletonAnimation& sk) {
        const SkeletonData* data = sk.skeleton.Data();
        Vector3 at = sk.transform()->position();
        Vector3 scale = sk.transform()->lossyScale();
        float w = data->width / 100 * std::fabs(scale.x), h = data->height / 100 * std::fabs(scale.y);
        std::string clip = sk.CurrentAnimationName(0);
        bool back = clip.rfind("back", 0) == 0;
        bool sit = clip.find("_sit") != std::string::npos || clip.rfind("sit", 0) == 0;
        bool walk = clip.find("walk") != std::string::npos || clip.find("serve") != std::string::npos;
        bool eat = clip.find("eat") != std::string::npos;
        float face = sk.skeleton.ScaleX < 0 ? -1.0f : 1.0f;
        float phase = 0;
        if (auto e = sk.state.GetCurrent(0); e && e->AnimationEnd() > 0)
            phase = e->AnimationTime() / e->AnimationEnd();
        const Color body = data->color, dark{body.r * 0.55f, body.g * 0.55f, body.b * 0.55f, 1};
        const Color skin{0.98f, 0.84f, 0.70f, 1}, hair{0.25f, 0.17f, 0.12f, 1};

        DrawCommand& c = list.BeginMesh(nullptr, false);
        cmd = &c;
        Box(at.x, at.y, w * 0.9f, h * 0.08f, {0, 0, 0, 0.25f});  // shadow at the feet
        float legH = h * 0.3f, torsoH = h * 0.38f, headS = w * 0.55f;
        float hip = at.y + legH;
        if (sit) {
            hip = at.y + legH * 0.55f;
            Box(at.x + face * w * 0.2f, hip - legH * 0.1f, w * 0.7f, legH * 0.22f, dark);  // thighs forward
            Box(at.x + face * w * 0.5f, at.y + legH * 0.25f, w * 0.16f, legH * 0.5f, dark);
            Box(at.x - face * w * 0.1f, at.y + legH * 0.3f, w * 0.8f, legH * 0.12f, {0.55f, 0.36f, 0.2f, 1});  // seat
        } else {
            float swing = walk ? std::sin(phase * 6.2831853f) * w * 0.18f : 0;
            Box(at.x - w * 0.14f + swing, at.y + legH / 2, w * 0.2f, legH, dark);
            Box(at.x + w * 0.14f - swing, at.y + legH / 2, w * 0.2f, legH, dark);
        }
        float bob = walk ? std::fabs(std::sin(phase * 6.2831853f)) * h * 0.02f : 0;
        float torsoY = hip + torsoH / 2 + bob;
        Box(at.x, torsoY, w * 0.7f, torsoH, body);
        if (data->apron) Box(at.x, torsoY - torsoH * 0.12f, w * 0.5f, torsoH * 0.76f, *data->apron);
        // Arms: forward while walking or eating, down otherwise.
        float armY = torsoY + torsoH * 0.1f;
        if (eat) {
            Box(at.x + face * w * 0.4f, armY, w * 0.35f, h * 0.06f, body);
            Box(at.x + face * w * 0.55f, armY - h * 0.05f, w * 0.3f, h * 0.06f, {1, 1, 1, 1});  // the bowl
        } else {
            Box(at.x - w * 0.42f, armY - torsoH * 0.1f, w * 0.14f, torsoH * 0.8f, body);
            Box(at.x + w * 0.42f, armY - torsoH * 0.1f, w * 0.14f, torsoH * 0.8f, body);
        }
        float headY = hip + torsoH + headS / 2 + bob;
        Box(at.x, headY, headS, headS, back ? hair : skin);
        if (!back) {
            Box(at.x, headY + headS * 0.38f, headS, headS * 0.25f, hair);
            float ex = at.x + face * headS * 0.12f;
            Box(ex - headS * 0.14f, headY + headS * 0.05f, headS * 0.1f, headS * 0.12f, {0.1f, 0.1f, 0.1f, 1});
            Box(ex + headS * 0.14f, headY + headS * 0.05f, headS * 0.1f, headS * 0.12f, {0.1f, 0.1f, 0.1f, 1});
            Box(ex, headY - headS * 0.22f, headS * 0.3f, headS * 0.06f, {0.7f, 0.2f, 0.2f, 1});
        }
        if (data->hat) {
            // A brim, then the crown above it: a tall one reads as a cook's, a low one as a cap.
            const float crown = headS * data->hatHeight;
            Box(at.x, headY + headS * 0.5f, headS * 1.1f, headS * 0.14f, *data->hat);
            Box(at.x, headY + headS * 0.57f + crown / 2, headS * 0.85f, crown, *data->hat);
            Box(at.x, headY + headS * 0.5f, headS * 1.1f, headS * 0.03f, {0, 0, 0, 0.35f});
        }
        list.FinishMesh(c);

        // The clip without its facing prefix, under the feet.
        std::string label = clip;
        for (const char* prefix : {"front_", "back_"})
            if (label.rfind(prefix, 0) == 0) label = label.substr(std::string(prefix).size());
        if (label.empty()) return;
        Vector3 s = cam({at.x, at.y - h * 0.06f, 0});
        float size = 14;
        float textW = static_cast<float>(label.size()) * size * 0.55f;
        // The label's colour tells what the figure is at: eating green, walking pale, the rest white.
        Color ink = eat ? Color{0.6f, 1, 0.55f, 1} : walk ? Color{0.85f, 0.9f, 1, 0.9f} : Color{1, 1, 1, 0.9f};
        list.AddText(label, size, ink, {s.x - textW / 2, s.y}, false, false);
    }
};

void DrawFigures(const Camera& cam, DrawList& list, Color tint) {
    struct Figure {
        float y;
        SkeletonAnimation* sk;
    };
    std::vector<Figure> figures;
    for (SkeletonAnimation* sk : Runtime::Current().FindObjectsOfType<SkeletonAnimation>()) {
        if (dynamic_cast<SkeletonGraphic*>(sk) || sk->GetComponent<RectTransform>()) continue;  // UI figures
        if (!sk->valid() || !cam.SeesLayer(sk->gameObject()->layer)) continue;
        figures.push_back({sk->transform()->position().y, sk});
    }
    // Farther up the screen is farther away: drawn first.
    std::stable_sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) { return a.y > b.y; });
    FigurePainter painter{cam.Projection(), list, tint};
    for (const Figure& f : figures) painter.Paint(*f.sk);
}

// Draws the items of a batch in order, each through `drawItem(index, item)`, between the clip
// commands their masks need.
template <typename DrawItem>
void DrawBatchWith(const UIBatch& b, DrawList& list, DrawItem&& drawItem) {
    bool clipping = false;
    Rect current{};
    for (size_t i = 0; i < b.items.size(); ++i) {
        const UIItem& item = b.items[i];
        if (item.alpha <= 0) continue;
        if (item.clipped != clipping || (item.clipped && !(item.clip == current))) {
            if (clipping) list.PopClip();
            if (item.clipped) list.PushClip(item.clip);
            clipping = item.clipped;
            current = item.clip;
        }
        drawItem(i, item);
    }
    if (clipping) list.PopClip();
}

void DrawBatch(const UIBatch& b, DrawList& list) {
    DrawBatchWith(b, list, [&](size_t, const UIItem& item) { item.graphic->Draw(list, b.map, item.alpha); });
}

// The screens' part of the frame, kept per graphic: while the batches stand, a graphic is drawn
// anew only when something it draws from changed (or it cannot tell).
struct ItemDrawing {
    InputTrace trace;
    DrawList part;  // its commands alone, indices counted from its own vertices
};
struct UIDrawCache {
    uint64_t batches = 0;
    const TextMetrics* metrics = nullptr;
    std::vector<std::vector<ItemDrawing>> drawings;  // per batch, per item
};
UIDrawCache& DrawCache() {
    static UIDrawCache c;
    return c;
}
[[maybe_unused]] const bool kDrawCacheJoined = Resets::Join(Resets::Floor::Engine, [] { DrawCache() = UIDrawCache{}; });

// True when the graphic reads as at the last call and could tell.
bool SameLook(const Graphic& g, InputTrace& trace) {
    trace.Begin();
    bool told = g.TraceDrawInputs(trace);
    return trace.End() && told;
}

void AppendPart(DrawList& list, const DrawList& part) {
    const auto vbase = static_cast<uint32_t>(list.vertices.size()), ibase = static_cast<uint32_t>(list.indices.size());
    list.vertices.insert(list.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (uint32_t i : part.indices) list.indices.push_back(i + vbase);
    for (const DrawCommand& c : part.commands) {
        DrawCommand& copy = list.commands.emplace_back(c);
        copy.firstVertex += vbase;
        copy.firstIndex += ibase;
    }
}

// As DrawBatch, reusing each graphic's last drawing where it still holds.
void DrawBatchKept(const UIBatch& b, std::vector<ItemDrawing>& kept, DrawList& list) {
    kept.resize(b.items.size());
    DrawBatchWith(b, list, [&](size_t i, const UIItem& item) {
        ItemDrawing& d = kept[i];
        if (!SameLook(*item.graphic, d.trace)) {
            d.part.Clear();
            item.graphic->Draw(d.part, b.map, item.alpha);
        }
        AppendPart(list, d.part);
    });
}

// World-space batches first (under the screens), then the screen ones.
void DrawBatches(DrawList& list) {
    const std::vector<UIBatch>& batches = CurrentUIBatches();
    UIDrawCache& cache = DrawCache();
    const uint64_t version = UIBatchesVersion();
    const TextMetrics* metrics = &TextMetrics::Current();
    if (version != cache.batches || metrics != cache.metrics || cache.drawings.size() != batches.size()) {
        cache.drawings.clear();
        cache.drawings.resize(batches.size());
        cache.batches = version;
        cache.metrics = metrics;
    }
    for (bool world : {true, false})
        for (size_t i = 0; i < batches.size(); ++i)
            if ((batches[i].map.camera != nullptr) == world) DrawBatchKept(batches[i], cache.drawings[i], list);
}

}  // namespace

void DrawUIBatches(const std::vector<UIBatch>& batches, DrawList& list) {
    for (auto& b : batches)
        if (b.map.camera) DrawBatch(b, list);
    for (auto& b : batches)
        if (!b.map.camera) DrawBatch(b, list);
}

void BuildCameraView(const Camera& camera, DrawList& list) {
    list.Clear();
    list.width = camera.pixelWidth();
    list.height = camera.pixelHeight();
    list.clearColor = camera.backgroundColor;
    const Color tint = Light2D::SceneTint();
    DrawSprites(camera, list, tint);
    DrawFigures(camera, list, tint);
}

void BuildFrame(DrawList& list) {
    list.Clear();
    list.width = Screen::width;
    list.height = Screen::height;
    list.clearColor = Color{0.12f, 0.12f, 0.14f, 1};
    if (!Runtime::TryCurrent()) return;
    Canvas::ForceUpdateCanvases();
    bool cleared = false;
    const Color tint = Light2D::SceneTint();
    for (Camera* cam : Camera::allCameras()) {
        if (cam->targetTexture) continue;
        if (!cleared && cam->clearColor) list.clearColor = cam->backgroundColor;
        cleared = true;
        DrawSprites(*cam, list, tint);
        DrawFigures(*cam, list, tint);
    }
    DrawBatches(list);
}

}  // namespace engine
