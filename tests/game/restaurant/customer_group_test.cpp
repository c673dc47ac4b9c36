/*
 * Plays customer groups through a simulated restaurant and checks their effect on tables, queue,
 * gold and speech. Tests create a group by its table id, advance the world with Frame, Seconds or
 * Until, and act as the player through TapOrder, ServeByHand, TapPayment and TapClean, in that
 * order for a full visit. The simulation destroys groups itself, so a test that outlives its group
 * watches an engine::Ref, which turns null, beside the raw pointer. Spawner tests start the
 * manager's own loops instead, and some formula tests call static functions with plain numbers.
 * The last fixture runs the whole hall from a seed.
 */
#include <gtest/gtest.h>

#include <map>

#include "customer_test_support.h"
#include "engine/core/random.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/extensions/game_random.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "game/restaurant/player_panel.h"
#include "game/tools/utils.h"
#include "game/extensions/list_extension.h"
#include "game/ui/text_ext.h"

using namespace Tolmek_HotFix;
using customer_test::CustomerTest;

namespace {

// The enum value is the index, so this list must keep the enum's order and gain an entry at the
// same place when a status is added. Comparing these strings instead of numbers makes a failed
// check print readable statuses.
const char* Name(eGroupStatus s) {
    static const char* names[] = {"Birthing", "Birthed",      "GoQueuing",  "Queued",     "GoTable",
                                  "SitInTable", "WaitOrdering", "Ordering",  "WaitDishes", "HavingMeal",
                                  "DoCleaning", "WaitForPayment", "Leaving"};
    return names[static_cast<int>(s)];
}

// The statuses a group passes through, one entry per change.
struct StatusTrail {
    // Turns null when the group is destroyed, so Look may still be called in the frame the group
    // goes and then adds nothing.
    engine::Ref<CustomerGroupController> group;
    std::vector<std::string> seen;
    // Meant to be called once a frame from a wait's condition: it sees the status of that moment,
    // so one entered and left between two calls is not recorded. Comparing with the last entry
    // keeps a status that lasts many frames to one entry; coming back to an earlier status would
    // add it again.
    void Look() {
        if (CustomerGroupController* g = group.get())
            if (seen.empty() || seen.back() != Name(g->status)) seen.push_back(Name(g->status));
    }
};

// A hidden dialog counts as silence even if its Text still holds a line, so callers can read an
// empty result as "says nothing".
std::string Spoken(CustomerController* c) {
    PlayerDialogItem* d = c && c->playerPanel ? c->playerPanel->Dialog.get() : nullptr;
    if (!d || !d->gameObject()->activeSelf() || !d->Text) return "";
    return d->Text->text();
}

// Stops at the first speaker in Customers() order; a second one in the same frame is not reported.
std::string AnySpoken(CustomerGroupController* g) {
    for (CustomerController* c : g->Customers())
        if (std::string s = Spoken(c); !s.empty()) return s;
    return "";
}

// ---- the visit ----

TEST_F(CustomerTest, AServedVisitWalksEveryStateInOrderAndPaysTheBill) {
    struct Step {
        const char* waitFor;  // the status that asks for the player
        std::function<void(CustomerGroupController*)> tap;
    };
    StatusTrail trail;
    CustomerGroupController* g = Group("G201");
    trail.group = g;
    // Look comes before the test, so the status that ends the wait is already in the trail. The
    // wait also ends once the group is gone, when there is no status left to read.
    auto follow = [&](eGroupStatus s, float limit = 60) {
        return Until([&] { trail.Look(); return !trail.group || trail.group->status == s; }, limit);
    };
    ASSERT_TRUE(follow(eGroupStatus::WaitOrdering));
    // Kept apart from the group because the table is still tapped and checked after the group has
    // been destroyed.
    Table* t = g->table.get();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, Tables().front());  // the first free hall table, no queue
    EXPECT_EQ(t->status, eTableStatus::WaitOrdering);
    for (size_t i = 0; i < g->customerControllers.size(); ++i)
        EXPECT_EQ(g->customerControllers[i]->seat.get(), t->seats[i].get()) << i;
    EXPECT_TRUE(CustomerGroupManager::instance()->queuingGroups.empty());

