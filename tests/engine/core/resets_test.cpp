// The one reset registry and the hook type that joins it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace {

using engine::Resets;

// The two process-wide entries append here on every ResetAll, whichever test calls it, so a test
// clears it before looking at the order.
std::vector<std::string> g_order;

// Joined once for the process, on two floors, in join order engine-then-game.
const bool kJoined = Resets::Join(Resets::Floor::Engine, [] { g_order.push_back("engine value"); }) &&
                     Resets::Join(Resets::Floor::Game, [] { g_order.push_back("game value"); });

TEST(Resets, FloorsRunTopDownInstancesNewestFirstThenValues) {
    ASSERT_TRUE(kJoined);
    // Runs and forgets any instance entries left by earlier tests, so that just the three joined
    // below take part.
    Resets::ResetAll();
    g_order.clear();
    Resets::JoinOnce(Resets::Floor::Engine, [] { g_order.push_back("engine instance"); });
    Resets::JoinOnce(Resets::Floor::Game, [] { g_order.push_back("game instance 1"); });
    Resets::JoinOnce(Resets::Floor::Game, [] { g_order.push_back("game instance 2"); });
    // The Game floor is emptied before the Engine floor. Within a floor the JoinOnce entries run
    // newest first, and the lasting Join entries after them.
    Resets::ResetAll();
    std::vector<std::string> mine;
    for (const auto& s : g_order)
        if (s.find("value") != std::string::npos || s.find("instance") != std::string::npos) mine.push_back(s);
    EXPECT_EQ(mine, (std::vector<std::string>{"game instance 2", "game instance 1", "game value", "engine instance",
                                              "engine value"}));

    g_order.clear();
    Resets::ResetAll();
    EXPECT_EQ(g_order, (std::vector<std::string>{"game value", "engine value"})) << "instances are forgotten";
}

TEST(Resets, AnInstanceMadeDuringAResetBelongsToTheNextRound) {
    Resets::ResetAll();
    int made = 0, dropped = 0;
    // The callback joins another one while the reset is running. That one must wait for the next
    // ResetAll, or a callback that joins again each time would keep a single reset from ending.
    // The last reset also uses up the inner callback before the locals it refers to are gone.
    Resets::JoinOnce(Resets::Floor::Game, [&] {
        ++dropped;
        Resets::JoinOnce(Resets::Floor::Game, [&] { ++made; });
    });
    Resets::ResetAll();
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(made, 0);
    Resets::ResetAll();
    EXPECT_EQ(made, 1);
}

int g_fallbacks = 0;
// Each binding gives a different result for 3, so the value tells which one ran: -3 from this
// fallback, 6 from the installed owner, 30 from the replacement.
constinit engine::Hook<int(int)> g_doubled{"Doubler.Twice", [](int v) {
                                               ++g_fallbacks;
                                               return -v;
                                           }};
// Has no fallback, so a call before anything is assigned ends in the warning.
constinit engine::Hook<void(int)> g_unbuilt{"NotBuilt.Yet"};

TEST(Hooks, FallbackThenOwnerThenReplacementAndTheResetKeepsOnlyTheOwner) {
    Resets::ResetAll();
    g_fallbacks = 0;
    EXPECT_EQ(g_doubled(3), -3);
    EXPECT_EQ(g_fallbacks, 1);
    EXPECT_FALSE(g_doubled.IsBound());
    // Install sets the owner's binding, which outlasts a reset; plain assignment lays a
    // replacement over it that the reset removes.
    g_doubled.Install([](int v) { return v * 2; });
    EXPECT_EQ(g_doubled(3), 6);
    g_doubled = [](int v) { return v * 10; };
    EXPECT_EQ(g_doubled(3), 30);
    Resets::ResetAll();
    EXPECT_EQ(g_doubled(3), 6) << "the replacement is dropped, the owner's binding kept";
    EXPECT_TRUE(g_doubled.IsBound());
    EXPECT_EQ(g_fallbacks, 1);
}

TEST(Hooks, AnUnboundHookWarnsOncePerResetAndDoesNothing) {
    Resets::ResetAll();
    std::vector<std::string> warnings;
    int sink = engine::Debug::AddSink([&](engine::LogType t, std::string_view m) {
        if (t == engine::LogType::Warning) warnings.emplace_back(m);
    });
    // The warnings are expected, so they are kept off stderr and read through the sink; the
    // setting is put back at the end.
    engine::Debug::SetStderr(false);
    g_unbuilt(1);
    g_unbuilt(2);
    EXPECT_EQ(warnings, (std::vector<std::string>{"not built yet: NotBuilt.Yet"}));
    int seen = 0;
    g_unbuilt = [&](int v) { seen += v; };
    g_unbuilt(5);
    EXPECT_EQ(seen, 5);
    // Drops the replacement, which refers to the local seen, and also allows the warning once
    // more, so the call with 7 makes it two in all.
    Resets::ResetAll();
    g_unbuilt(7);
    EXPECT_EQ(seen, 5) << "the replacement went with the reset";
    EXPECT_EQ(warnings.size(), 2u) << "and the warning is given again";
    engine::Debug::RemoveSink(sink);
    engine::Debug::SetStderr(true);
}

}  // namespace

// Each switch is first set away from its default, so a value the reset missed would show.
TEST(Resets, TheApplicationSwitchesReturnToTheirDefaults) {
    engine::Application::multiTouchEnabled = false;
    engine::Application::sleepTimeout = -1;
    engine::Application::targetFrameRate = 60;
    engine::Application::runInBackground = false;
    engine::Resets::ResetAll();
    EXPECT_TRUE(engine::Application::multiTouchEnabled);
    EXPECT_EQ(engine::Application::sleepTimeout, 0);
    EXPECT_EQ(engine::Application::targetFrameRate, -1);
    EXPECT_TRUE(engine::Application::runInBackground);
}
