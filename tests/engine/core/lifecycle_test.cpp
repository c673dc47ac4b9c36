// Hook order of components through creation, activation and destruction.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

// Writes "tag.Hook" for each lifecycle hook, so a test can compare the whole sequence across
// several objects as one list.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) {
        // The check matters after TearDown has cleared the pointer: rt is still alive then, and a
        // hook run while it is destroyed must not write.
        if (g_log) g_log->push_back(tag_ + "." + what);
    }

private:
    std::string tag_;
};

// Members are destroyed in reverse order, so log goes before rt. TearDown has to clear g_log
// first, or a late hook would write into a dead vector.
class LifecycleTest : public kitchen_test::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    Runtime rt;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, before it returns. Start waits for the next step and
// runs ahead of that frame's Update, once: the second step shows no Start.
TEST_F(LifecycleTest, CreationRunsAwakeAndEnableAtOnceAndStartBeforeTheNextFrame) {
    GameObject* g = GameObject::Create("a");
    g->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
    rt.Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    rt.Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    // The child is active itself, but its parent is not, so activeInHierarchy is false and even
    // Awake is held back.
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>("c");
    rt.Step(0.02f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.Awake", "c.OnEnable"}));
    // Awake is not repeated on the second activation. Start is still owed after the off and on,
    // since no frame has been stepped while the component was enabled.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.OnDisable", "c.OnEnable"}));
    rt.Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsSkippedAndStartWaitsForIt) {
    GameObject* g = GameObject::Create("a");
    auto* r = g->AddComponent<Recorder>("a");
    // Awake and OnEnable have already run by now, so Take drops those and the OnDisable; what
    // remains open is Start.
    r->SetEnabled(false);
    Take();
    rt.Step(0.02f);
    EXPECT_TRUE(Take().empty());
    // OnEnable comes from this call, and Start from the step after it, just before the first
    // Update.
    r->SetEnabled(true);
    rt.Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredButReadsAsGoneAtOnce) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    auto* pr = parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    rt.Step(0.02f);
    Take();

    // Taken while both objects are alive, so the checks below show existing references turning
    // false the moment Destroy is called on the parent.
    Ref<GameObject> pref(parent);
    Ref<Recorder> rref(pr);
    Object::Destroy(parent);
    EXPECT_FALSE(pref);
    EXPECT_FALSE(rref);
    EXPECT_EQ(GameObject::Find("p"), nullptr);
    EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Take().empty()) << "no teardown hook before the frame ends";
    // The child is not a root, so the count is 1 for the parent alone.
    EXPECT_EQ(rt.activeScene()->rootCount(), 1) << "memory is kept until the frame ends";

    // OnDisable goes from the parent down, while OnDestroy goes from the child up, so the parent's
    // OnDestroy runs after its child's.
    rt.Step(0.02f);
    // Destroyed components get no more frame hooks; teardown runs at the end of the frame.
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_EQ(rt.activeScene()->rootCount(), 0);
    // The Ref still holds its token after the object is gone, which is why the freed flag can be
    // read here without touching the object.
    EXPECT_TRUE(pref.token()->freed);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* g = GameObject::Create("a");
    auto* r = g->AddComponent<Recorder>("a");
    rt.Step(0.02f);
    Take();
    // Given a component, Destroy removes just that one: the object loses it from its list but can
    // still be found by name.
    Object::Destroy(r);
    rt.Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g->Components().size(), 0u);
    EXPECT_EQ(GameObject::Find("a"), g);
}

TEST_F(LifecycleTest, TimedDestroyWaitsScaledTime) {
    GameObject* g = GameObject::Create("a");
    Ref<GameObject> ref(g);
    Object::Destroy(g, 0.1f);
    // Four frames make 0.08 of the 0.1 asked for, so the object is still there; the fifth brings
    // 0.1 and ends it.
    rt.RunFrames(4, 0.02f);
    EXPECT_TRUE(ref);
    rt.RunFrames(1, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> errors;
    int sink = Debug::AddSink([&](LogType t, std::string_view m) {
        if (t == LogType::Exception) errors.emplace_back(m);
    });
    // The throwing object is made first, so its Update comes ahead of the good one's and the test
    // shows that the frame carries on past the exception.
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>("good");
    Take();
    rt.Step(0.02f);
    // The sink holds a reference to the local errors vector, so it has to go before the test
    // returns.
    Debug::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    // The message names the hook and the object along with the exception's own text.
    EXPECT_NE(errors[0].find("Update of bad"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(Take(), (Lines{"good.Start", "good.Update", "good.LateUpdate"}));
}

TEST_F(LifecycleTest, SingleSceneLoadKeepsOnlySurvivors) {
    SceneManager::Register("Second", [](Scene&) { GameObject::Create("made-by-second"); });
    GameObject* keep = GameObject::Create("keep");
    keep->DontDestroyOnLoad();
    GameObject* lose = GameObject::Create("lose");
    lose->AddComponent<Recorder>("lose");
    auto op = SceneManager::LoadSceneAsync("Second");
    EXPECT_FALSE(op->isDone());
    // The load takes two steps: the first brings progress to 0.9 with the old scene still running,
    // the second switches scenes.
    rt.Step(0.02f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Take();
    rt.Step(0.02f);
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(rt.activeScene()->name(), "Second");
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("made-by-second"), nullptr);
    EXPECT_EQ(GameObject::Find("lose"), nullptr);
    // There is no Update for lose in the second step, so the old scene is torn down before that
    // frame's component updates.
    EXPECT_EQ(Take(), (Lines{"lose.OnDisable", "lose.OnDestroy"}));

    // An unregistered name needs no frame to fail: the operation comes back done, with the name in
    // its error.
    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing->isDone());
    EXPECT_NE(missing->error().find("Nowhere"), std::string::npos);
}

TEST_F(LifecycleTest, TransformKeepsWorldPositionWhenAsked) {
    GameObject* a = GameObject::Create("a");
    a->transform()->localPosition = {10, 0, 0};
    a->transform()->localScale = {2, 2, 1};
    GameObject* b = GameObject::Create("b");
    b->transform()->localPosition = {14, 4, 0};
    // With true the world position stays and the local one is worked out: (14 - 10) / 2 = 2 for x
    // and (4 - 0) / 2 = 2 for y.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->localPosition.x, 2, 1e-5);
    EXPECT_NEAR(b->transform()->localPosition.y, 2, 1e-5);
    EXPECT_NEAR(b->transform()->position().x, 14, 1e-5);
    GameObject* c = GameObject::Create("c");
    c->transform()->localPosition = {1, 1, 0};
    // With false the local position stays and the world one moves: 10 + 2 * 1 = 12. Being attached
    // after b gives c index 1.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().x, 12, 1e-5);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->Find("b"), b->transform());
    EXPECT_EQ(GameObject::Find("a/c"), c);
}

// The integer range leaves out its upper bound, while the float range may return it. An empty or
// reversed integer range gives the first argument, so Range(5, 3) is 5.
TEST(RandomTest, RangeBounds) {
    Runtime rt;
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        sawLow |= v == 0;
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // The same seed must give the same first draw, whatever was drawn before it.
    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

}  // namespace
