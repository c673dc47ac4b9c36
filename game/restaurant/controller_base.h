#pragma once
// The one base of every character that walks in the restaurant: a body loaded from a template with
// its skeleton, a path follower and seeker on its own object, and an animation controller. It walks
// to grid points, teleports, faces, plays states by name, sits and patrols. The behaviours drive a
// few characters together from a waiting routine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/nav/path_follower.h"
#include "game/configs/configs.h"
#include "game/core/main_mono_base.h"
#include "game/restaurant/skeleton_animator_controller.h"

namespace Tolmek_HotFix {

class PlayerPanel;

enum class eNPCType : int32_t {
    Customer = 0,
    Hero = 1,
    QianCaiChef = 2,
    YinPinChef = 3,
    TianDianChef = 4,
    Room1Chef = 5,
    Room2Chef = 6,
    Room3Chef = 7,
    Waiter = 8,
    Cahser = 9,
};

// The root component of a body template.
class ControllerBody : public MainMonoBase {
public:
    engine::Ref<engine::SkeletonAnimation> SkeletonBody;
    void DestroyBody();

protected:
    void OnCreate() override;
};

// The follower with one extra: a callback after each frame's step.
class MyPathLerp : public engine::Cloneable<MyPathLerp, engine::nav::PathFollower> {
public:
    std::function<void()> UpdateCallBack;
    void Update() override;
};

class ControllerBase : public MainMonoBase {
public:
    ControllerBase();
    ~ControllerBase() override;

    std::unique_ptr<SkeletonAnimatorControllerBase> SkeletonAnimator;
    engine::Ref<PlayerPanel> playerPanel;
    engine::Ref<MyPathLerp> AI;
    engine::Ref<engine::nav::PathSeeker> Seeker;
    eNPCType type = eNPCType::Customer;
    float defaultSpeed = 1.5f;
    engine::Ref<engine::SkeletonRenderSeparator> _SkeletonRenderSeparator;
    const Configs::NPCItem* cfg_npc = nullptr;
    bool IsFront = true;
    bool IsSit = false;
    bool autoPrefix = true;
    bool IsWalking = false;
    std::string moveClip = "walk";
    bool firstLoadBody = false;
    engine::Vector3 prePosition;
    bool isPatrolling = false;
    engine::CoroutineRef doPatrolCo;

    ControllerBody* controllerBody() const { return _controllerBody.get(); }
    void controllerBody(ControllerBody* body);

    virtual void SetData(const Configs::NPCItem* npc);
    virtual void SetSpeed();
    virtual void LoadBody(const std::string& path, std::function<void()> callback = nullptr);
    virtual void BodyLoaded();
    virtual void Play(const std::string& clipName, int times = -1, std::function<void()> callBack = nullptr);
    virtual void Idle(int times = -1, std::function<void()> callBack = nullptr);
    virtual void SitDown(eTowardDir dir, const std::string& clipName);
    virtual void ScaleX(int x);
    virtual void StartPatrol();
    virtual void StopPatrol();
    virtual engine::Routine DoPatrol();
    virtual engine::Vector3 GetPatrolPoint();
    // The cooking speed of the employee behind the character (0 for anyone else).
    virtual float CookSpeed() const { return 0; }

    void EnableSkeletonRenderSeparator(bool enable);
    void Towards(eTowardDir dir);
    void LookAt(engine::Vector3 pos);
    void MoveTo(engine::Vector3 target, const std::string& clipName = "walk");
    bool reachedDestination() const;
    void Teleport(engine::Vector3 target, bool forceWalkable = true);
    void UpdateRotation();

    // The facing LookAt picks for a signed angle from straight up (degrees).
    static eTowardDir FacingForAngle(float signedAngle);

protected:
    void OnCreate() override;
    void OnTeardown() override;

    engine::Ref<ControllerBody> _controllerBody;
};

class AIBehaviorBase {
public:
    virtual ~AIBehaviorBase() = default;
    std::vector<engine::Ref<ControllerBase>> controllers;
    virtual void Add(ControllerBase* controller);
    virtual void Add(const std::vector<ControllerBase*>& list);
};

class BehaviorMoveTo : public AIBehaviorBase {
public:
    engine::Routine Do(engine::Vector3 target, std::string clipName = "walk");
};

class BehaviorTeleportTo : public AIBehaviorBase {
public:
    engine::Routine Do(engine::Vector3 target);
};

}  // namespace Tolmek_HotFix
