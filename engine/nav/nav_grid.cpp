/*
 * Holds which cells can be walked and finds paths between world points. A search snaps both points
 * to their nearest walkable cells, runs A* between them, rebuilds the cell path from the stored
 * parents and reduces it to corner points. The search buffers belong to the grid and are reused,
 * so one grid can run only one search at a time. Edits to cells raise a version number by which
 * holders of older paths can tell that the grid changed.
 */
#include "engine/nav/nav_grid.h"

#include <algorithm>
#include <cmath>

namespace engine::nav {

namespace {
constexpr float kSqrt2 = 1.41421356f;

// Octile distance in cells.
float Heuristic(int ax, int ay, int bx, int by) {
    // For cells 5 apart on x and 2 on y: 5 + 0.414 * 2 = 5.83, the cost of two diagonal and three
    // straight steps. It never exceeds the true cost, which A* needs to find the shortest path.
    int dx = std::abs(ax - bx), dy = std::abs(ay - by);
    return static_cast<float>(std::max(dx, dy)) + (kSqrt2 - 1) * static_cast<float>(std::min(dx, dy));
}
}  // namespace

// Sizes below 1 become 1 and a cell size that is not positive becomes 1, so later divisions are
// valid. All cells start walkable. Stamps start at 0, a number no search uses.
NavGrid::NavGrid(int width, int depth, float nodeSize, Vector3 center)
    : width_(std::max(width, 1)), depth_(std::max(depth, 1)), nodeSize_(nodeSize > 0 ? nodeSize : 1), center_(center) {
    center_.z = 0;
    size_t n = static_cast<size_t>(width_) * static_cast<size_t>(depth_);
    walkable_.assign(n, 1);
    stamp_.assign(n, 0);
    closedStamp_.assign(n, 0);
    g_.assign(n, 0);
    parent_.assign(n, -1);
}

void NavGrid::SetWalkable(int x, int y, bool on) {
    if (!Inside(x, y)) return;
    uint8_t& w = walkable_[static_cast<size_t>(Index(x, y))];
    // Setting a cell to what it already is leaves the version alone.
    if ((w != 0) == on) return;
    w = on ? 1 : 0;
    ++version_;
}

Vector3 NavGrid::NodePosition(int index) const {
    // With 4 cells of size 1 around x = 0 the left edge is -2, so the centre of column 0 lies at
    // -1.5.
    float x0 = center_.x - static_cast<float>(width_) * nodeSize_ * 0.5f;
    float y0 = center_.y - static_cast<float>(depth_) * nodeSize_ * 0.5f;
    return {x0 + (static_cast<float>(X(index)) + 0.5f) * nodeSize_, y0 + (static_cast<float>(Y(index)) + 0.5f) * nodeSize_, 0};
}

Bounds NavGrid::NodeBounds(int index) const {
    return Bounds(NodePosition(index), {nodeSize_, nodeSize_, 0});
}

// Inverse of NodePosition: in a grid of 4 unit cells around 0, x = -1.2 gives 0.8 and so column 0.
// Points outside land on the nearest border cell.
void NavGrid::CellOf(Vector3 world, int& x, int& y) const {
    float fx = (world.x - center_.x) / nodeSize_ + static_cast<float>(width_) * 0.5f;
    float fy = (world.y - center_.y) / nodeSize_ + static_cast<float>(depth_) * 0.5f;
    x = std::clamp(static_cast<int>(std::floor(fx)), 0, width_ - 1);
    y = std::clamp(static_cast<int>(std::floor(fy)), 0, depth_ - 1);
}

// Looks at square rings of growing radius around the cell under the point. The result keeps index
// -1 when nothing is walkable.
NearestNode NavGrid::Nearest(Vector3 world) const {
    int cx, cy;
    CellOf(world, cx, cy);
    NearestNode best;
    float bestD = 0;
    auto consider = [&](int x, int y) {
        // Also rejects coordinates outside the grid, so the rings may run over its edge.
        if (!Walkable(x, y)) return;
        int i = Index(x, y);
        Vector3 p = NodePosition(i);
        float dx = p.x - world.x, dy = p.y - world.y, d = dx * dx + dy * dy;
        // Ties go to the lower index, so the answer never depends on the ring's walking order.
        if (!best || d < bestD || (d == bestD && i < best.index)) {
            best.index = i;
            best.position = p;
            bestD = d;
        }
    };
    // The start cell is clamped into the grid, so this radius reaches every cell from any start.
    int maxRing = std::max(width_, depth_);
    for (int r = 0; r <= maxRing; ++r) {
        // Once a cell is found, rings farther than its distance cannot hold a nearer one.
        if (best) {
            // A cell on ring r has its centre at least r - 0.5 cells away, so r - 1 is a cautious
            // bound. With cell size 1 and a squared best distance of 2, ring 2 is still searched
            // (1 < 2) and ring 3 ends the loop (4 > 2).
            float ringDist = (static_cast<float>(r) - 1) * nodeSize_;
            if (ringDist > 0 && ringDist * ringDist > bestD) break;
        }
        if (r == 0) {
            consider(cx, cy);
            continue;
        }
        for (int x = cx - r; x <= cx + r; ++x) {
            consider(x, cy - r);
            consider(x, cy + r);
        }
        // The rows above and below already covered the four corners.
        for (int y = cy - r + 1; y <= cy + r - 1; ++y) {
            consider(cx - r, y);
            consider(cx + r, y);
        }
    }
    return best;
}

// Without a test every cell opens. The version rises even if no cell changed.
void NavGrid::Scan(const BlockTest& blocked) {
    for (int i = 0; i < nodeCount(); ++i) walkable_[static_cast<size_t>(i)] = blocked && blocked(NodeBounds(i)) ? 0 : 1;
    ++version_;
}

void NavGrid::Update(const Bounds& area, const BlockTest& blocked) {
    int x0, y0, x1, y1;
    Vector3 lo = area.min(), hi = area.max();
    // Cells whose boxes touch the area: widen by half a cell before finding them.
    float h = nodeSize_ * 0.5f;
    CellOf({lo.x - h, lo.y - h, 0}, x0, y0);
    CellOf({hi.x + h, hi.y + h, 0}, x1, y1);
    bool changed = false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int i = Index(x, y);
            // The widened range can include cells that do not touch the area; they keep their
            // state.
            if (!NodeBounds(i).Intersects2D(area)) continue;
            uint8_t w = blocked && blocked(NodeBounds(i)) ? 0 : 1;
            if (walkable_[static_cast<size_t>(i)] != w) changed = true;
            walkable_[static_cast<size_t>(i)] = w;
        }
    if (changed) ++version_;
}

