#pragma once
// A scene object that blocks walking: it asks the path service to test the grid again under its
// collider's bounds when it is created, enabled or disabled (and, without a 3D collider, after every
// scan). It never watches its object per frame: a standing obstacle costs nothing.
#include <deque>
#include <string>

#include "engine/nav/path_service.h"
#include "engine/physics/colliders.h"

namespace Tolmek_HotFix {

class BetterDynamicGridObstacle : public engine::nav::GraphModifier {
public:
    static constexpr const char* kRemovedCollider = "Removed collider from DynamicGridObstacle";

    engine::Ref<engine::BoxCollider> coll;
    engine::Ref<engine::BoxCollider2D> coll2D;
    engine::Transform* tr = nullptr;
    float updateError = 1;
    float checkTime = 0.2f;
    engine::Bounds prevBounds;
    engine::Vector3 prevRotation;  // Euler angles; the world is flat, so only z turns
    bool prevEnabled = false;
    float lastCheckTime = -9999;
    std::deque<engine::nav::GraphUpdatePtr> pendingGraphUpdates;
    bool initialized = false;

    engine::Bounds bounds() const;
    bool colliderEnabled() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPostScan() override;
    void UpdateBounds();
    void DoUpdateGraphs();
    static float BoundsVolume(const engine::Bounds& b);
    // The angle in degrees between two rotations, 0 when they are all but equal.
    static float RotationAngle(engine::Vector3 a, engine::Vector3 b);

private:
    void Create();
    void Send(const engine::Bounds& b);
};

}  // namespace Tolmek_HotFix
