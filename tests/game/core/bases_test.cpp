/*
 * Drives the base classes for logic objects, components and singletons through small probe classes
 * that count their hooks or write them to a shared trace. The tests create, tick and destroy the
 * probes, then compare the trace and the number of callbacks registered with Core. Destroying an
 * engine object takes effect at the end of a frame, so a test has to run one before it looks at
 * the result.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/core.h"
#include "game/core/coroutine_mgr.h"
#include "game/core/global.h"
#include "game/core/main_logic_base.h"
#include "game/core/main_mono_base.h"
#include "game/core/singleton.h"
#include "game/core/test_support.h"

namespace Tolmek_HotFix {

// Shared by the probe classes and the release callbacks, so that the order between them can be
// compared as one list. The fixture empties it for each test.
std::vector<std::string> g_trace;

// The using lines make the base's loader and tick switches callable from the tests. Each hook
// either counts or traces, so a hook that runs twice or not at all shows up.
class ProbeLogic : public MainLogicBase {
public:
    using MainLogicBase::Loader;
    using MainLogicBase::StartLateUpdate;
    using MainLogicBase::StartSecUpdate;
    using MainLogicBase::StartUpdate;
    using MainLogicBase::StopLateUpdate;
    using MainLogicBase::StopSecUpdate;
    using MainLogicBase::StopUpdate;
    int adds = 0, removes = 0, updates = 0, lates = 0, secs = 0;
    void DoUpdate() override { ++updates; }

protected:
    void AddListners() override {
        ++adds;
        g_trace.push_back("AddListners");
    }
    void RemoveListners() override {
        ++removes;
        g_trace.push_back("RemoveListners");
        MainLogicBase::RemoveListners();
    }
    void DoLateUpdate() override { ++lates; }
    void DoSecondUpdate() override { ++secs; }
    void OnTeardown() override {
        // Written before the base is called, so the name stands ahead of whatever the base's
        // teardown releases.
        g_trace.push_back("OnTeardown");
        MainLogicBase::OnTeardown();
    }
};

class ProbeMono : public MainMonoBase {
public:
    using MainMonoBase::Loader;
    using MainMonoBase::StartUpdate;
    using MainMonoBase::StartSecUpdate;
    using MainMonoBase::StartLateUpdate;
    int updates = 0;
    void DoUpdate() override { ++updates; }
    void Init() override { g_trace.push_back("Init"); }

protected:
    void OnCreate() override {
        g_trace.push_back("OnCreate");
        MainMonoBase::OnCreate();
    }
    void AddListners() override { g_trace.push_back("AddListners"); }
    // Records the flag as it is while the hook runs, which shows whether the component was already
    // marked destroyed by then.
    void RemoveListners() override { g_trace.push_back("RemoveListners " + std::string(Destroyed ? "destroyed" : "live")); }
    void OnTeardown() override {
        g_trace.push_back("OnTeardown");
        MainMonoBase::OnTeardown();
    }
};

class ProbeManager : public Singleton<ProbeManager> {
public:
    int adds = 0;
    bool overrideRan = false;

protected:
    void AddListners() override { ++adds; }
    void OnTeardown() override {
        // Set when teardown reaches this override, which tells Clear apart from Destory.
        overrideRan = true;
        Singleton::OnTeardown();
    }
};

class ProbeHost : public MonoSingleton<ProbeHost> {
public:
    int inits = 0;
    void Init() override {
        MonoSingleton::Init();
        ++inits;
    }
};

namespace {

class BasesTest : public kitchen_test::FrameworkTest {
protected:
    // gtest builds a new fixture for each test, so no trace carries over from the one before.
    BasesTest() {
        g_trace.clear();
        Core::GameLoaded = true;
        engine::GameObject::Create("GameManager")->AddComponent<Core>();
    }
};

TEST_F(BasesTest, LogicObjectSubscribesOnceUntilTornDown) {
    ProbeLogic p;
    p.Init();
    p.Init();
    EXPECT_EQ(p.adds, 1);
    // The held callback runs when the loader lets go, which puts the release into the trace
    // between the two hooks.
    p.Loader().Hold([] { g_trace.push_back("release"); });
    p.StartUpdate();
    p.StartSecUpdate();
    p.StartLateUpdate();
    p.Clear();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"AddListners", "OnTeardown", "release", "RemoveListners"}));
    // None of the three ticks was stopped by hand, so Clear must have taken them out.
    EXPECT_EQ(Core::Count(Core::UpdateAction) + Core::Count(Core::SecondUpdateAction) +
                  Core::Count(Core::LateUpdateAction),
              0u);
    // After Clear the object may be initialised again, and it subscribes a second time.
    p.Init();
    EXPECT_EQ(p.adds, 2);
}

TEST_F(BasesTest, OptInTicksRegisterOnceAndRunTheirHooks) {
    ProbeLogic p;
    p.StartSecUpdate();
    p.StartSecUpdate();
    EXPECT_EQ(Core::Count(Core::SecondUpdateAction), 1u);
    p.StopUpdate();  // never started: nothing happens
    EXPECT_EQ(Core::Count(Core::UpdateAction), 0u);
    p.StartUpdate();
    p.StartLateUpdate();
    // Ten frames of 0.1 s make one second: ten normal and ten late updates, but a single second
    // update, even though that one was started twice.
    runtime->RunFrames(10, 0.1f);
    EXPECT_EQ(p.updates, 10);
    EXPECT_EQ(p.lates, 10);
    EXPECT_EQ(p.secs, 1);
    p.StopSecUpdate();
    p.StopLateUpdate();
    EXPECT_EQ(Core::Count(Core::SecondUpdateAction), 0u);
    // The update was left running and goes on to 20, while the two stopped ticks keep their
    // counts.
    runtime->RunFrames(10, 0.1f);
    EXPECT_EQ(p.updates, 20);
    EXPECT_EQ(p.lates, 10);
    EXPECT_EQ(p.secs, 1);
}

TEST_F(BasesTest, AnObjectGoneWhileTickingLeavesNoCallback) {
    {
        // Goes out of scope while still ticking and without Clear, so its destruction alone has to
        // remove the callback.
        ProbeLogic p;
        p.StartUpdate();
        EXPECT_EQ(Core::Count(Core::UpdateAction), 1u);
    }
    EXPECT_EQ(Core::Count(Core::UpdateAction), 0u);
    // Were a callback left behind, this frame would call into an object that no longer exists.
    Frame();
}

TEST_F(BasesTest, TaggedLoggingUsesTheClassNameAndFormats) {
    ProbeLogic p;
    p.Log("hello");
    p.LogError("bad");
    p.LogError(42);
    // Gives two lines: an error with the bare tag, then the exception's own text. That is why four
    // calls lead to five entries.
    p.LogException(std::runtime_error("thrown"));
    EXPECT_EQ(p.tag(), "ProbeLogic");
    std::vector<std::pair<engine::LogType, std::string>> got;
    for (auto& l : log.lines) got.emplace_back(l.type, l.text);
    std::vector<std::pair<engine::LogType, std::string>> want = {
        {engine::LogType::Log, "【ProbeLogic】:hello"},
        {engine::LogType::Error, "【ProbeLogic】:bad"},
        {engine::LogType::Error, "【ProbeLogic】:42"},
        {engine::LogType::Error, "【ProbeLogic】:"},
        {engine::LogType::Exception, "thrown"},
    };
    EXPECT_EQ(got, want);
}

TEST_F(BasesTest, SwitchedOffLoggerLeavesTheTagEmpty) {
    engine::Debug::logEnabled = false;
    ProbeLogic p;
    p.Log("quiet");
    p.LogError("quiet");
    // The tag is not filled in by calls made while logging is off.
    EXPECT_TRUE(p.tag().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(BasesTest, ComponentSubscribesOnEveryCreationAndTearsDownInOrder) {
    auto* go = engine::GameObject::Create("screen");
    auto* a = go->AddComponent<ProbeMono>();
    auto* b = go->AddComponent<ProbeMono>();
    // Each component gets its own pair of hooks. Init would be traced too, so its absence shows
    // that adding a component does not call it.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"OnCreate", "AddListners", "OnCreate", "AddListners"}));
    g_trace.clear();
    a->Loader().Hold([] { g_trace.push_back("release"); });
    a->StartUpdate();
    a->StartSecUpdate();
    a->StartLateUpdate();
    Frame();
    EXPECT_EQ(a->updates, 1);
    // Lets the test ask after the frame whether the component is gone, without touching the raw
    // pointer.
    engine::Ref<ProbeMono> ra(a);
    engine::Object::Destroy(a);
    EXPECT_EQ(g_trace, std::vector<std::string>{});  // deferred to the end of the frame
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"OnTeardown", "release", "RemoveListners destroyed"}));
    EXPECT_EQ(Core::Count(Core::UpdateAction) + Core::Count(Core::SecondUpdateAction) +
                  Core::Count(Core::LateUpdateAction),
              0u);
    EXPECT_FALSE(ra);
    // One component was destroyed, not the object that holds both, so its neighbour lives on.
    EXPECT_FALSE(b->Destroyed);
}

TEST_F(BasesTest, LogicSingletonIsMadeOnceAndInitialisedOnce) {
    ProbeManager* m = ProbeManager::instance();
    EXPECT_EQ(ProbeManager::instance(), m);
    EXPECT_EQ(m->adds, 1);
    m->Destory();  // the base's teardown only
    EXPECT_FALSE(m->overrideRan);
    EXPECT_EQ(ProbeManager::instance(), m);
    m->Clear();
    EXPECT_TRUE(m->overrideRan);
}

TEST_F(BasesTest, SceneSingletonIsFoundOrMade) {
    // Made: a surviving object named after the class, with Init.
    ProbeHost* made = ProbeHost::Instance();
    EXPECT_EQ(made->gameObject()->name, "Singleton_Tolmek_HotFix.ProbeHost");
    EXPECT_EQ(made->gameObject()->scene(), runtime->persistentScene());
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(ProbeHost::Instance(), made);

    // Gone: the next use finds one placed in the scene, without Init.
    engine::Object::Destroy(made->gameObject());
    // The old instance is really gone after this frame, so the next lookup cannot return it.
    Frame();
    auto* placed = engine::GameObject::Create("placed")->AddComponent<ProbeHost>();
    EXPECT_EQ(ProbeHost::Instance(), placed);
    EXPECT_EQ(placed->inits, 0);

    // Quitting forgets the instance.
    runtime->Quit();
    auto* other = engine::GameObject::Create("other")->AddComponent<ProbeHost>();
    // No frame runs before the lookup below, so it has to pass over an object already given to
    // Destroy.
    engine::Object::Destroy(placed->gameObject());
    EXPECT_EQ(ProbeHost::Instance(), other);
}

// Waits before it counts, so the counter rises by one per frame run after the start. The counter
// must outlive the routine.
engine::Routine Forever(int* counter) {
    while (true) {
        co_await engine::NextFrame{};
        ++*counter;
    }
}

TEST_F(BasesTest, CoroutineHostStopsEverythingOnQuitButStays) {
    int n = 0;
    CoroutineMgr* host = CoroutineMgr::Instance();
    host->DoCoroutine(Forever(&n));
    runtime->RunFrames(3, 0.1f);
    EXPECT_EQ(n, 3);
    runtime->Quit();
    // The step after quitting would raise the count to 4 if the routine were still running.
    runtime->Step(0.1f);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(CoroutineMgr::Instance(), host);
}

TEST_F(BasesTest, GlobalSwitchesAndInstance) {
    EXPECT_FALSE(Global::OpenLog);
    EXPECT_FALSE(Global::OpenDebug);
    EXPECT_TRUE(Global::OpenLuRen);
    auto* g = engine::GameObject::Create("Global")->AddComponent<Global>();
    EXPECT_EQ(Global::_instance, g);
    // The component's own openLog starts true, although the static OpenLog was false before it was
    // made.
    EXPECT_TRUE(g->openLog);
    EXPECT_FALSE(g->collectRes);
    engine::Object::Destroy(g->gameObject());
    // The static pointer is cleared once the deferred destruction has run.
    Frame();
    EXPECT_EQ(Global::_instance, nullptr);
}

}  // namespace
}  // namespace Tolmek_HotFix
