/*
 * Drives tweens and sequences through one routine, GotoElapsed, which turns a play-head position
 * into a loop index and progress, applies it and runs callbacks. Advance, completion and handle
 * jumps all end there. A sequence is itself a tween whose Apply moves its parts through the same
 * routine, so nesting needs no second path. User callbacks may kill or move the tween in the
 * middle of a step, so the code checks the active flag and a serial number after running them.
 * Sequences are built before they start; their part list is fixed from then on.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tweens.h"

namespace engine {

namespace {
// Slack in seconds for comparing times, so that rounding does not hold back a delay, a completion
// or a sequence callback by one update.
constexpr double kEpsilon = 1e-6;
constexpr int kMaxStepCallbacksPerUpdate = 64;
}  // namespace

// ---- TweenCore ----

float TweenCore::EaseValue(float t) const {
    // A throwing curve is logged and gives linear progress for this step, so the tween still
    // reaches its end.
    if (customEase) {
        try {
            return customEase(t);
        } catch (...) {
            Debug::LogCurrentException("tween ease curve");
            return t;
        }
    }
    return EvaluateEase(ease == Ease::Unset ? Tweens::defaultEase : ease, t, overshoot, period);
}

// Exceptions stop here, so a failing user callback cannot leave the step that called it half done.
void TweenCore::RunCallback(const std::function<void()>& cb, const char* what) {
    if (!cb) return;
    try {
        cb();
    } catch (...) {
        Debug::LogCurrentException(std::string("tween ") + what);
    }
}

void TweenCore::Advance(float dt) {
    if (!active || !playing || complete) return;
    // A zero step is let through until the tween has started, so it can still read its start
    // values and apply its first position.
    if (dt <= 0 && started) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed + kEpsilon < delay) return;
        // Time beyond the delay is played, not lost: with delay 0.5, 0.4 already waited and dt
        // 0.25, the tween starts at 0.15. The clamp below covers a delay accepted slightly early
        // through kEpsilon.
        dt = delayElapsed - delay;
        delayElapsed = delay;
        if (dt < 0) dt = 0;
    }
    GotoElapsed(elapsed + dt, true);
}

void TweenCore::GotoElapsed(double position, bool callbacks) {
    if (!active) return;
    if (TargetGone()) return;  // nested on a destroyed object: nothing to touch
    if (!started) {
        started = true;
        // Nothing left to tween: it ends here without running the kill callback.
        if (!Startup()) {
            active = false;
            return;
        }
    }
    auto self = shared_from_this();  // a callback may drop the last handle
    if (callbacks && !startCallbackDone) {
        startCallbackDone = true;
        RunCallback(onStart, "start callback");
        if (!active) return;
    }
    const bool wasComplete = complete;
    // Read only after Startup, since a speed-based tween holds a speed in its duration until it
    // starts.
    const double full = FullDuration();
    if (position < 0) position = 0;
    bool nowComplete;
    // Zero length completes at once, even when looping forever; this also keeps the divisions
    // below away from zero.
    if (duration <= 0) {
        nowComplete = true;
        position = IsInfinite() ? 0 : full;
    } else if (!IsInfinite() && position >= full - kEpsilon) {
        nowComplete = true;
        position = full;
    } else {
        nowComplete = false;
    }
    int loop;
    float t;
    if (duration <= 0) {
        loop = IsInfinite() ? 0 : loops - 1;
        t = 1;
    } else if (nowComplete) {
        // The end belongs to the last loop at t = 1, not to a further loop at t = 0. Before the
        // end, duration 2 and position 5 give loop 2 and t = 0.5.
        loop = loops - 1;
        t = 1;
    } else {
        loop = static_cast<int>(std::floor(position / duration));
        double local = position - static_cast<double>(loop) * duration;
        t = static_cast<float>(local / duration);
    }
    // Stored before anything is applied or called, so callbacks that query the tween see the new
    // position.
    elapsed = position;
    complete = nowComplete;
    const int previousLoop = lastLoopIndex;
    // A callback that calls GotoElapsed again raises gotoSerial_. This outer call then finds its
    // own serial outdated and stops, leaving the newer position in place.
    const uint32_t serial = ++gotoSerial_;
    if (loop != previousLoop) {
        lastLoopIndex = loop;
        // Must come before Apply: a sequence finishes the loop it leaves and resets its parts
        // here.
        OnLoopChange(previousLoop, loop, callbacks);
        if (!active || serial != gotoSerial_) return;
    }
    completedLoops = nowComplete ? (IsInfinite() ? loop + 1 : loops) : loop;
    // Odd yoyo loops run backwards, so a yoyo with 2 loops completes at raw = 0, back at its
    // start.
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
    const float raw = backwards ? 1 - t : t;
    applyCallbacks_ = callbacks;
    Apply(EaseValue(raw), raw, loop);
    if (!active || serial != gotoSerial_) return;
    if (!callbacks) return;
    RunCallback(onUpdate, "update callback");
    if (!active || serial != gotoSerial_) return;
    // One step callback for each loop boundary crossed, up to the cap. The final loop's own is run
    // below: jumping from loop 0 to the end of 3 loops gives 2 here and 1 there.
    if (loop > previousLoop) {
        int n = std::min(loop - previousLoop, kMaxStepCallbacksPerUpdate);
        for (int i = 0; i < n && active && serial == gotoSerial_; ++i) RunCallback(onStepComplete, "step callback");
        if (!active || serial != gotoSerial_) return;
    }
    // Only the change to complete counts, so applying the end position again does not repeat the
    // completion.
    if (nowComplete && !wasComplete) {
        RunCallback(onStepComplete, "step callback");
        if (!active || serial != gotoSerial_) return;
        RunCallback(onComplete, "completion");
    }
}

void TweenCore::DoComplete() {
    if (!active || complete) return;  // (a completion already under way finishes by itself)
    delayElapsed = delay;
    if (IsInfinite()) {
        // Ends the current loop and stops there.
        double end = duration > 0 ? (lastLoopIndex + 1) * static_cast<double>(duration) : 0;
        // Makes the tween finite before the jump so that GotoElapsed sees an end: in loop 2 with
        // duration 1.5, loops becomes 3 and the end is 4.5. The tween stays finite afterwards.
        loops = lastLoopIndex + 1;
        GotoElapsed(end, true);
    } else {
        GotoElapsed(FullDuration(), true);
    }
    if (active && complete && autoKill && !parent) DoKill(false);
}

void TweenCore::DoKill(bool completeFirst) {
    if (!active) return;
    auto self = shared_from_this();
    if (completeFirst) {
        bool keep = autoKill;
        // With autoKill left on, DoComplete would kill the tween itself.
        autoKill = false;  // the kill below runs the kill callback once
        DoComplete();
        autoKill = keep;
        if (!active) return;
    }
    // Cleared before the callback, so a Kill made from onKill returns at once.
    active = false;
    if (auto* seq = dynamic_cast<SequenceCore*>(this)) seq->KillParts();
    RunCallback(onKill, "kill callback");
}

// Start values already read are kept, because started stays set. The start callback is armed
// again, and playing is left for the caller to decide.
void TweenCore::DoRewind() {
    if (!active) return;
    if (started) {
        if (lastLoopIndex != 0) {
            int from = lastLoopIndex;
            // Set before the call so the new index is already in place while a sequence rewinds
            // its parts.
            lastLoopIndex = 0;
            OnLoopChange(from, 0, false);
        }
        ApplyStart();
    }
    elapsed = 0;
    complete = false;
    completedLoops = 0;
    lastLoopIndex = 0;
    delayElapsed = 0;
    startCallbackDone = false;
}

void TweenCore::DoRestart(bool includeDelay) {
    if (!active) return;
    DoRewind();
    delayElapsed = includeDelay ? 0 : delay;
    playing = true;
}

// ---- handles ----

template <typename Self>
TweenCore* TweenHandle<Self>::editable() {
    // Unlike controllable, this ignores the active and parent fields, so settings also reach
    // killed or nested tweens.
    return core_ ? core_.get() : nullptr;
}

// A null or killed tween is ignored silently; a nested one warns, since its sequence sets its
// position.
template <typename Self>
bool TweenHandle<Self>::controllable(const char* what) const {
    if (!core_ || !core_->active) return false;
    if (core_->parent) {
        Debug::LogWarning(std::string("Tween: ") + what + " ignored on a tween nested in a sequence");
        return false;
    }
    return true;
}

template <typename Self>
void TweenHandle<Self>::Kill(bool complete) {
    if (controllable("Kill")) core_->DoKill(complete);
}
template <typename Self>
void TweenHandle<Self>::Complete() {
    if (controllable("Complete")) core_->DoComplete();
}
template <typename Self>
void TweenHandle<Self>::Pause() {
    if (controllable("Pause")) core_->playing = false;
}
template <typename Self>
void TweenHandle<Self>::Play() {
    if (controllable("Play")) core_->playing = true;
}
template <typename Self>
void TweenHandle<Self>::TogglePause() {
    if (controllable("TogglePause")) core_->playing = !core_->playing;
}
template <typename Self>
void TweenHandle<Self>::Restart(bool includeDelay) {
    if (controllable("Restart")) core_->DoRestart(includeDelay);
}
template <typename Self>
void TweenHandle<Self>::Rewind() {
    if (!controllable("Rewind")) return;
    core_->DoRewind();
    core_->playing = false;
}
template <typename Self>
void TweenHandle<Self>::Goto(float seconds, bool andPlay) {
    if (!controllable("Goto")) return;
    core_->delayElapsed = core_->delay;
    // Runs no callbacks: a jump to the end marks the tween complete without onComplete, and a
    // start callback still due waits for a later move that has callbacks on.
    core_->GotoElapsed(seconds, false);
    core_->playing = andPlay;
}
template <typename Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    if (includeLoops || core_->duration <= 0) return static_cast<float>(core_->elapsed);
    // Uses the stored loop index, not a remainder, so a finished tween of 3 loops of 2 seconds
    // gives 6 - 4 = 2 and not 0.
    return static_cast<float>(core_->elapsed - static_cast<double>(core_->lastLoopIndex) * core_->duration);
}
template <typename Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return core_->duration;
    if (core_->IsInfinite()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(core_->FullDuration());
}
template <typename Self>
float TweenHandle<Self>::ElapsedPercentage(bool includeLoops) const {
    float d = Duration(includeLoops);
    // Zero or endless length has no meaningful ratio, so the result is 1 once complete and 0
    // before.
    if (!core_ || d <= 0 || std::isinf(d)) return core_ && core_->complete ? 1.0f : 0.0f;
    return Elapsed(includeLoops) / d;
}

// The handle methods are defined in this source file, so each handle type must be instantiated
// here for other files to link against them.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// ---- sequences ----

namespace {
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& c) { return dynamic_cast<SequenceCore*>(c.get()); }
}  // namespace

bool SequenceCore::CanAdd(const char* what) const {
    if (!active) return false;
    if (started || elapsed > 0) {
        Debug::LogError(std::string("Sequence: ") + what + " after the sequence started is ignored");
        return false;
    }
    return true;
}

bool SequenceCore::Add(double start, const std::shared_ptr<TweenCore>& child) {
    if (!CanAdd("adding a tween")) return false;
    if (!child || !child->active) {
        Debug::LogWarning("Sequence: an empty or killed tween was not added");
        return false;
    }
    // Refusing itself and tweens that already have a parent keeps ownership free of cycles and
    // gives each part a single driver.
    if (child.get() == this || child->parent || child->started) {
        Debug::LogError("Sequence: a tween that already runs or belongs to a sequence cannot be added");
        return false;
    }
    if (child->IsInfinite()) {
        Debug::LogWarning("Sequence: a nested tween cannot loop forever; it plays once");
        child->loops = 1;
    }
    if (child->speedBased) {
        Debug::LogWarning("Sequence: a nested tween cannot be speed-based; its speed is used as its duration");
        child->speedBased = false;
    }
    // The delay becomes part of the start time, because a sequence moves its parts with
    // GotoElapsed, which does not wait for delays.
    start += child->delay;
    child->delay = 0;
    child->delayElapsed = 0;
    child->parent = this;
    items_.push_back({start, child, nullptr});
    // Grows only when the part ends later: length 1, start 0.5, delay 0.2 and a 2-second tween
    // give 2.7.
    duration = static_cast<float>(std::max<double>(duration, start + child->FullDuration()));
    return true;
}

void SequenceCore::AddCallback(double start, std::function<void()> cb) {
    if (!CanAdd("adding a callback")) return;
    items_.push_back({start, nullptr, std::move(cb)});
    duration = static_cast<float>(std::max<double>(duration, start));
}

void SequenceCore::Shift(double by) {
    for (auto& it : items_) it.start += by;
    duration = static_cast<float>(duration + by);
}

void SequenceCore::Render(double p, bool callbacks) {
    auto self = shared_from_this();
    const uint32_t serial = gotoSerial_;
    // Forward, parts are visited in the order they were added. One that was jumped over is clamped
    // to its end, so its final value is in place before a later part starts. References into
    // items_ stay valid during callbacks because CanAdd refuses additions after the start.
    if (p >= lastPos_) {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!active || serial != gotoSerial_) return;
            Item& it = items_[i];
            if (!it.tween) {
                // The window excludes the last position and includes the new one, so moving from
                // 0.4 to 0.6 runs a callback at 0.5 once. The initial -1 lets one at time 0 run.
                if (callbacks && lastPos_ + kEpsilon < it.start && it.start <= p + kEpsilon) RunCallback(it.callback, "sequence callback");
                continue;
            }
            TweenCore& c = *it.tween;
            if (!c.active) continue;
            double local = p - it.start;
            if (local < -kEpsilon) continue;
            local = std::min(std::max(local, 0.0), c.FullDuration());
            // Skips parts already in place, but one standing at 0 and not complete is applied
            // again.
            if (c.started && c.elapsed == local && (c.complete || local > 0)) continue;
            c.GotoElapsed(local, callbacks);
        }
    } else {
        // Backward, the order is reversed, so when parts share a target the earliest one writes
        // last and its value stands. Parts never started have nothing to undo, and callbacks stay
        // off.
        for (size_t i = items_.size(); i-- > 0;) {
            if (!active) return;
            Item& it = items_[i];
            if (!it.tween) continue;
            TweenCore& c = *it.tween;
            if (!c.active || !c.started) continue;
            double local = std::min(std::max(p - it.start, 0.0), c.FullDuration());
            if (c.elapsed == local) continue;
            c.GotoElapsed(local, false);
        }
    }
    lastPos_ = p;
}

void SequenceCore::Apply(float eased, float /*raw*/, int /*loop*/) {
    Render(static_cast<double>(eased) * duration, applyCallbacks_);
}

