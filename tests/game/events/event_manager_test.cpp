/*
 * Checks the event bus, which hands each payload to the listeners of its type in the order they
 * subscribed. The listeners write a word into a trace vector, so one comparison covers who was
 * called, how often and in what order. Bound listeners are compared by object and method, which
 * lets a test remove one with a callback built anew. The last test subscribes through an
 * EventSubscriptions member instead, whose listeners end with Clear or with the owner's
 * destruction.
 */
#include "game/events/event_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/test_support.h"

namespace Tolmek_HotFix {
namespace {

using GoldListener = EventManager::Listener<EventRefreshGold>;

// Listener that leaves its name in a trace it does not own, so the vector must outlive every send
// that reaches it.
class Screen {
public:
    explicit Screen(std::vector<std::string>* t, std::string n) : trace(t), name(std::move(n)) {}
    void OnGold(EventRefreshGold&) { trace->push_back(name); }
    std::vector<std::string>* trace;
    std::string name;
};

class EventManagerTest : public kitchen_test::FrameworkTest {
protected:
    // A fixture member, so it outlives the screens and lambdas that each test creates on its
    // stack.
    std::vector<std::string> trace;
};

TEST_F(EventManagerTest, NobodyListeningDoesNothing) {
    EXPECT_FALSE(EventManager::HasEntry<EventGameLoaded>());
    EventManager::Dispatch(EventGameLoaded{});
    // An unheard event must not leave a log line either, since the log is where failed deliveries
    // show up.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(EventManagerTest, ListenersRunInOrderAndAThrowingOneIsLoggedAndSkipped) {
    Screen a(&trace, "a"), c(&trace, "c");
    EventManager::AddListener<EventRefreshGold>(GoldListener::Bind(&a, &Screen::OnGold));
    // Placed between a and c on purpose: c in the trace proves that the exception ended only this
    // one call and not the whole dispatch.
    EventManager::AddListener<EventRefreshGold>(
        GoldListener([](EventRefreshGold&) { throw std::runtime_error("no counter"); }));
    EventManager::AddListener<EventRefreshGold>(GoldListener::Bind(&c, &Screen::OnGold));
    EventManager::EventRefreshGold();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "c"}));
    // One line for one failure, made of the event's type name and the exception's text.
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(log.lines[0].text, "EventRefreshGold no counter");
}

TEST_F(EventManagerTest, SubscriptionChangesDuringDispatchApplyToTheNextOne) {
    Screen late(&trace, "late"), later(&trace, "later");
    GoldListener laterL = GoldListener::Bind(&later, &Screen::OnGold);
    // Declared before its assignment because the lambda captures it by reference and passes it to
    // RemoveListener. The removal works only if the bus's stored copy compares equal to this
    // variable.
    GoldListener self;
    self = GoldListener([&](EventRefreshGold&) {
        trace.push_back("self");
        EventManager::RemoveListener<EventRefreshGold>(self);     // itself: gone from the next send
        EventManager::RemoveListener<EventRefreshGold>(laterL);   // a later one: still called now
        EventManager::AddListener<EventRefreshGold>(GoldListener::Bind(&late, &Screen::OnGold));
    });
    EventManager::AddListener<EventRefreshGold>(self);
    EventManager::AddListener<EventRefreshGold>(laterL);
    EventManager::EventRefreshGold();
    // The first send works on the listeners present when it began: later is already removed but
    // still runs, and late is added but has to wait.
    EXPECT_EQ(trace, (std::vector<std::string>{"self", "later"}));
    trace.clear();
    EventManager::EventRefreshGold();
    EXPECT_EQ(trace, (std::vector<std::string>{"late"}));
}

TEST_F(EventManagerTest, DuplicatesRunTwiceAndEntriesComeAndGo) {
    Screen s(&trace, "s");
    EventManager::AddListener<EventRefreshGold>(GoldListener::Bind(&s, &Screen::OnGold));
    EventManager::AddListener<EventRefreshGold>(GoldListener::Bind(&s, &Screen::OnGold));
    // Entries count event types, not listeners, so two subscriptions to the same event make one
    // entry.
    EXPECT_EQ(EventManager::EntryCount(), 1u);
    EventManager::EventRefreshGold();
    EXPECT_EQ(trace.size(), 2u);
    // A callback made anew for the same object and method is the same listener.
    EventManager::RemoveListener<EventRefreshGold>(GoldListener::Bind(&s, &Screen::OnGold));
    // A removal takes out one of the equal listeners, not both. The entry itself disappears only
    // with the last of them.
    EXPECT_EQ(EventManager::ListenerCount<EventRefreshGold>(), 1u);
    EventManager::RemoveListener<EventRefreshGold>(GoldListener::Bind(&s, &Screen::OnGold));
    EXPECT_FALSE(EventManager::HasEntry<EventRefreshGold>());
    EXPECT_EQ(EventManager::EntryCount(), 0u);
    EventManager::AddListener<EventRefreshGold>(GoldListener::Bind(&s, &Screen::OnGold));
    EXPECT_TRUE(EventManager::HasEntry<EventRefreshGold>());
}

