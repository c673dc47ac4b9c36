#pragma once
// The tween library's entry points: shortcuts that make tweens, and the controls over all of them.
#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Tweens {
public:
    // Defaults given to tweens when they are made (sequences always default to Linear).
    static Ease defaultEase;          // OutQuad
    static bool defaultAutoKill;      // true
    static LoopType defaultLoopType;  // Restart
    static float timeScale;           // multiplies every tween's time

    // ---- transforms (target: the transform; they die with its object) ----
    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween MoveZ(Transform* t, float to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween LocalMoveZ(Transform* t, float to, float duration);
    // Moves to `to` while hopping `numJumps` times `jumpPower` high (world or local).
    static Tween Jump(Transform* t, Vector3 to, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform* t, Vector3 to, float jumpPower, int numJumps, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    static Tween ScaleZ(Transform* t, float to, float duration);
    // Swings the scale by `punch` back and forth `vibrato` times and returns to where it was;
    // `elasticity` 0..1 is how far it swings back past the start.
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Euler angles in degrees; Fast takes the shortest way round, FastBeyond360 goes the full way.
    static Tween Rotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    // Through the waypoints (from the current position) at an even speed.
    static Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear);
    static Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::Linear);

    // ---- any value through a getter and a setter ----
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
    // A value from `from` to `to`, handed to `onValue` on every update (counters, fake progress).
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Runs `callback` after `delay` seconds.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false);

    // ---- widget properties, through accessors of the widget ----
    // `owner` is the widget: the tween's target (kill by it) and its life.
    static Tween Fade(const Object* owner, std::function<Color()> getColor, std::function<void(Color)> setColor,
                      float alpha, float duration);
    static Tween FadeAlpha(const Object* owner, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                           float alpha, float duration);
    static Tween ColorTo(const Object* owner, std::function<Color()> getColor, std::function<void(Color)> setColor,
                         Color to, float duration);
    static Tween FillAmount(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                            float duration);
    static Tween SliderValue(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                             float duration);
    static Tween ScrollNormalizedPos(const Object* owner, std::function<Vector2()> get,
                                     std::function<void(Vector2)> set, Vector2 to, float duration);
    static Tween ScrollPos(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                           float duration);  // one axis
    static Tween AnchorPos(const Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                           Vector2 to, float duration);
    static Tween Pivot(const Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                       float duration);
    // Any other float property of a widget (anchored x, pivot y ...).
    static Tween Property(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                          float duration);

    static ::engine::Sequence Sequence();

    // ---- control over all tweens ----
    // Kills the tweens whose target is `target`; returns how many.
    static int Kill(const void* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static int Pause(const void* target);
    static int Play(const void* target);
    static bool IsTweening(const void* target);
    static int ActiveCount();
    static int PlayingCount();
    // Drops every tween without callbacks (tests, shutdown).
    static void Clear();

    // Advances the tweens of one update type; the phase hooks call this.
    static void Update(UpdateType type, float scaledDelta, float unscaledDelta);
    // Makes a tween known to the library (shortcuts do this); hooks into the current runtime.
    static void Register(const std::shared_ptr<TweenCore>& core);
};

}  // namespace engine
