// The staff screens' shared red-dot listener: joined once however often asked, left once, and safe to
// leave after the red-dot manager has gone.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <memory>

#include "engine/core/resets.h"
#include "game/staff/ui/staff_ui_kit.h"

namespace Tolmek_HotFix::testing {
namespace {

// Counts only that the call arrived; the arguments of the red-dot callback are dropped.
struct Watcher {
    int told = 0;
    void OnRedDot(eRedDotType, bool, int) { ++told; }
};

class EmployeeRedDotsTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        // The tree is a single node, Employee, with None as its parent, so an update of Employee
        // has a node to work on.
        RedDotManager::instance()->InitRedDotTree({std::make_shared<RedDotTreeNode>(eRedDotDefine::Employee, eRedDotDefine::None)});
    }
    // Clears the count first, so the result is the calls made by this one update and not those of
    // earlier ones.
    int Tell() {
        w.told = 0;
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Employee);
        return w.told;
    }
    Watcher w;
    // Declared after the watcher and so destroyed before it: the watcher outlives the listener
    // that points at it.
    staff_ui::EmployeeRedDots dots;
};

TEST_F(EmployeeRedDotsTest, JoinsOnceAndLeavesOnce) {
    EXPECT_EQ(Tell(), 0);
    dots.Join(&w, &Watcher::OnRedDot);
    dots.Join(&w, &Watcher::OnRedDot);
    EXPECT_TRUE(dots.joined());
    EXPECT_EQ(Tell(), 1) << "a second join must not double the calls";
    dots.Leave();
    EXPECT_FALSE(dots.joined());
    EXPECT_EQ(Tell(), 0);
    // Leaving with nothing joined must change nothing that a later join needs.
    dots.Leave();
    dots.Join(&w, &Watcher::OnRedDot);
    EXPECT_EQ(Tell(), 1) << "joined again after leaving";
}

TEST_F(EmployeeRedDotsTest, LeavingAfterTheManagerIsGoneIsQuiet) {
    dots.Join(&w, &Watcher::OnRedDot);
    // Takes the manager away while the join still stands, which is the state Leave has to cope
    // with.
    engine::Resets::ResetAll();
    ASSERT_FALSE(RedDotManager::HasInstance());
    dots.Leave();
    EXPECT_FALSE(dots.joined());
    EXPECT_FALSE(RedDotManager::HasInstance()) << "leaving must not make a new manager";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