TEST_F(EventManagerTest, SharedPayloadsAreTheSameObjectEverySend) {
    // Only the addresses are kept, since the question is whether both sends pass the same object.
    std::vector<const void*> seen;
    EventManager::AddListener<EventRefreshGold>(GoldListener([&](EventRefreshGold& e) { seen.push_back(&e); }));
    EventManager::EventRefreshGold();
    EventManager::EventRefreshGold();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);

    auto* item = reinterpret_cast<GameItemBase*>(&seen);  // only its address travels
    GameItemBase* got = nullptr;
    EventManager::AddListener<EventGameItemChange>(
        EventManager::Listener<EventGameItemChange>([&](EventGameItemChange& e) { got = e.data; }));
    EventManager::EventGameItemChange(item);
    EXPECT_EQ(got, item);
    // The shared payload is not reset after the send and still points to the item.
    EXPECT_EQ(EventManager::eventGameItemChange.data, item);
}

TEST_F(EventManagerTest, NestedSendsAreDeliveredAtOnceAndFieldsTravel) {
    EventManager::AddListener<EventFlyingMoney>(EventManager::Listener<EventFlyingMoney>([&](EventFlyingMoney& e) {
        trace.push_back("fly " + std::to_string(e.count));
        // Sent from inside a running listener. The gift line must land between the two fly lines,
        // which shows that the nested send is finished before this call returns and is not queued.
        EventManager::Dispatch(EventRefreshShopGift("gift_3"));
        trace.push_back("fly done");
    }));
    EventManager::AddListener<EventRefreshShopGift>(EventManager::Listener<EventRefreshShopGift>(
        [&](EventRefreshShopGift& e) { trace.push_back("gift " + e.shopGiftId); }));
    EventManager::Dispatch(EventFlyingMoney({1, 2, 3}));
    // The send passes only {1, 2, 3}, so the 10 comes from the event type itself.
    EXPECT_EQ(trace, (std::vector<std::string>{"fly 10", "gift gift_3", "fly done"}));
}

}  // namespace
}  // namespace Tolmek_HotFix

namespace Tolmek_HotFix {
namespace {

class Owner {
public:
    explicit Owner(std::vector<std::string>* t) : trace(t) {}
    void OnGold(EventRefreshGold&) { trace->push_back("gold"); }
    void OnDiamond(EventRefreshDiamond&) { trace->push_back("diamond"); }
    std::vector<std::string>* trace;
    // Declared last and therefore destroyed first: the subscriptions end while the owner's other
    // members still exist.
    EventSubscriptions events;
};

TEST_F(EventManagerTest, ScopedSubscriptionsEndWithTheirOwnerOrAClear) {
    // Lives outside the inner block so that it can still be checked after the owner is destroyed;
    // it hides the fixture's trace.
    std::vector<std::string> trace;
    {
        Owner owner(&trace);
        owner.events.Listen(&owner, &Owner::OnGold);
        owner.events.Listen(&owner, &Owner::OnDiamond);
        EXPECT_EQ(owner.events.size(), 2u);
        EventManager::Dispatch(EventRefreshGold());
        EventManager::Dispatch(EventRefreshDiamond());
        EXPECT_EQ(trace, (std::vector<std::string>{"gold", "diamond"}));
        owner.events.Clear();
        EventManager::Dispatch(EventRefreshGold());
        EXPECT_EQ(trace.size(), 2u) << "cleared";
        // Subscribing again after a Clear must work, and it leaves one live subscription for the
        // destructor to end.
        owner.events.Listen(&owner, &Owner::OnGold);
    }
    EventManager::Dispatch(EventRefreshGold());
    EXPECT_EQ(trace.size(), 2u) << "the owner went away with its subscriptions";
    // The gold entry went with the owner, the diamond entry already with Clear.
    EXPECT_FALSE(EventManager::HasEntry<EventRefreshGold>());
    EXPECT_FALSE(EventManager::HasEntry<EventRefreshDiamond>());
}

}  // namespace
}  // namespace Tolmek_HotFix
