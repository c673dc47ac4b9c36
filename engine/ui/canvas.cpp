#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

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

// A parent's world matrix times a child's local one; most UI objects have no rotation.
inline Matrix4x4 ParentTimesLocal(const Matrix4x4& parent, const Transform* t) {
    const Vector3& e = t->localEulerAngles;
    if (e.x != 0 || e.y != 0 || e.z != 0) return parent * LocalMatrix(t);
    return TimesScaleTranslate(parent, t->localScale, t->localPosition);
}

// What a walk of one root found, kept so that when only transforms moved the matrices and clip
// rectangles can be made again in walk order without walking the objects and their components.
struct WalkNode {
    const Transform* t;
    int parent;  // index of the parent's node; -1 for the root (placed by the root's parents)
    int batch;   // where its item is: the batch's index in the root's list and the item's in it
    int item;    // -1 when it has none
    int clipIn;  // the clip rectangle the item carries (-1 none)
    Vector3 fields[3];  // the transform's fields the matrix below was made from
    Matrix4x4 world;
};
struct ClipNode {
    const RectTransform* rt;
    int parent;  // the clip it is intersected with (-1 none)
    int batch;   // the batch whose camera maps it
    bool padded;  // a RectMask2D's rectangle (with its padding), else a Mask's
    float pad[4];
    Rect clip;
};
struct WalkRecord {
    bool valid = false;
    Matrix4x4 base;  // the root's parent's world matrix
    std::vector<WalkNode> nodes;
    std::vector<ClipNode> clips;
    std::vector<char> moved;  // per node, scratch of a replay
    void Clear() {
        valid = false;
        nodes.clear();
        clips.clear();
    }
};

struct WalkState {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    bool raycastable = false;
    Rect clip{};
    int clipNode = -1;  // the recorded clip `clip` came from
};

void Walk(GameObject* g, UIBatch& batch, WalkState st, std::vector<UIBatch>& out, bool isBatchRoot,
          const Matrix4x4& parentWorld, WalkRecord* rec, int parentNode, int batchIndex);

void StartBatch(Canvas* c, const WalkState& st, std::vector<UIBatch>& out, const Matrix4x4& parentWorld,
                size_t expectItems, WalkRecord* rec, int parentNode) {
    UIBatch b;
    b.items.reserve(expectItems);  // a walk again of the same tree finds about as many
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
    Walk(c->gameObject(), local, inner, out, true, parentWorld, rec, parentNode, static_cast<int>(index));
    out[index] = std::move(local);
}

void Walk(GameObject* g, UIBatch& batch, WalkState st, std::vector<UIBatch>& out, bool isBatchRoot,
          const Matrix4x4& parentWorld, WalkRecord* rec, int parentNode, int batchIndex) {
    if (!g->IsAlive() || !g->activeInHierarchy()) return;
    const Transform* t = g->transform();
    Matrix4x4 world = ParentTimesLocal(parentWorld, t);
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
                StartBatch(cv, st, out, parentWorld, 0, rec, parentNode);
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
    int node = -1;
    if (rec) {
        node = static_cast<int>(rec->nodes.size());
        int item = graphic ? static_cast<int>(batch.items.size()) : -1;
        rec->nodes.push_back({t, parentNode, batchIndex, item, st.clipNode,
                              {t->localPosition, t->localEulerAngles, t->localScale}, world});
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
            float pad[4] = {0, 0, 0, 0};
            if (rectMask) {
                pad[0] = rectMask->paddingLeft;
                pad[1] = rectMask->paddingBottom;
                pad[2] = rectMask->paddingRight;
                pad[3] = rectMask->paddingTop;
            }
            Rect r = rectMask ? ScreenRectOf(rt, batch.map, pad[0], pad[1], pad[2], pad[3]) : ScreenRectOf(rt, batch.map);
            st.clip = st.clipped ? Intersect(st.clip, r) : r;
            if (rec) {
                rec->clips.push_back({rt, st.clipped ? st.clipNode : -1, batchIndex, rectMask != nullptr,
                                      {pad[0], pad[1], pad[2], pad[3]}, st.clip});
                st.clipNode = static_cast<int>(rec->clips.size()) - 1;
            }
            st.clipped = true;
        }
    }
    for (auto& ch : g->transform()->Children()) Walk(ch.get(), batch, st, out, false, world, rec, node, batchIndex);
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

