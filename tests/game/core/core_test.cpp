/*
 * Steps the engine frame by frame against one Core component and checks which registered callbacks
 * run, in what order, and how the play clock moves. Named callbacks write into a shared trace that
 * is read and emptied between frames, while the other tests count calls. GameLoaded opens the
 * per-frame, late and one-second lists, and canTick then lets runTime advance. The lists and flags
 * are static members of Core, so a test sets the flags it needs before stepping, and the table
 * resets the list between its cases.
 */
#include "game/core/core.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/coroutine_mgr.h"
#include "game/core/test_support.h"

namespace Tolmek_HotFix {
namespace {

using Cb = Core::Callback;

class CoreTest : public kitchen_test::FrameworkTest {
protected:
    CoreTest() { engine::GameObject::Create("GameManager")->AddComponent<Core>(); }

    Cb Named(const std::string& name) {
        // The lambda holds a pointer to the fixture, so the callback must not run after the
        // fixture is gone. Two calls with the same name give callbacks that do not compare equal;
        // to remove an entry, keep the Cb that was added.
        return Cb([this, name] { trace.push_back(name); });
    }
    // Reading also empties the trace, so each call reports just what ran since the one before.
    // Callbacks A and B give "A B", and a frame in which nothing ran gives an empty string.
    std::string Trace() {
        std::string s;
        for (auto& t : trace) s += (s.empty() ? "" : " ") + t;
        trace.clear();
        return s;
    }
    std::vector<std::string> trace;
};

// Each case arranges the per-frame list, then runs two frames; the traces of both frames are compared.
struct ListCase {
    const char* name;
    std::function<void(CoreTest&, std::vector<Cb>&)> arrange;
    const char* firstFrame;
    const char* secondFrame;
};

// The using lines make Named and trace public, because the table's arrange lambdas are not members
// and could not reach them while protected.
class CoreListCases : public CoreTest {
public:
    void Run(const ListCase& c) {
        std::vector<Cb> cbs;
        c.arrange(*this, cbs);
        Frame();
        EXPECT_EQ(Trace(), c.firstFrame) << c.name << " (first frame)";
        Frame();
        EXPECT_EQ(Trace(), c.secondFrame) << c.name << " (second frame)";
    }
    using CoreTest::Named;
    using CoreTest::trace;
};

TEST_F(CoreListCases, PerFrameListTable) {
    const ListCase cases[] = {
        {"added during a run runs next time",
         [](CoreTest& t, std::vector<Cb>& cbs) {
             // The cast is valid because Run passes its own object, which is a CoreListCases.
             auto& self = static_cast<CoreListCases&>(t);
             cbs.push_back(self.Named("B"));
             Cb b = cbs[0];
             bool added = false;
             Core::AddUpdateListner(Cb([&self, b, added]() mutable {
                 self.trace.push_back("A");
                 // The run works on the list as it stood at the start: frame 1 has only A, and the
                 // B appended here waits for frame 2. The flag stops later frames from appending
                 // more.
                 if (!added) Core::AddUpdateListner(b);
                 added = true;
             }));
         },
         "A", "A B"},
        {"removed during a run still runs if later",
         [](CoreTest& t, std::vector<Cb>& cbs) {
             auto& self = static_cast<CoreListCases&>(t);
             Cb b = self.Named("B");
             cbs.push_back(b);
             Core::AddUpdateListner(Cb([&self, b] {
                 self.trace.push_back("A");
                 // B is already off the list when its turn comes in frame 1, yet it still runs,
                 // hence "A B" and then "A". The removal in frame 2 finds no match.
                 Core::RemoveUpdateListner(b);
             }));
             Core::AddUpdateListner(b);
         },
         "A B", "A"},
        {"a duplicate runs twice; one removal leaves one",
         [](CoreTest& t, std::vector<Cb>& cbs) {
             auto& self = static_cast<CoreListCases&>(t);
             Cb a = self.Named("A");
             cbs.push_back(a);
             Core::AddUpdateListner(a);
             Core::AddUpdateListner(a);
             // This entry stands after both copies of A, so frame 1 still shows "A A" before one
             // copy is taken out.
             Cb remover([a, once = true]() mutable {
                 if (once) Core::RemoveUpdateListner(a);
                 once = false;
             });
             Core::AddUpdateListner(remover);
         },
         "A A", "A"},
        {"removal takes the last equal entry",
         [](CoreTest& t, std::vector<Cb>&) {
             auto& self = static_cast<CoreListCases&>(t);
             Cb a = self.Named("A");
             Core::AddUpdateListner(a);
             Core::AddUpdateListner(self.Named("B"));
             Core::AddUpdateListner(a);
             // The list is A, B, A here. Taking the last A leaves "A B"; taking the first would
             // give "B A".
             Core::RemoveUpdateListner(a);
         },
         "A B", "A B"},
        {"removing what is not there changes nothing",
         [](CoreTest& t, std::vector<Cb>&) {
             auto& self = static_cast<CoreListCases&>(t);
             Core::AddUpdateListner(self.Named("A"));
             Core::RemoveUpdateListner(self.Named("A"));  // a different lambda: not equal
             Core::RemoveUpdateListner(Cb());
         },
         "A", "A"},
        {"a throwing callback ends that run only",
         [](CoreTest& t, std::vector<Cb>&) {
             auto& self = static_cast<CoreListCases&>(t);
             Core::AddUpdateListner(self.Named("A"));
             // The exception keeps C from running in either frame, but the list itself survives,
             // so A runs again in frame 2.
             Core::AddUpdateListner(Cb([] { throw std::runtime_error("tick failed"); }));
             Core::AddUpdateListner(self.Named("C"));
         },
         "A", "A"},
    };
    for (const auto& c : cases) {
        // The list is static and would carry the callbacks of one case into the next.
        Core::UpdateAction.reset();
        Core::GameLoaded = true;
        trace.clear();
        Run(c);
    }
}

TEST_F(CoreTest, ThrowingCallbackIsLoggedAndStopsTheClockThatFrame) {
    Core::GameLoaded = true;
    Core::canTick = true;
    bool fail = true;
    // The flag is captured by reference, so the same registered callback can stop throwing later.
    Core::AddUpdateListner(Cb([&] {
        if (fail) throw std::runtime_error("tick failed");
    }));
    Frame(0.1f);
    // The exception leaves the frame before the clock is advanced. That 0.1 s is not made up
    // later, so the second frame ends at 0.1 and not 0.2.
    EXPECT_DOUBLE_EQ(Core::runTime, 0.0);
    EXPECT_TRUE(log.Contains("tick failed"));
    fail = false;
    Frame(0.1f);
    EXPECT_NEAR(Core::runTime, 0.1, 1e-6);
}

TEST_F(CoreTest, NothingRunsBeforeGameLoadedAndMissedSecondsAreDropped) {
    int frames = 0, lates = 0, seconds = 0;
    Core::AddUpdateListner(Cb([&] { ++frames; }));
    Core::AddLateUpdateListner(Cb([&] { ++lates; }));
    Core::AddSecondUpdateListner(Cb([&] { ++seconds; }));
    Core::canTick = true;
    runtime->RunFrames(35, 0.1f);  // 3.5 s
    EXPECT_EQ(frames + lates + seconds, 0);
    EXPECT_DOUBLE_EQ(Core::runTime, 0.0);

    Core::GameLoaded = true;
    // The one-second marks count from the start of game time, not from the moment of loading;
    // otherwise the first would fall at 4.5 s, outside these six frames.
    runtime->RunFrames(6, 0.1f);  // to 4.1 s: one second due at 4.0, none kept from before
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(lates, 6);
    EXPECT_EQ(seconds, 1);
}

TEST_F(CoreTest, CanTickGatesThePlayClockAndItsHandOver) {
    Core::GameLoaded = true;
    std::vector<double> handed;
    Core::runTimeChanged = [&](double t) { handed.push_back(t); };
    int frames = 0;
    Core::AddUpdateListner(Cb([&] { ++frames; }));
    runtime->RunFrames(3, 0.1f);
    // canTick is still false, so this shows that it holds back the clock and not the frame list.
    EXPECT_EQ(frames, 3);
    EXPECT_DOUBLE_EQ(Core::runTime, 0.0);
    EXPECT_TRUE(handed.empty());

    Core::CanTick(true);
    runtime->RunFrames(3, 0.1f);
    EXPECT_NEAR(Core::runTime, 0.3, 1e-6);
    ASSERT_EQ(handed.size(), 3u);
    // The hand-over happens once per ticking frame and passes the value after that frame's time
    // was added.
    EXPECT_DOUBLE_EQ(handed.back(), Core::runTime);
    EXPECT_DOUBLE_EQ(Core::totalRunTime(), Core::runTime + 250.0);
    EXPECT_FLOAT_EQ(Core::baseTime, 250.0f);

    Core::AddRunTime(100.0f);
    EXPECT_NEAR(Core::runTime, 100.3, 1e-5);
}

TEST_F(CoreTest, TimeScaleZeroFreezesClockAndSecondsButNotFrames) {
    Core::GameLoaded = true;
    Core::canTick = true;
    int frames = 0, seconds = 0;
    Core::AddUpdateListner(Cb([&] { ++frames; }));
    Core::AddSecondUpdateListner(Cb([&] { ++seconds; }));
    runtime->SetTimeScale(0);
    runtime->RunFrames(30, 0.1f);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(seconds, 0);
    EXPECT_DOUBLE_EQ(Core::runTime, 0.0);
}

TEST_F(CoreTest, OneSecondListHasNoCatchUpAndRunsBetweenFrameAndLateLists) {
    Core::GameLoaded = true;
    Core::AddUpdateListner(Named("U"));
    Core::AddSecondUpdateListner(Named("S"));
    Core::AddLateUpdateListner(Named("L"));
    runtime->RunFrames(9, 0.1f);
    EXPECT_EQ(Trace().find('S'), std::string::npos);
    Frame(0.1f);  // 1.0 s
    EXPECT_EQ(Trace(), "U S L");

    // One long frame of 3 s of game time makes one run, not three.
    runtime->SetTimeScale(10);
    Frame(0.3f);
    EXPECT_EQ(Trace(), "U S L");
    runtime->SetTimeScale(1);
    // The long frame skipped two further seconds, and this frame shows that they are not delivered
    // late either.
    Frame(0.1f);
    EXPECT_EQ(Trace(), "U L");
}

TEST_F(CoreTest, ThrowingSecondCallbackDoesNotStopTheSeconds) {
    Core::GameLoaded = true;
    int seconds = 0;
    Core::AddSecondUpdateListner(Cb([&] {
        // Counting before the throw records the failing calls too. Thirty frames make 3 s, so a
        // count of three means the routine outlives its first exception.
        ++seconds;
        throw std::runtime_error("second failed");
    }));
    runtime->RunFrames(30, 0.1f);
    EXPECT_EQ(seconds, 3);
}

TEST_F(CoreTest, SecondRoutineRunsOnTheSharedHost) {
    ASSERT_TRUE(CoroutineMgr::HasInstance());
    EXPECT_EQ(CoroutineMgr::Instance()->gameObject()->name, "Singleton_Tolmek_HotFix.CoroutineMgr");
    // The body steps no frame, so the one routine is already running once Core has been added.
    EXPECT_EQ(runtime->RoutineCount(), 1u);
}

}  // namespace
}  // namespace Tolmek_HotFix
