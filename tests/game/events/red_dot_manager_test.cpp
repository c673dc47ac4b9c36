// The red-dot tree: registration, the walk up the parents, the child counts and the listeners.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <vector>

#include "engine/core/resets.h"
#include "game/events/red_dot_manager.h"

namespace Tolmek_HotFix {
namespace {

using K = eRedDotDefine;

// Fixture whose nodes all report into one list, so the order of ran is the order in which the
// manager called the handlers.
class RedDotTest : public kitchen_test::Test {
protected:
    RedDotManager& m() { return *RedDotManager::instance(); }
    // A node under its registrant's parent whose handler records the refresh.
    RedDotNodePtr Node(K key, K parent, bool on = false) {
        // The handler captures the fixture, so a node made here may be refreshed only while its
        // test is running. It sets the dot to the fixed value on, which lets a test see whether
        // the node was refreshed at all.
        return std::make_shared<RedDotTreeNode>(key, parent, [this, on](RedDotTreeNode& n) {
            ran.push_back(n.node);
            n.redDotActive = on;
        });
    }
    std::vector<K> ran;
};

// Every key of the tree registered with its parent: refreshing a key refreshes it and then each
// ancestor, root last.
TEST_F(RedDotTest, EveryKeyRefreshesItsChainUpToItsRoot) {
    std::vector<RedDotNodePtr> all;
    // The parents come from RedDotParentOf rather than from the test, so the table below checks
    // that function along with the walk.
    for (int k = 1; k <= 29; ++k) all.push_back(Node(static_cast<K>(k), RedDotParentOf(static_cast<K>(k))));
    m().InitRedDotTree(all);
    struct Case {
        K key;
        // The refreshed key first, its root last. Shop_Wealth_Diamond, for example, calls three
        // handlers: its own, that of Shop_Wealth and that of ShopRoot.
        std::vector<K> chain;
    } cases[] = {
        {K::EvaluateRoot, {K::EvaluateRoot}},
        {K::Task_Item, {K::Task_Item, K::TaskRoot}},
        {K::Recipe_Item, {K::Recipe_Item, K::RecipeRoot}},
        {K::Shop_Wealth, {K::Shop_Wealth, K::ShopRoot}},
        {K::Shop_Wealth_Diamond, {K::Shop_Wealth_Diamond, K::Shop_Wealth, K::ShopRoot}},
        {K::Shop_Wealth_Gold, {K::Shop_Wealth_Gold, K::Shop_Wealth, K::ShopRoot}},
        {K::SevenSignRoot, {K::SevenSignRoot}},
        {K::ScratchRoot, {K::ScratchRoot}},
        {K::MergeActivity_Merge, {K::MergeActivity_Merge, K::MergeActivityRoot}},
        {K::GamePassReward, {K::GamePassReward, K::GamePass}},
        {K::GamePassTask, {K::GamePassTask, K::GamePass}},
        {K::ShopSignGift, {K::ShopSignGift}},
        {K::Evaluate_Message, {K::Evaluate_Message, K::EvaluateRoot}},
        {K::Evaluate_Task, {K::Evaluate_Task, K::EvaluateRoot}},
        {K::GrowFundRoot, {K::GrowFundRoot, K::ShopRoot}},
        {K::Shop_GrowFund, {K::Shop_GrowFund, K::GrowFundRoot, K::ShopRoot}},
        {K::SkinGamePass, {K::SkinGamePass}},
        {K::EmployeeSkin, {K::EmployeeSkin, K::Employee}},
        {K::DecMerge, {K::DecMerge}},
        {K::GardenTask, {K::GardenTask, K::Garden}},
        {K::GardenSticker, {K::GardenSticker, K::Garden}},
        {K::DailyBless, {K::DailyBless}},
        {K::None, {}},
    };
    for (const auto& c : cases) {
        // The handlers only append, so without this each case would also see the chains before it.
        ran.clear();
        m().UpdateRedDotState(c.key);
        EXPECT_EQ(ran, c.chain) << static_cast<int>(c.key);
    }
}

TEST_F(RedDotTest, TheFirstRegistrantKeepsTheKeyAndEitherRemovalUnregistersIt) {
    auto first = Node(K::Task_Item, K::TaskRoot, true);
    // Same key as first, but with another parent and the dot off, so a mix-up of the two nodes
    // would show in the results below.
    auto second = Node(K::Task_Item, K::None, false);
    m().InitRedDotTree({first});
    m().InitRedDotTree({second});
    EXPECT_EQ(m().Find(K::Task_Item), first.get());
    m().UpdateRedDotState(K::Task_Item);
    EXPECT_TRUE(first->redDotActive);
    EXPECT_FALSE(second->redDotActive) << "the ignored node is never refreshed";

    m().RemoveRedDotTree({second});  // the second registrant leaves: the key goes with it
    EXPECT_EQ(m().Find(K::Task_Item), nullptr);
    ran.clear();
    m().UpdateRedDotState(K::Task_Item);
    EXPECT_TRUE(ran.empty());

    m().InitRedDotTree({second});
    EXPECT_EQ(m().Find(K::Task_Item), second.get());
    // At this point second holds the key and first is not registered. The key still goes, because
    // removal matches the node's key and not the node object.
    m().RemoveRedDotTree({first});
    EXPECT_EQ(m().Find(K::Task_Item), nullptr);
}

TEST_F(RedDotTest, TheWalkStopsAtAnUnregisteredParent) {
    // The link from Shop_Wealth to ShopRoot would be held by the missing middle node. ShopRoot is
    // registered here, yet the walk from Shop_Wealth_Gold has no way to reach it.
    m().InitRedDotTree({Node(K::Shop_Wealth_Gold, K::Shop_Wealth), Node(K::ShopRoot, K::None)});
    m().UpdateRedDotState(K::Shop_Wealth_Gold);
    EXPECT_EQ(ran, std::vector<K>{K::Shop_Wealth_Gold});
    ran.clear();
    m().UpdateRedDotState(K::Shop_Wealth);  // not registered: nothing
    EXPECT_TRUE(ran.empty());
}

TEST_F(RedDotTest, CountingKinds) {
    // A counting root over two children that are on, with the base count 1 and no children of their own.
    auto root = std::make_shared<RedDotTreeNode>(K::ShopRoot, K::None, nullptr, eRedDotType::RedDotNodeNum);
    auto a = Node(K::Shop_Wealth, K::ShopRoot, true);
    auto b = Node(K::GrowFundRoot, K::ShopRoot, true);
    // Refreshed like the others but adds nothing to the count: 1 + 1 + 0 gives the 2 expected
    // below.
    auto off = Node(K::Shop_GrowFund, K::ShopRoot, false);
    m().InitRedDotTree({root, a, b, off});
    m().UpdateRedDotState(K::ShopRoot);
    EXPECT_TRUE(root->redDotActive);
    EXPECT_EQ(root->redDotCount, 2);
    // Counting refreshes the children, each once. The root is absent from the list because it has
    // no handler to record it.
    EXPECT_EQ(ran, (std::vector<K>{K::Shop_Wealth, K::GrowFundRoot, K::Shop_GrowFund})) << "children in map order";

    // A data-counted node: on exactly when its own count is above 0, whatever the handler says.
    int pending = 3;
    auto data = std::make_shared<RedDotTreeNode>(
        K::Task_Item, K::None,
        [&pending](RedDotTreeNode& n) {
            n.redDotCount = pending;
            // Contradicts the count on purpose. The manager derives the dot after the handler has
            // run, so 3 turns it on despite this line and 0 turns it off.
            n.redDotActive = false;
        },
        eRedDotType::RedDotDataNum);
    m().InitRedDotTree({data});
    m().UpdateRedDotState(K::Task_Item);
    EXPECT_TRUE(data->redDotActive);
    EXPECT_EQ(data->redDotCount, 3);
    pending = 0;
    m().UpdateRedDotState(K::Task_Item);
    EXPECT_FALSE(data->redDotActive);

    // A normal node's handler decides alone; its count starts at the base 1.
    auto normal = Node(K::DailyBless, K::None, true);
    m().InitRedDotTree({normal});
    m().UpdateRedDotState(K::DailyBless);
    EXPECT_TRUE(normal->redDotActive);
    EXPECT_EQ(normal->redDotCount, 1);
}

// Records each notification with its arguments. Listeners are bound to its address, so it must
// stay alive while one is registered.
struct Badge {
    std::vector<std::tuple<eRedDotType, bool, int>> calls;
    void OnChange(eRedDotType t, bool on, int count) { calls.emplace_back(t, on, count); }
};

TEST_F(RedDotTest, ListenersAreToldAfterTheHandlerAndRemovedByEquality) {
    auto n = Node(K::Recipe_Item, K::RecipeRoot, true);
    m().InitRedDotTree({n});
    Badge badge;
    m().RegisterRedDotEvent(K::Recipe_Item, RedDotListener::Bind(&badge, &Badge::OnChange));
    m().RegisterRedDotEvent(K::Evaluate_Task, RedDotListener::Bind(&badge, &Badge::OnChange));  // ignored
    m().UpdateRedDotState(K::Recipe_Item);
    ASSERT_EQ(badge.calls.size(), 1u);
    // The dot is already on in the call, and only the handler turned it on, so the listener must
    // have been told after it. There is one call because RecipeRoot is not registered and the walk
    // ends here.
    EXPECT_EQ(badge.calls[0], std::make_tuple(eRedDotType::Normal, true, 1));
    // A newly bound listener equals the registered one when object and method are the same, so
    // callers need not keep the original.
    m().RemoveRedDotEvent(K::Recipe_Item, RedDotListener::Bind(&badge, &Badge::OnChange));
    m().UpdateRedDotState(K::Recipe_Item);
    EXPECT_EQ(badge.calls.size(), 1u);
    m().RemoveRedDotEvent(K::Evaluate_Task, RedDotListener::Bind(&badge, &Badge::OnChange));  // ignored
}

TEST_F(RedDotTest, AHandlerThatUnregistersItsOwnNodeFinishesTheWalk) {
    RedDotNodePtr child;
    // The lambda captures child by reference, which is why the variable is declared first.
    // Capturing the pointer by value would make the node own itself.
    child = std::make_shared<RedDotTreeNode>(K::EmployeeSkin, K::Employee, [this, &child](RedDotTreeNode& n) {
        ran.push_back(n.node);
        // The registry lets go of the node while its handler is still running; the local child
        // keeps both alive until the handler returns.
        m().RemoveRedDotTree({child});
    });
    m().InitRedDotTree({child, Node(K::Employee, K::None)});
    m().UpdateRedDotState(K::EmployeeSkin);
    // Employee is still refreshed, so the walk does not depend on the child staying registered.
    EXPECT_EQ(ran, (std::vector<K>{K::EmployeeSkin, K::Employee}));
    EXPECT_EQ(m().Find(K::EmployeeSkin), nullptr);
}

TEST_F(RedDotTest, ALoopAmongTheParentsEnds) {
    // Each node names the other as its parent, so a walk without a limit would never find a root.
    m().InitRedDotTree({Node(K::Garden, K::GardenTask), Node(K::GardenTask, K::Garden)});
    m().UpdateRedDotState(K::Garden);
    // An upper bound, not an exact number: what matters is that the walk ends.
    EXPECT_LE(ran.size(), 3u);
    // Counting the children has to end in the loop too; the result is 0 because the dots are off.
    EXPECT_EQ(m().GetChildNodeRedDotCount(K::Garden), 0);
}

}  // namespace
}  // namespace Tolmek_HotFix
