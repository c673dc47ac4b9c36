#pragma once
// The frame loop, its clocks and its scenes.
//
// Frame order: input -> start hooks -> fixed steps (0.02 s each, as many as the accumulated scaled
// time asks) -> start hooks of components made meanwhile -> per-frame hooks -> waiting routines -> after-frame hooks -> render ->
// end-of-frame waits -> deferred destroys.
//
// One Runtime is current at a time (the game's, or a test's). It owns every scene object.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/concurrent_queue.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {

enum class Phase : uint8_t {
    Input,       // the backend's events; main-thread posts are drained just before
    FixedStep,   // after the components' fixed-step hooks, once per fixed step
    PreUpdate,   // before the per-frame hooks (after start hooks)
    Update,      // after the per-frame hooks, before the routines
    LateUpdate,  // after the after-frame hooks
    Render,
    EndOfFrame,  // after the end-of-frame waits
    Count
};

class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    bool loaded_ = true;
    bool persistent_ = false;  // the survivors' scene
    std::vector<std::unique_ptr<GameObject>> roots_;
};

struct RuntimeOptions {
    bool manualClock = true;          // tests and headless runs; false uses the steady clock
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // frames longer than this are clamped
    uint32_t seed = 12345;
    double clockSpeed = 1.0;  // the steady clock runs this many times faster (play at higher speed)
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // One frame whose real duration was `realDelta` seconds.
    void Step(float realDelta);
    void RunFrames(int frames, float realDelta);
    // Frames of `realDelta` until `seconds` of real time have passed.
    void RunFor(double seconds, float realDelta);
    // One frame measured on the steady clock (play).
    void StepRealClock();

    // Clocks.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const;
    int64_t frameCount() const { return frameCount_; }
    int64_t fixedStepCount() const { return fixedStepCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float fixedDeltaTime() const { return options_.fixedDeltaTime; }
    float maximumDeltaTime() const { return options_.maximumDeltaTime; }
    bool inFixedStep() const { return inFixedStep_; }
    Phase phase() const { return phase_; }

    // Engine systems (tweens, UI events, transfers) hook into phases; hooks run in the order added.
    int AddPhaseHook(Phase phase, std::function<void()> fn);
    void RemovePhaseHook(int id);

    // Thread-safe: runs `fn` on the main thread at the start of the next frame.
    void Post(std::function<void()> fn);

    // Application events.
    void SetApplicationFocus(bool focus);
    void SetApplicationPause(bool paused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    bool hasFocus() const { return focus_; }

    // Scenes.
    Scene* activeScene() const { return activeScene_; }
    Scene* persistentScene() const { return persistent_.get(); }
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    // Makes an empty scene and, if asked, makes it active (the start-up scene).
    Scene* CreateScene(std::string name, bool makeActive = true);
    // Builders registered with SceneManager run when a load completes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);

    // Every live object of the loaded scenes, depth first.
    template <typename Fn>
    void ForEachObject(Fn&& fn, bool includeInactive) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(
            [&](GameObject* g) {
                if (found) return;
                if (T* t = g->GetComponent<T>())
                    if (includeInactive || t->isActiveAndEnabled()) found = t;
            },
            includeInactive);
        return found;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject* g) {
                for (auto& c : g->Components())
                    if (c->IsAlive())
                        if (T* t = ComponentAs<T>(c.get()); t && (includeInactive || t->isActiveAndEnabled()))
                            out.push_back(t);
            },
            includeInactive);
        return out;
    }

    size_t RoutineCount() const { return routines_.size(); }
    size_t ActiveComponentCount() const;

    // Internal entry points used by objects and components.
    void OnComponentAttached(Component* c);
    void OnHierarchyActiveChanged(GameObject* g, bool nowActive);
    void SetComponentEnabled(Component* c, bool on);
    void RequestDestroy(Object* obj);
    void DestroyNow(Object* obj);
    void DestroyAfter(Object* obj, float seconds);
    CoroutineRef StartRoutine(Component* host, Routine routine);
    void StopRoutine(const CoroutineRef& c);
    void StopRoutinesOf(Component* host);
    void BeginWait(CoroutineRecord* rec, std::coroutine_handle<> h, WaitState&& w);
    void AdoptRoot(std::unique_ptr<GameObject> g, Scene* scene);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* g);

