#pragma once
// Tweens: a value moved from its current state to a target over time, and sequences of them.
//
// A tween is made by a shortcut (Tweens::Move, Tweens::To ...) and configured by chaining:
//
//     Tweens::LocalMoveY(panel, 0, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { sliding = false; });
//     Tweens::Sequence().Append(Tweens::Scale(icon, 1.2f, 0.15f)).AppendInterval(0.1f).AppendCallback(done);
//
// The library keeps every running tween; a handle (Tween, Sequence) is a shared, nullable view of
// one, safe to keep after the tween has ended (it then reads as inactive and ignores commands).
// Tweens advance once per frame from the current Runtime's phase hooks. A tween starts (and
// reads its start value) on its first update after its delay, not when it is made; a tween made
// during a frame first advances on the next frame.
//
// A tween on a scene object (every Transform shortcut, and any tween given SetLink) dies quietly
// with that object: once the object is destroyed it is killed without running callbacks, because
// those usually belong to the object that is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
enum class UpdateType { Normal, Late, Fixed };
enum class RotateMode { Fast, FastBeyond360 };
enum class PathType { Linear, CatmullRom };

class SequenceCore;

// The state of one tween; reached through Tween / Sequence handles.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Unset;
    EaseFunction customEase;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool unscaled = false;
    float timeScale = 1;
    bool autoKill = true;
    bool speedBased = false;  // `duration` holds a speed (units per second) until the start
    bool relative = false;
    const void* target = nullptr;
    std::shared_ptr<LifeToken> link;  // the tween dies with this object
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active = true;  // false once killed
    bool playing = true;
    bool started = false;  // start values read
    bool complete = false;
    bool startCallbackDone = false;
    SequenceCore* parent = nullptr;  // set when nested in a sequence, which then drives it
    int64_t createdFrame = -1;
    float delayElapsed = 0;
    double elapsed = 0;  // time played after the delay, all loops together
    int completedLoops = 0;
    int lastLoopIndex = 0;

    bool IsInfinite() const { return loops < 0; }
    // Length of all loops (infinite: one loop).
    double FullDuration() const { return IsInfinite() ? duration : static_cast<double>(duration) * loops; }
    bool TargetGone() const { return link && !link->alive; }

    // Advances by `dt` seconds of the tween's own clock (after its time scale).
    void Advance(float dt);
    // Moves the play head to `position` (after the delay, loops included) and applies it; runs
    // callbacks when `callbacks` is set.
    void GotoElapsed(double position, bool callbacks);
    void DoComplete();
    void DoKill(bool complete);
    void DoRestart(bool includeDelay);
    void DoRewind();

    // Reads start values; false when there is nothing to tween any more.
    virtual bool Startup() { return true; }
    // `eased`: the eased progress of the current loop; `raw`: its linear progress (both 0..1,
    // mirrored on the way back of a yoyo); `loop`: the loop index.
    virtual void Apply(float eased, float raw, int loop) = 0;
    // Called when the play head leaves loop `from` for loop `to` (sequences rewind their parts).
    virtual void OnLoopChange(int /*from*/, int /*to*/, bool /*callbacks*/) {}
    // From(): the given value is the start and the current value the end.
    virtual void MakeFrom(bool /*relative*/) {}
    // Applies the start point (rewind).
    virtual void ApplyStart() { Apply(0, 0, 0); }

    float EaseValue(float t) const;

protected:
    void RunCallback(const std::function<void()>& cb, const char* what);
    uint32_t gotoSerial_ = 0;  // changes when a callback moves the play head itself
    bool applyCallbacks_ = false;
};