    TapOrder(t);
    ASSERT_TRUE(follow(eGroupStatus::WaitDishes, 10));
    EXPECT_EQ(t->status, eTableStatus::WaitDishes);
    ASSERT_EQ(g->menu->dishesGroup.size(), 6u);  // one dish of each of the six types
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int>(g->menu->dishesGroup[i]->type), static_cast<int>(i));

    int64_t before = Gold();
    ServeByHand(g);
    ASSERT_TRUE(follow(eGroupStatus::WaitForPayment, 60));
    EXPECT_EQ(t->status, eTableStatus::WaitForPayment);
    TapPayment(t);
    // During the next wait the simulation frees the group, so the condition watches ref and g is
    // not read again.
    engine::Ref<CustomerGroupController> ref(g);
    ASSERT_TRUE(Until([&] { trail.Look(); return !ref; }, 60));  // walked out and destroyed
    EXPECT_GT(Gold(), before);
    // This group does not clear up after itself, so the player's tap comes before the table and
    // its seats are checked as free.
    TapClean(t);
    EXPECT_TRUE(t->CanSit());
    for (auto& s : t->seats) EXPECT_TRUE(s->CanUse());

    // Sampled once a frame: Birthed and SitInTable pass within the frame that reaches them.
    const std::vector<std::string> expected = {"Birthing", "GoTable", "WaitOrdering", "Ordering",
                                               "WaitDishes", "HavingMeal", "WaitForPayment", "Leaving"};
    EXPECT_EQ(trail.seen, expected);
}

