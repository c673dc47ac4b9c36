// The waiter and the cashier at work in the sample restaurant: the work check's choice of table,
// a job dropped when the player is first, two cashiers and one bill, and a visit served untouched.
#include <memory>

#include "engine/core/runtime.h"
#include "game/core/core.h"
#include "game/restaurant/dish_panel.h"
#include "game/staff/casher_controller.h"
#include "game/staff/chef_controller_base.h"
#include "game/staff/employee_data.h"
#include "game/staff/employee_manager.h"
#include "game/staff/waiter_controller.h"
#include "tests/game/restaurant/customer_test_support.h"

namespace customer_test {
namespace {

// Puts waiters, cashiers and a chef into the sample restaurant and checks which table they take,
// when they give a job up and how a whole visit runs. A case first spawns bodies bound to records
// that the fixture owns. It then either writes table states by hand or brings in a customer group,
// and in most cases lets frames or seconds pass so the staff can act. The tables are the meeting
// point: the status says what a table needs, and its waiter and cashier claims keep a second
// employee away.
class StaffAtWork : public CustomerTest {
protected:
    StaffAtWork() {
        // The staff look for work on the one-second list, which runs once the game has loaded.
        engine::GameObject::Create("Core")->AddComponent<Core>();
        Core::GameLoaded = true;
    }
    // A body of `T` for the record, built as the spawn queue builds it but at once.
    template <typename T>
    T* Spawn(EmployeeData* record) {
        engine::GameObject* g = engine::Templates::Instantiate(T::kTemplate, MapManager::instance()->mapRoot->transform());
        // ASSERT cannot be used in a function that returns a value, so a missing template is
        // reported here and null is handed back. The callers assert on the pointer before they use
        // it.
        EXPECT_NE(g, nullptr);
        if (!g) return nullptr;
        T* body = g->AddComponent<T>();
        body->SetEmployeeData(record);
        body->SetData(Configs::Get_NPC(record->id));
        return body;
    }
    // Makes a new record on each call, even for an id used before, which is how two cashiers can
    // share YG501. The vector holds owning pointers, so the addresses given to the bodies stay
    // valid when it grows.
    EmployeeData* Record(const char* id) {
        records.push_back(EmployeeData::Create(id));
        return records.back().get();
    }
    // Every table empty but the ones a case names.
    void ClearTables() {
        // The claims and the menu go along with the status; a claim left over from one row of a
        // case table would make the next row's table look taken.
        for (auto& t : TableManager::instance->allTables)
            if (t) {
                t->status = eTableStatus::Empty;
                t->servingWaiter.reset();
                t->servingCasher.reset();
                t->SetMenu(nullptr);
            }
    }
    std::vector<std::unique_ptr<EmployeeData>> records;
};

// Writes each situation straight into the first two tables and asks for a pick at once. No frame
// runs inside the loop, so the staff cannot act on a table between its setup and the two
// questions.
TEST_F(StaffAtWork, TheWorkCheckTakesTheFirstTableWithAJobOfItsRole) {
    WaiterController* waiter = Spawn<WaiterController>(Record("YG401"));
    CasherController* cashier = Spawn<CasherController>(Record("YG501"));
    ASSERT_TRUE(waiter && cashier);
    Frame();
    auto& all = TableManager::instance->allTables;
    ASSERT_GE(all.size(), 2u);
    Table* a = all[0].get();
    Table* b = all[1].get();
    // The row about a missing dish panel holds for hall tables, so both tables must be in the
    // hall.
    ASSERT_TRUE(a->inHall && b->inHall);

    enum class M { None, Cooking, Cooked, CookedOnPanel, Served };
    struct Case {
        const char* name;
        eTableStatus first, second;
        M firstMenu;
        bool firstClaimed;  // by another waiter or cashier
        // The expected picks are pointers to a or b, with null for no job. That is why the case
        // array is built only after both tables are known.
        Table* waiterPick;
        Table* cashierPick;
    } cases[] = {
        {"nothing to do", eTableStatus::Empty, eTableStatus::HavingMeal, M::None, false, nullptr, nullptr},
        {"clean-up before an order, by list order", eTableStatus::WaitForCleanUp, eTableStatus::WaitOrdering, M::None, false, a, nullptr},
        {"ordering is the group's turn", eTableStatus::Ordering, eTableStatus::WaitOrdering, M::None, false, b, nullptr},
        {"dishes still cooking", eTableStatus::WaitDishes, eTableStatus::WaitOrdering, M::Cooking, false, b, nullptr},
        {"cooked at the pass", eTableStatus::WaitDishes, eTableStatus::Empty, M::CookedOnPanel, false, a, nullptr},
        {"cooked, no dish panel at a hall table", eTableStatus::WaitDishes, eTableStatus::Empty, M::Cooked, false, nullptr, nullptr},
        {"already served", eTableStatus::WaitDishes, eTableStatus::Empty, M::Served, false, nullptr, nullptr},
        {"claimed by another", eTableStatus::WaitOrdering, eTableStatus::WaitForCleanUp, M::None, true, b, nullptr},
        {"two bills: the first", eTableStatus::WaitForPayment, eTableStatus::WaitForPayment, M::None, false, nullptr, a},
        {"a claimed bill is passed by", eTableStatus::WaitForPayment, eTableStatus::WaitForPayment, M::None, true, nullptr, b},
        {"a bill after a meal", eTableStatus::HavingMeal, eTableStatus::WaitForPayment, M::None, false, nullptr, b},
    };
    // These two never choose a table here; they only lend their names to the claims in the rows
    // marked as claimed.
    WaiterController* otherWaiter = Spawn<WaiterController>(Record("YG402"));
    CasherController* otherCashier = Spawn<CasherController>(Record("YG501"));
    ASSERT_TRUE(otherWaiter && otherCashier);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTables();
        a->status = c.first;
        b->status = c.second;
        if (c.firstMenu != M::None) {
            auto menu = std::make_shared<Menu>();
            auto dish = std::make_shared<Dishes>();
            dish->menu = menu.get();
            // Only the Cooking row has time left on its dish. Served is therefore also a cooked
            // dish and differs from Cooked in the menu's flag alone.
            dish->LeftTime = c.firstMenu == M::Cooking ? 5 : 0;
            menu->dishesGroup.push_back(dish);
            menu->Served = c.firstMenu == M::Served;
            if (c.firstMenu == M::CookedOnPanel) {
                ASSERT_TRUE(DishPanelManager::instance && !DishPanelManager::instance->dishPanels.empty());
                menu->dishPanel = DishPanelManager::instance->dishPanels.front();
            }
            a->SetMenu(menu);
        }
        // Both claims are set together, so one flag serves the waiter rows and the cashier rows:
        // with two bills and the first claimed, the cashier must answer b.
        if (c.firstClaimed) {
            a->servingWaiter = otherWaiter;
            a->servingCasher = otherCashier;
        }
        EXPECT_EQ(waiter->HasTableToServe(), c.waiterPick);
        EXPECT_EQ(cashier->FindTableToPay(), c.cashierPick);
    }
    ClearTables();
}

TEST_F(StaffAtWork, TheWaiterDropsAnOrderThePlayerTookFirst) {
    WaiterController* waiter = Spawn<WaiterController>(Record("YG401"));
    ASSERT_NE(waiter, nullptr);
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->table && g->table->status == eTableStatus::WaitOrdering; }));
    Table* t = g->table.get();
    // The check claims the table within a second and the waiter walks there.
    ASSERT_TRUE(Until([&] { return waiter->isBusy; }, 1.5f));
    // The job is recorded on both sides, as the waiter's table and as the table's claim, and the
    // walk has a running handle. All three are checked before the tap so that their release
    // afterwards means something.
    EXPECT_EQ(waiter->table.get(), t);
    EXPECT_EQ(t->servingWaiter.get(), waiter);
    EXPECT_TRUE(waiter->GoTableToOrderCo);
    TapOrder(t);
    EXPECT_EQ(t->status, eTableStatus::Ordering);
    Frame();
    Frame();
    EXPECT_FALSE(waiter->GoTableToOrderCo) << "the job stops in the next frame";
    EXPECT_FALSE(t->servingWaiter) << "the claim is released";
    EXPECT_FALSE(waiter->isBusy);
    EXPECT_TRUE(waiter->isPatrolling) << "nothing else to do: back to the patrol";
}