// The common handle operations, returning the handle's own type so chains keep their type.
template <typename Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> c) : core_(std::move(c)) {}

    Self& SetEase(Ease e, float overshootOrAmplitude = kDefaultOvershoot, float period = 0) {
        if (auto* c = editable()) c->ease = e, c->customEase = nullptr, c->overshoot = overshootOrAmplitude, c->period = period;
        return self();
    }
    Self& SetEase(EaseFunction curve) {
        if (auto* c = editable()) c->customEase = std::move(curve);
        return self();
    }
    Self& SetDelay(float seconds) {
        if (auto* c = editable()) c->delay = seconds < 0 ? 0 : seconds;
        return self();
    }
    // -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto* c = editable()) c->loops = loops == 0 ? 1 : (loops < -1 ? -1 : loops), c->loopType = type;
        return self();
    }
    // Unscaled: advances with real time, also at time scale 0.
    Self& SetUpdate(bool unscaledTime) {
        if (auto* c = editable()) c->unscaled = unscaledTime;
        return self();
    }
    Self& SetUpdate(UpdateType type, bool unscaledTime = false) {
        if (auto* c = editable()) c->updateType = type, c->unscaled = unscaledTime;
        return self();
    }
    // Off: the tween stays (paused at its end) after completing, to be replayed or killed.
    Self& SetAutoKill(bool on = true) {
        if (auto* c = editable()) c->autoKill = on;
        return self();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool on = true) {
        if (auto* c = editable()) c->relative = on;
        return self();
    }
    // The duration given to the shortcut is a speed in units per second.
    Self& SetSpeedBased(bool on = true) {
        if (auto* c = editable()) c->speedBased = on;
        return self();
    }
    Self& SetTarget(const void* target) {
        if (auto* c = editable()) c->target = target;
        return self();
    }
    // Binds the tween's life to a scene object (killed, without callbacks, once it is destroyed).
    Self& SetLink(const Object* owner) {
        if (auto* c = editable()) c->link = owner ? owner->Token() : nullptr;
        return self();
    }
    Self& SetId(std::string id) {
        if (core_) core_->id = std::move(id);
        return self();
    }
    Self& SetTimeScale(float scale) {
        if (core_) core_->timeScale = scale < 0 ? 0 : scale;
        return self();
    }
    Self& OnStart(std::function<void()> fn) { return set(&TweenCore::onStart, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return set(&TweenCore::onUpdate, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) { return set(&TweenCore::onStepComplete, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return set(&TweenCore::onComplete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return set(&TweenCore::onKill, std::move(fn)); }
    // Starts from the given value and moves to the current one.
    Self& From(bool isRelative = false) {
        if (auto* c = editable()) c->MakeFrom(isRelative);
        return self();
    }

    // Control. Nested tweens are driven by their sequence and ignore these.
    // Kill: stops where it stands; with `complete`, jumps to the end first (completion runs).
    void Kill(bool complete = false);
    // Jumps to the end and runs the completion.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    void Restart(bool includeDelay = true);
    void Rewind();
    // Jumps to `seconds` after the delay (loops included) and applies it.
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const { return core_ && core_->active; }
    bool IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
    bool IsComplete() const { return core_ && core_->complete; }
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
    float timeScale() const { return core_ ? core_->timeScale : 1; }
    explicit operator bool() const { return IsActive(); }

    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    TweenCore* editable();
    Self& set(std::function<void()> TweenCore::*field, std::function<void()> fn) {
        if (core_) (*core_).*field = std::move(fn);
        return self();
    }
    bool controllable(const char* what) const;
    std::shared_ptr<TweenCore> core_;
};

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
};

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> c) : TweenHandle(std::move(c)) {}

    // At the end of the sequence.
    Sequence& Append(const Tween& t);
    Sequence& Append(const Sequence& s) { return Append(Tween(s.core())); }
    // At the start of the sequence; everything else moves later by its length.
    Sequence& Prepend(const Tween& t);
    // At the same time as the last one appended, prepended or inserted.
    Sequence& Join(const Tween& t);
    Sequence& Join(const Sequence& s) { return Join(Tween(s.core())); }
    // At `atPosition` seconds from the sequence's start.
    Sequence& Insert(float atPosition, const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> cb);
    Sequence& InsertCallback(float atPosition, std::function<void()> cb);

    operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween
};

}  // namespace engine