// status, event, next status: each row from a fresh hall, the group brought to its status by taps.
TEST_F(CustomerTest, StateTable) {
    // The group is brought to `from`, `event` is applied, then status and leaving flag are
    // compared. They are separate columns because a group that loses patience walks out with its
    // status still Queued.
    struct Row {
        const char* name;
        eGroupStatus from;
        bool full;       // every table locked: the group queues
        bool selfClean;  // the staff skill that lets a group clear its own table
        std::function<void(CustomerTest&, CustomerGroupController*)> event;
        eGroupStatus to;
        bool leaving;  // walking to the exit
    };
    // Makes an event that just lets time pass. The inner lambda copies s because it runs long
    // after wait has returned.
    auto wait = [](float s) { return [s](CustomerTest& t, CustomerGroupController*) { t.Seconds(s); }; };
    // The length is asked of the group when the event runs, not when the table is built. The extra
    // 0.2 s is two of the 0.1 s frames Seconds steps by, so the end of the meal has been handled
    // before the status is read.
    auto meal = [](CustomerTest& t, CustomerGroupController* g) { t.Seconds(g->MealSeconds() + 0.2f); };
    const Row rows[] = {
        {"tap on the order bubble", eGroupStatus::WaitOrdering, false, false,
         [](CustomerTest& t, CustomerGroupController* g) { t.TapOrder(g->table.get()); t.Frame(); },
         eGroupStatus::Ordering, false},
        {"six steps of ordering", eGroupStatus::Ordering, false, false, wait(6.2f), eGroupStatus::WaitDishes, false},
        {"served at the pass", eGroupStatus::WaitDishes, false, false,
         [](CustomerTest& t, CustomerGroupController* g) { t.ServeByHand(g); }, eGroupStatus::HavingMeal, false},
        {"meal over", eGroupStatus::HavingMeal, false, false, meal, eGroupStatus::WaitForPayment, false},
        {"meal over, self-cleaning", eGroupStatus::HavingMeal, false, true, meal, eGroupStatus::DoCleaning, false},
        {"five seconds of cleaning", eGroupStatus::DoCleaning, false, true, wait(5.2f), eGroupStatus::Leaving, true},
        {"tap on the payment bubble", eGroupStatus::WaitForPayment, false, false,
         [](CustomerTest& t, CustomerGroupController* g) { t.TapPayment(g->table.get()); t.Seconds(0.3f); },
         eGroupStatus::Leaving, true},
        {"a table frees in the queue", eGroupStatus::Queued, true, false,
         [](CustomerTest& t, CustomerGroupController*) { t.UnlockTable(t.Tables().front()); t.Frame(); },
         eGroupStatus::GoTable, false},
        {"patience runs out in the queue", eGroupStatus::Queued, true, false,
         [](CustomerTest& t, CustomerGroupController* g) {
             // The patience counts from the group's arrival; the moment it turns away it still stands in the
             // queue (a later frame walks it off and destroys it).
             engine::Ref<CustomerGroupController> group(g);
             // ASSERT_TRUE leaves this lambda and not the test, which is why the loop below asks
             // HasFatalFailure after the event.
             ASSERT_TRUE(t.Until([&] { return !group.get() || group->isLeaving; },
                                 static_cast<float>(CustomerGroupController::SceneRow()->queueTime) + 5));
             ASSERT_TRUE(group.get()) << "the group is still there as it turns away";
         },
         eGroupStatus::Queued, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Throws away the previous row's world, so no group or table pointer may be carried from
        // row to row. Locking has to come before Group, or the group could walk to a free table
        // instead of queuing.
        Rebuild();
        if (row.full) LockAllTables();
        CustomerGroupController* g = Group("G201");
        g->skillImpactData.selfClean = row.selfClean;
        // Bring it to `from` the way a player would.
        ASSERT_TRUE(Until([&] {
            if (g->status == row.from) return true;
            Table* t = g->table.get();
            // The condition also plays. For a row starting at HavingMeal it taps the order at
            // WaitOrdering, lets Ordering pass, and serves at WaitDishes. The > tests rely on the
            // enum's order and keep it from going too far: a row starting at WaitDishes has its
            // order tapped but is not served.
            if (g->status == eGroupStatus::WaitOrdering && row.from > eGroupStatus::WaitOrdering) TapOrder(t);
            if (g->status == eGroupStatus::WaitDishes && row.from > eGroupStatus::WaitDishes) ServeByHand(g);
            // ServeByHand runs 1.1 s of frames itself, so `from` may have been reached within this
            // call. Checking again ends the wait without another frame, close to the start of the
            // status.
            return g->status == row.from;
        }, 200));
        row.event(*this, g);
        // After a failed event the group may already be destroyed, so g must not be read below.
        if (HasFatalFailure()) return;
        EXPECT_EQ(Name(g->status), std::string(Name(row.to)));
        EXPECT_EQ(g->isLeaving, row.leaving);
    }
}

TEST_F(CustomerTest, TheOrderOfAGroupOfFourHasEightDishesWithTwoTypesTwiceAndTakesSixSeconds) {
    CustomerGroupController* g = Group("G401");
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
    TapOrder(g->table.get());
    Frame();
    EXPECT_EQ(g->status, eGroupStatus::Ordering);
    // 5.5 s and then 5.5 + 0.7 = 6.2 s after the tap lie on both sides of the six seconds that
    // ordering takes.
    Seconds(5.5f);
    EXPECT_EQ(g->status, eGroupStatus::Ordering);
    Seconds(0.7f);
    EXPECT_EQ(g->status, eGroupStatus::WaitDishes);
    EXPECT_EQ(g->menu->dishesGroup.size(), 8u);
    ASSERT_EQ(g->types.size(), 2u);
    EXPECT_NE(g->types[0], g->types[1]);
    std::map<int, int> perType;
    for (auto& d : g->menu->dishesGroup) ++perType[static_cast<int>(d->type)];
    // A type has one dish plus its extras, so with two extra types the order holds 6 + 2 = 8. A
    // type missing from the order reads as 0 from the map and fails here.
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(perType[type], g->GetExiDishesCount(static_cast<eMenuType>(type)) + 1) << type;
}

TEST_F(CustomerTest, AGroupThatCleansUpItselfPaysFiveSecondsAfterItsMealAndLeavesACleanTable) {
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
    Table* t = g->table.get();
    TapOrder(t);
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitDishes; }));
    // Set before the meal starts, since the flag decides what follows the meal: DoCleaning instead
    // of WaitForPayment.
    g->skillImpactData.selfClean = true;
    ServeByHand(g);
    Frame();
    float meal = g->MealSeconds();
    Seconds(meal + 0.2f);
    EXPECT_EQ(g->status, eGroupStatus::DoCleaning);
    int64_t before = Gold();
    // With the 0.2 s margin after the meal, 4.6 s more is about 4.8 s of cleaning, still short of
    // five. The 0.6 s that follow carry it past five, when the bill is paid without a tap.
    Seconds(4.6f);
    EXPECT_EQ(Gold(), before);
    Seconds(0.6f);
    EXPECT_GT(Gold(), before);
    EXPECT_EQ(g->status, eGroupStatus::Leaving);
    // Already Empty while the group is still walking out, with neither TapPayment nor TapClean
    // called.
    EXPECT_EQ(t->status, eTableStatus::Empty);
    engine::Ref<CustomerGroupController> ref(g);
    ASSERT_TRUE(Until([&] { return !ref; }));
    EXPECT_TRUE(t->CanSit());
}

// ---- the queue and patience ----

