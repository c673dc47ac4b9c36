/*
 * Ties together a path follower, an animation controller and a body that a loader callback
 * delivers. MoveTo gives the follower a destination and sets IsWalking; after each follower step a
 * callback runs UpdateRotation, which turns sideways movement into the walking animation. The
 * behaviours at the end start several characters and poll reachedDestination once a frame until
 * all have arrived. IsWalking is the shared switch: once Play, Idle or Teleport clears it, the
 * character counts as arrived wherever it stands.
 */
#include "game/restaurant/controller_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "game/extensions/game_random.h"
#include "game/restaurant/player_panel.h"

namespace Tolmek_HotFix {

void ControllerBody::OnCreate() {
    MainMonoBase::OnCreate();
    transform()->localPosition = {};
    SkeletonBody = GetComponent<engine::SkeletonAnimation>();
}

void ControllerBody::DestroyBody() { engine::Object::Destroy(gameObject()); }

void MyPathLerp::Update() {
    PathFollower::Update();
    // Runs after the base step, so the callback sees the position reached in this frame.
    if (UpdateCallBack) UpdateCallBack();
}

ControllerBase::ControllerBase() : SkeletonAnimator(std::make_unique<SkeletonAnimatorControllerBase>()) {
    _tag = "ControllerBase";
}

ControllerBase::~ControllerBase() = default;

void ControllerBase::OnCreate() {
    MainMonoBase::OnCreate();
    playerPanel = GetComponentInChildren<PlayerPanel>(true);
    if (!playerPanel) playerPanel = GetComponent<PlayerPanel>();
    // A character made at run time gets the walking parts it lacks.
    AI = gameObject()->GetOrAddComponent<MyPathLerp>();
    Seeker = gameObject()->GetOrAddComponent<engine::nav::PathSeeker>();
    AI->UpdateCallBack = [this] { UpdateRotation(); };
}

void ControllerBase::OnTeardown() {
    // The callback captures this controller, so it is dropped before teardown goes on; a later
    // follower step then has nothing to call.
    if (AI) AI->UpdateCallBack = nullptr;
    MainMonoBase::OnTeardown();
}

// Installs a body and destroys the one before it. Passing the current body again keeps it and only
// binds the animator anew; passing null leaves the animator without a skeleton.
void ControllerBase::controllerBody(ControllerBody* body) {
    if (ControllerBody* old = _controllerBody.get(); old && old != body) old->DestroyBody();
    _controllerBody = body;
    SkeletonAnimator->SetData(body ? body->SkeletonBody.get() : nullptr, this);
    SkeletonAnimator->ContinueAnim();
}

void ControllerBase::SetData(const Configs::NPCItem* npc) {
    cfg_npc = npc;
    if (npc) LoadBody(npc->template_);
}

void ControllerBase::LoadBody(const std::string& path, std::function<void()>) {
    Loader().LoadSceneObject<ControllerBody>(path, transform(), [this](ControllerBody* body) {
        if (Destroyed || !body) return;  // a failed load delivers nothing to install
        controllerBody(body);
        // BodyLoaded runs for the first body only; a later load swaps the body without passing
        // through it.
        if (!firstLoadBody) {
            BodyLoaded();
            firstLoadBody = true;
        }
    });
}

// SetSpeed is virtual, so a customer gets its own speed formula here. The render separator starts
// switched off until EnableSkeletonRenderSeparator asks for it.
void ControllerBase::BodyLoaded() {
    SetSpeed();
    if (ControllerBody* body = controllerBody()) {
        _SkeletonRenderSeparator = body->GetComponentInChildren<engine::SkeletonRenderSeparator>(true);
        if (_SkeletonRenderSeparator) _SkeletonRenderSeparator->SetEnabled(false);
    }
}

void ControllerBase::EnableSkeletonRenderSeparator(bool enable) {
    if (_SkeletonRenderSeparator) _SkeletonRenderSeparator->SetEnabled(enable);
}

void ControllerBase::SetSpeed() {
    if (AI) AI->speed = defaultSpeed;
    SkeletonAnimator->UpdateWalkAnimSpeed();
}

void ControllerBase::Play(const std::string& clipName, int times, std::function<void()> callBack) {
    // Any clip other than "walk" ends the walk as far as waiting code can tell. MoveTo sets the
    // flag itself, so walking with another moveClip still counts as walking.
    IsWalking = clipName == "walk";
    SkeletonAnimator->Play(clipName, times, std::move(callBack));
}

void ControllerBase::Idle(int times, std::function<void()> callBack) {
    IsWalking = false;
    Play("stand_idle", times, std::move(callBack));
}

void ControllerBase::SitDown(eTowardDir dir, const std::string& clipName) {
    IsSit = true;
    SkeletonAnimator->Torwards(dir);
    Play(clipName, -1, nullptr);
}

void ControllerBase::ScaleX(int) {}

void ControllerBase::Towards(eTowardDir dir) { SkeletonAnimator->Torwards(dir); }

eTowardDir ControllerBase::FacingForAngle(float s) {
    if (s > 0 && s <= 90) return eTowardDir::RightUp;
    if (s > 90 && s <= 180) return eTowardDir::RightDown;
    if (s >= -90 && s < 0) return eTowardDir::LeftUp;
    return eTowardDir::LeftDown;
}

// Measures the angle from straight up and gives it the sign of dx. An offset of (1, 1) gives 45
// and RightUp; (-1, -1) gives -135 and LeftDown.
void ControllerBase::LookAt(engine::Vector3 pos) {
    engine::Vector3 me = transform()->position();
    float dx = pos.x - me.x, dy = pos.y - me.y;
    float norm = std::sqrt(dx * dx + dy * dy);  // |d| · |up|, up being a unit vector
    float a = 0;
    // A target on the character's own spot would divide by zero, and rounding can push the ratio
    // just past 1, where acos yields NaN; the guard and the clamp prevent both.
    if (norm >= 1e-15f) a = std::acos(std::clamp(dy / norm, -1.0f, 1.0f)) * 57.29578f;
    float s = dx >= 0 ? a : -a;
    SkeletonAnimator->Torwards(FacingForAngle(s));
}

void ControllerBase::MoveTo(engine::Vector3 target, const std::string& clipName) {
    if (!AI) return;
    // Teleport switches movement off, so each walk has to switch it on again.
    AI->canMove = true;
    engine::Vector3 dest = target;
    // With an active path service the target snaps to the nearest point it knows; otherwise the
    // raw target is used.
    if (auto* service = engine::nav::PathService::active())
        if (auto n = service->GetNearest(target)) dest = n.position;
    dest.z = 0;
    AI->SetDestination(dest);
    IsWalking = true;
    moveClip = clipName;
}

// A character that is not walking, or has no follower, counts as arrived, so loops that wait for
// it end instead of hanging.
bool ControllerBase::reachedDestination() const {
    if (!IsWalking) return true;
    return !AI || AI->reachedDestination();
}

void ControllerBase::Teleport(engine::Vector3 target, bool forceWalkable) {
    IsWalking = false;
    if (forceWalkable)
        if (auto* service = engine::nav::PathService::active())
            if (auto n = service->GetNearest(target)) target = n.position;
    if (!AI) {
        transform()->SetPosition(target);
        return;
    }
    // Movement is stopped and the destination moved to the new spot, so the follower has no old
    // path left to walk back along.
    AI->canMove = false;
    AI->Teleport(target, true);
    AI->SetDestination(target);
}

// Only a change in x picks a side: going from x 2.0 to 2.1 faces right. With x unchanged, the
// facing and the remembered position stay as they are.
void ControllerBase::UpdateRotation() {
    if (!controllerBody() || !IsWalking || !AI || AI->reachedDestination()) return;
    engine::Vector3 p = AI->position();
    eMoveDir dir;
    if (p.x > prePosition.x) dir = eMoveDir::Right;
    else if (p.x < prePosition.x) dir = eMoveDir::Left;
    else return;
    SkeletonAnimator->Move(dir, moveClip);
    prePosition = p;
}

void ControllerBase::StartPatrol() {
    // Stopping first keeps a second call from running two patrols at once.
    StopPatrol();
    doPatrolCo = StartCoroutine(DoPatrol());
}

void ControllerBase::StopPatrol() {
    if (doPatrolCo) StopCoroutine(doPatrolCo);
    doPatrolCo.reset();
    // The current position becomes the destination, so the character does not finish the walk it
    // had begun.
    if (AI) AI->SetDestination(transform()->position());
    isPatrolling = false;
}

// Never finishes by itself; StopPatrol ends it. The walk object lives in this routine's frame
// while Do is awaited, because Do reads its list of controllers after each wait.
engine::Routine ControllerBase::DoPatrol() {
    isPatrolling = true;
    while (true) {
        BehaviorMoveTo walk;
        walk.Add(this);
        co_await walk.Do(GetPatrolPoint(), "walk");
        // A draw below 90 makes the character turn, idle and rest for some seconds; any other draw
        // sends it straight to the next point.
        int r = GameRandom::Range(0, 100);
        if (r < 90) {
            Towards(eTowardDir::RightDown);
            Idle();
            engine::WaitForSeconds rest(static_cast<float>(GameRandom::Range(4, 8)));
            co_await rest;
        }
    }
}

engine::Vector3 ControllerBase::GetPatrolPoint() { return {}; }

void AIBehaviorBase::Add(ControllerBase* controller) { controllers.emplace_back(controller); }

void AIBehaviorBase::Add(const std::vector<ControllerBase*>& list) {
    for (ControllerBase* c : list) controllers.emplace_back(c);
}

// The clip name is taken by value, so the routine holds its own copy. At least one frame passes
// before the first check, and characters that have gone are skipped, so an empty list finishes
// after that frame.
engine::Routine BehaviorMoveTo::Do(engine::Vector3 target, std::string clipName) {
    for (auto& c : controllers)
        if (ControllerBase* ch = c.get()) ch->MoveTo(target, clipName);
    while (true) {
        engine::NextFrame next;
        co_await next;
        bool all = true;
        for (auto& c : controllers)
            if (ControllerBase* ch = c.get(); ch && !ch->reachedDestination()) all = false;
        if (all) co_return;
    }
}

engine::Routine BehaviorTeleportTo::Do(engine::Vector3 target) {
    engine::NextFrame next;
    co_await next;
    for (auto& c : controllers)
        if (ControllerBase* ch = c.get()) ch->Teleport(target, true);
}

}  // namespace Tolmek_HotFix