bool NavGrid::LineWalkable(int a, int b) const {
    // Walks the cells the segment between the two centres passes through (supercover).
    int x = X(a), y = Y(a), x1 = X(b), y1 = Y(b);
    int dx = std::abs(x1 - x), dy = std::abs(y1 - y);
    int sx = x1 > x ? 1 : -1, sy = y1 > y ? 1 : -1;
    // From (0,0) to (3,1) the error starts at 2: one step along x to (1,0), a diagonal to (2,1)
    // that also needs (2,0) and (1,1) open, then x again to (3,1).
    int err = dx - dy;
    if (!Walkable(x, y)) return false;
    while (x != x1 || y != y1) {
        int e2 = 2 * err;
        if (e2 > -dy && e2 < dx) {
            // A diagonal step: both side cells must be open, or the line clips a corner.
            if (!Walkable(x + sx, y) || !Walkable(x, y + sy)) return false;
            err -= dy;
            err += dx;
            x += sx;
            y += sy;
        } else if (e2 > -dy) {
            err -= dy;
            x += sx;
        } else {
            err += dx;
            y += sy;
        }
        if (!Walkable(x, y)) return false;
    }
    return true;
}

// `complete` tells whether the walkable cell nearest `to` was reached, which need not be the cell
// under `to`. On a false return `out` is empty.
bool NavGrid::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& out, bool* complete) {
    out.clear();
    lastExpanded_ = 0;
    if (complete) *complete = false;
    NearestNode s = Nearest(from), t = Nearest(to);
    if (!s || !t) return false;
    // A new number makes all stamps of earlier searches stale at once, without clearing the
    // arrays.
    if (++search_ == 0) {  // the stamps wrapped: start them over
        std::fill(stamp_.begin(), stamp_.end(), 0);
        std::fill(closedStamp_.begin(), closedStamp_.end(), 0);
        search_ = 1;
    }
    const int tx = X(t.index), ty = Y(t.index);
    heap_.clear();
    // Among equal estimates the deeper cell first: on open floor the search then runs straight at the
    // goal instead of widening over every equally good cell.
    auto less = [](const Open& a, const Open& b) {
        // The heap functions put the greatest element on top, so "less" here means worse: a higher
        // estimate. The node index settles full ties and keeps the result deterministic.
        if (a.f != b.f) return a.f > b.f;
        if (a.g != b.g) return a.g < b.g;
        return a.node > b.node;
    };
    // Coordinates travel with the cell: no division per neighbour.
    auto push = [&](int node, int x, int y, float g, int parent) {
        // A cheaper way to a cell adds a second heap entry instead of changing the first; the
        // outdated one is skipped when popped.
        stamp_[static_cast<size_t>(node)] = search_;
        g_[static_cast<size_t>(node)] = g;
        parent_[static_cast<size_t>(node)] = parent;
        heap_.push_back({g + Heuristic(x, y, tx, ty), g, node});
        std::push_heap(heap_.begin(), heap_.end(), less);
    };
    push(s.index, X(s.index), Y(s.index), 0, -1);
    // The start is the first fallback end, so there is a path even if the goal is cut off.
    int bestNode = s.index;
    float bestH = Heuristic(X(s.index), Y(s.index), tx, ty);
    bool reached = false;
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), less);
        Open cur = heap_.back();
        heap_.pop_back();
        auto ci = static_cast<size_t>(cur.node);
        if (closedStamp_[ci] == search_) continue;
        closedStamp_[ci] = search_;
        ++lastExpanded_;
        const int x = X(cur.node), y = Y(cur.node);
        float h = Heuristic(x, y, tx, ty);
        if (h < bestH || (h == bestH && cur.node < bestNode)) {
            bestH = h;
            bestNode = cur.node;
        }
        // Tested when the cell is taken from the heap, not when it is added, because only then is
        // its cost final.
        if (cur.node == t.index) {
            reached = true;
            break;
        }
        for (int k = 0; k < 8; ++k) {
            int nx = x + kDx[k], ny = y + kDy[k];
            if (!Walkable(nx, ny)) continue;
            // Entries 4 to 7 of the step tables are the diagonals; each needs both cells beside it
            // open, the rule LineWalkable also keeps.
            if (k >= 4 && (!Walkable(x + kDx[k], y) || !Walkable(x, y + kDy[k]))) continue;  // no corner cutting
            int n = Index(nx, ny);
            auto ni = static_cast<size_t>(n);
            if (closedStamp_[ni] == search_) continue;
            float g = g_[ci] + (k >= 4 ? kSqrt2 : 1.0f);
            if (stamp_[ni] == search_ && g >= g_[ni]) continue;
            push(n, nx, ny, g, cur.node);
        }
    }
    int end = reached ? t.index : bestNode;
    cells_.clear();
    // The start has parent -1, which ends the walk back.
    for (int n = end; n >= 0; n = parent_[static_cast<size_t>(n)]) cells_.push_back(n);
    std::reverse(cells_.begin(), cells_.end());
    Smooth(cells_, out);
    if (complete) *complete = reached;
    return true;
}

