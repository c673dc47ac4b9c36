// When waiting routines resume, across waits, time scales and the frame's phases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

// Lets a test supply hook bodies as callables. Each is checked first because calling an empty
// std::function throws.
struct Host : Component {
    std::function<void()> onUpdate, onLate, onFixed;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLate) onLate();
    }
    void FixedUpdate() override {
        if (onFixed) onFixed();
    }
};

// Starts `body`'s wait in frame 0 (before any Step) and records the frame it resumes in.
struct WaitCase {
    const char* name;
    float timeScale;
    float dt;
    // Builds the routine on demand, so each case gets a fresh one that reports through the pointer
    // it is handed.
    std::function<Routine(int64_t*)> make;
    int64_t expectedFrame;  // -1: never within the window
};

Routine WaitSeconds(float s, int64_t* out) {
    co_await WaitForSeconds(s);
    *out = Time::frameCount();
}
Routine WaitRealtime(float s, int64_t* out) {
    co_await WaitForSecondsRealtime(s);
    *out = Time::frameCount();
}
Routine WaitNext(int64_t* out) {
    co_await NextFrame{};
    *out = Time::frameCount();
}
Routine WaitFrames(int n, int64_t* out) {
    for (int i = 0; i < n; ++i) co_await NextFrame{};
    *out = Time::frameCount();
}
Routine WaitUntilFrame(int64_t f, int64_t* out) {
    co_await WaitUntil([f] { return Time::frameCount() >= f; });
    *out = Time::frameCount();
}
Routine WaitCondOrTimeout(float s, int64_t* out) {
    // The condition never holds, so ok should be false; -2 marks a wrong true apart from both a
    // frame number and the initial -1.
    bool ok = co_await WaitUntilOrTimeout([] { return false; }, s);
    *out = ok ? -2 : Time::frameCount();
}
Routine WaitReused(int64_t* out) {
    // The wait must start its period anew at each co_await: at 0.02 a frame that is 5 frames and
    // then 5 more, hence frame 10 in the table.
    WaitForSeconds w(0.1f);
    co_await w;
    co_await w;  // a second full period
    *out = Time::frameCount();
}