private:
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    struct TimedDestroy {
        Ref<Object> target;
        double at;
    };

    void RunPhaseHooks(Phase p);
    void Register(Component* c);
    void Unregister(Component* c);
    void Awaken(Component* c);
    void RunStarts();
    void RunFixedSteps();
    void ResumeRoutines(WaitKind phaseKind);
    bool WaitElapsed(CoroutineRecord& r, WaitKind phaseKind) const;
    void Resume(CoroutineRecord& r);
    void FinishRecord(CoroutineRecord& r);
    void CompactRoutines();
    void ProcessDestroys();
    void MarkDead(GameObject* g);
    void TearDownTree(GameObject* g);
    void TearDownComponent(Component* c);
    void FreeObject(GameObject* g);
    void FreeComponent(Component* c);
    void CompactActive();
    void ProcessSceneLoads();
    void RunComponentHook(const char* what, void (Component::*hook)(), uint8_t bit);
    void Safely(const char* what, Component* c, void (Component::*hook)());

    RuntimeOptions options_;
    std::chrono::steady_clock::time_point startReal_;
    std::chrono::steady_clock::time_point lastReal_;
    double manualReal_ = 0;

    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
    int64_t frameCount_ = 0, fixedStepCount_ = 0;
    bool inFixedStep_ = false;
    Phase phase_ = Phase::Input;
    bool focus_ = true, quitRequested_ = false;

    std::vector<Component*> active_;  // enabled components on active objects, in enable order
    std::vector<Component*> ticking_;  // those of them with a frame hook, in the same order
    bool activeDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::unique_ptr<CoroutineRecord>> routines_;
    bool routinesDirty_ = false;
    std::vector<std::pair<Object*, std::shared_ptr<LifeToken>>> pendingDestroy_;
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
    int nextHookId_ = 1;
    ConcurrentQueue<std::function<void()>> posted_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    struct PendingLoad {
        std::string name;
        bool additive;
        std::shared_ptr<AsyncOperation> op;
        int stage = 0;
    };
    std::vector<PendingLoad> pendingLoads_;
    bool tearingDown_ = false;
};

template <typename Fn>
void Runtime::ForEachObject(Fn&& fn, bool includeInactive) const {
    std::vector<GameObject*> stack;
    auto visitScene = [&](const Scene* s) {
        for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->IsAlive() || (!includeInactive && !g->activeInHierarchy())) continue;
            fn(g);
            auto& ch = g->transform()->Children();
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
        }
    };
    for (auto& s : scenes_) visitScene(s.get());
    visitScene(persistent_.get());
}

// Static views of the current runtime's clocks, in the engine's vocabulary.
struct Time {
    static float deltaTime() { return Runtime::Current().deltaTime(); }
    static float unscaledDeltaTime() { return Runtime::Current().unscaledDeltaTime(); }
    static float time() { return static_cast<float>(Runtime::Current().time()); }
    static double timeAsDouble() { return Runtime::Current().time(); }
    static float unscaledTime() { return static_cast<float>(Runtime::Current().unscaledTime()); }
    static double unscaledTimeAsDouble() { return Runtime::Current().unscaledTime(); }
    static float realtimeSinceStartup() { return static_cast<float>(Runtime::Current().realtimeSinceStartup()); }
    static int64_t frameCount() { return Runtime::Current().frameCount(); }
    static float timeScale() { return Runtime::Current().timeScale(); }
    static void SetTimeScale(float s) { Runtime::Current().SetTimeScale(s); }
    static float fixedDeltaTime() { return Runtime::Current().fixedDeltaTime(); }
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct Application {
    // A desktop is on a local network; tests set the others.
    static NetworkReachability internetReachability;
    static int targetFrameRate;
    static bool runInBackground;
    static int sleepTimeout;  // -1: never
    static bool multiTouchEnabled;
    static std::string persistentDataPath;  // the user data folder
    static std::string streamingAssetsPath;  // the content folder
    static std::string version;
    static bool isPlaying() { return Runtime::TryCurrent() != nullptr; }
    static void Quit() {
        if (auto* r = Runtime::TryCurrent()) r->Quit();
    }
};

// Named scene builders; a builder fills the freshly made scene (it is active while building).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static const Builder* Find(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false) {
        return Runtime::Current().LoadSceneAsync(name, additive);
    }
    static Scene* GetActiveScene() { return Runtime::Current().activeScene(); }
};

// Named object-tree builders ("Items/GameRoot").
class Templates {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    static void Register(const std::string& address, Builder builder);
    static bool Has(const std::string& address);
    // Null (and an error line naming the address) when nothing is registered under it.
    static GameObject* Instantiate(const std::string& address, Transform* parent = nullptr);
    static std::vector<std::string> Addresses();
};

// Layer and sorting-layer names; the game registers its own beside the defaults.
class LayerMask {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static int32_t GetMask(std::initializer_list<std::string_view> names);
};

class SortingLayer {
public:
    static int NameToID(std::string_view name);  // -1 when unknown
    static int GetLayerValueFromName(std::string_view name);  // order among sorting layers, 0 if unknown
    static std::string IDToName(int id);
    static void Define(std::vector<std::string> namesInOrder);  // "Default" is kept first
};

}  // namespace engine
