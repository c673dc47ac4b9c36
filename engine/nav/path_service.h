#pragma once
// The scene's path-finding instance: it owns the walking grid, builds it from the obstacle colliders
// of the scene (2D and 3D boxes on the obstacle layers), takes graph-update requests for a box and
// applies them before the next frame's per-frame hooks (or at once through FlushGraphUpdates), and
// tells the graph modifiers after every scan. The one that was enabled last is the active instance.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/nav/nav_grid.h"

namespace engine::nav {

struct GraphUpdateRequest {
    enum class Stage { Created, Pending, Applied };
    Bounds bounds;
    Stage stage = Stage::Created;
    explicit GraphUpdateRequest(Bounds b = {}) : bounds(b) {}
};
using GraphUpdatePtr = std::shared_ptr<GraphUpdateRequest>;

// A component that hears about scans of the active instance's grid.
class GraphModifier : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // After the whole grid has been scanned.
    virtual void OnPostScan() {}
    static std::vector<GraphModifier*> Live();
};

class PathService : public Cloneable<PathService> {
public:
    // Grid settings, read by Scan.
    int width = 40, depth = 40;
    float nodeSize = 0.5f;
    Vector3 center;
    int32_t obstacleMask = 0;      // layer bits whose colliders block walking (0: no collider blocks)
    float collisionDiameter = 1;   // of a cell: the part of the cell an obstacle must touch to block it
    bool scanOnAwake = true;

    static PathService* active();

    NavGrid& graph() { return grid_; }
    const NavGrid& graph() const { return grid_; }
    bool isScanning() const { return scanning_; }

    // Builds the grid from the settings and the scene's obstacles, then runs the modifiers' hooks.
    void Scan();
    // Queued and pending; applied before the next per-frame hooks.
    void UpdateGraphs(const GraphUpdatePtr& request);
    GraphUpdatePtr UpdateGraphs(const Bounds& bounds);
    void FlushGraphUpdates();
    size_t pendingUpdates() const { return queue_.size(); }
    // Nearest walkable cell of the grid (the default constraint: walkable cells only).
    NearestNode GetNearest(Vector3 position) const { return grid_.Nearest(position); }
    // Whether a scene obstacle blocks the box (the grid's test).
    bool Blocked(const Bounds& cell) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    NavGrid grid_;
    bool scanning_ = false;
    std::deque<GraphUpdatePtr> queue_;
    int hook_ = 0;
};

}  // namespace engine::nav
