/*
 * Step drives the walk: it searches again when the destination or the grid calls for it, then
 * spends the frame's distance along path_. next_ is the index of the corner being walked to, so
 * next_ == path_.size() means nothing is left to walk. Repath records the service and grid version
 * it searched on, and Step compares both on later frames.
 */
#include "engine/nav/path_follower.h"

#include <cmath>

namespace engine::nav {

namespace {
float Dist2D(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

bool PathSeeker::StartPath(Vector3 from, Vector3 to, std::vector<Vector3>& out, bool* complete) {
    out.clear();
    if (complete) *complete = false;
    PathService* service = PathService::active();
    if (!service) return false;
    ++pathsSearched;
    return service->graph().FindPath(from, to, out, complete);
}

Vector3 PathFollower::position() const { return transform()->position(); }

void PathFollower::SetDestination(Vector3 d) {
    destination_ = d;
    hasDestination_ = true;
    needsPath_ = true;
}

bool PathFollower::reachedDestination() const {
    if (!hasDestination_) return true;
    // Until Step has run the pending search, path_ and next_ still belong to the previous
    // destination, so plain distance decides.
    if (needsPath_) return Dist2D(position(), destination_) <= endReachedDistance;
    return next_ >= path_.size();
}

void PathFollower::Teleport(Vector3 p, bool clearPath) {
    transform()->SetPosition(p);
    if (clearPath) {
        path_.clear();
        next_ = 0;
    } else if (!path_.empty() && next_ > 0) {
        // Moves the corner just passed to p; next_ stays, so the walk goes on from p to the same
        // corner.
        path_[next_ - 1] = p;
    }
}

void PathFollower::Repath() {
    needsPath_ = false;
    path_.clear();
    next_ = 0;
    Vector3 from = position();
    if (Dist2D(from, destination_) <= endReachedDistance) return;
    PathService* service = PathService::active();
    auto* seeker = GetComponent<PathSeeker>();
    bool complete = false;
    bool ok = seeker ? seeker->StartPath(from, destination_, path_, &complete)
                     : (service && service->graph().FindPath(from, destination_, path_, &complete));
    pathOf_ = service;
    gridVersion_ = service ? service->graph().version() : 0;
    if (!ok || path_.empty()) {
        // No grid: walk straight there.
        if (!service) path_ = {from, destination_};
        else path_.clear();
        next_ = path_.empty() ? 0 : 1;
        return;
    }
    // Start from where the object stands, and end exactly on a destination inside the last cell.
    path_.front() = {from.x, from.y, 0};
    // Only a complete path is snapped; a partial one must keep ending at the reachable cell it
    // found.
    if (complete && service && Dist2D(path_.back(), destination_) <= service->graph().nodeSize())
        path_.back() = {destination_.x, destination_.y, 0};
    next_ = 1;
}

void PathFollower::Step(float dt) {
    if (!canMove || !hasDestination_) return;
    PathService* service = PathService::active();
    // A finished path is not searched again when the grid changes, only one with corners left.
    if (needsPath_ || (service && (service != pathOf_ || service->graph().version() != gridVersion_) &&
                       next_ < path_.size()))
        Repath();
    if (next_ >= path_.size()) return;
    Transform* t = transform();
    Vector3 pos = t->position();
    float budget = speed * dt;
    // Distance left over at a corner carries into the next leg: at speed 1.5 and dt 0.1 the budget
    // is 0.15, and a corner 0.05 away leaves 0.10. A corner 0.5 away instead gives k = 0.3.
    while (next_ < path_.size() && budget > 0) {
        Vector3 target{path_[next_].x, path_[next_].y, pos.z};
        float d = Dist2D(pos, target);
        // Also takes corners at zero distance, so the division below has d > 0.
        if (d <= budget) {
            pos = target;
            budget -= d;
            ++next_;
        } else {
            float k = budget / d;
            pos.x += (target.x - pos.x) * k;
            pos.y += (target.y - pos.y) * k;
            budget = 0;
        }
    }
    t->SetPosition(pos);
}

}  // namespace engine::nav