void SequenceCore::OnLoopChange(int from, int to, bool callbacks) {
    if (to > from) {
        const bool wasBackwards = loopType == LoopType::Yoyo && (from % 2) == 1;
        Render(wasBackwards ? 0 : duration, callbacks);  // finish the loop being left
        if (!active) return;
        if (loopType != LoopType::Yoyo) {
            Render(0, false);
            // Back to the value before any rendering, so callbacks at time 0 run again in the new
            // loop.
            lastPos_ = -1;
        } else if (wasBackwards) {
            lastPos_ = -1;  // forward again: callbacks at the start run again
        }
    } else {
        Render(0, false);
        lastPos_ = -1;
    }
}

// Replaces the default ApplyStart, since Apply would reuse the callback setting of the last move.
void SequenceCore::RewindParts() {
    Render(0, false);
    lastPos_ = -1;
}

// Clears the flag directly instead of calling DoKill, so the parts' own kill callbacks do not run.
void SequenceCore::KillParts() {
    for (auto& it : items_)
        if (it.tween) it.tween->active = false;
}

Sequence& Sequence::Append(const Tween& t) {
    if (auto* s = AsSequence(core_)) {
        double at = s->duration;
        // Records the time before the tween's delay: appended at 1 with delay 0.5 it starts at
        // 1.5, yet a following Join is placed at 1.
        if (s->Add(at, t.core())) s->lastAddedStart = at;
    }
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    auto* s = AsSequence(core_);
    if (!s || !t.core() || !s->CanAdd("Prepend")) return *this;
    // Measured before Add, which sets the delay to 0. Shifting must also come first, or the new
    // part would move along with the rest.
    double len = t.core()->delay + t.core()->FullDuration();
    double before = s->duration;
    s->Shift(len);
    if (s->Add(0, t.core())) {
        s->lastAddedStart = 0;
    } else {
        s->Shift(-len);
        // Restored from the saved value, since adding and subtracting len in float may not return
        // exactly to it.
        s->duration = static_cast<float>(before);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    // Leaves lastAddedStart alone, so several joins in a row share the same start.
    if (auto* s = AsSequence(core_)) s->Add(s->lastAddedStart, t.core());
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& t) {
    if (auto* s = AsSequence(core_)) {
        double at = atPosition < 0 ? 0 : atPosition;
        if (s->Add(at, t.core())) s->lastAddedStart = at;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the length grows, with no part added: the next Append starts after the gap, and a gap
    // at the end still plays as a pause.
    if (auto* s = AsSequence(core_); s && s->CanAdd("AppendInterval") && seconds > 0) s->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(core_); s && s->CanAdd("PrependInterval") && seconds > 0) s->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> cb) {
    if (auto* s = AsSequence(core_)) s->AddCallback(s->duration, std::move(cb));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> cb) {
    // A time past the end lengthens the sequence: at 3 in a 2-second sequence, the length becomes
    // 3.
    if (auto* s = AsSequence(core_)) s->AddCallback(atPosition < 0 ? 0 : atPosition, std::move(cb));
    return *this;
}

}  // namespace engine