TEST_F(CustomerTest, WithoutAFreeTableTheGroupQueuesOnTheSeatsInOrderAndLeavesAngryAfterItsPatience) {
    // Has to precede Group: with a free table the group would go there and never queue.
    LockAllTables();
    CustomerGroupController* g = Group("G401");
    StatusTrail trail{g, {}};
    ASSERT_TRUE(Until([&] { trail.Look(); return g->status == eGroupStatus::Queued; }));
    std::vector<QueueSeat*> seats = QueueSeats();
    // Member i takes queue seat i, so four members fill the first four seats and the fifth stays
    // usable.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g->customerControllers[i]->queueSeat.get(), seats[i]) << i;
        EXPECT_TRUE(seats[i]->HasSit) << i;
    }
    EXPECT_TRUE(seats[4]->CanUse());
    ASSERT_EQ(CustomerGroupManager::instance()->queuingGroups.size(), 1u);

    // The patience already runs while the group walks to the queue, so counting its full length
    // from Queued plus one second is enough.
    const float patience = static_cast<float>(CustomerGroupController::SceneRow()->queueTime);
    ASSERT_TRUE(Until([&] { trail.Look(); return g->isLeaving; }, patience + 1));
    // One of them complains with a line of its own overtime texts, whichever the draw picks.
    std::vector<std::string> complaints;
    for (CustomerController* c : g->Customers())
        if (std::string s = Spoken(c); !s.empty()) {
            // The config holds language keys while the dialog shows translated text, so each key
            // is translated before comparing. Lines that are not overtime texts are left out of
            // the count.
            bool overtime = false;
            for (const std::string key : c->cfg_customer->overtimeText) overtime |= s == Configs::TranslateLanguage(key);
            if (overtime) complaints.push_back(s);
        }
    EXPECT_EQ(complaints.size(), 1u);
    // The group leaves the list and gives up its queue seats at the moment it turns away, not when
    // it is destroyed. It can still be given a table for a short while, which the next test
    // covers.
    EXPECT_TRUE(CustomerGroupManager::instance()->queuingGroups.empty());
    EXPECT_TRUE(g->isLeaving);
    for (QueueSeat* s : seats) EXPECT_TRUE(s->CanUse());
    engine::Ref<CustomerGroupController> ref(g);
    ASSERT_TRUE(Until([&] { trail.Look(); return !ref; }));
    const std::vector<std::string> expected = {"Birthing", "GoQueuing", "Queued"};
    EXPECT_EQ(trail.seen, expected);  // the status stays while it walks out
}

TEST_F(CustomerTest, AnAngryGroupStillSitsWhenATableFreesWithinThreeSecondsButNotLater) {
    // The two values lie on either side of the three-second limit. The world is not rebuilt
    // between them, so each pass locks the tables again and must leave the hall usable for the
    // next.
    for (float freeAfter : {2.5f, 3.5f}) {
        SCOPED_TRACE(freeAfter);
        LockAllTables();
        CustomerGroupController* g = Group("G201");
        engine::Ref<CustomerGroupController> ref(g);
        ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::Queued; }));
        const float patience = static_cast<float>(CustomerGroupController::SceneRow()->queueTime);
        ASSERT_TRUE(Until([&] { return g->isLeaving; }, patience + 10));
        Seconds(freeAfter);
        UnlockTable(Tables().front());
        Seconds(0.3f);
        if (freeAfter < 3) {
            ASSERT_TRUE(ref);
            EXPECT_EQ(g->status, eGroupStatus::GoTable);
            ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
            Seconds(40);
            EXPECT_TRUE(ref) << "patience no longer runs once seated";
            // Destroying the group does not free its table, so the test releases it by hand for
            // the second pass.
            ref->DestroyGroup();
            Frame();
            Tables().front()->Leave();
        } else {
            // By now the group is either gone or still walking out with its old status; it must
            // not have turned to GoTable. Testing ref first keeps g from being read once the group
            // is destroyed.
            EXPECT_TRUE(!ref || g->status == eGroupStatus::Queued);
            ASSERT_TRUE(Until([&] { return !ref; }));
        }
    }
}

TEST_F(CustomerTest, CustomersWithoutAQueueSeatStandAtTheStandingPoints) {
    LockAllTables();
    CustomerGroupController* first = Group("G401");
    ASSERT_TRUE(Until([&] { return first->status == eGroupStatus::Queued; }));
    CustomerGroupController* second = Group("G402");
    ASSERT_TRUE(Until([&] { return second->status == eGroupStatus::Queued; }));
    int seated = 0, standing = 0;
    for (CustomerController* c : second->Customers()) {
        // The second group finds one seat left, so its other three members have no queueSeat and
        // must play a standing animation on track 0.
        if (c->queueSeat) ++seated;
        else {
            ++standing;
            EXPECT_EQ(c->controllerBody()->SkeletonBody->CurrentAnimationName(0).find("stand_idle") != std::string::npos,
                      true);
        }
    }
    EXPECT_EQ(seated, 1);  // five queue seats, four taken by the first group
    EXPECT_EQ(standing, 3);
    EXPECT_EQ(CustomerGroupManager::instance()->queuingGroups.size(), 2u);
    UnlockTable(Tables().front());
    // Either group may get the table, so the check accepts both. The >= relies on GoTable coming
    // after the queue statuses in the enum.
    ASSERT_TRUE(Until([&] { return first->status >= eGroupStatus::GoTable || second->status >= eGroupStatus::GoTable; }, 2));
    EXPECT_EQ(CustomerGroupManager::instance()->queuingGroups.size(), 1u);  // the seated one left the list
}

