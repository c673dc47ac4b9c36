#pragma once
// The walking grid: a rectangle of square cells on the 2D world plane, each walkable or not, with a
// nearest-walkable-cell query and A* search (8 neighbours, no corner cutting past a blocked cell,
// straight stretches merged where the line between two points stays on walkable cells). Plain data:
// it runs without a scene, deterministically.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/bounds.h"

namespace engine::nav {

struct NearestNode {
    int index = -1;      // -1: the grid has no walkable cell
    Vector3 position;    // the cell's centre, z 0
    explicit operator bool() const { return index >= 0; }
};

class NavGrid {
public:
    // Answers whether something blocks walking inside the world box of one cell.
    using BlockTest = std::function<bool(const Bounds& cell)>;

    NavGrid() = default;
    // `width` × `depth` cells of `nodeSize` world units, centred on `center`.
    NavGrid(int width, int depth, float nodeSize, Vector3 center = {});

    int width() const { return width_; }
    int depth() const { return depth_; }
    float nodeSize() const { return nodeSize_; }
    Vector3 center() const { return center_; }
    int nodeCount() const { return width_ * depth_; }
    // Bumped by every change of a cell; a path made before may cross a cell that closed since.
    uint64_t version() const { return version_; }

    bool Walkable(int index) const { return walkable_[static_cast<size_t>(index)] != 0; }
    bool Walkable(int x, int y) const { return Inside(x, y) && walkable_[static_cast<size_t>(y * width_ + x)] != 0; }
    void SetWalkable(int x, int y, bool on);
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < depth_; }
    int Index(int x, int y) const { return y * width_ + x; }
    int X(int index) const { return index % width_; }
    int Y(int index) const { return index / width_; }
    Vector3 NodePosition(int index) const;
    Bounds NodeBounds(int index) const;
    // The cell under a world point, clamped into the grid.
    void CellOf(Vector3 world, int& x, int& y) const;
    // The walkable cell whose centre is nearest to `world` (on x and y).
    NearestNode Nearest(Vector3 world) const;

    // Every cell walkable unless the test blocks it.
    void Scan(const BlockTest& blocked);
    // The cells whose boxes touch `area` are tested again; the others stay as they are.
    void Update(const Bounds& area, const BlockTest& blocked);

    // A* from the cell nearest `from` to the cell nearest `to`. When `to` cannot be reached the path
    // ends at the reachable cell closest to it. `out` gets the corner points (the first is `from`'s
    // cell, the last the end cell); false when no path exists at all (no walkable cell).
    bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& out, bool* complete = nullptr);
    // Cells expanded by the last search (for measurements).
    int lastExpanded() const { return lastExpanded_; }
    // True when the straight line between two cells stays on walkable cells.
    bool LineWalkable(int a, int b) const;

private:
    void Smooth(const std::vector<int>& cells, std::vector<Vector3>& out) const;

    int width_ = 0, depth_ = 0;
    float nodeSize_ = 1;
    Vector3 center_;
    std::vector<uint8_t> walkable_;
    uint64_t version_ = 0;

    // Search scratch, reused: a cell's data is valid when its stamp equals the search's.
    std::vector<uint32_t> stamp_, closedStamp_;
    std::vector<float> g_;
    std::vector<int> parent_;
    struct Open {
        float f, g;
        int node;
    };
    std::vector<Open> heap_;
    std::vector<int> cells_;
    mutable std::vector<int> corners_;
    uint32_t search_ = 0;
    int lastExpanded_ = 0;
};

}  // namespace engine::nav
