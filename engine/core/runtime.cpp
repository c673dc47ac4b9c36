/*
 * Runs a frame loop over the objects of scenes: Step advances the clocks, then gives posted work,
 * scene loads, component hooks and routines their turn in a fixed order, and frees destroyed
 * objects at the end. Scenes own root objects, and objects own their components and children; the
 * active and ticking lists merely point at components. Hooks can change these lists while they are
 * walked, so passes over components, phase hooks and routines go by index up to a length taken at
 * the start. Removal blanks or marks an entry, and compaction comes after the last phase.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/order_version.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
// Slack for rounding in sums of float deltas, so that a wait or fixed step due this frame is not
// put off to the next.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

int Application::targetFrameRate = -1;
NetworkReachability Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
bool Application::runInBackground = true;
int Application::sleepTimeout = 0;
bool Application::multiTouchEnabled = true;
std::string Application::persistentDataPath = "userdata";
std::string Application::streamingAssetsPath = "content";
std::string Application::version = "1.0.0";

namespace {
// The start-up shell switches these for the whole run; a test process must not inherit them.
[[maybe_unused]] const bool kApplicationJoined = Resets::Join(Resets::Floor::Engine, [] {
    // These values repeat the initialisers above and have to change together with them.
    Application::targetFrameRate = -1;
    Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Application::runInBackground = true;
    Application::sleepTimeout = 0;
    Application::multiTouchEnabled = true;
});
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    // Roots marked dead stay in the list until they are freed, so they are filtered out here.
    for (auto& r : roots_)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

// Makes itself current before anything else is built, and ends with an active scene in place, so
// objects can be adopted straight away.
Runtime::Runtime(RuntimeOptions options) : options_(options) {
    if (g_current) Debug::LogError("Runtime: another runtime is current; the new one replaces it");
    g_current = this;
    startReal_ = lastReal_ = std::chrono::steady_clock::now();
    Random::InitState(options.seed);
    persistent_ = std::make_unique<Scene>();
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->persistent_ = true;
    CreateScene("Init", true);
}

// Tears everything down while this runtime is still current, so OnDisable and OnDestroy hooks can
// still reach it through Current().
Runtime::~Runtime() {
    tearingDown_ = true;
    // Takes roots from the back until none is left, which also covers roots that a teardown hook
    // adds to the scene being emptied.
    auto destroyAll = [&](Scene* s) {
        while (!s->roots_.empty()) DestroyNow(s->roots_.back().get());
    };
    for (auto& s : scenes_) destroyAll(s.get());
    destroyAll(persistent_.get());
    // Clears requests still queued. Entries whose object was freed above are recognised by their
    // token and skipped.
    ProcessDestroys();
    // Handles kept elsewhere must read as ended, not point at freed records.
    for (auto& r : routines_)
        if (r->handle) {
            r->handle->done_ = true;
            r->handle->record_ = nullptr;
        }
    routines_.clear();
    // A newer runtime may have taken over as current, and it must stay so.
    if (g_current == this) g_current = nullptr;
}

// Aborts when there is no runtime; code that may run without one uses TryCurrent and checks for
// null.
Runtime& Runtime::Current() {
    if (!g_current) {
        Debug::LogError("Runtime: no runtime is current");
        std::abort();
    }
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

double Runtime::realtimeSinceStartup() const {
    // With a manual clock this is the sum of the deltas given to Step, neither capped nor scaled
    // by timeScale_. Otherwise it is wall time times clockSpeed: 3 seconds at speed 2 read as 6.
    if (options_.manualClock) return manualReal_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startReal_).count() * options_.clockSpeed;
}

// Places blanked by Unregister stay in the list until the frame's end, so they are not counted.
size_t Runtime::ActiveComponentCount() const {
    size_t n = 0;
    for (auto* c : active_)
        if (c) ++n;
    return n;
}

// ---- the frame ----

void Runtime::Step(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++frameCount_;
    manualReal_ += realDelta;
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    // The cap comes before the scale: a delta of 0.5 with a maximum of 0.1 and a time scale of 2
    // gives 0.2, while the unscaled clock still advances by 0.5.
    deltaTime_ = std::min(realDelta, options_.maximumDeltaTime) * timeScale_;
    time_ += deltaTime_;

    phase_ = Phase::Input;
    for (auto& fn : posted_.DrainAll()) {
        try {
            fn();
        } catch (...) {
            Debug::LogCurrentException("main-thread post");
        }
    }
    RunPhaseHooks(Phase::Input);
    ProcessSceneLoads();
    if (!timedDestroy_.empty()) {
        // Partition moves entries that are not yet due to the front, so everything from the
        // returned position on fires now. The order among the fired entries is not kept.
        auto due = std::partition(timedDestroy_.begin(), timedDestroy_.end(),
                                  [&](const TimedDestroy& t) { return t.at > time_ + kTimeEpsilon; });
        std::vector<TimedDestroy> fire(due, timedDestroy_.end());
        timedDestroy_.erase(due, timedDestroy_.end());
        // The target may have gone in the meantime, in which case the reference gives null and the
        // entry is dropped.
        for (auto& t : fire)
            if (Object* o = t.target.get()) RequestDestroy(o);
    }

    phase_ = Phase::PreUpdate;
    RunStarts();  // a new component starts before its first fixed step too
    phase_ = Phase::FixedStep;
    RunFixedSteps();

    phase_ = Phase::PreUpdate;
    // Runs a second time for components that were made or enabled during the fixed steps, so they
    // start before this frame's Update.
    RunStarts();
    RunPhaseHooks(Phase::PreUpdate);

    phase_ = Phase::Update;
    RunComponentHook("Update", &Component::Update, kHookUpdate);
    RunPhaseHooks(Phase::Update);
    // This pass serves the timed, conditional, async and nested waits too; the fixed-step and
    // end-of-frame waits have passes of their own.
    ResumeRoutines(WaitKind::NextFrame);

    phase_ = Phase::LateUpdate;
    RunComponentHook("LateUpdate", &Component::LateUpdate, kHookLateUpdate);
    RunPhaseHooks(Phase::LateUpdate);

    phase_ = Phase::Render;
    RunPhaseHooks(Phase::Render);

    phase_ = Phase::EndOfFrame;
    ResumeRoutines(WaitKind::EndOfFrame);
    RunPhaseHooks(Phase::EndOfFrame);

    // Objects destroyed during the phases stay in memory until here. Compaction has to follow,
    // because teardown blanks further places and finishes routines.
    ProcessDestroys();
    CompactActive();
    CompactRoutines();
    phase_ = Phase::Input;
}

void Runtime::RunFrames(int frames, float realDelta) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(realDelta);
}

void Runtime::RunFor(double seconds, float realDelta) {
    if (realDelta <= 0) return;
    // The end is measured on the manual clock and lowered by the slack, so rounding does not add a
    // step: 1 second in steps of 0.25 takes four.
    double end = manualReal_ + seconds - kTimeEpsilon;
    while (manualReal_ < end && !quitRequested_) Step(realDelta);
}

void Runtime::StepRealClock() {
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - lastReal_).count();
    // Taken before the step and the sleep below, so the next delta includes both.
    lastReal_ = now;
    Step(static_cast<float>(dt * options_.clockSpeed));
    if (Application::targetFrameRate > 0) {
        auto frame = std::chrono::duration<double>(1.0 / Application::targetFrameRate);
        auto spent = std::chrono::steady_clock::now() - now;
        // Sleeps for what is left of the frame: at a target of 50 a frame lasts 20 ms, so 12 ms of
        // work leaves 8 ms of sleep.
        if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
}

void Runtime::RunFixedSteps() {
    // Uses the scaled delta, so a time scale of 0 adds no fixed steps. With a step of 0.02, a
    // delta of 0.05 runs two steps and carries 0.01 into the next frame.
    fixedAccumulator_ += deltaTime_;
    const double step = options_.fixedDeltaTime;
    while (fixedAccumulator_ + kTimeEpsilon >= step) {
        fixedAccumulator_ -= step;
        ++fixedStepCount_;
        inFixedStep_ = true;
        RunComponentHook("FixedUpdate", &Component::FixedUpdate, kHookFixedUpdate);
        RunPhaseHooks(Phase::FixedStep);
        ResumeRoutines(WaitKind::FixedStep);
        inFixedStep_ = false;
    }
    // The slack can let a step run slightly early and leave a tiny negative rest.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void Runtime::RunStarts() {
    // A Start may create components that need a Start of their own, so rounds repeat until the
    // list is empty. The limit of 64 stops an endless chain; what remains waits for the next call.
    for (int guard = 0; guard < 64 && !pendingStart_.empty(); ++guard) {
        auto list = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : list) {
            Component* c = ref.get();
            // A component that is off at this point is dropped from the list. Register queues it
            // again when it is enabled, because started_ is still false.
            if (!c || c->started_ || !c->registered_ || !c->isActiveAndEnabled()) continue;
            // Set before the call, so a Start that throws is not run again.
            c->started_ = true;
            Safely("Start", c, &Component::Start);
        }
    }
}

void Runtime::RunPhaseHooks(Phase p) {
    auto& list = hooks_[static_cast<int>(p)];
    // Hooks added during the pass lie beyond n and wait for the next pass of this phase.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        if (!list[i].fn) continue;
        auto fn = list[i].fn;  // a hook may remove itself
        try {
            fn();
        } catch (...) {
            Debug::LogCurrentException("engine phase hook");
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Hook& h) { return !h.fn; }), list.end());
}

int Runtime::AddPhaseHook(Phase phase, std::function<void()> fn) {
    int id = nextHookId_++;
    hooks_[static_cast<int>(phase)].push_back({id, std::move(fn)});
    return id;
}

// Blanks the function instead of erasing the entry, since a pass may be walking this list.
// RunPhaseHooks erases blank entries when it finishes.
void Runtime::RemovePhaseHook(int id) {
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h.id == id) h.fn = nullptr;
}

void Runtime::Post(std::function<void()> fn) { posted_.Enqueue(std::move(fn)); }

void Runtime::RunComponentHook(const char* what, void (Component::*hook)(), uint8_t bit) {
    // Components enabled during the pass wait for the next one.
    for (size_t i = 0, n = ticking_.size(); i < n; ++i) {
        Component* c = ticking_[i];
        // The started_ test keeps Update and its kin from running before Start, for example on a
        // component enabled by another one's Update.
        if (c && (c->frameHooks_ & bit) && c->started_ && c->IsAlive()) Safely(what, c, hook);
    }
}

// Contains an exception to the one component that threw it: the error is logged under the hook's
// name and the caller's loop goes on.
void Runtime::Safely(const char* what, Component* c, void (Component::*hook)()) {
    try {
        (c->*hook)();
    } catch (...) {
        Debug::LogCurrentException(std::string(what) + " of " + c->name());
    }
}

// ---- application events ----

void Runtime::SetApplicationFocus(bool focus) {
    focus_ = focus;
    // Goes over active_ and not ticking_, so components without frame hooks and those still
    // waiting for Start hear of the change too.
    for (size_t i = 0, n = active_.size(); i < n; ++i)
        if (Component* c = active_[i]; c && c->IsAlive()) {
            try {
                c->OnApplicationFocus(focus);
            } catch (...) {
                Debug::LogCurrentException("OnApplicationFocus of " + c->name());
            }
        }
}

void Runtime::SetApplicationPause(bool paused) {
    for (size_t i = 0, n = active_.size(); i < n; ++i)
        if (Component* c = active_[i]; c && c->IsAlive()) {
            try {
                c->OnApplicationPause(paused);
            } catch (...) {
                Debug::LogCurrentException("OnApplicationPause of " + c->name());
            }
        }
}

void Runtime::Quit() {
    if (quitRequested_) return;
    // Set before the hooks run, so a Quit called from OnApplicationQuit returns at once.
    quitRequested_ = true;
    for (size_t i = 0, n = active_.size(); i < n; ++i)
        if (Component* c = active_[i]; c && c->IsAlive()) Safely("OnApplicationQuit", c, &Component::OnApplicationQuit);
}

// ---- components ----

void Runtime::Awaken(Component* c) {
    // Set before the hook, so Awake runs at most once even if it throws or switches its own object
    // off and on.
    c->awoken_ = true;
    Safely("Awake", c, &Component::Awake);
}

// Enters the component in the lists and remembers its places, which lets Unregister find them
// without a search. Callers do this before OnEnable, so a hook that disables the component again
// finds it registered.
void Runtime::Register(Component* c) {
    if (c->registered_) return;
    c->registered_ = true;
    c->slot_ = static_cast<int32_t>(active_.size());
    active_.push_back(c);
    // Components without frame hooks stay out of ticking_, so the per-frame passes do not visit
    // them.
    if (c->frameHooks_) {
        c->tickSlot_ = static_cast<int32_t>(ticking_.size());
        ticking_.push_back(c);
    }
    if (!c->started_) pendingStart_.emplace_back(c);
}

// Leaves null in the component's places instead of erasing them, because erasing would shift the
// entries under a running pass. CompactActive closes the gaps later.
void Runtime::Unregister(Component* c) {
    if (!c->registered_) return;
    if (c->slot_ >= 0 && c->slot_ < static_cast<int32_t>(active_.size()) && active_[c->slot_] == c)
        active_[c->slot_] = nullptr;
    if (c->tickSlot_ >= 0 && c->tickSlot_ < static_cast<int32_t>(ticking_.size()) && ticking_[c->tickSlot_] == c)
        ticking_[c->tickSlot_] = nullptr;
    c->registered_ = false;
    c->slot_ = -1;
    c->tickSlot_ = -1;
    activeDirty_ = true;
}

void Runtime::CompactActive() {
    if (!activeDirty_) return;
    activeDirty_ = false;
    // Drops the emptied places of a list, renumbering what stays.
    auto compact = [](std::vector<Component*>& list, int32_t Component::*slot) {
        // Moves live entries forward in their order: [A, null, C] becomes [A, C], and the slot of
        // C changes from 2 to 1.
        size_t w = 0;
        for (Component* c : list)
            if (c) {
                list[w] = c;
                c->*slot = static_cast<int32_t>(w++);
            }
        list.resize(w);
    };
    compact(active_, &Component::slot_);
    compact(ticking_, &Component::tickSlot_);
}

void Runtime::OnComponentAttached(Component* c) {
    GameObject* g = c->gameObject_;
    if (!g->activeInHierarchy_ || !g->IsAlive()) return;
    if (!c->awoken_) Awaken(c);
    // Awake may have disabled or destroyed the component, switched the object off or already
    // caused registration, so all of it is checked again.
    if (c->enabled_ && c->IsAlive() && g->activeInHierarchy_ && !c->registered_) {
        Register(c);
        Safely("OnEnable", c, &Component::OnEnable);
    }
}

// Expects enabled_ to hold the new value already when switching on. Switching off leaves the
// component's routines running, unlike switching off the whole object.
void Runtime::SetComponentEnabled(Component* c, bool on) {
    GameObject* g = c->gameObject_;
    if (!g || !g->activeInHierarchy_ || !c->IsAlive()) return;
    if (on) {
        if (!c->awoken_) Awaken(c);
        if (!c->registered_ && c->enabled_) {
            Register(c);
            Safely("OnEnable", c, &Component::OnEnable);
        }
    } else if (c->registered_) {
        Unregister(c);
        Safely("OnDisable", c, &Component::OnDisable);
    }
}

// Switching on goes from the parent's components down to the children, so a parent's Awake and
// OnEnable precede those of its children. Switching off follows the same order.
void Runtime::OnHierarchyActiveChanged(GameObject* g, bool nowActive) {
    if (g->activeInHierarchy_ == nowActive) return;
    g->activeInHierarchy_ = nowActive;
    ShapeVersion::Bump();
    if (nowActive) {
        // Hooks may add components while this runs, so the loop goes by index and reads the size
        // anew each time.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (!c->IsAlive()) continue;
            if (!c->awoken_) Awaken(c);
            if (!g->activeInHierarchy_) return;  // a hook switched it off again
            if (c->enabled_ && c->IsAlive() && !c->registered_) {
                Register(c);
                Safely("OnEnable", c, &Component::OnEnable);
            }
            if (!g->activeInHierarchy_) return;
        }
        for (size_t i = 0; i < g->transform_.children_.size(); ++i) {
            GameObject* ch = g->transform_.children_[i].get();
            // A child switched off by its own flag stays off, together with everything below it.
            if (ch->activeSelf_ && ch->IsAlive()) OnHierarchyActiveChanged(ch, true);
        }
    } else {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->registered_) {
                Unregister(c);
                Safely("OnDisable", c, &Component::OnDisable);
            }
            // Applies to components that were not registered as well, since a disabled component
            // can still have routines running.
            StopRoutinesOf(c);
        }
        for (size_t i = 0; i < g->transform_.children_.size(); ++i) {
            GameObject* ch = g->transform_.children_[i].get();
            if (ch->activeInHierarchy_) OnHierarchyActiveChanged(ch, false);
        }
    }
}

// ---- destroying ----

void Runtime::MarkDead(GameObject* g) {
    g->MarkNotAlive();
    for (auto& c : g->components_) c->MarkNotAlive();
    for (auto& ch : g->transform_.children_) MarkDead(ch.get());
}

void Runtime::RequestDestroy(Object* obj) {
    // A second request for the same object, or one for a part of a tree already marked, ends here.
    if (!obj->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(obj))
        MarkDead(g);
    else
        obj->MarkNotAlive();
    // The token is kept beside the pointer so that ProcessDestroys can tell when DestroyNow has
    // freed the object in between, without touching the object.
    pendingDestroy_.emplace_back(obj, obj->Token());
}

void Runtime::DestroyNow(Object* obj) {
    // Fetched before teardown, because a hook may free the object and then nothing can be read
    // from it.
    auto token = obj->Token();
    if (token->freed) return;
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        MarkDead(g);
        TearDownTree(g);
        if (!token->freed) FreeObject(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        c->MarkNotAlive();
        TearDownComponent(c);
        if (!token->freed) FreeComponent(c);
    }
}

// Measured on scaled time: a delay of 2 set at time 5 falls due in the first Step that reaches 7,
// and a time scale of 0 holds it back.
void Runtime::DestroyAfter(Object* obj, float seconds) { timedDestroy_.push_back({Ref<Object>(obj), time_ + seconds}); }

void Runtime::TearDownComponent(Component* c) {
    if (c->tornDown_) return;
    // Set first, so a nested destroy from a hook, or a second request covering the same component,
    // does not run OnDestroy twice.
    c->tornDown_ = true;
    if (c->registered_) {
        Unregister(c);
        Safely("OnDisable", c, &Component::OnDisable);
    }
    StopRoutinesOf(c);
    // A component whose object was never active has had no Awake, so it gets no OnDestroy either.
    if (c->awoken_) Safely("OnDestroy", c, &Component::OnDestroy);
    StopRoutinesOf(c);  // a teardown hook may have started one
}

// Disables this object's components, then tears down each child completely, then runs OnDestroy
// here. A parent's OnDestroy therefore comes after those of its children.
void Runtime::TearDownTree(GameObject* g) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->registered_) {
            Unregister(c);
            Safely("OnDisable", c, &Component::OnDisable);
        }
        StopRoutinesOf(c);
    }
    for (size_t i = 0; i < g->transform_.children_.size(); ++i) TearDownTree(g->transform_.children_[i].get());
    for (size_t i = 0; i < g->components_.size(); ++i) TearDownComponent(g->components_[i].get());
}

// Takes ownership out of the parent's or scene's list before the object is deleted, so that list
// no longer holds the object when destructors run.
void Runtime::FreeObject(GameObject* g) {
    std::unique_ptr<GameObject> owned;
    if (Transform* p = g->transform_.parent_) {
        auto& list = p->children_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == g) {
                owned = std::move(*it);
                list.erase(it);
                break;
            }
    } else {
        owned = ReleaseRoot(g);
    }
    owned.reset();
}

void Runtime::FreeComponent(Component* c) {
    ShapeVersion::Bump();
    GameObject* g = c->gameObject_;
    auto& list = g->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            auto owned = std::move(*it);
            list.erase(it);
            return;
        }
}

void Runtime::ProcessDestroys() {
    // Teardown hooks may request more destroys, which fill the fresh list and are handled in
    // another round. After 100 rounds the rest waits for the next call.
    for (int guard = 0; guard < 100 && !pendingDestroy_.empty(); ++guard) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Teardown hooks first; then each owning list is compacted once, so a mass destroy is linear.
        std::vector<GameObject*> toFree;
        for (auto& [obj, token] : list) {
            if (token->freed) continue;
            if (auto* g = dynamic_cast<GameObject*>(obj)) {
                if (g->freeing_) continue;
                TearDownTree(g);
                if (!token->freed) {
                    // Marks the object for the passes below and keeps a repeated entry from
                    // tearing it down again.
                    g->freeing_ = true;
                    toFree.push_back(g);
                }
            } else if (auto* c = dynamic_cast<Component*>(obj)) {
                TearDownComponent(c);
                if (!token->freed) FreeComponent(c);
            }
        }
        std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
        for (GameObject* g : toFree) {
            auto* owner = g->transform_.parent_ ? &g->transform_.parent_->children_ : (g->scene_ ? &g->scene_->roots_ : nullptr);
            // An ancestor also being freed takes this one with it.
            bool ancestorGoes = false;
            for (Transform* p = g->transform_.parent_; p; p = p->parent_)
                if (p->owner_->freeing_) {
                    ancestorGoes = true;
                    break;
                }
            if (ancestorGoes || !owner) continue;
            // Each owner is listed once even if many of its objects go, so its list is partitioned
            // a single time.
            if (std::find(lists.begin(), lists.end(), owner) == lists.end()) lists.push_back(owner);
        }
        for (auto* owner : lists) {
            std::vector<std::unique_ptr<GameObject>> doomed;
            // A stable partition keeps the surviving siblings in their order.
            auto keep = std::stable_partition(owner->begin(), owner->end(),
                                              [](const std::unique_ptr<GameObject>& g) { return !g->freeing_; });
            std::move(keep, owner->end(), std::back_inserter(doomed));
            owner->erase(keep, owner->end());
            // Deletion happens after the owner's list has been closed up, so destructors meet a
            // consistent list.
            doomed.clear();
        }
    }
}

// ---- scenes ----

Scene* Runtime::CreateScene(std::string name, bool makeActive) {
    auto s = std::make_unique<Scene>();
    s->name_ = std::move(name);
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    ShapeVersion::Bump();  // a new runtime or scene: nothing kept from another one holds
    OrderVersion::Bump();
    // The first scene becomes active even when not asked for, so that there is an active scene for
    // new roots.
    if (makeActive || !activeScene_) activeScene_ = raw;
    return raw;
}

// Does not find the persistent scene, which is held outside scenes_. With equal names the one
// created first is returned.
Scene* Runtime::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

// Takes ownership of an object without a parent. Without a given scene it goes to the active one,
// or to the persistent one if none is active.
void Runtime::AdoptRoot(std::unique_ptr<GameObject> g, Scene* scene) {
    if (!scene) scene = activeScene_ ? activeScene_ : persistent_.get();
    g->scene_ = scene;
    g->transform_.parent_ = nullptr;
    g->transform_.ParentChanged();
    scene->roots_.push_back(std::move(g));
    ShapeVersion::Bump();
    OrderVersion::Bump();
}

// Hands ownership of a root to the caller, who has to place it elsewhere or let it be deleted.
// Returns null if the object is not a root of its scene.
std::unique_ptr<GameObject> Runtime::ReleaseRoot(GameObject* g) {
    Scene* s = g->scene_;
    if (!s) return nullptr;
    for (auto it = s->roots_.begin(); it != s->roots_.end(); ++it)
        if (it->get() == g) {
            auto owned = std::move(*it);
            s->roots_.erase(it);
            g->scene_ = nullptr;
            ShapeVersion::Bump();
            OrderVersion::Bump();
            return owned;
        }
    return nullptr;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name, bool additive) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneManager::Has(name)) {
        std::string err = "Scene '" + name + "' couldn't be loaded: it is not registered";
        Debug::LogError(err);
        // An unknown name gives an operation that has already completed with an error, not null,
        // so waiting on it ends.
        op->Complete(err);
        return op;
    }
    pendingLoads_.push_back({name, additive, op, 0});
    return op;
}

void Runtime::ProcessSceneLoads() {
    if (pendingLoads_.empty()) return;
    // Works on a moved-out list, so loads requested by a builder or teardown hook wait for the
    // next frame.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& load : loads) {
        // A load takes two frames: one requested during Update of frame 10 reports 0.9 in frame 11
        // and is built in frame 12.
        if (load.stage == 0) {
            load.op->SetProgress(0.9f);
            load.stage = 1;
            pendingLoads_.push_back(std::move(load));
            continue;
        }
        if (!load.additive) {
            // Single mode: everything goes but the survivors.
            for (auto& s : scenes_)
                while (!s->roots_.empty()) DestroyNow(s->roots_.back().get());
            scenes_.clear();
            OrderVersion::Bump();
            activeScene_ = nullptr;
        }
        // Null after a single load, as the old scene is gone by now.
        Scene* previous = activeScene_;
        // The new scene is active while its builder runs, so roots made without naming a scene
        // land in it. An additive load then gives the active place back.
        Scene* scene = CreateScene(load.name, true);
        if (const auto* builder = SceneManager::Find(load.name)) {
            try {
                (*builder)(*scene);
            } catch (...) {
                Debug::LogCurrentException("building scene " + load.name);
            }
        }
        if (load.additive && previous) activeScene_ = previous;
        load.op->Complete();
    }
}

// ---- routines ----

CoroutineRef Runtime::StartRoutine(Component* host, Routine routine) {
    auto handle = std::make_shared<Coroutine>();
    if (!routine.Valid()) {
        handle->done_ = true;
        return handle;
    }
    if (!host || !host->isActiveAndEnabled()) {
        Debug::LogError("Coroutine couldn't be started because the host '" + (host ? host->name() : std::string("null")) +
                        "' is inactive or destroyed");
        handle->done_ = true;
        return handle;
    }
    auto rec = std::make_unique<CoroutineRecord>();
    CoroutineRecord* r = rec.get();
    r->root = std::move(routine);
    // The promise has to know its record before the first resume.
    r->root.handle().promise().record = r;
    r->current = r->root.handle();
    r->host = host;
    r->handle = handle;
    handle->record_ = r;
    // Stored before the first resume, since that may finish the routine or start others. The
    // record lives on the heap, so r stays valid when the list grows.
    routines_.push_back(std::move(rec));
    Resume(*r);
    return handle;
}

void Runtime::BeginWait(CoroutineRecord* rec, std::coroutine_handle<> h, WaitState&& w) {
    // The frame number keeps this wait from ending in the frame it began in.
    w.frame = frameCount_;
    // Resume continues from the frame that suspended, which need not be the root.
    rec->current = h;
    rec->wait = std::move(w);
}

void Runtime::Resume(CoroutineRecord& r) {
    r.running = true;
    // Cleared before resuming; BeginWait sets a new kind if the routine suspends on another wait.
    r.wait.kind = WaitKind::None;
    r.current.resume();
    r.running = false;
    if (r.finished || r.stopRequested || r.failed) FinishRecord(r);
}

void Runtime::FinishRecord(CoroutineRecord& r) {
    // A routine that stops itself is still executing and its frame cannot be destroyed yet. The
    // request is noted, and Resume finishes the record once control is back.
    if (r.running) {
        r.stopRequested = true;
        return;
    }
    if (!r.root.Valid() && r.handle && r.handle->done_) return;
    r.finished = true;
    r.wait = WaitState{};
    if (r.handle) {
        r.handle->done_ = true;
        r.handle->record_ = nullptr;
    }
    routinesDirty_ = true;
    // The record already reads as finished here, so a local's destructor that stops routines again
    // finds nothing left to do.
    Routine dead = std::move(r.root);  // destroys the frames (and their locals) last
}

void Runtime::StopRoutine(const CoroutineRef& c) {
    if (c && c->record_) FinishRecord(*c->record_);
}

void Runtime::StopRoutinesOf(Component* host) {
    // Destroying a routine's locals can start or stop others, so the loop goes by index.
    for (size_t i = 0; i < routines_.size(); ++i) {
        CoroutineRecord& r = *routines_[i];
        if (r.host == host && !r.finished) FinishRecord(r);
    }
}

bool Runtime::WaitElapsed(CoroutineRecord& r, WaitKind phaseKind) const {
    const WaitState& w = r.wait;
    if (phaseKind == WaitKind::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (phaseKind == WaitKind::FixedStep) return w.kind == WaitKind::FixedStep && fixedStepCount_ > w.fixedStep;
    // A wait begun in frame 7 is first tested in frame 8, even if its time has already passed.
    if (w.frame >= frameCount_) return false;
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return time_ + kTimeEpsilon >= w.until;
        case WaitKind::UnscaledSeconds: return unscaledTime_ + kTimeEpsilon >= w.until;
        case WaitKind::Until: return w.predicate();
        case WaitKind::UntilOrTimeout:
            return w.predicate() || (w.unscaled ? unscaledTime_ : time_) + kTimeEpsilon >= w.until;
        case WaitKind::Async: return !w.op || w.op->isDone();
        case WaitKind::OtherRoutine: return !w.other || w.other->IsDone();
        default: return false;
    }
}

void Runtime::ResumeRoutines(WaitKind phaseKind) {
    // Routines started during the pass lie beyond n. They have already run to their first wait in
    // StartRoutine.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        CoroutineRecord& r = *routines_[i];
        if (r.finished || r.running || r.wait.kind == WaitKind::None) continue;
        bool due;
        try {
            due = WaitElapsed(r, phaseKind);
        } catch (...) {
            Debug::LogCurrentException("routine wait condition");
            // A condition that throws ends its routine, so the error is not repeated every frame.
            FinishRecord(r);
            continue;
        }
        if (due) Resume(r);
    }
}

// Records are erased here, after the phases, because ResumeRoutines and StopRoutinesOf hold
// indices and references into the list while routine code runs.
void Runtime::CompactRoutines() {
    if (!routinesDirty_) return;
    routinesDirty_ = false;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<CoroutineRecord>& r) { return r->finished && !r->running; }),
                    routines_.end());
}

}  // namespace engine