TEST(RoutineTiming, ResumeFrameTable) {
    // A wait ends in the first frame whose summed time reaches it. For 0.1 s, steps of 0.02 need 5
    // frames, steps of 0.03 need 4 (0.12), and 0.02 at scale 2 needs 3 (0.12). The timeout case
    // runs at scale 0 and still ends after 0.2 / 0.05 = 4 frames, so it counts unscaled time.
    const WaitCase cases[] = {
        {"next frame", 1, 0.02f, [](int64_t* o) { return WaitNext(o); }, 1},
        {"three frames", 1, 0.02f, [](int64_t* o) { return WaitFrames(3, o); }, 3},
        {"0.1 s at 0.02", 1, 0.02f, [](int64_t* o) { return WaitSeconds(0.1f, o); }, 5},
        {"0.1 s at 0.03 (no catch-up)", 1, 0.03f, [](int64_t* o) { return WaitSeconds(0.1f, o); }, 4},
        {"zero seconds still waits a frame", 1, 0.02f, [](int64_t* o) { return WaitSeconds(0, o); }, 1},
        {"scale 2 halves the wait", 2, 0.02f, [](int64_t* o) { return WaitSeconds(0.1f, o); }, 3},
        {"scale 0 stands still", 0, 0.02f, [](int64_t* o) { return WaitSeconds(0.1f, o); }, -1},
        {"one frame at scale 0", 0, 0.02f, [](int64_t* o) { return WaitNext(o); }, 1},
        {"realtime ignores scale 0", 0, 0.02f, [](int64_t* o) { return WaitRealtime(0.1f, o); }, 5},
        {"until a condition", 1, 0.02f, [](int64_t* o) { return WaitUntilFrame(7, o); }, 7},
        {"condition times out", 0, 0.05f, [](int64_t* o) { return WaitCondOrTimeout(0.2f, o); }, 4},
        {"reused wait object", 1, 0.02f, [](int64_t* o) { return WaitReused(o); }, 10},
        {"long frames are clamped", 1, 1.0f, [](int64_t* o) { return WaitSeconds(1.0f, o); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Runtime for each case starts the frame count at 0, which the expected frames rely
        // on.
        Runtime rt;
        rt.SetTimeScale(c.timeScale);
        auto* host = GameObject::Create("host")->AddComponent<Host>();
        int64_t resumed = -1;
        host->StartCoroutine(c.make(&resumed));
        // Stops at the first resume. A wait that never ends uses up the 40 frames and leaves
        // resumed at -1.
        for (int i = 0; i < 40 && resumed == -1; ++i) rt.Step(c.dt);
        EXPECT_EQ(resumed, c.expectedFrame);
    }
}

TEST(RoutinePhases, FrameOrder) {
    Runtime rt;
    std::vector<std::string> log;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->onUpdate = [&] { log.push_back("Update"); };
    host->onLate = [&] { log.push_back("LateUpdate"); };
    host->onFixed = [&] { log.push_back("FixedUpdate"); };
    rt.AddPhaseHook(Phase::Input, [&] { log.push_back("input"); });
    rt.AddPhaseHook(Phase::Render, [&] { log.push_back("render"); });
    struct Doomed : Component {
        std::vector<std::string>* log;
        void OnDestroy() override { log->push_back("destroy"); }
    };
    auto* doomed = GameObject::Create("doomed")->AddComponent<Doomed>();
    // OnDestroy writes through this pointer without a check, so it has to be set before the step
    // that destroys the object.
    doomed->log = &log;
    // The log is passed as an argument, not captured: the closure is a temporary that is gone
    // after this statement, while parameters are copied into the coroutine's frame and last as
    // long as it does.
    host->StartCoroutine([](std::vector<std::string>* l) -> Routine {
        co_await NextFrame{};
        l->push_back("routine");
        co_await WaitForEndOfFrame{};
        l->push_back("end of frame");
        co_await WaitForFixedUpdate{};
        l->push_back("after fixed");
    }(&log));
    // Asked for before the frame, yet carried out at its very end, after the routine waiting for
    // the end of the frame has resumed.
    Object::Destroy(doomed->gameObject());
    rt.Post([&] { log.push_back("posted"); });
    rt.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "input", "FixedUpdate", "Update", "routine", "LateUpdate",
                                             "render", "end of frame", "destroy"}));
    log.clear();
    // The fixed wait began after the last frame's FixedUpdate, so it is met here, straight after
    // this frame's FixedUpdate and before Update.
    rt.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "FixedUpdate", "after fixed", "Update", "LateUpdate", "render"}));
}

TEST(RoutinePhases, FixedStepsFollowAccumulatedScaledTime) {
    Runtime rt;
    int fixed = 0;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->onFixed = [&] { ++fixed; };
    // A fixed step is 0.02 of scaled time and the remainder carries over: 0.01 gives none, another
    // 0.01 completes one, and 0.1 adds five to make 6. At scale 0 nothing accumulates.
    rt.Step(0.01f);  // Start frame; half a step accumulated
    EXPECT_EQ(fixed, 0);
    rt.Step(0.01f);
    EXPECT_EQ(fixed, 1);
    rt.Step(0.1f);
    EXPECT_EQ(fixed, 6);
    rt.SetTimeScale(0);
    rt.Step(0.1f);
    EXPECT_EQ(fixed, 6);
}

// Counts living instances. Held as a local of a coroutine, it shows when the coroutine's frame is
// really destroyed, not just marked as done.
struct Counted {
    int* alive;
    explicit Counted(int* a) : alive(a) { ++*alive; }
    ~Counted() { --*alive; }
};

// Never finishes by itself, so its Counted is released only when something destroys the suspended
// frame.
Routine Forever(int* alive, int* ticks) {
    Counted c(alive);
    while (true) {
        co_await NextFrame{};
        ++*ticks;
    }
}

Routine Child(std::vector<int>* log) {
    log->push_back(1);
    co_await NextFrame{};
    log->push_back(2);
}
Routine Parent(std::vector<int>* log) {
    log->push_back(0);
    co_await Child(log);
    log->push_back(3);
    co_await Child(log);
    log->push_back(4);
}

