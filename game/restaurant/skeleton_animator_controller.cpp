/*
 * Plays character states on a skeleton. Play numbers the request, stores its callback and composes
 * a clip name from state, facing and seat; PlayClip checks that the clip exists, sets the speed
 * and starts it looping. The stored state and clip names let a repeated request continue without a
 * restart, and ClearValues forgets them once a cycle with a callback ends. Move and Torwards
 * change the facing kept on the controller, which the next Play reads.
 */
#include "game/restaurant/skeleton_animator_controller.h"

#include "game/restaurant/controller_base.h"

namespace Tolmek_HotFix {

SkeletonAnimatorControllerBase::SkeletonAnimatorControllerBase() { _tag = "SkeletonAnimator"; }
SkeletonAnimatorControllerBase::~SkeletonAnimatorControllerBase() = default;

void SkeletonAnimatorControllerBase::SetData(engine::SkeletonAnimation* skeleton, ControllerBase* character) {
    SkeletonBody = skeleton;
    controller = character;
    if (skeleton) skeleton->state.defaultMix = 0.1f;
}

// "walk" facing front gives "front_walk", "eat" seated with the back turned gives "back_sit_eat",
// and an empty state while seated gives "front_sit" or "back_sit".
std::string SkeletonAnimatorControllerBase::ClipName(const std::string& stateName, bool isFront, bool isSit) {
    std::string side = isFront ? "front" : "back";
    if (!isSit) return side + "_" + stateName;
    if (stateName.empty()) return side + "_sit";
    return side + "_sit_" + stateName;
}

// Remembers the request number now and compares it when the delay ends, so a late finish cannot
// wipe the values of a Play made in between.
void SkeletonAnimatorControllerBase::FinishLater(CallBack cb, bool counted) {
    uint64_t request = request_;
    delayCallOnce.DoDelayCall(0.1f, [this, request, cb = std::move(cb), counted] {
        // A newer request owns the stored values; this one only answers its own caller.
        if (request == request_) ClearValues();
        if (counted && cb) cb();
    });
}

// A count of -1 means no end is reported if the clip cannot play. Other counts are not counted
// down: the callback comes after the first cycle.
void SkeletonAnimatorControllerBase::Play(const std::string& stateName, int count, CallBack cb) {
    ++request_;
    if (!SkeletonBody || !controller) {
        FinishLater(std::move(cb), count != -1);
        return;
    }
    callBack = std::move(cb);
    times = count;
    PlayClip(stateName, ClipName(stateName, controller->IsFront, controller->IsSit));
}

void SkeletonAnimatorControllerBase::PlayClip(const std::string& stateName, const std::string& clip) {
    engine::SkeletonAnimation* body = SkeletonBody.get();
    // Before the skeleton is initialised it may have no data yet, so the clip is looked up in the
    // asset instead.
    const engine::SkeletonData* data = body->skeleton.Data() ? body->skeleton.Data() : body->skeletonDataAsset.get();
    const bool exists = data && data->FindAnimation(clip);
    if (!exists) {
        LogError(std::string(kMissingClip) + clip);
        if (times != -1 && callBack) FinishLater(callBack, true);
        return;
    }
    // Asking again for the running clip must not restart it from its first frame. The new callback
    // and count are already stored by then.
    if (curClipName && *curClipName == clip) return;
    curState = stateName;
    curClipName = clip;
    // Both functions set the time scale to 1 when the state is not theirs, so the cook check runs
    // only if the walk check did not match; otherwise it would undo the walk speed.
    if (!UpdateWalkAnimSpeed()) UpdateCookAnimSpeed();
    if (!body->valid()) body->Initialize();
    std::shared_ptr<engine::TrackEntry> entry = body->state.SetAnimation(0, clip, true);
    if (entry && callBack) {
        // Reads the stored callback when the cycle ends, not when the clip starts, so a later Play
        // of the same clip can replace it. The clip loops on, and later cycles find the callback
        // empty unless a new one was stored.
        entry->Complete += [this](engine::TrackEntry&) {
            CallBack cb = callBack;
            // Cleared before the call, so a Play from inside the callback keeps its own state.
            ClearValues();
            if (cb) cb();
        };
    }
}

// Plays the current state again, for example after facing or seat changed. Emptying curClipName
// gets past the same-clip check, and the copy of the state keeps the argument valid while Play
// rewrites curState.
void SkeletonAnimatorControllerBase::ContinueAnim() {
    if (!curState || curState->empty()) return;
    curClipName = std::string();
    std::string state = *curState;
    Play(state, times, callBack);
}

// Walking uses the front clips in both directions; left is the same clip mirrored by a scale of
// -1. Repeating the direction and state already active does nothing.
void SkeletonAnimatorControllerBase::Move(eMoveDir dir, const std::string& clipName) {
    if (dir == eMoveDir::None || !controller) return;
    if (dir == preDir && curState && *curState == clipName) return;
    controller->IsFront = true;
    preDir = dir;
    int sign = dir == eMoveDir::Left ? -1 : 1;
    if (SkeletonBody) SkeletonBody->skeleton.ScaleX = static_cast<float>(sign);
    controller->ScaleX(sign);
    Play(clipName, -1, nullptr);
}

// Sets only mirror and facing and starts no clip. RightUp gives a customer scale 1 and the back
// clips, an employee scale 1 and the front clips. None is treated as LeftDown.
void SkeletonAnimatorControllerBase::Torwards(eTowardDir dir) {
    if (!controller) return;
    int sign = -1;
    bool front = true;
    switch (dir) {
        case eTowardDir::RightUp: sign = 1; front = false; break;
        case eTowardDir::RightDown: sign = 1; front = true; break;
        case eTowardDir::LeftUp: sign = -1; front = false; break;
        case eTowardDir::LeftDown:
        case eTowardDir::None: sign = -1; front = true; break;
    }
    if (SkeletonBody) SkeletonBody->skeleton.ScaleX = static_cast<float>(sign);
    controller->IsFront = front;
    controller->ScaleX(sign);
    // Employees only have front animations.
    if (controller->type != eNPCType::Customer) controller->IsFront = true;
}

// Matches the steps to the movement: speed 3 with a default speed of 2 plays at 1.5. Without an AI
// the ratio is 1.
bool SkeletonAnimatorControllerBase::UpdateWalkAnimSpeed() {
    if (!controller) return false;
    engine::SkeletonAnimation* body = SkeletonBody.get();
    if (curState && (*curState == "walk" || *curState == "eat")) {
        float speed = controller->AI ? controller->AI->speed : controller->defaultSpeed;
        if (body) body->timeScale = speed / controller->defaultSpeed;
        return true;
    }
    if (body) body->timeScale = 1;
    return false;
}

bool SkeletonAnimatorControllerBase::UpdateCookAnimSpeed() {
    if (!controller || controller->type == eNPCType::Customer) return false;
    engine::SkeletonAnimation* body = SkeletonBody.get();
    static const char* const kCook[] = {"cook1", "cook2", "cook3", "cook4", "cook5", "cook6"};
    for (const char* c : kCook)
        if (curState && *curState == c) {
            // A cook speed of 50 gives 1.25, and 0 gives the normal rate.
            if (body) body->timeScale = controller->CookSpeed() / 200.0f + 1;
            return true;
        }
    if (body) body->timeScale = 1;
    return false;
}

void SkeletonAnimatorControllerBase::ChangeSkin(const std::string& skin) {
    if (!controller || !SkeletonBody) return;
    SkeletonBody->skeleton.SetSkin(skin);
    SkeletonBody->skeleton.SetToSetupPose();
}

// Only the bookkeeping is dropped; the skeleton keeps animating. The next Play of the same clip
// then starts it afresh.
void SkeletonAnimatorControllerBase::ClearValues() {
    callBack = nullptr;
    times = -1;
    curState.reset();
    curClipName.reset();
}

// Clip names equal state names here. Move and ContinueAnim reach this version too, as Play is
// virtual. An empty state stores the callback but leaves the running animation alone.
void ElfAnimatorControllerBase::Play(const std::string& stateName, int count, CallBack cb) {
    ++request_;
    if (!SkeletonBody || !controller) {
        FinishLater(std::move(cb), count != -1);
        return;
    }
    callBack = std::move(cb);
    times = count;
    if (stateName.empty()) return;
    PlayClip(stateName, stateName);
}

}  // namespace Tolmek_HotFix