// Both cashiers see the same unpaid table in the same second, so the claim on the table has to
// decide between them.
TEST_F(StaffAtWork, TwoCashiersNeverCollectOneBill) {
    CasherController* first = Spawn<CasherController>(Record("YG501"));
    CasherController* second = Spawn<CasherController>(Record("YG501"));
    ASSERT_TRUE(first && second);
    Frame();
    ClearTables();
    auto& all = TableManager::instance->allTables;
    Table* a = all[0].get();
    Table* b = all[1].get();
    a->status = eTableStatus::WaitForPayment;
    // Slightly more than one period of the one-second list, so the check has come round at least
    // once for both cashiers.
    Seconds(1.1f);
    // Each comparison counts as 0 or 1: a sum of 2 would mean both took the bill, and 0 that
    // nobody did.
    const int takers = (first->table.get() == a) + (second->table.get() == a);
    EXPECT_EQ(takers, 1);
    EXPECT_NE(a->servingCasher.get(), nullptr);
    CasherController* idle = first->table ? second : first;
    EXPECT_FALSE(idle->isBusy);
    // A further round of the check while the bill is still claimed, to show that the free cashier
    // keeps passing it by.
    Seconds(1.0f);
    EXPECT_FALSE(idle->isBusy) << "the claimed table is passed by";
    // A second bill goes to the free cashier.
    b->status = eTableStatus::WaitForPayment;
    Seconds(1.1f);
    EXPECT_EQ(idle->table.get(), b);
    ClearTables();
}