// ---- the spawner ----

TEST_F(CustomerTest, TheHallSpawnerWaitsOneSecondWhileTheQueueIsFullAndThenKeepsItsPace) {
    // Marks the seats taken without a group behind them, so the queue is full while groupRoot has
    // no children to count.
    for (QueueSeat* s : QueueSeats()) s->Occupy();
    CustomerGroupManager* m = CustomerGroupManager::instance();
    m->StartCreateHallGroup();
    auto groups = [&] { return m->groupRoot->transform()->childCount(); };
    Seconds(5);
    EXPECT_EQ(groups(), 0u);
    QueueSeats().back()->Occupied(false);
    Seconds(1.05f, 0.05f);  // the next check comes within the second
    ASSERT_EQ(groups(), 1u);
    const float born = static_cast<float>(CustomerGroupController::SceneRow()->bornTime);
    // Measured from the first group, this wait stops a second short of bornTime and the next one
    // ends 0.1 s past it, so the second group must appear in between.
    Seconds(born - 1, 0.05f);
    EXPECT_EQ(groups(), 1u);
    Seconds(1.1f, 0.05f);
    ASSERT_EQ(groups(), 2u);
    // Which group is drawn may vary, so the first four characters of the name are skipped and just
    // the running number, starting at 0, is compared.
    EXPECT_EQ(m->groupRoot->transform()->GetChild(0)->gameObject()->name.substr(4), "_0");
    EXPECT_EQ(m->groupRoot->transform()->GetChild(1)->gameObject()->name.substr(4), "_1");
}

TEST_F(CustomerTest, TheWeightsOfTheStoreLevelPickGroupsOfTwoOrFour) {
    // Level 1 weighs 7 : 3; a scripted draw at the edges picks each side.
    CustomerGroupManager* m = CustomerGroupManager::instance();
    EXPECT_EQ(m->hallGroupCfgs2.size(), 4u);
    EXPECT_EQ(m->hallGroupCfgs4.size(), 3u);
    EXPECT_EQ(m->roomGroupCfgs.size(), 2u);
    // Seeded so that the count below is the same on each run.
    engine::Random::InitState(7);
    int twos = 0;
    // Counts how often index 0 is drawn. Weights 7 and 3 give 1000 * 7 / 10 = 700 expected; the
    // tolerance of 60 is about four standard deviations.
    for (int i = 0; i < 1000; ++i) twos += Utils::MeetWeightIndex(std::span<const int>(CustomerGroupController::SceneRow()->customerWeight)) == 0;
    EXPECT_NEAR(twos, 700, 60);
}

TEST_F(CustomerTest, AnEmptyListOfGroupsIsLoggedAndTheSpawnerMakesNoGroupThatTime) {
    CustomerGroupManager* m = CustomerGroupManager::instance();
    // Both lists are emptied, so whichever group size the weights pick, there is nothing to draw
    // from.
    m->hallGroupCfgs2.clear();
    m->hallGroupCfgs4.clear();
    m->StartCreateHallGroup();
    Seconds(30);
    EXPECT_EQ(m->groupRoot->transform()->childCount(), 0u);
    EXPECT_TRUE(log.Contains(ListExtension::kEmptyRandom));
    // The empty draw must not end the loop: the spawner goes on and can make groups once there are
    // some again.
    EXPECT_TRUE(m->hallSpawnerRunning());
}

