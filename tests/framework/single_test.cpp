/*
 * Checks that Single and MonoSingle create one instance on the first Inst() call and turn away a
 * second. PlainService records its construction steps in g_trace, while the MonoSingle types need
 * the engine runtime that the fixture starts. Destruction takes effect in Runtime::Step, so tests
 * that destroy a component step once before asking for the instance again.
 */
#include "framework/core/single.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

// Shared by the whole process, hence the clear at the start of each fixture.
std::vector<std::string> g_trace;

class PlainService : public NorraModules::Single<PlainService> {
public:
    PlainService() { g_trace.push_back("ctor"); }
    int value = 0;

protected:
    void OnCreate() override { g_trace.push_back("OnCreate"); }
};

class Receiver : public NorraModules::MonoSingle<Receiver> {
public:
    int creations = 0;

protected:
    // The base call must stay, as this override replaces the work MonoSingle does on creation. The
    // counter belongs to the instance, so a replacement starts from 0 again.
    void OnCreate() override {
        MonoSingle::OnCreate();
        ++creations;
    }
};

class OtherReceiver : public NorraModules::MonoSingle<OtherReceiver> {};

class SingleTest : public kitchen_test::Test {
protected:
    // The sink is added before the runtime starts, so messages from its start are caught too.
    SingleTest() {
        g_trace.clear();
        engine::Debug::SetStderr(false);
        sink = engine::Debug::AddSink([this](engine::LogType, std::string_view m) { lines.emplace_back(m); });
        runtime = std::make_unique<engine::Runtime>();
    }
    // The runtime goes first, while the sink can still write its last messages into lines.
    ~SingleTest() override {
        runtime.reset();
        engine::Debug::RemoveSink(sink);
        engine::Debug::SetStderr(true);
    }
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> lines;
    int sink = 0;
};

TEST_F(SingleTest, InstIsMadeOnceAndASecondConstructionThrows) {
    PlainService* first = PlainService::Inst();
    first->value = 7;
    EXPECT_EQ(PlainService::Inst(), first);
    // Two Inst() calls leave one "ctor" and one "OnCreate", in that order.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ctor", "OnCreate"}));

    try {
        PlainService second;
        FAIL() << "a second instance was allowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "不是唯一单例");
    }
    EXPECT_EQ(PlainService::Inst(), first);
    EXPECT_EQ(PlainService::Inst()->value, 7);
}

TEST_F(SingleTest, MonoSinglesShareOneSurvivingHostObject) {
    Receiver* r = Receiver::Inst();
    OtherReceiver* o = OtherReceiver::Inst();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Receiver::Inst(), r);
    EXPECT_EQ(r->creations, 1);
    EXPECT_EQ(r->gameObject(), o->gameObject());
    EXPECT_EQ(r->gameObject()->name, "MonoSingles");
    EXPECT_EQ(r->gameObject()->scene(), runtime->persistentScene());
}

TEST_F(SingleTest, SecondMonoSingleComponentIsDestroyedAndReported) {
    Receiver* first = Receiver::Inst();
    auto* elsewhere = engine::GameObject::Create("elsewhere");
    Receiver* second = elsewhere->AddComponent<Receiver>();
    // The duplicate is already dead when AddComponent returns, before a frame has run.
    EXPECT_FALSE(second->IsAlive());
    bool reported = false;
    for (auto& l : lines) reported |= l.find("不是唯一单例") != std::string::npos;
    EXPECT_TRUE(reported);
    runtime->Step(0.02f);  // the duplicate's teardown runs
    EXPECT_EQ(Receiver::Inst(), first);
}

TEST_F(SingleTest, DestroyedMonoSingleIsMadeAgain) {
    Receiver* first = Receiver::Inst();
    engine::Object::Destroy(first);
    runtime->Step(0.02f);
    Receiver* again = Receiver::Inst();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());
    // A count of 1 shows a new component whose OnCreate ran once.
    EXPECT_EQ(again->creations, 1);
}

}  // namespace
