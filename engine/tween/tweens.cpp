/*
 * Builds tweens, keeps them in one process-wide registry and advances them from the runtime's
 * phase hooks. A factory fills a tweener object and passes it to Register, which applies the
 * defaults and appends it to the list. Update then picks the tweens of its phase, drops those
 * whose target is gone and advances the rest, which ends in the tweener's Startup and Apply.
 * Callbacks may start or end tweens in the middle of a pass, so entries are only marked inactive
 * at first and erased by Compact once no pass is running.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/sequence_core.h"

namespace engine {

// Register copies the ease, auto-kill and loop defaults into a tween, so changing them affects
// later tweens only. timeScale is read in each Update and so acts on running tweens at once.
Ease Tweens::defaultEase = Ease::OutQuad;
bool Tweens::defaultAutoKill = true;
LoopType Tweens::defaultLoopType = LoopType::Restart;
float Tweens::timeScale = 1;

namespace {

// ---- value arithmetic for the tweened types ----
float Add(float a, float b) { return a + b; }
float Sub(float a, float b) { return a - b; }
float Mul(float a, float s) { return a * s; }
float Mag(float a) { return std::fabs(a); }
Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
Vector2 Mul(Vector2 a, float s) { return a * s; }
float Mag(Vector2 a) { return a.Magnitude(); }
Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
Vector3 Mul(Vector3 a, float s) { return a * s; }
float Mag(Vector3 a) { return a.Magnitude(); }
// Colours are handled per channel without clamping, because a difference such as 0.2 - 0.8 has to
// stay negative for the tween to run downwards.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
float Mag(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }

// Brings an angle difference into -180..180. fmod keeps the sign, so 350 becomes -10 and -270
// becomes 90, while exactly 180 or -180 stays as it is.
float WrapAngle(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

template <typename T>
class ValueTweener final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{}, endValue{}, change{};
    bool shortestAngles = false;  // Euler angles the short way round
    bool fixedStart = false;      // the start was given, not read

    // Reads the start as late as possible, so a tween that waits its turn begins from the value
    // then current. With relative set, a start of 3 and a given 2 end at 5. A fixed start skips
    // both the read and the relative step, since its ends are already absolute. Returns false if
    // there is no way to get a start.
    bool Startup() override {
        if (!fixedStart) {
            if (!getter) return false;
            startValue = getter();
            if (relative) endValue = Add(startValue, endValue);
        }
        change = Sub(endValue, startValue);
        // Going from 350 to 10 gives -340, which wraps to 20, so the tween runs 350 to 370 and
        // ends on the same direction, not on the number 10. Whole turns vanish: a change of 360
        // becomes 0.
        if constexpr (std::is_same_v<T, Vector3>)
            if (shortestAngles) change = {WrapAngle(change.x), WrapAngle(change.y), WrapAngle(change.z)};
        // For a speed-based tween, duration holds units per second until now: a change of length
        // 10 at speed 5 lasts 2 seconds. It must follow the angle wrap, so that the shorter way is
        // measured. Clearing the flag keeps the result from being converted again.
        if (speedBased) {
            speedBased = false;
            float speed = duration;
            duration = speed > 0 ? Mag(change) / speed : 0;
        }
        return true;
    }
    // An eased value outside 0..1 is not clamped, so an overshooting ease passes the goal.
    // Incremental loops shift by one whole change per finished loop: start 0, change 10, loop 2,
    // eased 0.5 gives 5 + 20 = 25.
    void Apply(float eased, float, int loop) override {
        T v = Add(startValue, Mul(change, eased));
        if (loopType == LoopType::Incremental && loop > 0) v = Add(v, Mul(change, static_cast<float>(loop)));
        if (setter) setter(v);
    }
    // Swaps the ends so that the tween runs towards the current value. With current 5 and given 2
    // it runs 2 to 5, or 7 to 5 if isRelative. fixedStart stops Startup from reading the start
    // again, and relative is cleared because both ends are now absolute. The start is written at
    // once, so the old value does not show until the first update. Without a getter, or once
    // started, nothing happens.
    void MakeFrom(bool isRelative) override {
        if (started || !getter) return;
        T current = getter();
        startValue = isRelative ? Add(current, endValue) : endValue;
        endValue = current;
        fixedStart = true;
        relative = false;
        if (setter) setter(startValue);
    }
};

// A position moved in a straight line while hopping.
class JumpTweener final : public TweenCore {
public:
    Transform* tr = nullptr;
    bool local = false;
    Vector3 startPos, endPos, change;
    float power = 0;
    int jumps = 1;

    Vector3 Get() const { return local ? tr->localPosition : tr->position(); }
    void Set(Vector3 v) {
        if (local)
            tr->localPosition = v;
        else
            tr->SetPosition(v);
    }
    // A speed is turned into a duration by the straight distance from start to end; the height of
    // the hops does not count.
    bool Startup() override {
        startPos = Get();
        if (relative) endPos = endPos + startPos;
        change = endPos - startPos;
        if (speedBased) {
            speedBased = false;
            duration = duration > 0 ? change.Magnitude() / duration : 0;
        }
        return true;
    }
    void Apply(float eased, float, int) override {
        Vector3 p = startPos + change * eased;
        // Splits the progress into jumps equal hops, with f running 0..1 inside each. The parabola
        // 4f(1 - f) peaks at 1, so power is the height of a hop: with 2 jumps, eased 0.25 gives
        // phase 0.5, f 0.5 and the full power, and eased 0.5 is a landing.
        float phase = eased * static_cast<float>(jumps);
        float f = phase - std::floor(phase);
        // An ease that leaves 0..1 would otherwise start an extra hop before the start or past the
        // goal; here it only slides along the line.
        if (eased >= 1 || eased <= 0) f = 0;
        p.y += power * 4 * f * (1 - f);
        Set(p);
    }
};

// A swing around the start value that dies down and returns to it.
class PunchTweener final : public TweenCore {
public:
    Transform* tr = nullptr;
    bool scale = true;
    Vector3 startValue, punch;
    int vibrato = 10;
    float elasticity = 1;

    bool Startup() override {
        startValue = scale ? tr->localScale : tr->localPosition;
        return true;
    }
    // Uses raw time, so the ease has no effect. The sine makes vibrato half swings over the
    // duration, and (1 - raw) shrinks them: with vibrato 10 the first peak is near raw 0.05, at
    // about 0.95 of punch. Elasticity scales only the backward swings, and 0 removes them. At raw
    // 1 the start value itself is written, leaving no rounding residue.
    void Apply(float, float raw, int) override {
        float s = std::sin(3.14159265358979f * static_cast<float>(vibrato) * raw);
        if (s < 0) s *= elasticity;
        Vector3 v = raw >= 1 ? startValue : startValue + punch * (s * (1 - raw));
        if (scale)
            tr->localScale = v;
        else
            tr->localPosition = v;
    }
    // At raw time 0 the sine is 0, so this writes the plain start value.
    void ApplyStart() override { Apply(0, 0, 0); }
};

// Through waypoints at an even speed (arc length).
class PathTweener final : public TweenCore {
public:
    Transform* tr = nullptr;
    bool local = false;
    PathType type = PathType::Linear;
    std::vector<Vector3> waypoints;
    std::vector<Vector3> points;  // the drawn polyline
    std::vector<float> lengths;   // running length at each point

    Vector3 Get() const { return local ? tr->localPosition : tr->position(); }
    void Set(Vector3 v) {
        if (local)
            tr->localPosition = v;
        else
            tr->SetPosition(v);
    }
    // Gives p1 at t = 0 and p2 at t = 1, so the curve passes through the waypoints; p0 and p3 only
    // bend it.
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
        float t2 = t * t, t3 = t2 * t;
        return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
    }
    // The current position becomes the first point. Relative waypoints are offsets from that
    // start, not from one another: from x = 1, offsets 2 and 5 lead to 3 and 6.
    bool Startup() override {
        std::vector<Vector3> pts;
        Vector3 start = Get();
        pts.push_back(start);
        for (auto w : waypoints) pts.push_back(relative ? start + w : w);
        points.clear();
        // A curve needs the start and at least two waypoints; with fewer, the route is the
        // straight line.
        if (type == PathType::CatmullRom && pts.size() > 2) {
            constexpr int kSamples = 16;
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                // The first and last segments lack an outer neighbour, so their own end point
                // stands in for it.
                Vector3 p0 = i == 0 ? pts[0] : pts[i - 1];
                Vector3 p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
                // Samples stop short of the segment's end because the next segment begins there,
                // which avoids duplicates. The final point is added after the loop: 3 route points
                // give 2 * 16 + 1 = 33.
                for (int k = 0; k < kSamples; ++k)
                    points.push_back(CatmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(k) / kSamples));
            }
            points.push_back(pts.back());
        } else {
            points = pts;
        }
        lengths.assign(points.size(), 0);
        for (size_t i = 1; i < points.size(); ++i)
            lengths[i] = lengths[i - 1] + Vector3::Distance(points[i - 1], points[i]);
        // points holds at least the start, so lengths.back() exists and is the total length of the
        // polyline.
        if (speedBased) {
            speedBased = false;
            duration = duration > 0 ? lengths.back() / duration : 0;
        }
        return true;
    }
    void Apply(float eased, float, int) override {
        if (points.empty()) return;
        float total = lengths.back();
        // All points coincide, so there is no distance to look up.
        if (total <= 0) {
            Set(points.back());
            return;
        }
        float d = std::clamp(eased, 0.0f, 1.0f) * total;
        // lengths never decreases, as the search requires. For lengths 0, 2, 6 and eased 0.5, d is
        // 3, the first greater entry is index 2, and f = (3 - 2) / 4 = 0.25 between points 1 and
        // 2. Taking the first strictly greater length also steps over repeated points. At d equal
        // to the total nothing is greater, and the last point is set.
        auto it = std::upper_bound(lengths.begin(), lengths.end(), d);
        if (it == lengths.end()) {
            Set(points.back());
            return;
        }
        size_t i = static_cast<size_t>(it - lengths.begin());
        if (i == 0) {
            Set(points.front());
            return;
        }
        float seg = lengths[i] - lengths[i - 1];
        float f = seg > 0 ? (d - lengths[i - 1]) / seg : 1;
        Set(Vector3::Lerp(points[i - 1], points[i], f));
    }
};

// ---- the registry of running tweens ----

struct Registry {
    std::vector<std::shared_ptr<TweenCore>> list;
    std::weak_ptr<char> hooked;  // expires with the runtime whose hooks hold it
    Runtime* runtime = nullptr;
    int updating = 0;
    bool dirty = false;
};

Registry& R() {
    static Registry r;
    return r;
}

// Tweens of a runtime that has ended are dropped unseen: their objects went with it.
void DropStale() {
    Registry& r = R();
    if (!r.runtime || !r.hooked.expired() || r.updating) return;
    // Clearing active as well as the list lets anyone still holding a core see that it has ended.
    for (auto& t : r.list) t->active = false;
    r.list.clear();
    r.runtime = nullptr;
}

void EnsureHooked() {
    Registry& r = R();
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return;
    // Comparing the address is not enough, since a new runtime could be allocated where the old
    // one was; the token tells them apart.
    if (r.runtime == rt && !r.hooked.expired()) return;
    DropStale();
    // The three hooks must keep capturing token although they do not read it. They are its only
    // owners once this function returns; without them hooked would expire at once and each
    // Register would add another set of hooks.
    auto token = std::make_shared<char>(0);
    r.hooked = token;
    r.runtime = rt;
    rt->AddPhaseHook(Phase::Update, [rt, token] {
        Tweens::Update(UpdateType::Normal, rt->deltaTime(), rt->unscaledDeltaTime());
    });
    rt->AddPhaseHook(Phase::LateUpdate, [rt, token] {
        Tweens::Update(UpdateType::Late, rt->deltaTime(), rt->unscaledDeltaTime());
    });
    // Both deltas are the fixed step, so the unscaled setting makes no difference in this phase.
    rt->AddPhaseHook(Phase::FixedStep, [rt, token] {
        Tweens::Update(UpdateType::Fixed, rt->fixedDeltaTime(), rt->fixedDeltaTime());
    });
}

// Also removes tweens that have gained a parent, since Update does not advance those from the
// list. The remaining ones keep their order, so tweens update in the order they were registered.
void Compact() {
    Registry& r = R();
    if (r.updating || !r.dirty) return;
    r.dirty = false;
    r.list.erase(std::remove_if(r.list.begin(), r.list.end(),
                                [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->parent; }),
                 r.list.end());
}

// target is only a key compared by address, while link supplies the token that ties the tween to
// an object's lifetime. Either may be null. A negative duration becomes 0, and angles matters only
// for Vector3.
template <typename T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T to, float duration,
                const void* target, const Object* link, bool angles = false) {
    auto c = std::make_shared<ValueTweener<T>>();
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->endValue = to;
    c->duration = duration < 0 ? 0 : duration;
    c->target = target;
    if (link) c->link = link->Token();
    c->shortestAngles = angles;
    Tweens::Register(c);
    return Tween(c);
}

const Object* OwnerOf(Transform* t) { return t ? static_cast<const Object*>(t->gameObject()) : nullptr; }

bool CheckTransform(Transform* t, const char* what) {
    if (t && t->gameObject() && t->gameObject()->IsAlive()) return true;
    Debug::LogWarning(std::string("Tweens.") + what + ": no transform (or its object is destroyed); nothing tweened");
    return false;
}

// set is a plain function pointer, so only lambdas without captures can be passed for it. The
// tween's key is the transform, while its lifetime follows the game object, so Kill has to be
// given the transform.
template <typename Fn>
Tween AxisTween(Transform* t, float to, float duration, const char* what, Fn&& get, void (*set)(Transform*, float)) {
    if (!CheckTransform(t, what)) return {};
    return MakeValue<float>([t, get] { return get(t); }, [t, set](float v) { set(t, v); }, to, duration, t,
                            OwnerOf(t));
}

}  // namespace

// ---- registry ----

void Tweens::Register(const std::shared_ptr<TweenCore>& core) {
    EnsureHooked();
    Registry& r = R();
    core->ease = core->ease == Ease::Unset && !dynamic_cast<SequenceCore*>(core.get()) ? defaultEase : core->ease;
    core->autoKill = defaultAutoKill;
    core->loopType = defaultLoopType;
    core->createdFrame = r.runtime && !r.hooked.expired() ? r.runtime->frameCount() : -1;
    r.list.push_back(core);
}

void Tweens::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
    Registry& r = R();
    const int64_t frame = r.runtime ? r.runtime->frameCount() : -1;
    ++r.updating;
    // Goes by index and asks for the size each time, because a callback may append tweens and move
    // the vector's storage. Such new tweens are reached in the same pass but held back by
    // createdFrame.
    for (size_t i = 0; i < r.list.size(); ++i) {
        TweenCore* t = r.list[i].get();
        if (!t->active || t->parent) {
            r.dirty = true;
            continue;
        }
        if (t->updateType != type) continue;
        if (t->TargetGone()) {
            t->active = false;  // quietly: its callbacks belong to what is gone
            if (auto* s = dynamic_cast<SequenceCore*>(t)) s->KillParts();
            r.dirty = true;
            continue;
        }
        // A tween made in frame 10 first advances in frame 11, whatever the phase. Paused tweens,
        // and finished ones without auto-kill, stay in the list untouched.
        if (t->createdFrame == frame || !t->playing || t->complete) continue;
        // The unscaled setting only chooses the runtime's delta; both tween scales still apply. A
        // delta of 0.02 with own scale 2 and global scale 0.5 stays 0.02.
        float dt = (t->unscaled ? unscaledDelta : scaledDelta) * t->timeScale * timeScale;
        auto keep = r.list[i];  // callbacks may clear the registry
        t->Advance(dt);
        // active is tested again because a callback inside Advance may have killed the tween
        // already.
        if (t->active && t->complete && t->autoKill) t->DoKill(false);
        if (!t->active) r.dirty = true;
    }
    --r.updating;
    Compact();
}

// Ends the tweens without running DoKill. During a pass the list itself is left for Compact, as
// Update is still indexing it.
void Tweens::Clear() {
    Registry& r = R();
    for (auto& t : r.list) t->active = false;
    r.dirty = true;
    if (!r.updating) r.list.clear();
}

namespace {
// Collects the matches before acting, since fn may run callbacks that change the list; the copied
// pointers keep the cores alive meanwhile. Raising updating puts off any erasing until all are
// done. The result counts the tweens matched at the start.
template <typename Pred, typename Fn>
int ForMatching(Pred&& pred, Fn&& fn) {
    DropStale();
    Registry& r = R();
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto& t : r.list)
        if (t->active && !t->parent && pred(*t)) hits.push_back(t);
    ++r.updating;
    for (auto& t : hits) fn(*t);
    --r.updating;
    r.dirty = true;
    Compact();
    return static_cast<int>(hits.size());
}
}  // namespace

// Tweens made by To or Value have a null target, so a null argument is refused instead of matching
// them all. Where the target is gone the tween is just switched off, because DoKill could reach
// into the destroyed object.
int Tweens::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return ForMatching([&](const TweenCore& t) { return t.target == target; },
                       [&](TweenCore& t) { t.TargetGone() ? void(t.active = false) : t.DoKill(complete); });
}

// An empty id matches nothing, so tweens that were not given an id are left alone.
int Tweens::KillById(const std::string& id, bool complete) {
    return ForMatching([&](const TweenCore& t) { return !id.empty() && t.id == id; },
                       [&](TweenCore& t) { t.TargetGone() ? void(t.active = false) : t.DoKill(complete); });
}

int Tweens::KillAll(bool complete) {
    return ForMatching([](const TweenCore&) { return true; },
                       [&](TweenCore& t) { t.TargetGone() ? void(t.active = false) : t.DoKill(complete); });
}

// Tweens whose target is gone are filtered out beforehand: completing one would write its end
// value through a setter bound to the lost object.
int Tweens::Complete(const void* target) {
    if (!target) return 0;
    return ForMatching([&](const TweenCore& t) { return t.target == target && !t.TargetGone(); },
                       [](TweenCore& t) { t.DoComplete(); });
}

int Tweens::Pause(const void* target) {
    return ForMatching([&](const TweenCore& t) { return t.target == target; },
                       [](TweenCore& t) { t.playing = false; });
}

int Tweens::Play(const void* target) {
    return ForMatching([&](const TweenCore& t) { return t.target == target; }, [](TweenCore& t) { t.playing = true; });
}

// Paused tweens and finished ones that were kept do not count, so false does not mean that Kill
// would find nothing.
bool Tweens::IsTweening(const void* target) {
    DropStale();
    for (auto& t : R().list)
        if (t->active && !t->parent && t->target == target && t->playing && !t->complete && !t->TargetGone())
            return true;
    return false;
}

// Includes paused and finished tweens, unlike PlayingCount. Tweens with a parent are left out of
// both, so a sequence counts once however many parts it has.
int Tweens::ActiveCount() {
    DropStale();
    int n = 0;
    for (auto& t : R().list)
        if (t->active && !t->parent) ++n;
    return n;
}

int Tweens::PlayingCount() {
    DropStale();
    int n = 0;
    for (auto& t : R().list)
        if (t->active && !t->parent && t->playing && !t->complete) ++n;
    return n;
}

// ---- transform shortcuts ----

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    if (!CheckTransform(t, "Move")) return {};
    return MakeValue<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration, t,
                              OwnerOf(t));
}
// The setter reads the whole world position and replaces x, so MoveX, MoveY and MoveZ can run
// together on one transform.
Tween Tweens::MoveX(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "MoveX", [](Transform* x) { return x->position().x; },
                     [](Transform* x, float v) { Vector3 p = x->position(); p.x = v; x->SetPosition(p); });
}
Tween Tweens::MoveY(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "MoveY", [](Transform* x) { return x->position().y; },
                     [](Transform* x, float v) { Vector3 p = x->position(); p.y = v; x->SetPosition(p); });
}
Tween Tweens::MoveZ(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "MoveZ", [](Transform* x) { return x->position().z; },
                     [](Transform* x, float v) { Vector3 p = x->position(); p.z = v; x->SetPosition(p); });
}
Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    if (!CheckTransform(t, "LocalMove")) return {};
    return MakeValue<Vector3>([t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, to,
                              duration, t, OwnerOf(t));
}
Tween Tweens::LocalMoveX(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "LocalMoveX", [](Transform* x) { return x->localPosition.x; },
                     [](Transform* x, float v) { x->localPosition.x = v; });
}
Tween Tweens::LocalMoveY(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "LocalMoveY", [](Transform* x) { return x->localPosition.y; },
                     [](Transform* x, float v) { x->localPosition.y = v; });
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "LocalMoveZ", [](Transform* x) { return x->localPosition.z; },
                     [](Transform* x, float v) { x->localPosition.z = v; });
}

namespace {
// The part every transform tweener shares: its length, its target and the object it dies with.
template <typename T>
Tween Launch(const std::shared_ptr<T>& c, Transform* t, float duration) {
    c->duration = duration < 0 ? 0 : duration;
    c->target = t;
    c->link = t->gameObject()->Token();
    Tweens::Register(c);
    return Tween(c);
}

Tween MakeJump(Transform* t, Vector3 to, float power, int jumps, float duration, bool local) {
    if (!CheckTransform(t, local ? "LocalJump" : "Jump")) return {};
    auto c = std::make_shared<JumpTweener>();
    c->tr = t;
    c->local = local;
    c->endPos = to;
    c->power = power;
    // With 0 jumps the phase would stay 0 and the move would be flat, so there is at least one
    // hop.
    c->jumps = jumps < 1 ? 1 : jumps;
    return Launch(c, t, duration);
}
Tween MakePunch(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool scale) {
    if (!CheckTransform(t, scale ? "PunchScale" : "PunchPosition")) return {};
    auto c = std::make_shared<PunchTweener>();
    c->tr = t;
    c->scale = scale;
    c->punch = punch;
    // A vibrato of 0 would make the sine 0 throughout; 1 gives a single swing out and back.
    c->vibrato = vibrato < 1 ? 1 : vibrato;
    c->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Launch(c, t, duration);
}
// With no waypoints the route is the start point alone, its length is 0, and the transform is held
// where it began.
Tween MakePath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, bool local) {
    if (!CheckTransform(t, local ? "LocalPath" : "Path")) return {};
    auto c = std::make_shared<PathTweener>();
    c->tr = t;
    c->local = local;
    c->type = type;
    c->waypoints = std::move(waypoints);
    return Launch(c, t, duration);
}
}  // namespace

Tween Tweens::Jump(Transform* t, Vector3 to, float p, int n, float d) { return MakeJump(t, to, p, n, d, false); }
Tween Tweens::LocalJump(Transform* t, Vector3 to, float p, int n, float d) { return MakeJump(t, to, p, n, d, true); }

Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    if (!CheckTransform(t, "Scale")) return {};
    return MakeValue<Vector3>([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, to, duration, t,
                              OwnerOf(t));
}
Tween Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
Tween Tweens::ScaleX(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "ScaleX", [](Transform* x) { return x->localScale.x; },
                     [](Transform* x, float v) { x->localScale.x = v; });
}
Tween Tweens::ScaleY(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "ScaleY", [](Transform* x) { return x->localScale.y; },
                     [](Transform* x, float v) { x->localScale.y = v; });
}
Tween Tweens::ScaleZ(Transform* t, float to, float duration) {
    return AxisTween(t, to, duration, "ScaleZ", [](Transform* x) { return x->localScale.z; },
                     [](Transform* x, float v) { x->localScale.z = v; });
}
Tween Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, punch, d, vibrato, elasticity, true);
}
Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, punch, d, vibrato, elasticity, false);
}
// Only Fast takes the short way round. Any other mode uses the plain difference, so 0 to 720 makes
// two full turns, whereas Fast would not move at all.
Tween Tweens::Rotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    if (!CheckTransform(t, "Rotate")) return {};
    return MakeValue<Vector3>([t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, to,
                              duration, t, OwnerOf(t), mode == RotateMode::Fast);
}
Tween Tweens::LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    if (!CheckTransform(t, "LocalRotate")) return {};
    return MakeValue<Vector3>([t] { return t->localEulerAngles; }, [t](Vector3 v) { t->localEulerAngles = v; }, to,
                              duration, t, OwnerOf(t), mode == RotateMode::Fast);
}
Tween Tweens::Path(Transform* t, std::vector<Vector3> w, float d, PathType type) {
    return MakePath(t, std::move(w), d, type, false);
}
Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> w, float d, PathType type) {
    return MakePath(t, std::move(w), d, type, true);
}

// ---- generic ----

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float to, float d) {
    return MakeValue<float>(std::move(g), std::move(s), to, d, nullptr, nullptr);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 to, float d) {
    return MakeValue<Vector2>(std::move(g), std::move(s), to, d, nullptr, nullptr);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 to, float d) {
    return MakeValue<Vector3>(std::move(g), std::move(s), to, d, nullptr, nullptr);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color to, float d) {
    return MakeValue<Color>(std::move(g), std::move(s), to, d, nullptr, nullptr);
}

// Both ends are given and there is no getter, so Startup keeps them as they are and MakeFrom has
// no effect.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto c = std::make_shared<ValueTweener<float>>();
    c->startValue = from;
    c->endValue = to;
    c->fixedStart = true;
    c->setter = std::move(onValue);
    c->duration = duration < 0 ? 0 : duration;
    Register(c);
    return Tween(c);
}

// The wait is a sequence of an interval followed by the callback, so it can be paused or killed
// like other tweens. The type is written ::engine::Sequence because the member function Sequence
// hides the name inside Tweens.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaledTime) {
    ::engine::Sequence s = Sequence();
    s.AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(unscaledTime);
    return s;
}

// ---- widget properties ----

Tween Tweens::Fade(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                   float d) {
    auto getAlpha = [get] { return get ? get().a : 0.0f; };
    // Takes the colour anew at each step and changes only a, so a colour set by other code in the
    // meantime is kept.
    auto setAlpha = [get, set](float a) {
        if (!get || !set) return;
        Color c = get();
        c.a = a;
        set(c);
    };
    return MakeValue<float>(getAlpha, setAlpha, alpha, d, owner, owner);
}
Tween Tweens::FadeAlpha(const Object* owner, std::function<float()> get, std::function<void(float)> set, float alpha,
                        float d) {
    return MakeValue<float>(std::move(get), std::move(set), alpha, d, owner, owner);
}
Tween Tweens::ColorTo(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                      float d) {
    return MakeValue<Color>(std::move(get), std::move(set), to, d, owner, owner);
}
Tween Tweens::FillAmount(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                         float d) {
    // The goal is limited once, here; the values written on the way still follow the ease.
    return MakeValue<float>(std::move(get), std::move(set), std::clamp(to, 0.0f, 1.0f), d, owner, owner);
}
Tween Tweens::SliderValue(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                          float d) {
    return MakeValue<float>(std::move(get), std::move(set), to, d, owner, owner);
}
Tween Tweens::ScrollNormalizedPos(const Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                                  Vector2 to, float d) {
    return MakeValue<Vector2>(std::move(get), std::move(set), to, d, owner, owner);
}
Tween Tweens::ScrollPos(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                        float d) {
    return MakeValue<float>(std::move(get), std::move(set), to, d, owner, owner);
}
Tween Tweens::AnchorPos(const Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                        float d) {
    return MakeValue<Vector2>(std::move(get), std::move(set), to, d, owner, owner);
}
Tween Tweens::Pivot(const Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                    float d) {
    return MakeValue<Vector2>(std::move(get), std::move(set), to, d, owner, owner);
}
// The plain float form without any limit on the goal; the per-axis widget tweens are built on it.
Tween Tweens::Property(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                       float d) {
    return MakeValue<float>(std::move(get), std::move(set), to, d, owner, owner);
}

::engine::Sequence Tweens::Sequence() {
    auto c = std::make_shared<SequenceCore>();
    Register(c);
    return ::engine::Sequence(c);
}

}  // namespace engine