TEST_F(CustomerTest, TheRoomSpawnerSeatsAtTheFirstFreeRoomWhoseChefIsNotBusyAtItsOwnPace) {
    // Three tables play the rooms. A table's index here is the number after "@" in `made`.
    std::vector<Table*> rooms = {Tables()[0], Tables()[1], Tables()[2]};
    std::vector<bool> busy = {true, false, false};
    std::vector<std::string> made;
    // The lambda reads `busy` by reference each time the spawner asks, so changing an entry later
    // in the test takes effect at the next check.
    CustomerGroupManager::roomChefs = [&] {
        std::vector<CustomerGroupManager::RoomChef> out;
        for (size_t i = 0; i < rooms.size(); ++i) out.push_back({rooms[i], busy[i]});
        return out;
    };
    // Replaces the making of a room group with a record of the group's name and room, such as a
    // name ending in "_0@1" for the first group in the second room. It still returns a real
    // controller.
    CustomerGroupManager::makeRoomGroup = [&](engine::GameObject* g, const Configs::CustomerGroupItem* cfg, Table* t) {
        made.push_back(g->name + "@" + std::to_string(std::find(rooms.begin(), rooms.end(), t) - rooms.begin()));
        EXPECT_EQ(cfg->customers.size(), 7u);
        t->status = eTableStatus::WaitOrdering;  // taken until the test frees it
        return g->AddComponent<CustomerGroupController>();
    };
    CustomerGroupManager* m = CustomerGroupManager::instance();
    m->StartCreateRoomGroup();
    Frame();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].substr(made[0].size() - 4), "_0@1");  // room 1's chef is busy: room 2
    const float born = static_cast<float>(CustomerGroupController::SceneRow()->roomBornTime);
    // Half a second before roomBornTime there is still one group; the following second crosses it
    // and the third room is taken, the second still being occupied.
    Seconds(born - 0.5f);
    EXPECT_EQ(made.size(), 1u);
    Seconds(1);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].substr(made[1].size() - 4), "_1@2");
    // Nothing free: a check every second until room 1's chef is free.
    Seconds(born + 3);
    // Rooms two and three stay taken because nothing frees them, and the first has a busy chef.
    // After a fruitless check the spawner looks again within a second and does not wait another
    // roomBornTime.
    EXPECT_EQ(made.size(), 2u);
    busy[0] = false;
    Seconds(1.05f);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2].substr(made[2].size() - 4), "_2@0");
}

// ---- speech ----

TEST_F(CustomerTest, WaitingLinesComeOneIntervalAfterTheStartThenIntervalPlusThreeApart) {
    GameRandom::scriptedFloat = [](float lo, float) { return lo; };  // the shortest pause, 6 s at level 1
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
    std::vector<float> lines;
    bool was = false;
    float start = engine::Time::time();
    for (float t = 0; t < 20; t += 0.05f) {
        // A line stays up for many frames, so just the change from silence to speech is noted as
        // its start.
        bool now = !AnySpoken(g).empty();
        if (now && !was) lines.push_back(engine::Time::time() - start);
        was = now;
        Frame(0.05f);
    }
    ASSERT_GE(lines.size(), 2u);
    // With the pause fixed at 6 s the first line comes at 6 s and the second at 6 + 6 + 3 = 15 s,
    // inside the 20 s sampled. The tolerance is three frames of 0.05 s.
    EXPECT_NEAR(lines[0], 6, 0.15);
    EXPECT_NEAR(lines[1] - lines[0], 9, 0.15);
}

TEST_F(CustomerTest, ARecipePlaceholderNamesADishOfThatTypeFromTheGroupsOwnOrder) {
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
    TapOrder(g->table.get());
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitDishes; }));
    std::string zhuCai;
    for (auto& d : g->menu->dishesGroup)
        if (d->type == eMenuType::ZhuCai) zhuCai = Configs::TranslateLanguage(d->cfg->name);
    // Without this check an order lacking the dish would make the comparison below run with an
    // empty name.
    ASSERT_FALSE(zhuCai.empty());
    // Both occurrences of the placeholder have to be replaced, with the same dish.
    std::string line = g->TranslateWord("cus_serve_3");  // "{recipe_3}闻着好香啊，{recipe_3}快来~"
    EXPECT_EQ(line, zhuCai + "闻着好香啊，" + zhuCai + "快来~");
    EXPECT_EQ(g->TranslateWord("cus_serve_2"), Configs::TranslateLanguage("cus_serve_2"));
    g->menu->dishesGroup.clear();  // nothing to name: the line stays as written
    EXPECT_EQ(g->TranslateWord("cus_serve_3"), Configs::TranslateLanguage("cus_serve_3"));
}

// ---- formulas ----