// Follows one group through the whole chain of table states with no tap at all. Each wait has its
// own limit, so a failure points at the employee whose step did not happen.
TEST_F(StaffAtWork, AVisitIsServedPaidAndClearedWithoutATap) {
    HeroController* chef = Spawn<HeroController>(Record("YG101"));
    WaiterController* waiter = Spawn<WaiterController>(Record("YG401"));
    CasherController* cashier = Spawn<CasherController>(Record("YG501"));
    ASSERT_TRUE(chef && waiter && cashier);
    // Read before the group arrives, so that the comparison after payment covers the whole visit.
    const int64_t before = Gold();
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->table && g->table->status == eTableStatus::WaitOrdering; }));
    Table* t = g->table.get();
    ASSERT_TRUE(Until([&] { return t->status == eTableStatus::WaitDishes; }, 60)) << "the waiter takes the order";
    ASSERT_TRUE(Until([&] { return g->menu->AllCooked(); }, 120)) << "the owner chef cooks the order";
    // Each dish remembers who cooked it, and the one chef spawned here must be named on every dish
    // of the order.
    for (auto& d : g->menu->dishesGroup) EXPECT_EQ(d->chef.get(), chef);
    ASSERT_TRUE(Until([&] { return t->status == eTableStatus::HavingMeal; }, 60)) << "the waiter brings the dishes";
    ASSERT_TRUE(Until([&] { return t->status == eTableStatus::WaitForCleanUp; }, 200)) << "the cashier collects";
    EXPECT_GT(Gold(), before);
    ASSERT_TRUE(Until([&] { return t->status == eTableStatus::Empty; }, 60)) << "the waiter clears the table";
    EXPECT_FALSE(t->servingCasher);
}

TEST_F(StaffAtWork, TheWaitersPlateSitsHiddenOnItsDishesBone) {
    WaiterController* waiter = Spawn<WaiterController>(Record("YG401"));
    ASSERT_NE(waiter, nullptr);
    Frame();
    waiter->InjectPanZi();
    Frame();
    ASSERT_TRUE(waiter->Plate);
    // Plate is the bone's own object and waiterPlate the object hung under it, so the position and
    // angle below are local to the bone.
    EXPECT_EQ(waiter->Plate->name, "DishesBone");
    ASSERT_TRUE(waiter->waiterPlate);
    engine::Transform* t = waiter->waiterPlate->transform();
    EXPECT_EQ(t->parent(), waiter->Plate->transform());
    EXPECT_FLOAT_EQ(t->localPosition.x, -0.121f);
    EXPECT_FLOAT_EQ(t->localPosition.y, 0.078f);
    EXPECT_FLOAT_EQ(t->localEulerAngles.z, 83.638f);
    // The plate's own flag is tested, so a hidden parent could not make this pass.
    EXPECT_FALSE(waiter->waiterPlate->gameObject()->activeSelf());
}

}  // namespace
}  // namespace customer_test