TEST(RoutineControl, StopEndsAndCleansUp) {
    Runtime rt;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int alive = 0, ticks = 0;
    auto a = host->StartCoroutine(Forever(&alive, &ticks));
    auto b = host->StartCoroutine(Forever(&alive, &ticks));
    // Both have already run up to their first wait inside StartCoroutine, before any step.
    EXPECT_EQ(alive, 2);
    rt.Step(0.02f);
    EXPECT_EQ(ticks, 2);
    // The frame is destroyed within this call, so alive drops at once, and the next step adds a
    // single tick from b: 2 + 1 = 3.
    host->StopCoroutine(a);
    EXPECT_TRUE(a->IsDone());
    EXPECT_EQ(alive, 1);
    rt.Step(0.02f);
    EXPECT_EQ(ticks, 3);
    host->gameObject()->SetActive(false);  // deactivating the host ends its routines
    EXPECT_TRUE(b->IsDone());
    EXPECT_EQ(alive, 0);

    host->gameObject()->SetActive(true);
    auto c = host->StartCoroutine(Forever(&alive, &ticks));
    // Unlike deactivation, which ends routines at once, the destroy is checked after a step, when
    // the object has been torn down.
    Object::Destroy(host->gameObject());
    rt.Step(0.02f);
    EXPECT_TRUE(c->IsDone());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

TEST(RoutineControl, NestedRoutinesRunAsCalls) {
    Runtime rt;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> log;
    auto h = host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    rt.Step(0.02f);
    // One step finishes the first Child, returns to Parent and starts the second Child up to its
    // wait. Neither the return nor the new call costs a frame of its own.
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 1}));
    rt.Step(0.02f);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 1, 2, 4}));
    EXPECT_TRUE(h->IsDone());
}

TEST(RoutineControl, ThrowingRoutineIsLoggedAndEnds) {
    Runtime rt;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int exceptions = 0;
    // Adds one for each exception logged. It refers to a local, so it is removed right after the
    // step.
    int sink = Debug::AddSink([&](LogType t, std::string_view) { exceptions += t == LogType::Exception; });
    auto h = host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad");
    }());
    rt.Step(0.02f);
    Debug::RemoveSink(sink);
    EXPECT_EQ(exceptions, 1);
    EXPECT_TRUE(h->IsDone());
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

TEST(RoutineControl, StopAllFromInsideARoutine) {
    Runtime rt;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int after = 0;
    auto h = host->StartCoroutine([](Host* self, int* after) -> Routine {
        co_await NextFrame{};
        // The routine is running when it stops itself, so its frame has to last until the next
        // co_await; from there it must not be resumed, and after stays 0.
        self->StopAllCoroutines();
        co_await NextFrame{};
        ++*after;
    }(host, &after));
    rt.RunFrames(3, 0.02f);
    EXPECT_TRUE(h->IsDone());
    EXPECT_EQ(after, 0);
}

TEST(RoutineControl, AwaitsAnAsyncOperation) {
    Runtime rt;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    auto op = std::make_shared<AsyncOperation>();
    int64_t resumed = -1;
    host->StartCoroutine([](std::shared_ptr<AsyncOperation> op, int64_t* out) -> Routine {
        co_await WaitFor(op);
        *out = Time::frameCount();
    }(op, &resumed));
    rt.RunFrames(3, 0.02f);
    EXPECT_EQ(resumed, -1);
    // Completing the operation does not resume the waiter by itself. Three frames have passed, so
    // a resume inside this call would record 3, whereas the next step records 4.
    op->Complete();
    rt.Step(0.02f);
    EXPECT_EQ(resumed, 4);
}

}  // namespace

namespace {
// A wait named before co_await keeps its captures' counts right (see the note in coroutine.h).
TEST(RoutineControl, NamedWaitReleasesItsCapturesOnce) {
    engine::Runtime rt;
    struct H : engine::Component {};
    auto* host = engine::GameObject::Create("host")->AddComponent<H>();
    auto flag = std::make_shared<int>(0);
    std::weak_ptr<int> watch = flag;
    host->StartCoroutine([](std::shared_ptr<int> f) -> engine::Routine {
        // The condition keeps its own copy of the shared pointer, inside a wait object that lives
        // in the coroutine's frame.
        engine::WaitUntil set([f] { return *f > 0; });
        co_await set;
    }(flag));
    *flag = 1;
    rt.RunFrames(2, 0.02f);
    // With the routine over, flag is the one owner left. A count above 1 would mean a copy was
    // never released, and 0 that one was released twice.
    EXPECT_EQ(watch.use_count(), 1);
}
}  // namespace