TEST_F(CustomerTest, WalkingSpeedCountsTheElvesTheBlessingInHundredsAndTheSkill) {
    // The rows fit (base + elves / 100) * (1 + bless / 100 + skill / 100), where bless / 100 drops
    // the remainder. Row two: (1.5 + 0.5) * (1 + 1 + 0.2) = 4.4. A blessing of 50 adds nothing,
    // and 199 counts as 100.
    struct Case {
        float base, elves;
        int bless;
        float skill, speed;
    };
    const Case cases[] = {
        {1.5f, 50, 0, 20, 2.4f}, {1.5f, 50, 150, 20, 4.4f}, {1.5f, 0, 50, 0, 1.5f},
        {1.5f, 0, 199, 0, 3.0f}, {1.5f, 0, 200, 0, 4.5f},   {2.0f, 0, 0, 0, 2.0f},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(CustomerController::WalkSpeed(k.base, k.elves, k.bless, k.skill), k.speed, 1e-5)
            << k.base << " " << k.elves << " " << k.bless << " " << k.skill;
}

TEST_F(CustomerTest, TheBlessingAndTheSkillChangeTheSpeedOfCustomersOnTheSpot) {
    CustomerGroupController* g = Group("G201");
    // The speed is read from the first member, so the wait lasts until the members are created and
    // that one has its body.
    ASSERT_TRUE(Until([&] { return g->allCreated() && g->customerControllers[0]->controllerBody(); }, 5));
    CustomerController* c = g->customerControllers[0].get();
    const float base = c->AI->speed;
    c->ExtraSpeed(50);
    EXPECT_NEAR(c->AI->speed, base * 1.5f, 1e-5);
    // Going back to the base speed shows that ExtraSpeed replaces the earlier value and does not
    // add to it.
    c->ExtraSpeed(0);
    EXPECT_NEAR(c->AI->speed, base, 1e-5);
    DailyBlessData::Current().buffs.push_back({CustomerController::kSpeedBless, SimulationTimer::RealTimeStamp() + 60000, true});
    // Customers already in the hall take up the new buff through this event.
    EventManager::Dispatch(EventRefreshCustomerMoveSpeed());
    const int param = Configs::Get_DailyBless("1002")->param;
    // param / 100 is a whole-number division done before the cast, matching WalkSpeed: a param of
    // 150 would double the speed, not multiply it by 2.5.
    EXPECT_NEAR(c->AI->speed, base * static_cast<float>(param / 100 + 1), 1e-5);
}

// The rows fit second * (first - (third + fourth / 2) / 10), with the half rounded down. Row two:
// 31 / 2 = 15, so 4 * (10 - 16 / 10) = 33.6. Row four: 7 * (10 - 2.1) = 55.3.
TEST_F(CustomerTest, MealTime) {
    EXPECT_NEAR(CustomerGroupController::MealSeconds(10, 4, 1, 0), 39.6f, 1e-4);
    EXPECT_NEAR(CustomerGroupController::MealSeconds(10, 4, 1, 31), 33.6f, 1e-4);
    EXPECT_NEAR(CustomerGroupController::MealSeconds(10, 4, 1, 1), 39.6f, 1e-4);  // half of 1 is 0
    EXPECT_NEAR(CustomerGroupController::MealSeconds(10, 7, 21, 0), 55.3f, 1e-4);
}

TEST_F(CustomerTest, OrderedDishesFollowTheWeightsOrTheDearestWhenExpensive) {
    CustomerGroupController* g = Group("G201");
    for (const char* id : {"R202", "R203"}) RecipeManager::instance()->GetRecipeItemData(id)->isUnlock = true;
    // ZhuCai: R201 (weight 8), R202 (6), R203 (4); prices rise in that order.
    auto ids = [](const std::vector<std::shared_ptr<Dishes>>& ds) {
        std::vector<std::string> out;
        for (auto& d : ds) out.push_back(d->cfg->id);
        return out;
    };
    // With the last argument true the two dearest are taken, listed from the cheaper to the
    // dearer.
    EXPECT_EQ(ids(g->OrderDishes(eMenuType::ZhuCai, 2, true)), (std::vector<std::string>{"R202", "R203"}));
    // Two dishes are asked for but one recipe of this type is owned, so the order is shorter and
    // the dish is not repeated.
    EXPECT_EQ(ids(g->OrderDishes(eMenuType::QianCai, 2, true)), (std::vector<std::string>{"R001"}));
    engine::Random::InitState(3);
    std::map<std::string, int> drawn;
    // The weights 8, 6 and 4 add up to 18, so 900 draws should give R201 900 * 8 / 18 = 400 times
    // and R203 900 * 4 / 18 = 200 times.
    for (int i = 0; i < 900; ++i) ++drawn[g->OrderDishes(eMenuType::ZhuCai, 1, false).at(0)->cfg->id];
    EXPECT_NEAR(drawn["R201"], 400, 60);
    EXPECT_NEAR(drawn["R203"], 200, 50);
    // Nothing owned of a type: logged, and no dish of it.
    RecipeManager::instance()->GetRecipeItemData("R501")->isUnlock = false;
    EXPECT_TRUE(g->OrderDishes(eMenuType::TianDian, 1, false).empty());
    EXPECT_TRUE(log.Contains(ListExtension::kEmptyRandom));
}

// ---- faults ----

TEST_F(CustomerTest, ADestroyedGroupCancelsItsMealEndAndSelfCleanCalls) {
    // The group is destroyed once during its meal and once while cleaning, when different delayed
    // calls are pending.
    for (bool selfClean : {false, true}) {
        SCOPED_TRACE(selfClean);
        CustomerGroupController* g = Group("G201");
        ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
        Table* t = g->table.get();
        TapOrder(t);
        ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitDishes; }));
        g->skillImpactData.selfClean = selfClean;
        ServeByHand(g);
        Frame();
        if (selfClean) {
            Seconds(g->MealSeconds() + 0.2f);
            ASSERT_EQ(g->status, eGroupStatus::DoCleaning);
        }
        eTableStatus before = t->status;
        g->DestroyGroup();
        Seconds(60);
        EXPECT_EQ(t->status, before);  // nothing reached the table after the group went
        // The table keeps its state when the group is destroyed, so it is released and cleaned by
        // hand before the next pass seats a group.
        t->Leave();
        t->CleanUp();
    }
}

