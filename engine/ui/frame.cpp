#include "engine/ui/frame.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/screen.h"
#include "engine/render/render_debug.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/figure.h"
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
    const ScreenProjection project = cam.Projection();
    const Color light{tint.r, tint.g, tint.b, 1};
    for (const Figure& f : figures) {
        const SkeletonAnimation& sk = *f.sk;
        const SkeletonData& data = *sk.skeleton.Data();
        const Vector3 at = sk.transform()->position(), scale = sk.transform()->lossyScale();
        // Data sizes are in pixels at 100 to the world unit.
        const float w = data.width / 100 * std::fabs(scale.x), h = data.height / 100 * std::fabs(scale.y);
        const std::function<Vector2(Vector2)> toScreen = [&](Vector2 q) {
            const Vector3 s = project({at.x + q.x, at.y + q.y, 0});
            return Vector2{s.x, s.y};
        };
        FigureLook look = FigureLook::Of(data);
        if (sk.bodyColor) look.body = *sk.bodyColor;
        PaintFigure(sk, look, w, h, toScreen, light, RenderDebug::labels, list);
    }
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

// A world-space canvas is drawn by its camera only when the camera sees its root's layer, as a
// sprite is: a view that hides the characters hides the bubbles over them too.
bool CameraSees(const UIBatch& b) {
    if (!b.map.camera || !b.canvas) return true;
    const Canvas* root = b.canvas->rootCanvas();
    return !root || b.map.camera->SeesLayer(root->gameObject()->layer);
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
            if ((batches[i].map.camera != nullptr) == world && CameraSees(batches[i]))
                DrawBatchKept(batches[i], cache.drawings[i], list);
}

}  // namespace

void DrawUIBatches(const std::vector<UIBatch>& batches, DrawList& list) {
    for (auto& b : batches)
        if (b.map.camera && CameraSees(b)) DrawBatch(b, list);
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
