#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/input_trace.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_kind.h"

namespace engine {

int Canvas::NextSequence() {
    static int seq = 0;
    return ++seq;
}

void Canvas::SetSortingLayerName(std::string_view name) {
    int id = SortingLayer::NameToID(name);
    sortingLayerID = id < 0 ? 0 : id;
}

void Canvas::Awake() { gameObject()->GetOrAddComponent<RectTransform>(); }

namespace {
// Enabled canvases on active objects, in enable order.
std::vector<Ref<Canvas>>& EnabledCanvases() {
    static std::vector<Ref<Canvas>> v;
    return v;
}
}  // namespace

namespace {
// Counts changes to the enabled list, for the cached list of roots.
uint64_t& EnabledChanges() {
    static uint64_t n = 0;
    return n;
}
}  // namespace

void Canvas::OnEnable() {
    ++EnabledChanges();
    auto& v = EnabledCanvases();
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<Canvas>& r) { return !r; }), v.end());
    v.emplace_back(this);
}

void Canvas::OnDisable() {
    ++EnabledChanges();
    auto& v = EnabledCanvases();
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Ref<Canvas>& r) { return !r || r.get() == this; }), v.end());
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Transform* p = c->transform()->parent()) {
        Canvas* up = p->gameObject()->GetComponentInParent<Canvas>();
        if (!up) break;
        c = up;
    }
    return const_cast<Canvas*>(c);
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Transform* p = c->transform()->parent();
        Canvas* up = p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
        if (!up) break;
        c = up;
    }
    return c;
}

const Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::WorldSpace) return nullptr;
    if (root->worldCamera) return root->worldCamera.get();
    return Camera::main();
}

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float lw = std::log2(screen.x / referenceResolution.x), lh = std::log2(screen.y / referenceResolution.y);
    return std::pow(2.0f, Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

namespace {

void SizeRootCanvas(Canvas* c) {
    if (c->renderMode == RenderMode::WorldSpace) return;
    Vector2 screen{float(Screen::width), float(Screen::height)};
    if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        c->scaleFactor = scaler->ComputeScale(screen);
    float s = c->scaleFactor > 0 ? c->scaleFactor : 1;
    auto* rt = c->gameObject()->GetOrAddComponent<RectTransform>();
    Transform* t = c->transform();
    t->localEulerAngles = {};
    t->localScale = {s, s, 1};
    t->SetPosition({screen.x / 2, screen.y / 2, 0});
    if (rt->anchorMin() != Vector2{0, 0} || rt->anchorMax() != Vector2{0, 0}) rt->SetAnchors({0, 0}, {0, 0});
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({screen.x / s, screen.y / s});
    rt->SetAnchoredPosition({t->localPosition.x, t->localPosition.y});
}

Rect ScreenRectOf(const RectTransform* rt, const ScreenMapper& map, float padL = 0, float padB = 0, float padR = 0,
                  float padT = 0) {
    Rect r = rt->rect();
    r.x += padL;
    r.y += padB;
    r.width -= padL + padR;
    r.height -= padB + padT;
    Matrix4x4 m = rt->transform()->localToWorldMatrix();
    Vector3 c[4] = {{r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : c) {
        Vector2 s = map(m.MultiplyPoint(p));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct WalkState {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    bool raycastable = false;
    Rect clip{};
};

void Walk(GameObject* g, UIBatch& batch, WalkState st, std::vector<UIBatch>& out, bool isBatchRoot,
          const Matrix4x4& parentWorld);

void StartBatch(Canvas* c, const WalkState& st, std::vector<UIBatch>& out, const Matrix4x4& parentWorld) {
    UIBatch b;
    b.canvas = c;
    b.sortingLayerValue = SortingLayer::GetLayerValueFromName(SortingLayer::IDToName(c->sortingLayerID));
    b.sortingOrder = c->sortingOrder;
    b.sequence = c->sequence();
    b.map.camera = c->eventCamera();
    auto* ray = c->GetComponent<GraphicRaycaster>();
    b.raycastable = ray && ray->enabled();
    size_t index = out.size();
    out.push_back(std::move(b));
    // Walk into a local copy: nested batches append to `out` and would move this one.
    UIBatch local = std::move(out[index]);
    WalkState inner = st;
    if (c->overrideSorting && !c->isRootCanvas()) inner.clipped = false;  // a lifted canvas escapes masks
    Walk(c->gameObject(), local, inner, out, true, parentWorld);
    out[index] = std::move(local);
}

void Walk(GameObject* g, UIBatch& batch, WalkState st, std::vector<UIBatch>& out, bool isBatchRoot,
          const Matrix4x4& parentWorld) {
    if (!g->IsAlive() || !g->activeInHierarchy()) return;
    const Transform* t = g->transform();
    Matrix4x4 world = parentWorld * LocalMatrix(t);
    const auto& comps = g->Components();
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    for (auto& cp : comps) {
        Component* c = cp.get();
        if (!c->IsAlive() || !c->enabled()) continue;
        uint32_t kind = UiKindOf(c);
        if (!kind) continue;
        if (kind & kUiCanvas) {
            auto* cv = static_cast<Canvas*>(c);
            if (!isBatchRoot && cv->overrideSorting) {
                StartBatch(cv, st, out, parentWorld);
                return;
            }
            // Graphics answer to the raycaster of their nearest canvas.
            auto* ray = cv->GetComponent<GraphicRaycaster>();
            st.raycastable = ray && ray->enabled();
        } else if (kind & kUiCanvasGroup) {
            auto* cg = static_cast<CanvasGroup*>(c);
            if (cg->ignoreParentGroups) {
                st.alpha = cg->alpha;
                st.blocks = cg->blocksRaycasts;
                st.interactable = cg->interactable;
            } else {
                st.alpha *= cg->alpha;
                st.blocks = st.blocks && cg->blocksRaycasts;
                st.interactable = st.interactable && cg->interactable;
            }
        } else if ((kind & kUiGraphic) && !graphic) {
            graphic = static_cast<Graphic*>(c);
        }
        if ((kind & kUiMask) && !mask) mask = static_cast<Mask*>(c);
        if ((kind & kUiRectMask) && !rectMask) rectMask = static_cast<RectMask2D*>(c);
    }
    if (graphic && !(mask && !mask->showMaskGraphic)) {
        UIItem item{graphic, st.alpha, st.blocks && st.raycastable, st.interactable, st.clipped, st.clip,
                    static_cast<int>(batch.items.size()), world, {}, false};
        batch.items.push_back(item);
    } else if (graphic && mask) {
        // A hidden mask graphic still takes hits.
        UIItem item{graphic, 0.0f, st.blocks && st.raycastable, st.interactable, st.clipped, st.clip,
                    static_cast<int>(batch.items.size()), world, {}, false};
        batch.items.push_back(item);
    }
    if (mask || rectMask) {
        if (auto* rt = FirstOfKind<RectTransform>(g, kUiRectTransform, false)) {
            Rect r = rectMask ? ScreenRectOf(rt, batch.map, rectMask->paddingLeft, rectMask->paddingBottom,
                                             rectMask->paddingRight, rectMask->paddingTop)
                              : ScreenRectOf(rt, batch.map);
            st.clip = st.clipped ? Intersect(st.clip, r) : r;
            st.clipped = true;
        }
    }
    for (auto& ch : g->transform()->Children()) Walk(ch.get(), batch, st, out, false, world);
}

void SortBatches(std::vector<UIBatch>& out) {
    std::stable_sort(out.begin(), out.end(), [](const UIBatch& a, const UIBatch& b) {
        if (a.sortingLayerValue != b.sortingLayerValue) return a.sortingLayerValue < b.sortingLayerValue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
}

// The root canvases, found again only when the shape or the enabled list moved: telling a root from
// a nested canvas walks the parents, and the restaurant has a canvas over every table.
struct RootList {
    uint64_t shape = 0, enabled = 0;
    std::vector<Canvas*> roots;
};
RootList& Roots() {
    static RootList r;
    return r;
}
[[maybe_unused]] const bool kRootsJoined = Resets::Join(Resets::Floor::Engine, [] { Roots() = RootList{}; });

const std::vector<Canvas*>& RootCanvases() {
    RootList& list = Roots();
    if (list.shape == ShapeVersion::Current() && list.enabled == EnabledChanges()) return list.roots;
    list.roots.clear();
    for (auto& r : EnabledCanvases())
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) list.roots.push_back(c);
    list.shape = ShapeVersion::Current();
    list.enabled = EnabledChanges();
    return list.roots;
}

// What the batches of the canvas trees are made from, in two parts: the shape (objects, order, what is
// on, the rectangles) and the public fields walks cannot be told about (transforms, and the settings
// of canvases, groups and masks). While the shape count stands still only the fields are compared,
// from the flat lists the last walk of the shape made.
struct BatchCache {
    uint64_t shape = 0;       // the shape count the lists below were made at
    uint64_t version = 0;     // counts the rebuilds of `batches`
    InputTrace shapeTrace;    // the last walk of the shape
    InputTrace fieldTrace;    // the last reading of the fields
    std::vector<Canvas*> roots;
    std::vector<const Transform*> transforms;  // every object walked, and the parents of the roots
    std::vector<const Component*> settings;    // the enabled canvases, groups and masks walked
    std::vector<const Canvas*> canvasRoots;    // the root canvas of each canvas in `settings` (else null)
    std::vector<UIBatch> batches;
    // Per reading of the fields: what each camera maps to, and each sorting layer's place.
    std::vector<const Camera*> cameras;
    std::vector<int> layerIds;
    void Clear() {
        shape = 0;
        ++version;
        shapeTrace.Clear();
        fieldTrace.Clear();
        roots.clear();
        transforms.clear();
        settings.clear();
        canvasRoots.clear();
        batches.clear();
    }
};
BatchCache& Cache() {
    static BatchCache c;
    return c;
}
[[maybe_unused]] const bool kCacheJoined = Resets::Join(Resets::Floor::Engine, [] { Cache().Clear(); });

// Lists what the batches read beyond the canvas subtrees: the parents above each root (their
// transforms place the world-space canvases) and each canvas's root, which picks its camera.
void ListOutside(BatchCache& cache) {
    // Tables share the hall above them: each parent once.
    std::vector<const Transform*> parents;
    for (Canvas* root : cache.roots)
        for (const Transform* p = root->transform()->parent(); p; p = p->parent()) parents.push_back(p);
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    cache.transforms.insert(cache.transforms.end(), parents.begin(), parents.end());
    cache.canvasRoots.clear();
    for (const Component* c : cache.settings)
        cache.canvasRoots.push_back(UiKindOf(c) & kUiCanvas ? static_cast<const Canvas*>(c)->rootCanvas() : nullptr);
}

void TraceFields(BatchCache& cache) {
    InputTrace& trace = cache.fieldTrace;
    trace.Begin();
    for (const Transform* t : cache.transforms) {
        Vector3 v[3] = {t->localPosition, t->localEulerAngles, t->localScale};
        trace.Add(v);
    }
    // Each camera and sorting layer once, however many canvases use it.
    cache.cameras.clear();
    cache.layerIds.clear();
    const Camera* mainCamera = nullptr;
    bool mainKnown = false;
    for (size_t i = 0; i < cache.settings.size(); ++i) {
        const Component* c = cache.settings[i];
        uint32_t kind = UiKindOf(c);
        if (kind & kUiCanvas) {
            auto* cv = static_cast<const Canvas*>(c);
            int v[4] = {static_cast<int>(cv->renderMode), cv->overrideSorting, cv->sortingOrder, cv->sortingLayerID};
            trace.Add(v);
            if (std::find(cache.layerIds.begin(), cache.layerIds.end(), cv->sortingLayerID) == cache.layerIds.end()) {
                cache.layerIds.push_back(cv->sortingLayerID);
                trace.Add(SortingLayer::GetLayerValueFromName(SortingLayer::IDToName(cv->sortingLayerID)));
            }
            const Canvas* root = cache.canvasRoots[i];
            const Camera* cam = nullptr;
            if (root->renderMode == RenderMode::WorldSpace) {
                cam = root->worldCamera.get();
                if (!cam) {
                    if (!mainKnown) mainCamera = Camera::main();
                    mainKnown = true;
                    cam = mainCamera;
                }
            }
            trace.Add(cam);
            if (cam && std::find(cache.cameras.begin(), cache.cameras.end(), cam) == cache.cameras.end()) {
                // What the camera maps a canvas point to.
                cache.cameras.push_back(cam);
                trace.Add(cam->WorldToScreenPoint({0, 0, 0}));
                trace.Add(cam->WorldToScreenPoint({1, 0, 0}));
                trace.Add(cam->WorldToScreenPoint({0, 1, 0}));
                trace.Add(cam->WorldToScreenPoint({0, 0, 1}));
            }
        } else if (kind & kUiCanvasGroup) {
            auto* cg = static_cast<const CanvasGroup*>(c);
            trace.Add(cg->alpha);
            bool flags[3] = {cg->interactable, cg->blocksRaycasts, cg->ignoreParentGroups};
            trace.Add(flags);
        }
        if (kind & kUiMask) trace.Add(static_cast<const Mask*>(c)->showMaskGraphic);
        if (kind & kUiRectMask) {
            auto* m = static_cast<const RectMask2D*>(c);
            float pad[4] = {m->paddingLeft, m->paddingBottom, m->paddingRight, m->paddingTop};
            trace.Add(pad);
        }
    }
}

}  // namespace

void CollectCanvasBatches(Canvas* root, std::vector<UIBatch>& out) {
    WalkState st;
    Transform* p = root->transform()->parent();
    StartBatch(root, st, out, p ? p->localToWorldMatrix() : Matrix4x4::Identity());
}

void CollectUIBatches(std::vector<UIBatch>& out) {
    out.clear();
    for (Canvas* c : RootCanvases()) CollectCanvasBatches(c, out);
    SortBatches(out);
}

const std::vector<UIBatch>& CurrentUIBatches() {
    BatchCache& cache = Cache();
    bool shapeSame = true;
    if (cache.shape != ShapeVersion::Current()) {
        // Something somewhere changed shape: walk the canvases to see whether it was theirs.
        cache.roots = RootCanvases();
        cache.transforms.clear();
        cache.settings.clear();
        InputTrace& trace = cache.shapeTrace;
        trace.Begin();
        trace.Add(cache.roots.size());
        for (Canvas* root : cache.roots) {
            trace.Add(root);
            TraceUiShape(root->gameObject(), trace, kUiCanvas | kUiCanvasGroup | kUiMask | kUiRectMask,
                         cache.transforms, cache.settings);
        }
        shapeSame = trace.End();
        ListOutside(cache);
        cache.shape = ShapeVersion::Current();
    }
    TraceFields(cache);
    bool fieldsSame = cache.fieldTrace.End();
    if (shapeSame && fieldsSame) return cache.batches;
    CollectUIBatches(cache.batches);
    ++cache.version;
    return cache.batches;
}

uint64_t UIBatchesVersion() { return Cache().version; }

void Canvas::ForceUpdateCanvases() {
    // A copy: sizing a root may move the shape, and with it the list.
    std::vector<Canvas*> roots = RootCanvases();
    for (Canvas* c : roots) SizeRootCanvas(c);
    LayoutRebuilder::RebuildAll();
}

}  // namespace engine