// What the batches of one root canvas's tree are made from, in three parts: the shape (objects, order,
// what is on, the rectangles), the public settings walks cannot be told about (of canvases, groups
// and masks, and the camera) and the transforms. While the shape count stands still only the settings
// are compared, from the flat list the last walk of the shape made; while those stand too, the
// transforms are compared with what the last walk made each matrix from, and only the matrices and
// clip rectangles below a moved one are made again (a scroll or a tween moves many widgets and
// changes nothing else). Each root keeps its own batches, so a canvas that moves over a walking
// character re-walks only its own tree.
struct RootBatches {
    Canvas* root = nullptr;
    InputTrace shapeTrace;    // the last walk of the shape
    InputTrace settingTrace;  // the last reading of the settings
    bool shapeSame = false;  // what the last walk of the shape found
    std::vector<const Component*> settings;    // the enabled canvases, groups and masks walked
    WalkRecord record;                          // the last walk of the batches
    std::vector<UIBatch> batches;
    std::vector<size_t> slots;  // where each of `batches` stands in the cache's sorted list
};

struct BatchCache {
    uint64_t shape = 0;    // the shape count the lists below were made at
    uint64_t version = 0;  // counts the rebuilds of `batches`
    bool sorted = false;   // `batches` and the roots' slots in it are made
    std::vector<std::unique_ptr<RootBatches>> roots;  // in the order of RootCanvases()
    std::vector<UIBatch> batches;
    // Per reading of the fields: what each camera maps to, and each sorting layer's place.
    std::vector<std::pair<const Camera*, std::array<Vector3, 4>>> cameras;
    std::vector<std::pair<int, int>> layers;
    void Clear() {
        shape = 0;
        ++version;
        sorted = false;
        roots.clear();
        batches.clear();
    }
};
BatchCache& Cache() {
    static BatchCache c;
    return c;
}
[[maybe_unused]] const bool kCacheJoined = Resets::Join(Resets::Floor::Engine, [] { Cache().Clear(); });

const std::array<Vector3, 4>& CameraMapping(BatchCache& cache, const Camera* cam) {
    for (auto& [c, points] : cache.cameras)
        if (c == cam) return points;
    cache.cameras.push_back({cam, {cam->WorldToScreenPoint({0, 0, 0}), cam->WorldToScreenPoint({1, 0, 0}),
                                   cam->WorldToScreenPoint({0, 1, 0}), cam->WorldToScreenPoint({0, 0, 1})}});
    return cache.cameras.back().second;
}

int LayerValue(BatchCache& cache, int layerId) {
    for (auto& [id, value] : cache.layers)
        if (id == layerId) return value;
    int value = SortingLayer::GetLayerValueFromName(SortingLayer::IDToName(layerId));
    cache.layers.push_back({layerId, value});
    return value;
}

// Walks one root's shape again; the parents above it place a world-space canvas.
void TraceShape(RootBatches& rb) {
    std::vector<const Transform*> objects;
    rb.settings.clear();
    InputTrace& trace = rb.shapeTrace;
    trace.Begin();
    TraceUiShape(rb.root->gameObject(), trace, kUiCanvas | kUiCanvasGroup | kUiMask | kUiRectMask, objects,
                 rb.settings);
    for (const Transform* p = rb.root->transform()->parent(); p; p = p->parent()) trace.Add(p);
    rb.shapeSame = trace.End();
}

