/*
 * Compares a collider's bounds, rotation and enabled state with those last recorded, and requests
 * grid updates where they differ enough. Create finds the collider and records the starting state,
 * UpdateBounds decides whether an update is due, and DoUpdateGraphs sends the areas and records
 * the new state. The old area matters as much as the new one, because the ground an obstacle has
 * left must be tested again too.
 */
#include "game/restaurant/dynamic_grid_obstacle.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Tolmek_HotFix {

// A 3D collider takes precedence over a 2D one; with neither, the bounds are default ones.
engine::Bounds BetterDynamicGridObstacle::bounds() const {
    if (coll) return coll->bounds();
    if (!coll2D) return {};
    engine::Bounds b = engine::WorldBounds(*coll2D);
    b.extents.z += 10000;  // depth never matters for a 2D collider
    return b;
}

bool BetterDynamicGridObstacle::colliderEnabled() const {
    if (coll) return coll->enabled();
    return coll2D && coll2D->enabled();
}

float BetterDynamicGridObstacle::BoundsVolume(const engine::Bounds& b) {
    engine::Vector3 s = b.size();
    return std::fabs(s.x * s.y * s.z);
}

float BetterDynamicGridObstacle::RotationAngle(engine::Vector3 a, engine::Vector3 b) {
    // Rotations about z as unit quaternions (0, 0, sin(z/2), cos(z/2)).
    float ha = a.z * engine::kDeg2Rad * 0.5f, hb = b.z * engine::kDeg2Rad * 0.5f;
    float dot = std::sin(ha) * std::sin(hb) + std::cos(ha) * std::cos(hb);
    // A quaternion and its negative are the same rotation, so the sign is dropped: 0 and 360
    // degrees give a dot of -1 and an angle of 0. For 0 and 90 the dot is about 0.707, whose arc
    // cosine of 45 degrees doubles to 90.
    float ad = std::fabs(dot);
    if (ad > 0.999999f) return 0;
    return std::acos(std::fmin(ad, 1.0f)) * 2 * engine::kRad2Deg;
}

void BetterDynamicGridObstacle::Create() {
    coll = GetComponent<engine::BoxCollider>();
    coll2D = GetComponent<engine::BoxCollider2D>();
    tr = transform();
    if (!coll && !coll2D && engine::Application::isPlaying())
        throw std::runtime_error("A collider or 2D collider must be attached to the GameObject(" + gameObject()->name +
                                 ") for the BetterDynamicGridObstacle to work");
    prevBounds = bounds();
    prevRotation = tr->eulerAngles();
    prevEnabled = false;  // the first check updates the grid
    // Has to precede UpdateBounds, which returns early until this is set.
    initialized = true;
    UpdateBounds();
}

void BetterDynamicGridObstacle::Awake() { Create(); }

void BetterDynamicGridObstacle::OnEnable() {
    GraphModifier::OnEnable();
    UpdateBounds();
}

void BetterDynamicGridObstacle::OnDisable() {
    GraphModifier::OnDisable();
    if (engine::nav::PathService::active() && engine::Application::isPlaying()) {
        Send(prevBounds);
        // Makes the next enabled check send an update even if the object hasn't moved.
        prevEnabled = false;
    }
    // The request just sent would otherwise still be queued and could hold back UpdateBounds on
    // the next enable.
    pendingGraphUpdates.clear();
}

void BetterDynamicGridObstacle::OnPostScan() {
    if (!coll) {
        try {
            Create();
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
        }
    } else {
        // With a 3D collider, a scan just brings the recorded state up to date and sends nothing.
        prevEnabled = colliderEnabled();
    }
}

void BetterDynamicGridObstacle::Send(const engine::Bounds& b) {
    auto request = std::make_shared<engine::nav::GraphUpdateRequest>(b);
    pendingGraphUpdates.push_back(request);
    if (auto* service = engine::nav::PathService::active()) service->UpdateGraphs(request);
}

void BetterDynamicGridObstacle::UpdateBounds() {
    if (!engine::Application::isPlaying() || !initialized) return;
    if (!coll && !coll2D) {
        engine::Debug::LogError(kRemovedCollider);
        SetEnabled(false);
        return;
    }
    // Drops requests that have left the Pending stage; if one remains, the check below sends
    // nothing new.
    while (!pendingGraphUpdates.empty() &&
           pendingGraphUpdates.front()->stage != engine::nav::GraphUpdateRequest::Stage::Pending)
        pendingGraphUpdates.pop_front();
    auto* service = engine::nav::PathService::active();
    if (!service || service->isScanning() || !pendingGraphUpdates.empty()) return;
    lastCheckTime = engine::Time::realtimeSinceStartup();
    if (colliderEnabled()) {
        engine::Bounds b = bounds();
        engine::Vector3 r = tr->eulerAngles();
        engine::Vector3 minDiff = prevBounds.min() - b.min();
        engine::Vector3 maxDiff = prevBounds.max() - b.max();
        // Approximates how far a corner swings, as radius times angle in radians: extents of
        // length 2 turned by 30 degrees give about 1.05, over the default updateError of 1, while
        // 28 degrees give 0.98. A 2D collider's added depth makes this radius huge, so even slight
        // turns count.
        float rotationError = b.extents.Magnitude() * RotationAngle(prevRotation, r) * 3.14159265f / 180;
        auto sq = [](engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; };
        if (sq(minDiff) > updateError * updateError || sq(maxDiff) > updateError * updateError ||
            rotationError > updateError || !prevEnabled)
            DoUpdateGraphs();
    } else if (prevEnabled) {
        DoUpdateGraphs();
    }
}

void BetterDynamicGridObstacle::DoUpdateGraphs() {
    if (!coll && !coll2D) return;
    // Collider bounds are computed from the transforms when asked: nothing to bring up to date.
    if (!colliderEnabled()) {
        // prevBounds stays as it is, since it still marks the area the obstacle last covered.
        Send(prevBounds);
    } else {
        engine::Bounds b = bounds();
        engine::Bounds merged = b;
        merged.Encapsulate(prevBounds);
        // One request is used when the joint box is smaller than both boxes together. A unit
        // square moved by 0.5 gives 1.5 against 2, so one; moved by 3 it gives 4 against 2, so
        // two, sparing the gap between.
        if (BoundsVolume(merged) < BoundsVolume(b) + BoundsVolume(prevBounds)) {
            Send(merged);
        } else {
            Send(prevBounds);
            Send(b);
        }
        prevBounds = b;
    }
    prevEnabled = colliderEnabled();
    prevRotation = tr->eulerAngles();
    lastCheckTime = engine::Time::realtimeSinceStartup();
}

}  // namespace Tolmek_HotFix
