/*
 * Checks the two ways to run work later: DelayGame, which brings posts from other threads to the
 * main thread, and DelayAsync, which runs them on a timer thread of its own. DelayGame's queue is
 * drained in a fixed step, or once a frame while the time scale is 0, and delays start counting
 * when a post leaves the queue. The tests step the runtime by hand, so frame lengths decide what
 * is due.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "framework/tools/delay_async.h"
#include "framework/tools/delay_game.h"

namespace NorraModules {
namespace {

class DelayDispatchTest : public kitchen_test::Test {
protected:
    DelayDispatchTest() {
        engine::Debug::SetStderr(false);
        runtime = std::make_unique<engine::Runtime>();
        DelayGame::Inst();  // made on the main thread before anyone posts
        runtime->Step(0.001f);  // its start hook runs; no fixed step yet
    }
    ~DelayDispatchTest() override {
        runtime.reset();
        engine::Debug::SetStderr(true);
    }
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(DelayDispatchTest, PostsFromAWorkerRunOnTheMainThreadInOrderAtTheNextFixedStep) {
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        // The name is captured by value because the posts run long after the loop variable is
        // gone.
        for (const char* n : {"a", "b", "c"})
            DelayGame::Do([&, n] {
                order.push_back(n);
                threads.push_back(std::this_thread::get_id());
            });
    });
    // Joined before the first frame, so all three posts are queued and the order can be checked
    // exactly.
    worker.join();
    // With the fixture's 0.001 s the clock stands at 0.006 s, too little for a fixed step; the
    // next 0.02 s brings one.
    runtime->Step(0.005f);  // no fixed step in this frame: the posts wait
    EXPECT_TRUE(order.empty());
    runtime->Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(DelayDispatchTest, RealtimeDelaysIgnoreTheTimeScaleAndGameDelaysDoNot) {
    std::vector<std::string> order;
    DelayGame::Do([&] { order.push_back("real"); }, 1.0f, DelayGame::TimeType::Realtime);
    DelayGame::Do([&] { order.push_back("game"); }, 1.0f, DelayGame::TimeType::Game);
    runtime->Step(0.02f);  // queued work leaves the queue in a fixed step
    runtime->SetTimeScale(0);
    // Realtime goes on at time scale 0: about 0.9 s is short of the 1 s delay, and the 0.2 s below
    // takes it past.
    runtime->RunFor(0.9, 0.1f);
    EXPECT_TRUE(order.empty());
    runtime->RunFor(0.2, 0.1f);
    EXPECT_EQ(order, std::vector<std::string>{"real"});
    // Five more seconds at scale 0 add nothing to the game delay.
    runtime->RunFor(5, 0.1f);
    EXPECT_EQ(order, std::vector<std::string>{"real"});
    runtime->SetTimeScale(1);
    runtime->RunFor(1.2, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"real", "game"}));
}

TEST_F(DelayDispatchTest, WhileTheGameIsPausedPostsStillRunOnceAFrame) {
    DelayGame::Inst();
    runtime->SetTimeScale(0);
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) DelayGame::Do([&order, i] { order.push_back(i); });
    });
    worker.join();
    runtime->Step(0.02f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2})) << "no fixed step at time scale 0, yet nothing waits";
    runtime->SetTimeScale(1);
    DelayGame::Do([&order] { order.push_back(3); });
    runtime->Step(0.02f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// The exception does not escape Step, and the post that threw is taken off the queue: the second
// step runs only "c".
TEST_F(DelayDispatchTest, ThrowingCallbackEndsTheDrainAndTheRestRunNextStep) {
    std::vector<std::string> order;
    DelayGame::Do([&] { order.push_back("a"); });
    DelayGame::Do([] { throw std::runtime_error("post failed"); });
    DelayGame::Do([&] { order.push_back("c"); });
    runtime->Step(0.02f);
    EXPECT_EQ(order, std::vector<std::string>{"a"});
    runtime->Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
}

TEST_F(DelayDispatchTest, AsyncCallsRunWhenDueLastPostedFirst) {
    std::vector<std::string> order;
    // The timer thread may run callbacks too, so writes to the shared vector are locked.
    std::mutex m;
    auto mark = [&](std::string n) {
        return [&, n] {
            std::lock_guard<std::mutex> lock(m);
            order.push_back(n);
        };
    };
    DelayAsync::Do(mark("a"), 60);
    DelayAsync::Do(mark("b"), 60);
    DelayAsync::Do(mark("late"), 600);
    // Passing a time 120 s ahead makes the two 60 s calls due without waiting. The 600 s call is
    // not due and remains the one pending.
    DelayAsync::Inst()->UpdateAt(DelayAsync::Clock::now() + std::chrono::seconds(120));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(DelayAsync::PendingCount(), 1u);
}

TEST_F(DelayDispatchTest, AsyncTimerThreadRunsDueCalls) {
    std::promise<std::thread::id> ran;
    auto got = ran.get_future();
    DelayAsync::Do([&] { ran.set_value(std::this_thread::get_id()); });
    // The limit turns a call that never runs into a failed test instead of a hang.
    ASSERT_EQ(got.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(got.get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace NorraModules
