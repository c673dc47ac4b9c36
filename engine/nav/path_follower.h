#pragma once
// Walking along grid paths. The seeker searches a path on the active instance's grid; the follower
// moves its object along it at `speed` world units per second, one step per frame (a straight line
// from corner to corner). Setting a destination searches again at the next step; so does a change of
// the grid under the path. z is left alone: the world is flat.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/nav/path_service.h"

namespace engine::nav {

class PathSeeker : public Cloneable<PathSeeker> {
public:
    // Searches at once on the active instance; the callback gets the corners (empty without a grid).
    // True when a path exists (complete, or to the reachable cell closest to `to`).
    bool StartPath(Vector3 from, Vector3 to, std::vector<Vector3>& out, bool* complete = nullptr);
    int pathsSearched = 0;
};

class PathFollower : public Cloneable<PathFollower> {
public:
    float speed = 1.5f;
    bool canMove = true;
    float endReachedDistance = 0.01f;

    Vector3 destination() const { return destination_; }
    void SetDestination(Vector3 d);
    Vector3 position() const;
    // True once the follower stands at the end of its path (the destination's cell, or the reachable
    // cell nearest to it), or at the destination itself when no path is needed.
    bool reachedDestination() const;
    bool hasPath() const { return !path_.empty(); }
    const std::vector<Vector3>& path() const { return path_; }
    size_t waypoint() const { return next_; }

    // Puts the object at `p`; with `clearPath` the current path is dropped.
    void Teleport(Vector3 p, bool clearPath = true);
    // One frame's walk of `dt` seconds (the per-frame hook calls it with the frame's time).
    void Step(float dt);

    void Update() override { Step(Time::deltaTime()); }

private:
    void Repath();

    Vector3 destination_;
    bool hasDestination_ = false;
    bool needsPath_ = false;
    std::vector<Vector3> path_;
    size_t next_ = 0;
    uint64_t gridVersion_ = 0;
    const PathService* pathOf_ = nullptr;
};

}  // namespace engine::nav
