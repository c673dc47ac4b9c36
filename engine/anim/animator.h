#pragma once
// The animator stand-in: a state machine of named, timed states on layer 0. A state may lead to
// another when it ends (a screen's "PopUpOut" leads to "Finished"), and may drive properties of
// its object while it plays (the screen pop-up scale). States are played by name or by hash.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Animator;

struct AnimatorState {
    std::string name;
    float length = 1;      // seconds at speed 1
    bool loop = false;
    std::string next;      // entered when a non-looping state ends; empty: the state holds its end
    int clipCount = 1;     // clips blended in the state (0 for an empty state)
    float speed = 1;
    // Drives the object while the state plays; `normalized` is 0..1 within the current cycle.
    std::function<void(Animator&, float normalized)> sample;
};

struct AnimatorClipInfo {
    std::string clipName;
    float length = 0;
    float weight = 1;
};

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float length = 0;
    float normalizedTime = 0;  // keeps counting past 1 (loops, or a state that holds its end)
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

// The asset: the states an animator can be in. Shared by every animator made from one template.
class AnimatorController {
public:
    std::string name;
    std::string defaultState;  // entered when the animator is enabled; the first state when empty

    AnimatorController& AddState(AnimatorState state);
    const AnimatorState* Find(std::string_view stateName) const;
    const AnimatorState* Find(int hash) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    // Clips by name and length (one per state that has a clip).
    std::vector<AnimatorClipInfo> animationClips() const;

    // The screen controller: "PopUpIdle" (looping), "PopUpIn" -> "PopUpIdle", "PopUpOut" ->
    // "Finished", and "ArrowShake"/"ArrowIdle"; "PopUpIn"/"PopUpOut" scale the screen in and out.
    static std::shared_ptr<AnimatorController> ScreenPopUp(float inLength = 0.25f, float outLength = 0.2f);

private:
    std::vector<AnimatorState> states_;
    std::vector<int> hashes_;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Cloneable<Animator> {
public:
    std::shared_ptr<const AnimatorController> runtimeAnimatorController;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Told when a state ends on its own (a non-looping state reaching its end).
    std::function<void(const std::string& stateName)> onStateEnded;

    // The engine's state-name hash.
    static int StringToHash(std::string_view name);

    // normalizedTime: where in the state to start; the default starts a state that is not the
    // current one from 0 and lets the current one go on. Unknown states are reported and ignored.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    int GetCurrentAnimatorClipInfoCount(int layer) const;
    // Length of a clip of the controller by name; 0 (and a warning) when there is none.
    float GetClipLength(std::string_view clipName) const;
    // Back to the default state from its start.
    void Rebind();
    // Advances by `seconds` at the animator's speed (the frame does this; tests may call it).
    void Advance(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    void Enter(const AnimatorState* s, float normalizedTime);
    const AnimatorState* current_ = nullptr;
    float normalized_ = 0;
};

// The legacy single-clip player: named clips with lengths, play, stop, is-playing.
class Animation : public Cloneable<Animation> {
public:
    struct Clip {
        std::string name;
        float length = 1;
        bool loop = false;
    };
    std::vector<Clip> clips;
    std::string clip;  // the default clip
    bool playAutomatically = true;

    void AddClip(std::string name, float length, bool loop = false);
    bool Play(std::string_view name = {});
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_ != nullptr; }
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    const Clip* Find(std::string_view name) const;
    const Clip* playing_ = nullptr;
    float time_ = 0;
};

}  // namespace engine
