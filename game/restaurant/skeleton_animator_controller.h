#pragma once
// Turns a state name ("walk", "cook3") and a character's facing into an animation of its skeleton,
// plays it looping on track 0, scales its speed, mirrors the skeleton for the left-facing directions
// and reports the end of the first cycle. Elves use the form without facing prefixes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/core/delay_calls.h"
#include "game/core/main_logic_base.h"

namespace Tolmek_HotFix {

class ControllerBase;

enum class eMoveDir : int32_t { None = 0, Left = 1, Right = 2 };
enum class eTowardDir : int32_t { None = 0, RightUp = 1, RightDown = 2, LeftDown = 3, LeftUp = 4 };

class SkeletonAnimatorControllerBase : public MainLogicBase {
public:
    using CallBack = std::function<void()>;
    static constexpr const char* kMissingClip = "动画片段不存在";

    SkeletonAnimatorControllerBase();
    ~SkeletonAnimatorControllerBase() override;

    engine::Ref<engine::SkeletonAnimation> SkeletonBody;
    std::optional<std::string> curClipName;
    std::optional<std::string> curState;
    Tools::DelayCallOnce delayCallOnce;
    ControllerBase* controller = nullptr;
    eMoveDir preDir = eMoveDir::None;
    CallBack callBack;
    int times = -1;

    virtual void SetData(engine::SkeletonAnimation* skeleton, ControllerBase* character);
    virtual void Play(const std::string& stateName, int times = -1, CallBack callBack = nullptr);
    void ContinueAnim();
    void Move(eMoveDir dir, const std::string& clipName = "walk");
    void Torwards(eTowardDir dir);
    bool UpdateWalkAnimSpeed();
    bool UpdateCookAnimSpeed();
    void ChangeSkin(const std::string& skin);
    void ClearValues();

    // The animation name a state plays as, for the character's facing and seat.
    static std::string ClipName(const std::string& stateName, bool isFront, bool isSit);

protected:
    // The shared steps of Play once the name is composed.
    void PlayClip(const std::string& stateName, const std::string& clip);
    // The request could not play: after 0.1 s its own callback runs (only for a counted request).
    void FinishLater(CallBack cb, bool counted);
    uint64_t request_ = 0;  // bumped by every Play; a late step leaves newer requests alone
};

class ElfAnimatorControllerBase : public SkeletonAnimatorControllerBase {
public:
    void Play(const std::string& stateName, int times = -1, CallBack callBack = nullptr) override;
};

}  // namespace Tolmek_HotFix