// True when the root's settings read as the last time.
bool SameSettings(BatchCache& cache, RootBatches& rb, const Camera*& mainCamera, bool& mainKnown) {
    InputTrace& trace = rb.settingTrace;
    trace.Begin();
    // Every canvas of the tree answers to its root's camera.
    const Camera* cam = nullptr;
    if (rb.root->renderMode == RenderMode::WorldSpace) {
        cam = rb.root->worldCamera.get();
        if (!cam) {
            if (!mainKnown) mainCamera = Camera::main();
            mainKnown = true;
            cam = mainCamera;
        }
    }
    trace.Add(cam);
    if (cam) trace.Add(CameraMapping(cache, cam));
    for (const Component* c : rb.settings) {
        uint32_t kind = UiKindOf(c);
        if (kind & kUiCanvas) {
            auto* cv = static_cast<const Canvas*>(c);
            int v[5] = {static_cast<int>(cv->renderMode), cv->overrideSorting, cv->sortingOrder, cv->sortingLayerID,
                        LayerValue(cache, cv->sortingLayerID)};
            trace.Add(v);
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
    return trace.End();
}

}  // namespace

namespace {
Matrix4x4 RootBase(const Canvas* root) {
    const Transform* p = root->transform()->parent();
    return p ? p->localToWorldMatrix() : Matrix4x4::Identity();
}

void CollectRootBatches(Canvas* root, std::vector<UIBatch>& out, size_t expectItems, WalkRecord* rec) {
    WalkState st;
    Matrix4x4 base = RootBase(root);
    if (rec) {
        rec->Clear();
        rec->base = base;
    }
    StartBatch(root, st, out, base, expectItems, rec, -1);
    if (rec) rec->valid = true;
}

bool SameBits(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// Bits, not values: a field written with what it held reads as unmoved, and -0 or a NaN as moved.
inline uint64_t FieldBits(const Vector3& a, const Vector3& b) {
    uint64_t a01, b01;
    uint32_t a2, b2;
    std::memcpy(&a01, &a.x, sizeof a01);
    std::memcpy(&b01, &b.x, sizeof b01);
    std::memcpy(&a2, &a.z, sizeof a2);
    std::memcpy(&b2, &b.z, sizeof b2);
    return (a01 ^ b01) | (a2 ^ b2);
}
inline bool SameFields(const Transform* t, const Vector3 (&f)[3]) {
    return (FieldBits(t->localPosition, f[0]) | FieldBits(t->localEulerAngles, f[1]) | FieldBits(t->localScale, f[2])) == 0;
}

// Makes again, from the last walk of a root whose shape and settings stand, the matrices of every
// transform that moved (or whose parent's matrix did) and the clip rectangles; the same as a walk
// would make, in the root's batches and, when `sorted` is given, in the cache's list too (at the
// root's slots). False when nothing moved.
bool Replay(RootBatches& rb, std::vector<UIBatch>* sorted) {
    WalkRecord& rec = rb.record;
    Matrix4x4 base = RootBase(rb.root);
    const bool baseMoved = !SameBits(base.m, rec.base.m, sizeof base.m);
    // Most calls find nothing moved: look for the first moved object before any bookkeeping.
    size_t first = 0;
    if (!baseMoved) {
        const size_t count = rec.nodes.size();
        while (first < count && SameFields(rec.nodes[first].t, rec.nodes[first].fields)) ++first;
        if (first == count) return false;
    }
    if (baseMoved) rec.base = base;
    rec.moved.assign(rec.nodes.size(), 0);
    bool any = baseMoved;
    for (size_t i = first; i < rec.nodes.size(); ++i) {
        WalkNode& n = rec.nodes[i];
        const Transform* t = n.t;
        const bool parentMoved = n.parent < 0 ? baseMoved : rec.moved[n.parent] != 0;
        if (!parentMoved && SameFields(t, n.fields)) continue;
        n.fields[0] = t->localPosition;
        n.fields[1] = t->localEulerAngles;
        n.fields[2] = t->localScale;
        n.world = ParentTimesLocal(n.parent < 0 ? rec.base : rec.nodes[n.parent].world, t);
        rec.moved[i] = 1;
        any = true;
        if (n.item >= 0) {
            UIItem& item = rb.batches[n.batch].items[n.item];
            item.world = n.world;
            item.hasInverse = false;
            if (sorted) {
                UIItem& copy = (*sorted)[rb.slots[n.batch]].items[n.item];
                copy.world = n.world;
                copy.hasInverse = false;
            }
        }
    }
    if (!any) return false;
    // A clip reads its mask's own world matrix and rectangle; masks come before what they clip.
    for (ClipNode& c : rec.clips) {
        const ScreenMapper& map = rb.batches[c.batch].map;
        Rect r = c.padded ? ScreenRectOf(c.rt, map, c.pad[0], c.pad[1], c.pad[2], c.pad[3]) : ScreenRectOf(c.rt, map);
        c.clip = c.parent >= 0 ? Intersect(rec.clips[c.parent].clip, r) : r;
    }
    if (!rec.clips.empty())
        for (const WalkNode& n : rec.nodes)
            if (n.item >= 0 && n.clipIn >= 0) {
                rb.batches[n.batch].items[n.item].clip = rec.clips[n.clipIn].clip;
                if (sorted) (*sorted)[rb.slots[n.batch]].items[n.item].clip = rec.clips[n.clipIn].clip;
            }
    return true;
}
}  // namespace

void CollectCanvasBatches(Canvas* root, std::vector<UIBatch>& out) { CollectRootBatches(root, out, 0, nullptr); }

void CollectUIBatches(std::vector<UIBatch>& out) {
    out.clear();
    for (Canvas* c : RootCanvases()) CollectCanvasBatches(c, out);
    SortBatches(out);
}

const std::vector<UIBatch>& CurrentUIBatches() {
    BatchCache& cache = Cache();
    bool changed = false;
    if (cache.shape != ShapeVersion::Current()) {
        // Something somewhere changed shape: walk the canvases to see whether it was theirs. A root
        // keeps its entry (and its traces) while it stays a root.
        const std::vector<Canvas*>& roots = RootCanvases();
        std::vector<std::unique_ptr<RootBatches>> next;
        next.reserve(roots.size());
        for (size_t i = 0; i < roots.size(); ++i) {
            std::unique_ptr<RootBatches> rb;
            if (i < cache.roots.size() && cache.roots[i] && cache.roots[i]->root == roots[i]) {
                rb = std::move(cache.roots[i]);
            } else {
                for (auto& old : cache.roots)
                    if (old && old->root == roots[i]) {
                        rb = std::move(old);
                        break;
                    }
                changed = true;  // a new root, or one in a new place
            }
            if (!rb) {
                rb = std::make_unique<RootBatches>();
                rb->root = roots[i];
            }
            TraceShape(*rb);
            next.push_back(std::move(rb));
        }
        if (next.size() != cache.roots.size()) changed = true;
        cache.roots = std::move(next);
        cache.shape = ShapeVersion::Current();
    }
    cache.cameras.clear();
    cache.layers.clear();
    const Camera* mainCamera = nullptr;
    bool mainKnown = false;
    // Walked again: the sorted list is made anew. Only replayed: the replays wrote into it as well
    // (its order stands, as nothing it is sorted by changed).
    bool walked = changed || !cache.sorted;
    bool replayed = false;
    for (auto& rb : cache.roots) {
        // Read every time, so that the trace holds what the next call compares with.
        const bool settingsSame = SameSettings(cache, *rb, mainCamera, mainKnown);
        if (rb->shapeSame && settingsSame && rb->record.valid) {
            if (Replay(*rb, walked ? nullptr : &cache.batches)) replayed = true;
            continue;
        }
        rb->shapeSame = true;  // until the shape moves again
        const size_t rootItems = rb->batches.empty() ? 0 : rb->batches.front().items.size();
        rb->batches.clear();
        CollectRootBatches(rb->root, rb->batches, rootItems, &rb->record);
        walked = true;
    }
    if (!walked && !replayed) return cache.batches;
    ++cache.version;
    if (!walked) return cache.batches;
    cache.batches.clear();
    for (auto& rb : cache.roots) cache.batches.insert(cache.batches.end(), rb->batches.begin(), rb->batches.end());
    SortBatches(cache.batches);
    // Each root's batches have canvases of their own, so a canvas names its place.
    for (auto& rb : cache.roots) {
        rb->slots.assign(rb->batches.size(), 0);
        for (size_t b = 0; b < rb->batches.size(); ++b)
            for (size_t k = 0; k < cache.batches.size(); ++k)
                if (cache.batches[k].canvas == rb->batches[b].canvas) {
                    rb->slots[b] = k;
                    break;
                }
    }
    cache.sorted = true;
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
