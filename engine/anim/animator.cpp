/*
 * Runs two time-based players. Animator walks a controller's states: Play, Rebind and Advance all
 * change state through Enter, which also samples the new state at once, and Advance follows each
 * state's successor when it ends. Animation only keeps a clock for one named clip at a time. Both
 * hold raw pointers into the vectors that own their states or clips, so those should be filled
 * before playing starts.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The unsigned arithmetic wraps by definition, and the result may be negative as an int: "a"
    // gives -468965076.
    return static_cast<int>(h);
}

// states_ and hashes_ are parallel, so both grow together. A state whose name hashes the same
// replaces the old one in place and keeps its position, which matters because the first state is
// the fallback default.
AnimatorController& AnimatorController::AddState(AnimatorState state) {
    int hash = Animator::StringToHash(state.name);
    for (size_t i = 0; i < states_.size(); ++i)
        if (hashes_[i] == hash) {
            states_[i] = std::move(state);
            return *this;
        }
    states_.push_back(std::move(state));
    hashes_.push_back(hash);
    return *this;
}

const AnimatorState* AnimatorController::Find(std::string_view stateName) const { return Find(Animator::StringToHash(stateName)); }

const AnimatorState* AnimatorController::Find(int hash) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (hashes_[i] == hash) return &states_[i];
    return nullptr;
}

// States stand in for clips: the state's name and length are reported, and states with a clip
// count of 0 are left out.
std::vector<AnimatorClipInfo> AnimatorController::animationClips() const {
    std::vector<AnimatorClipInfo> out;
    for (auto& s : states_)
        if (s.clipCount > 0) out.push_back({s.name, s.length, 1});
    return out;
}

std::shared_ptr<AnimatorController> AnimatorController::ScreenPopUp(float inLength, float outLength) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "ScreenPopUp";
    // The returned function captures its values by copy because it outlives this call inside the
    // state. An eased value of 0.5 between 0.85 and 1 gives a scale of 0.925 on x and y.
    auto scale = [](float from, float to, Ease ease) {
        return [from, to, ease](Animator& a, float t) {
            float s = from + (to - from) * EvaluateEase(ease, t);
            a.transform()->localScale = {s, s, 1};
        };
    };
    c->AddState({"PopUpIdle", 1, true, "", 1, 1, nullptr});
    c->AddState({"PopUpIn", inLength, false, "PopUpIdle", 1, 1, scale(0.85f, 1, Ease::OutBack)});
    c->AddState({"PopUpOut", outLength, false, "Finished", 1, 1, scale(1, 0.85f, Ease::InQuad)});
    // Zero length makes this state end on the first Advance that reaches it; with no successor it
    // then holds there.
    c->AddState({"Finished", 0, false, "", 0, 1, nullptr});
    c->AddState({"ArrowShake", 0.6f, true, "", 1, 1, nullptr});
    c->AddState({"ArrowIdle", 1, true, "", 1, 1, nullptr});
    c->defaultState = "PopUpIdle";
    return c;
}

void Animator::Enter(const AnimatorState* s, float normalizedTime) {
    current_ = s;
    normalized_ = normalizedTime < 0 ? 0 : normalizedTime;
    if (s && s->sample) {
        // A looping state entered at 2.25 is sampled at 0.25, while a non-looping one is sampled
        // at its end, 1. Sampling here puts the object in its pose without waiting for the next
        // frame.
        float cycle = s->loop ? normalized_ - std::floor(normalized_) : std::min(normalized_, 1.0f);
        s->sample(*this, cycle);
    }
}

// Looks the name up first so that a failure can be reported by name, then leaves the layer and
// time rules to the hash overload.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->Find(stateName) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found on " + name());
        return;
    }
    Play(StringToHash(s->name), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    // The default of -1 and layer 0 both pass. The query methods below accept 0 only.
    if (layer > 0) {
        Debug::LogWarning("Animator.Play: only layer 0 exists on " + name());
        return;
    }
    const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->Find(stateHash) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator.Play: state hash " + std::to_string(stateHash) + " could not be found on " + name());
        return;
    }
    // Minus infinity is the default argument and means no start time was given. An explicit time,
    // even 0, restarts the current state.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (s == current_) return;  // the current state goes on
        normalizedTime = 0;
    }
    Enter(s, normalizedTime);
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer == 0 && runtimeAnimatorController && runtimeAnimatorController->Find(stateHash);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || !current_) return info;
    info.name = current_->name;
    info.shortNameHash = info.fullPathHash = StringToHash(current_->name);
    info.length = current_->length;
    info.normalizedTime = normalized_;
    info.speed = current_->speed;
    info.loop = current_->loop;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (layer != 0 || !current_) return out;
    // Weights are shared equally, so a state with two clips yields two entries of 0.5, both under
    // the state's name.
    for (int i = 0; i < current_->clipCount; ++i) out.push_back({current_->name, current_->length, 1.0f / current_->clipCount});
    return out;
}

int Animator::GetCurrentAnimatorClipInfoCount(int layer) const {
    return layer == 0 && current_ ? current_->clipCount : 0;
}

float Animator::GetClipLength(std::string_view clipName) const {
    if (runtimeAnimatorController)
        for (auto& c : runtimeAnimatorController->animationClips())
            if (c.clipName == clipName) return c.length;
    Debug::LogWarning("Animator: no clip '" + std::string(clipName) + "' on " + name());
    return 0;
}

void Animator::Rebind() {
    // Cleared first so that an animator without a controller or states ends up with no current
    // state rather than an old pointer.
    current_ = nullptr;
    if (!runtimeAnimatorController || runtimeAnimatorController->states().empty()) return;
    const auto& ctl = *runtimeAnimatorController;
    const AnimatorState* s = ctl.defaultState.empty() ? &ctl.states().front() : ctl.Find(ctl.defaultState);
    // A default name that matches no state falls back to the first one.
    Enter(s ? s : &ctl.states().front(), 0);
}

void Animator::OnEnable() {
    // Enabling again keeps the state and time the animator had; only one without a state is bound.
    if (!current_) Rebind();
}

void Animator::Update() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float seconds) {
    // A chain of zero-length states settles in one frame; the guard stops a cycle of them.
    for (int guard = 0; current_ && guard < 16; ++guard) {
        const AnimatorState* s = current_;
        const float rate = speed * s->speed;
        // Tells reaching the end from resting on it, so onStateEnded is called once and not on
        // every later frame. A state entered at 1 or beyond therefore just holds.
        const bool beforeEnd = normalized_ < 1;
        if (s->length > 0)
            normalized_ += seconds * rate / s->length;
        else
            normalized_ = std::max(normalized_, 1.0f);
        // A looping state never leaves by itself; its normalized time keeps growing and only the
        // sample sees the fraction.
        if (s->loop || normalized_ < 1) {
            if (s->sample) s->sample(*this, s->loop ? normalized_ - std::floor(normalized_) : normalized_);
            return;
        }
        if (!beforeEnd) return;  // holding its end since an earlier frame
        if (s->sample) s->sample(*this, 1);
        // Time past the end is turned back into caller's seconds, because the next state applies
        // its own speed. With length 0.2 and rate 2, a step of 0.15 s from the start reaches 1.5,
        // and 0.5 * 0.2 / 2 leaves 0.05 s over.
        float overflow = s->length > 0 && rate > 0 ? (normalized_ - 1) * s->length / rate : 0;
        if (onStateEnded) {
            std::string ended = s->name;
            onStateEnded(ended);
            // A state chosen by the listener takes precedence over the configured successor, and
            // the leftover time is dropped.
            if (current_ != s) return;  // the listener played something else
        }
        const AnimatorState* next =
            s->next.empty() || !runtimeAnimatorController ? nullptr : runtimeAnimatorController->Find(s->next);
        if (!next) return;  // holds its end
        Enter(next, 0);
        seconds = overflow;
    }
}

// ---- legacy animation ----

void Animation::AddClip(std::string name, float length, bool loop) {
    // A known name is updated in place, so a pointer to the playing clip stays valid; the first
    // clip added also becomes the default if none is set.
    for (auto& c : clips)
        if (c.name == name) {
            c.length = length;
            c.loop = loop;
            return;
        }
    clips.push_back({std::move(name), length, loop});
    if (clip.empty()) clip = clips.back().name;
}

const Animation::Clip* Animation::Find(std::string_view name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    // An empty name selects the default clip. Playing the clip that is already running starts it
    // from 0 again.
    const Clip* c = Find(name.empty() ? std::string_view(clip) : name);
    if (!c) {
        Debug::LogWarning("Animation.Play: no clip '" + std::string(name.empty() ? clip : std::string(name)) + "' on " +
                          this->name());
        return false;
    }
    playing_ = c;
    time_ = 0;
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
    time_ = 0;
}

void Animation::Stop(std::string_view name) {
    // Stopping by name leaves a different clip running.
    if (playing_ && playing_->name == name) Stop();
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }

void Animation::OnEnable() {
    // Disabling stops playback, so an automatic clip starts from its beginning each time the
    // component is enabled.
    if (playAutomatically && !playing_ && !clip.empty()) Play();
}

void Animation::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (time_ >= playing_->length) {
        // A looping clip of length 1 at 1.2 s goes on at 0.2 s. The length test keeps fmod from
        // dividing by zero, so a looping clip of zero length stops instead.
        if (playing_->loop && playing_->length > 0)
            time_ = std::fmod(time_, playing_->length);
        else
            Stop();
    }
}

}  // namespace engine