// Appends to `out` without clearing it, and uses the shared corner buffer although the method is
// const.
void NavGrid::Smooth(const std::vector<int>& cells, std::vector<Vector3>& out) const {
    if (cells.empty()) return;
    // The turns of the cell path first (a straight run needs no line tests), then each turn that the
    // last kept corner sees past in a straight line is dropped.
    corners_.clear();
    corners_.push_back(cells.front());
    for (size_t i = 1; i + 1 < cells.size(); ++i) {
        int dx0 = X(cells[i]) - X(cells[i - 1]), dy0 = Y(cells[i]) - Y(cells[i - 1]);
        int dx1 = X(cells[i + 1]) - X(cells[i]), dy1 = Y(cells[i + 1]) - Y(cells[i]);
        // In (0,0), (1,0), (2,0), (3,1) the direction changes only at (2,0), so (1,0) is dropped.
        if (dx0 != dx1 || dy0 != dy1) corners_.push_back(cells[i]);
    }
    if (cells.size() > 1) corners_.push_back(cells.back());
    out.push_back(NodePosition(corners_.front()));
    size_t anchor = 0;
    for (size_t i = 1; i < corners_.size(); ++i) {
        // Corner i goes when the anchor sees corner i + 1. Otherwise it is kept and becomes the
        // anchor; the stretch to it is already known to be open, from the cell path or the
        // previous test. The last corner is always kept.
        if (i + 1 < corners_.size() && LineWalkable(corners_[anchor], corners_[i + 1])) continue;
        out.push_back(NodePosition(corners_[i]));
        anchor = i;
    }
}

}  // namespace engine::nav