TEST_F(CustomerTest, MissingBirthAndExitPointsAreLoggedAndTheVisitGoesOn) {
    MapPoints* points = MapManager::instance()->mapPoints.get();
    // The removal has to be immediate: the inner loop ends when childCount reaches 0, which a
    // removal put off to the end of the frame would not bring about.
    for (auto* group : {points->BirthPoints.get(), points->DestroyPoints.get()})
        while (group->transform()->childCount() > 0)
            engine::Object::DestroyImmediate(group->transform()->GetChild(0)->gameObject());
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
    EXPECT_TRUE(log.Contains("没有子节点"));
    TapOrder(g->table.get());
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitDishes; }));
    ServeByHand(g);
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitForPayment; }));
    engine::Ref<CustomerGroupController> ref(g);
    TapPayment(g->table.get());
    Seconds(0.5f);
    EXPECT_FALSE(ref);  // no exit to walk to: it goes at once
}

TEST_F(CustomerTest, AGroupWithAnUnknownMemberIsLoggedAndRemovedInsteadOfWaitingForever) {
    Configs::CustomerGroupItem row;
    row.id = "GX";
    // One member is listed beside the unknown one, so the group must be dropped as a whole even
    // though part of it could be made.
    row.customers = {"GK10001", "NOPE"};
    CustomerGroupController* g = CustomerGroupManager::instance()->CreateGroup(&row);
    engine::Ref<CustomerGroupController> ref(g);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Contains("顾客不存在"));
}

// ---- a seeded run ----

class SeededRunTest : public CustomerTest {
public:
    // Seeds before the manager starts, so draws made while the world was built do not shift the
    // run. Returns the gold gained, not the balance, which keeps the starting amount out of the
    // comparison.
    int64_t Run(uint32_t seed) {
        engine::Random::InitState(seed);
        int64_t start = Gold();
        CustomerGroupManager::instance()->Run();
        // The player taps every bubble as soon as it shows.
        for (float s = 0; s < 600; s += 0.1f) {
            for (Table* table : Tables()) {
                // Null when no group holds the table, hence the checks of g below.
                CustomerGroupController* g = table->customerGroupController();
                // One action at most per table and pass. Taps and serving run frames of their own,
                // so the world advances further than the 0.1 s counted by the loop, and statuses
                // are read afresh for each table.
                if (table->status == eTableStatus::WaitOrdering) TapOrder(table);
                else if (g && g->status == eGroupStatus::WaitDishes) ServeByHand(g);
                else if (table->status == eTableStatus::WaitForPayment && g && g->status == eGroupStatus::WaitForPayment)
                    TapPayment(table);
                else if (table->status == eTableStatus::WaitForCleanUp) TapClean(table);
            }
            Frame(0.1f);
        }
        return Gold() - start;
    }
};

// The same seed in a rebuilt world must earn the same gold. State that survives Rebuild, or a
// random draw that does not come from the seeded generator, would show up here as a difference.
TEST_F(SeededRunTest, TenGameMinutesEndWithTheSameGold) {
    int64_t first = Run(42);
    EXPECT_GT(first, 0);
    Rebuild();
    EXPECT_EQ(Run(42), first);
}

}  // namespace
