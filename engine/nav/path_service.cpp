/*
 * Keeps two static lists, of enabled services and of graph modifiers, and the grid each service
 * owns. Scan rebuilds the whole grid and then calls the modifiers, while UpdateGraphs only queues
 * a box that FlushGraphUpdates later retests. OnEnable registers the PreUpdate hook that does this
 * flush, and OnDisable removes it. Both ways of building test cells against the boxes from
 * ObstacleBounds.
 */
#include "engine/nav/path_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/physics/colliders.h"

namespace engine::nav {

namespace {

std::vector<Ref<PathService>>& Services() {
    static std::vector<Ref<PathService>> list;
    return list;
}

std::vector<Ref<GraphModifier>>& Modifiers() {
    static std::vector<Ref<GraphModifier>> list;
    return list;
}

[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, [] {
    Services().clear();
    Modifiers().clear();
});

template <typename T>
void Drop(std::vector<Ref<T>>& list, const T* who) {
    // Entries whose object is gone are swept out along with who.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.get() == who; }),
               list.end());
}

// The boxes of the obstacle colliders on the given layers.
std::vector<Bounds> ObstacleBounds(int32_t mask) {
    std::vector<Bounds> out;
    if (mask == 0) return out;
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return out;
    auto onMask = [mask](const Component* c) {
        int layer = c->gameObject()->layer;
        // The range check comes first because shifting by a negative count or by 32 and more is
        // undefined. A mask of 5 selects layers 0 and 2.
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1);
    };
    for (BoxCollider2D* c : rt->FindObjectsOfType<BoxCollider2D>())
        if (!c->isTrigger && onMask(c)) out.push_back(WorldBounds(*c));
    for (BoxCollider* c : rt->FindObjectsOfType<BoxCollider>())
        if (!c->isTrigger && onMask(c)) out.push_back(c->bounds());
    return out;
}

}  // namespace

void GraphModifier::OnEnable() {
    // Dropping before appending keeps one entry per modifier and puts the latest enabled last.
    Drop(Modifiers(), this);
    Modifiers().emplace_back(this);
}

void GraphModifier::OnDisable() { Drop(Modifiers(), this); }

// Returns a separate list, so a hook that enables or disables a modifier does not disturb the loop
// in Scan.
std::vector<GraphModifier*> GraphModifier::Live() {
    std::vector<GraphModifier*> out;
    for (auto& r : Modifiers())
        if (GraphModifier* m = r.get(); m && m->isActiveAndEnabled()) out.push_back(m);
    return out;
}

PathService* PathService::active() {
    auto& list = Services();
    // Walks from the back, where OnEnable appends, so disabling the newest service hands over to
    // the one enabled before it.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (PathService* s = it->get(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

bool PathService::Blocked(const Bounds& cell) const {
    // Shrinks or grows the cell about its centre: a cell 0.5 wide with collisionDiameter 0.8 is
    // probed at 0.4. Touching edges count as overlap in Intersects2D.
    Bounds probe(cell.center, {cell.size().x * collisionDiameter, cell.size().y * collisionDiameter, 0});
    for (const Bounds& b : ObstacleBounds(obstacleMask))
        if (b.Intersects2D(probe)) return true;
    return false;
}

void PathService::Scan() {
    scanning_ = true;
    grid_ = NavGrid(width, depth, nodeSize, center);
    // Collected once for all cells, since each call searches the scene for colliders; Blocked pays
    // that cost on every call.
    std::vector<Bounds> obstacles = ObstacleBounds(obstacleMask);
    float k = collisionDiameter;
    grid_.Scan([&](const Bounds& cell) {
        Bounds probe(cell.center, {cell.size().x * k, cell.size().y * k, 0});
        return std::any_of(obstacles.begin(), obstacles.end(), [&](const Bounds& b) { return b.Intersects2D(probe); });
    });
    // Cleared before the hooks run, so a modifier sees isScanning() as false and the new grid in
    // place.
    scanning_ = false;
    for (GraphModifier* m : GraphModifier::Live()) {
        // One modifier's exception is logged and the remaining ones still get their call.
        try {
            m->OnPostScan();
        } catch (...) {
            Debug::LogCurrentException("graph modifier after scan");
        }
    }
}

void PathService::UpdateGraphs(const GraphUpdatePtr& request) {
    if (!request) return;
    // Set again on each queueing, so an already applied request can be passed in once more.
    request->stage = GraphUpdateRequest::Stage::Pending;
    queue_.push_back(request);
}

GraphUpdatePtr PathService::UpdateGraphs(const Bounds& bounds) {
    auto r = std::make_shared<GraphUpdateRequest>(bounds);
    UpdateGraphs(r);
    return r;
}

void PathService::FlushGraphUpdates() {
    if (queue_.empty()) return;
    // Obstacles are read at flush time, not when the request was made, and one reading serves the
    // whole queue.
    std::vector<Bounds> obstacles = ObstacleBounds(obstacleMask);
    float k = collisionDiameter;
    auto blocked = [&](const Bounds& cell) {
        Bounds probe(cell.center, {cell.size().x * k, cell.size().y * k, 0});
        return std::any_of(obstacles.begin(), obstacles.end(), [&](const Bounds& b) { return b.Intersects2D(probe); });
    };
    while (!queue_.empty()) {
        // The copied pointer keeps the request alive after pop_front, even if the caller has let
        // go of it.
        GraphUpdatePtr r = queue_.front();
        queue_.pop_front();
        grid_.Update(r->bounds, blocked);
        r->stage = GraphUpdateRequest::Stage::Applied;
    }
}

void PathService::Awake() {
    if (scanOnAwake) Scan();
    else grid_ = NavGrid(width, depth, nodeSize, center);
}

void PathService::OnEnable() {
    Drop(Services(), this);
    Services().emplace_back(this);
    if (Runtime* rt = Runtime::TryCurrent(); rt && hook_ == 0) {
        // The hook holds a Ref and checks it on each run, so it does nothing once the service is
        // gone.
        Ref<PathService> self(this);
        hook_ = rt->AddPhaseHook(Phase::PreUpdate, [self] {
            if (PathService* s = self.get()) s->FlushGraphUpdates();
        });
    }
}

void PathService::OnDisable() {
    Drop(Services(), this);
    if (Runtime* rt = Runtime::TryCurrent(); rt && hook_ != 0) rt->RemovePhaseHook(hook_);
    // Zero means no hook, which lets the next OnEnable register one again.
    hook_ = 0;
}

void PathService::OnDestroy() {
    Drop(Services(), this);
    // Requests still queued are marked without touching the grid, so code polling the stage does
    // not wait forever.
    for (auto& r : queue_) r->stage = GraphUpdateRequest::Stage::Applied;
    queue_.clear();
}

}  // namespace engine::nav
