// The runtime calls a component's Update, LateUpdate and FixedUpdate only when its class has them,
// in enable order as before, and a transform's kept matrix follows every change of its fields.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

// The hook bodies below write through this without a null check, so a frame may be stepped with
// these components only while FrameHooksTest has it pointing at its own vector.
std::vector<std::string>* g_calls = nullptr;

class Silent : public Component {};
class Ticker : public Component {
public:
    explicit Ticker(std::string tag = "t") : tag(std::move(tag)) {}
    std::string tag;
    void Update() override { g_calls->push_back(tag + ".Update"); }
};
class Late : public Component {
public:
    void LateUpdate() override { g_calls->push_back("late.LateUpdate"); }
};
class Fixed : public Component {
public:
    void FixedUpdate() override { g_calls->push_back("fixed.FixedUpdate"); }
};
class TickerChild : public Ticker {};  // inherits its parent's Update
class Hidden : public Component {
    void Update() override {}  // private: still its own
};
struct ISomething {
    virtual ~ISomething() = default;
    virtual void Update() = 0;
};
// The single Update overrides the virtual of both bases, so the lookup has to find it although two
// bases declare that name.
class Ambiguous : public Component, public ISomething {  // one Update over both bases
public:
    void Update() override {}
};
// Takes its base through Cloneable so that GameObject::Instantiate can carry it over to the copied
// object in the order test.
class CopyTicker : public Cloneable<CopyTicker> {
public:
    void Update() override { g_calls->push_back("copy.Update"); }
};

TEST(FrameHooks, FoundFromTheClass) {
    struct Case {
        const char* what;
        uint8_t got, expected;
    };
    // The bits are asked for by type alone, with no instance and no Runtime. A class that
    // overrides none of the three hooks gives 0, and so does Component itself, whose own empty
    // versions must not count.
    const Case cases[] = {
        {"none", OwnFrameHooks<Silent>(), 0},
        {"update", OwnFrameHooks<Ticker>(), kHookUpdate},
        {"late", OwnFrameHooks<Late>(), kHookLateUpdate},
        {"fixed", OwnFrameHooks<Fixed>(), kHookFixedUpdate},
        {"inherited", OwnFrameHooks<TickerChild>(), kHookUpdate},
        {"private", OwnFrameHooks<Hidden>(), kHookUpdate},
        {"ambiguous", OwnFrameHooks<Ambiguous>(), kHookUpdate},
        {"copyable", OwnFrameHooks<CopyTicker>(), kHookUpdate},
        {"the base", OwnFrameHooks<Component>(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

class FrameHooksTest : public kitchen_test::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    // Hands over what was recorded and leaves the vector empty, so each expectation covers just
    // the steps since the previous Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    Runtime rt;
    std::vector<std::string> calls;
};

using Lines = std::vector<std::string>;

TEST_F(FrameHooksTest, CallsKeepEnableOrderThroughChanges) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Silent>();
    auto* a = g->AddComponent<Ticker>("a");
    g->AddComponent<Late>();
    auto* b = g->AddComponent<Ticker>("b");
    g->AddComponent<Silent>();
    // TickerChild has no constructor that takes a tag, so it starts as "t" and is renamed before
    // the first step.
    g->AddComponent<TickerChild>()->tag = "child";
    rt.Step(0);  // starts; no fixed step while no time passes
    Take();
    rt.Step(0);
    // Late was added between a and b, yet its line comes last: every Update of the frame runs
    // before the first LateUpdate. The two Silent components leave no trace.
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update", "child.Update", "late.LateUpdate"}));

    // Disabling takes a out of the order and enabling appends it, so a, b, child becomes b, child,
    // a.
    a->SetEnabled(false);
    a->SetEnabled(true);  // back at the end of the order
    rt.Step(0);
    EXPECT_EQ(Take(), (Lines{"b.Update", "child.Update", "a.Update", "late.LateUpdate"}));

    // The destroy is asked for between frames, and b already gets no Update in the step that
    // follows.
    Object::Destroy(b);
    g->AddComponent<Fixed>();
    rt.Step(0);  // the new one starts
    EXPECT_EQ(Take(), (Lines{"child.Update", "a.Update", "late.LateUpdate"}));
    // The steps so far passed no time, so 0.02 is the first to complete a fixed step, and
    // FixedUpdate runs ahead of the Updates.
    rt.Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"fixed.FixedUpdate", "child.Update", "a.Update", "late.LateUpdate"}));

    g->SetActive(false);
    rt.Step(0);
    EXPECT_EQ(Take(), Lines{});
    // Activation enables the components again in the order they sit on the object, so a is back
    // before child and the earlier disable and enable no longer shows.
    g->SetActive(true);
    rt.Step(0);
    EXPECT_EQ(Take(), (Lines{"a.Update", "child.Update", "late.LateUpdate"}));

    GameObject* copy = GameObject::Instantiate(GameObject::Create("src"));
    copy->AddComponent<CopyTicker>();
    // Both copy and its clone now carry a CopyTicker, which makes two calls in one step. They are
    // counted, not compared as a list, because the components on g write lines in the same frame.
    GameObject* again = GameObject::Instantiate(copy);
    ASSERT_NE(again->GetComponent<CopyTicker>(), nullptr);
    Take();
    rt.Step(0);
    Lines got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "copy.Update"), 2);
}

TEST_F(FrameHooksTest, KeptLocalMatrixFollowsEveryField) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    Transform* p = parent->transform();
    Transform* c = child->transform();
    // Recomputes the world matrix from the public fields alone, multiplying each parent on the
    // left while walking up, so it cannot pick up a matrix the transform has kept.
    auto direct = [](const Transform* t) {
        Matrix4x4 m = Matrix4x4::TRS(t->localPosition, t->localEulerAngles, t->localScale);
        for (const Transform* q = t->parent(); q; q = q->parent())
            m = Matrix4x4::TRS(q->localPosition, q->localEulerAngles, q->localScale) * m;
        return m;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up: each one is applied on top of the state the earlier ones left, so their
    // order matters.
    const Change changes[] = {
        {"as made", [] {}},
        {"child moved", [&] { c->localPosition = {1, 2, 3}; }},
        {"parent turned", [&] { p->localEulerAngles = {0, 0, 30}; }},
        {"parent scaled", [&] { p->localScale = {2, 0.5f, 1}; }},
        {"child turned on x", [&] { c->localEulerAngles = {10, 0, 0}; }},
        {"a negative zero", [&] { c->localEulerAngles = {-0.0f, 0, 0}; }},
        {"world position set", [&] { c->SetPosition({5, 5, 0}); }},
        {"re-parented to the root", [&] { c->SetParent(nullptr); }},
    };
    for (const Change& ch : changes) {
        SCOPED_TRACE(ch.what);
        // Without this read there might be no kept matrix to go stale, and the check after the
        // change would prove nothing.
        c->localToWorldMatrix();  // kept from before the change
        ch.apply();
        Matrix4x4 want = direct(c), got = c->localToWorldMatrix();
        // EXPECT_EQ takes 0.0 and -0.0 as equal, so the signs are compared on their own.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(std::signbit(got.m[i]), std::signbit(want.m[i])) << i;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(got.m[i], want.m[i]) << i;
    }
}

}  // namespace
