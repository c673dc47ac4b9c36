// Tables, seats and the queue on the restaurant's own map: a table's transitions with their side
// effects, the bill, the staff's delayed calls, a visit played by taps on the bubbles and the dish
// panel through the input queue, and the kitchen seats' pop-ups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/save_test_support.h"
#include "game/decoration/decoration_data.h"
#include "game/staff/employee_manager.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/kitchen_seat.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/rest_area_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "game/restaurant/table_manager.h"
#include "game/ui/button_ext.h"
#include "sample_map_support.h"

namespace {

using namespace Tolmek_HotFix;

// Builds the restaurant's map on fresh player data and records what the tables report through the
// hooks, so that a test can compare the reports with the status changes.
class TablesTest : public save_test::SaveTest {
protected:
    // The order matters: tables of configuration first, then the player data, then the hooks, and
    // only then the map whose objects use them all.
    void SetUp() override {
        save_test::SaveTest::SetUp();
        // A fixed size, since Tap turns world positions into screen points.
        engine::Screen::SetSize(720, 1280);
        engine::Input::ResetForTests();
        ASSERT_TRUE(restaurant_test::LoadSampleTables());
        // The sample content's address catalogue, for the plates' pictures.
        engine::Addressables::Configure(engine::ContentSettings{"", std::string(KITCHEN_SOURCE_DIR) + "/content", dir});
        engine::Addressables::InitializeAsync();
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        PlayerData::data().sensitiveData->guideStep = "125";  // plates show once the beginner guide is over
        // The hooks write into this fixture: task reports are listed as kind and value,
        // evaluations are counted, and the elves' bonus is whatever the test has put in
        // elvesBonus.
        RestaurantHooks::updateTaskProgress = [this](int32_t kind, int32_t value) { tasks.emplace_back(kind, value); };
        RestaurantHooks::setEvaluateData = [this](CustomerGroupController*) { ++evaluated; };
        RestaurantHooks::elvesPrice = [this](eMenuType) { return elvesBonus; };
        restaurant_test::BuildSampleMap(*runtime);
        engine::Camera* cam = engine::Camera::main();
        cam->orthographicSize = 12;
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // Lets the new objects run their first frames before the table manager is asked for its
        // tables.
        Run(0.2);
        ASSERT_TRUE(TableManager::instance);
        table = TableManager::instance->tables.front().get();
        ASSERT_NE(table, nullptr);
        // Places the camera straight over the table, 10 units in front, so that its bubbles lie on
        // the screen and can be tapped.
        cam->transform()->localPosition = table->transform()->position() + engine::Vector3{0, 0, -10};
        // The hall's first table decoration is placed (the decoration's event unlocks the table).
        auto placed = DecorationItemData::Create("D10101");
        placed->Init();
        EventManager::Dispatch(EventDecorationUnlocked(placed.get()));
        RecipeManager::instance()->GetOwnedRecipes();  // the starter recipes
        // The set-up itself may report tasks; the tests count from an empty list.
        tasks.clear();
    }
    void TearDown() override {
        engine::Input::ResetForTests();
        save_test::SaveTest::TearDown();
    }

    // A group of `size` at `table` that ordered the starter recipes, one dish each.
    CustomerGroupController* Group(Table* at, int size = 2) {
        auto* g = engine::GameObject::Create("group")->AddComponent<CustomerGroupController>();
        // The slots are empty pointers; the number of slots is what gives the group its size.
        g->customerControllers.resize(static_cast<size_t>(size));
        g->menu = std::make_shared<Menu>();
        g->menu->customerGroupController = g;
        for (const char* id : {"R001", "R101", "R201", "R301", "R401", "R501"}) {
            auto d = std::make_shared<Dishes>();
            d->SetData(g->menu.get(), id);
            g->menu->Add(d);
        }
        // The group must know its table before Sit, and its menu is complete by then too.
        g->table = at;
        at->Sit(g);
        return g;
    }
    // The plain sum of the recipe prices, without flashed dishes or a bonus. It equals the bill
    // only while neither applies.
    static int32_t ListPrice(const Menu& m) {
        int32_t sum = 0;
        for (auto& d : m.dishesGroup) sum += d->recipe()->price();
        return sum;
    }
    // Brings the table and its group to a status by the steps a visit takes.
    void Advance(CustomerGroupController* g, eTableStatus to) {
        // True for a status after the table's present one and up to the target, so it relies on
        // the order of the enum. From WaitDishes to WaitForPayment, just the last two blocks run.
        // The table's status is read again at each step.
        auto step = [&](eTableStatus s) { return static_cast<int>(table->status) < static_cast<int>(s) && static_cast<int>(s) <= static_cast<int>(to); };
        if (step(eTableStatus::WaitOrdering)) {
            table->ShowCustomerOrder();
            table->status = eTableStatus::WaitOrdering;
            g->status = eGroupStatus::WaitOrdering;
        }
        // This call moves both the table and the group to Ordering, so neither status is set by
        // hand.
        if (step(eTableStatus::Ordering)) table->HideCustomerOrder();
        if (step(eTableStatus::WaitDishes)) {
            // Adding the menu to the manager is what gives it a free panel at the pass, so it
            // comes before the table waits for dishes.
            MenuManager::instance()->Add(g->menu);
            table->SetMenu(g->menu);
            table->status = eTableStatus::WaitDishes;
            g->status = eGroupStatus::WaitDishes;
        }
        if (step(eTableStatus::HavingMeal)) {
            for (auto& d : g->menu->dishesGroup) {
                // CookDone only announces the dish; what counts as cooked is a remaining time of
                // exactly 0, so that is set first.
                d->LeftTime = 0;
                d->CookDone();
            }
            g->menu->ClearDishPanel();
            // Serving itself moves the table and the group to HavingMeal.
            g->menu->ServeDish(0);
            Run(0.1);  // the plates' pictures arrive
        }
        if (step(eTableStatus::WaitForPayment)) {
            g->status = eGroupStatus::WaitForPayment;
            table->status = eTableStatus::WaitForPayment;
            table->ShowCustomerWaitPayment();
        }
    }
    // False for a missing button, and also for one whose parent is hidden.
    bool Shown(const engine::Ref<ButtonExt>& b) const { return b && b->gameObject()->activeInHierarchy(); }
    // Lists the visible bubbles in a fixed order, each with a trailing space, so an expected text
    // must read "pay " and not "pay".
    std::string Bubbles() const {
        TablePanel* p = table->tablePanel.get();
        std::string s;
        if (Shown(p->CustomerWaitOrder)) s += "order ";
        if (Shown(p->CustomerWaitPayment)) s += "pay ";
        if (Shown(p->WaitCleanUp)) s += "clean ";
        if (Shown(p->ManualCook)) s += "cook ";
        return s;
    }
    // Counts the places that hold a dish and are visible. With withFood the food picture must show
    // as well, so the difference between the two counts is the number of empty plates.
    int Plates(bool withFood) const {
        int n = 0;
        DishPlateGroup* g = table->sceneDishPlate ? table->sceneDishPlate->curGroup.get() : nullptr;
        if (!g) return 0;
        for (auto& p : g->M_Dishes)
            if (p->dish && p->gameObject()->activeInHierarchy() && (!withFood || p->dishSp->gameObject()->activeSelf())) ++n;
        return n;
    }
    // Adds up the reported values rather than the reports: a payment of 300 gives 300 for Earning,
    // but 1 for Checkout.
    int Count(int32_t kind) const {
        int n = 0;
        for (auto& [k, v] : tasks) n += k == kind ? v : 0;
        return n;
    }
    static int64_t Gold() { return PlayerData::data().GetGold(); }
    // A tap at the screen point of a world-space button, through the input queue.
    void Tap(const engine::Ref<ButtonExt>& b) {
        ASSERT_TRUE(b);
        engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(b->transform()->position());
        engine::Input::QueueMouseButton(0, true, {at.x, at.y});
        Run(0.05f, 0.05f);
        engine::Input::QueueMouseButton(0, false, {at.x, at.y});
        Run(0.3f, 0.05f);
    }

public:
    // These members are public because the case functions reach them through a TablesTest
    // reference, which a derived test class may not do with protected members.
    Table* table = nullptr;
    std::vector<std::pair<int32_t, int32_t>> tasks;
    int evaluated = 0;
    // In percent: 10 adds a tenth to each dish, and -50 halves it.
    float elvesBonus = 0;
};

TEST_F(TablesTest, TheMapHasTablesSeatsQueueAndKitchenInPlace) {
    TableManager& tm = *TableManager::instance;
    EXPECT_EQ(tm.tables.size(), 6u);
    EXPECT_EQ(tm.roomTables.size(), 3u);
    // Six hall tables and three rooms, so index 6 is the first room.
    ASSERT_EQ(tm.allTables.size(), 9u);
    EXPECT_EQ(tm.allTables[6].get(), tm.roomTables[0].get()) << "hall tables first";
    for (auto& t : tm.tables) EXPECT_GE(t->seats.size(), 4u);
    for (auto& t : tm.roomTables) {
        EXPECT_GE(t->seats.size(), 7u);
        EXPECT_FALSE(t->inHall);
        EXPECT_TRUE(t->Cook && t->VirtualCook && t->WaiterPoint);
    }
    EXPECT_TRUE(table->cleanSeat && table->tablePanel && table->sceneDishPlate && table->sceneTableMenu);
    EXPECT_FALSE(table->sceneTableMenu->gameObject()->activeSelf()) << "the board shows only while dishes are awaited";
    EXPECT_EQ(Bubbles(), "");
    // Only a table whose decoration is placed is offered.
    EXPECT_TRUE(table->Unlock);
    // SetUp has placed the decoration of the first table alone, so the second one is still locked.
    EXPECT_FALSE(tm.tables[1]->Unlock);
    EXPECT_EQ(tm.FindAnEmptyHallTable(), table);
    // With the tables locked again the search has nothing to offer and answers with null.
    for (auto& t : tm.tables) t->Unlock = false;
    EXPECT_EQ(tm.FindAnEmptyHallTable(), nullptr);
    // Rooms take groups only with a chef on the roster.
    EXPECT_EQ(tm.FindAnEmptyRoomTable(), nullptr);
    // The chef is set for the second room only, and the search must skip the first room and return
    // index 1.
    EmployeeManager::instance()->room2ChefController = engine::GameObject::Create("chef")->AddComponent<ControllerBase>();
    EXPECT_EQ(tm.FindAnEmptyRoomTable(), tm.roomTables[1].get());

    ASSERT_TRUE(RestAreaManager::instance);
    RestAreaManager& rest = *RestAreaManager::instance;
    ASSERT_EQ(rest.queueSeats.size(), 5u);
    EXPECT_FALSE(rest.hasFull());
    for (auto& s : rest.queueSeats) s->Occupy();
    EXPECT_TRUE(rest.hasFull());
    // A full queue gives an empty list, not a null or a partial answer.
    EXPECT_TRUE(rest.FindEmptyQueues(nullptr).empty());
    // One seat in the middle is freed, so the result must be exactly that seat, whatever its place
    // in the row.
    rest.queueSeats[3]->Leave();
    EXPECT_EQ(rest.FindEmptyQueues(nullptr), std::vector<QueueSeat*>{rest.queueSeats[3].get()});

    ASSERT_TRUE(KitchenManager::instance);
    KitchenManager& km = *KitchenManager::instance;
    EXPECT_EQ(km.SeatOf(eMenuType::TianDian)->menuType, eMenuType::TianDian);
    EXPECT_TRUE(km.Room1 && km.Room2 && km.Room3 && km.DishesPoint);
    ASSERT_TRUE(DishPanelManager::instance);
    EXPECT_EQ(DishPanelManager::instance->dishPanels.size(), 4u);
}

// A direction is picked from the signs of x and y. The last two cases are the ones easily broken:
// no offset at all faces RightUp, and both negative faces LeftDown.
TEST_F(TablesTest, SeatsFaceTheirLookAtPointAndPutTheSitterBack) {
    struct Case {
        float x, y;
        eTowardDir dir;
    } cases[] = {{1, 0, eTowardDir::RightDown}, {0, 1, eTowardDir::RightUp}, {-1, 0, eTowardDir::LeftUp},
                 {0, -1, eTowardDir::LeftDown}, {0, 0, eTowardDir::RightUp}, {-1, -1, eTowardDir::LeftDown}};
    for (const Case& c : cases) EXPECT_EQ(SeatPlace::GetDir(c.x, c.y), c.dir) << c.x << "," << c.y;
    // A seat reserved only frees its flags; the customer stays where it is.
    Seat* seat = table->seats[2].get();
    EXPECT_TRUE(seat->CanUse());
    // Occupied without an owner, as for a customer still on the way. Leave must cope with the
    // missing owner.
    seat->Occupy();
    EXPECT_FALSE(seat->CanUse());
    seat->Leave();
    EXPECT_TRUE(seat->CanUse());
    EXPECT_FALSE(seat->owner);
}

// status before, what happens, status after, and the side effects.
TEST_F(TablesTest, EveryTransitionOfATableWithItsSideEffects) {
    // Each row names a starting status, one event and a waiting time, then everything expected
    // afterwards, including what must not have changed.
    struct Case {
        const char* name;
        eTableStatus from;
        std::function<void(TablesTest&, CustomerGroupController*)> event;
        float wait;
        eTableStatus to;
        eGroupStatus group;
        std::string bubbles;
        bool paid;
        int clears;
    };
    using S = eTableStatus;
    using G = eGroupStatus;
    // Turns a click handler of the panel into an event for the table of cases. It calls the
    // handler directly; the way through the input queue is tested separately.
    auto tapPanel = [](auto member) {
        return [member](TablesTest& t, CustomerGroupController*) { (t.table->tablePanel.get()->*member)(); };
    };
    // The delayed calls come in pairs on either side of their limit: 2.8 and 3.1 s for the
    // cashier's 3 s, 4.8 and 5.1 s for the waiter's 5 s. In the early rows the bubble is already
    // gone while the status has not moved.
    std::vector<Case> cases = {
        {"order tapped", S::WaitOrdering, tapPanel(&TablePanel::CustomerOrderClicked), 0, S::Ordering, G::Ordering, "", false, 0},
        {"the waiter takes the order", S::WaitOrdering, [](TablesTest& t, auto*) { t.table->HideCustomerOrder(); }, 0,
         S::Ordering, G::Ordering, "", false, 0},
        {"served", S::WaitDishes, [](TablesTest&, CustomerGroupController* g) { g->menu->ServeDish(0); }, 0, S::HavingMeal,
         G::HavingMeal, "", false, 0},
        {"eaten: the payment bubble", S::HavingMeal,
         [](TablesTest& t, CustomerGroupController* g) {
             g->status = G::WaitForPayment;
             t.table->status = S::WaitForPayment;
             t.table->ShowCustomerWaitPayment();
         },
         0, S::WaitForPayment, G::WaitForPayment, "pay ", false, 0},
        {"payment tapped", S::WaitForPayment, tapPanel(&TablePanel::CustomerWaitPaymentClicked), 0, S::WaitForCleanUp,
         G::Leaving, "clean ", true, 0},
        {"the cashier, before 3 s", S::WaitForPayment, [](TablesTest& t, auto*) { t.table->CasherHideCustomerWaitPayment(); },
         2.8f, S::WaitForPayment, G::WaitForPayment, "", false, 0},
        {"the cashier, after 3 s", S::WaitForPayment, [](TablesTest& t, auto*) { t.table->CasherHideCustomerWaitPayment(); },
         3.1f, S::WaitForCleanUp, G::Leaving, "clean ", true, 0},
        {"the cashier with payment at once", S::WaitForPayment,
         [](TablesTest& t, CustomerGroupController* g) {
             g->skillImpactData.paymentRightNow = true;
             t.table->CasherHideCustomerWaitPayment();
         },
         0.05f, S::WaitForCleanUp, G::Leaving, "clean ", true, 0},
        {"a group that clears up itself", S::HavingMeal,
         [](TablesTest& t, auto*) {
             t.table->CleanUp();
             t.table->CustomerSelfCleanAndPayment();
         },
         0, S::Empty, G::Leaving, "", true, 1},
        {"clean tapped", S::WaitForCleanUp, tapPanel(&TablePanel::CustomerWaitCleanUpClicked), 0, S::Empty, G::Leaving, "",
         false, 1},
        {"the waiter clears, before 5 s", S::WaitForCleanUp, [](TablesTest& t, auto*) { t.table->DoWaiterHideAnim(); }, 4.8f,
         S::WaitForCleanUp, G::Leaving, "", false, 0},
        {"the waiter clears, after 5 s", S::WaitForCleanUp, [](TablesTest& t, auto*) { t.table->DoWaiterHideAnim(); }, 5.1f,
         S::Empty, G::Leaving, "", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one table, so it is released, cleared, and its panel and the waiting
        // menus are emptied before the next group sits down.
        table->Leave();
        table->CleanUp();
        table->tablePanel->Clear();
        MenuManager::instance()->Menus.clear();
        CustomerGroupController* g = Group(table);
        // Advance has no step to WaitForCleanUp. Such a case is brought to the payment and then
        // paid by the click handler.
        Advance(g, c.from == S::WaitForCleanUp ? S::WaitForPayment : c.from);
        if (c.from == S::WaitForCleanUp) table->tablePanel->CustomerWaitPaymentClicked();
        ASSERT_EQ(table->status, c.from);
        // Taken after the group has reached its starting status, so a payment made on the way
        // there is not counted as part of the case.
        int64_t gold = Gold();
        tasks.clear();
        evaluated = 0;
        c.event(*this, g);
        // The extra 0.02 s makes sure that an event without a delay gets a frame too.
        Run(c.wait + 0.02f);
        EXPECT_EQ(table->status, c.to);
        EXPECT_EQ(g->status, c.group);
        EXPECT_EQ(Bubbles(), c.bubbles);
        EXPECT_EQ(Gold() - gold, c.paid ? ListPrice(*g->menu) : 0);
        EXPECT_EQ(evaluated, c.paid ? 1 : 0);
        EXPECT_EQ(Count(TaskKind::Checkout), c.paid ? 1 : 0);
        EXPECT_EQ(Count(TaskKind::Earning), c.paid ? ListPrice(*g->menu) : 0);
        EXPECT_EQ(Count(TaskKind::Clear), c.clears) << "a clearing counts once, also when a group clears its own table";
        if (c.to == S::HavingMeal) {
            // Six dishes give seven plates, because the one drink is set down twice.
            EXPECT_EQ(Plates(true), 7) << "the drinks fill both drink places";
        }
        if (c.to == S::WaitForPayment) {
            // Plates with a dish less plates with food: all seven are still on the table and all
            // seven are empty.
            EXPECT_EQ(Plates(false) - Plates(true), 7) << "the plates are eaten";
        }
        if (c.to == S::Empty) {
            EXPECT_EQ(Plates(false), 0);
            EXPECT_EQ(table->menu(), nullptr);
            EXPECT_TRUE(table->hasCleanUp);
        }
        // The finished group is switched off so that it no longer acts while later cases use the
        // table.
        g->gameObject()->SetActive(false);
    }
}

// Each dish is worked out and cut to whole gold by itself, and the cut amounts are added up.
// Cutting the sum once would give other totals.
TEST_F(TablesTest, TheBillPaysFlashedDishesTwiceWithTheElvesBonusInSinglePrecision) {
    struct Case {
        std::vector<int> levels;  // small level of R001 per dish (its price grows by step)
        std::vector<bool> flashed;
        float bonus;
    };
    // R001 sells for 42, 51, 60 ... at small levels 0, 1, 2 (star 0).
    auto price = [](int small) {
        RecipeItemData item;
        item.recipeID = "R001";
        item.smallLevel = small;
        return item.price();
    };
    struct Expect {
        Case c;
        int32_t total;
    };
    // With prices of 42 and 51, the third case is 1.1 * 42 = 46.2, cut to 46, plus 1.1 * 102 =
    // 112.2, cut to 112: 158 in all. In the fourth, 1.333 * 42 = 55.986 gives 55, where rounding
    // would give 56.
    std::vector<Expect> cases = {
        {{{0}, {false}, 0}, price(0)},
        {{{0}, {true}, 0}, 2 * price(0)},
        {{{0, 1}, {false, true}, 10}, int32_t(1.1f * float(price(0))) + int32_t(1.1f * float(2 * price(1)))},
        {{{0}, {false}, 33.3f}, int32_t((33.3f / 100.0f + 1.0f) * float(price(0)))},  // cut, not rounded
        {{{2}, {false}, -50}, price(2) / 2},
    };
    for (const Expect& e : cases) {
        auto m = std::make_shared<Menu>();
        // The player's own recipe, which the dishes of R001 share when they are asked for their
        // price.
        auto* item = RecipeManager::instance()->GetRecipeItemData("R001");
        for (size_t i = 0; i < e.c.levels.size(); ++i) {
            auto d = std::make_shared<Dishes>();
            d->SetData(m.get(), "R001");
            d->isFlash = e.c.flashed[i];
            m->Add(d);
        }
        elvesBonus = e.c.bonus;
        // The whole order reads the recipe's current price, so a per-dish price needs its own recipe
        // state at payment; two dishes at two levels are paid as two bills.
        int32_t total = 0;
        for (size_t i = 0; i < m->dishesGroup.size(); ++i) {
            Menu one;
            one.dishesGroup = {m->dishesGroup[i]};
            // The level is set right before its bill, because the price is read at that moment and
            // not when the dish was ordered.
            item->smallLevel = e.c.levels[i];
            total += Table::Bill(one);
        }
        EXPECT_EQ(total, e.total) << "bonus " << e.c.bonus;
        // Put back to 0, so the next case does not start from this one's level.
        item->smallLevel = 0;
    }
    // Ten gold and fifteen flashed, 10 % from the elves: 11 + 33.
    EXPECT_EQ(int32_t((10 / 100.0f + 1.0f) * 10.0f) + int32_t((10 / 100.0f + 1.0f) * 30.0f), 44);

    // Paying adds the gold as business income, flies the coins and counts the tasks.
    CustomerGroupController* g = Group(table);
    Advance(g, eTableStatus::WaitForPayment);
    std::vector<int32_t> flights;
    EventSubscriptions events;
    events.Listen<EventSceneFlyingMoney>(
        EventManager::Listener<EventSceneFlyingMoney>([&](EventSceneFlyingMoney& e) { flights.push_back(e.count); }));
    // Back to no bonus, so that the payment below equals the plain list price.
    elvesBonus = 0;
    int64_t gold = Gold();
    table->tablePanel->CustomerWaitPaymentClicked();
    EXPECT_EQ(Gold() - gold, ListPrice(*g->menu));
    // One event carries the whole sum; there is not one per dish or coin.
    EXPECT_EQ(flights, std::vector<int32_t>{ListPrice(*g->menu)});
    EXPECT_GE(ListPrice(*g->menu), 200) << "a visit pays a few hundred gold at the first store level";
}

TEST_F(TablesTest, AllCookedIsCachedOnceTrue) {
    auto m = std::make_shared<Menu>();
    EXPECT_TRUE(Menu().AllCooked()) << "an empty order counts as cooked";
    for (const char* id : {"R001", "R101"}) {
        auto d = std::make_shared<Dishes>();
        d->SetData(m.get(), id);
        m->Add(d);
    }
    EXPECT_EQ(m->dishesGroup[0]->CookTime, float(Configs::Get_Recipe("R001")->time));
    EXPECT_FALSE(m->AllCooked());
    // The search by type passes over the first dish and finds the drink.
    EXPECT_EQ(m->GetNotCookedDishes(eMenuType::YinPin), m->dishesGroup[1].get());
    // Even a null chef marks the dish as taken: what counts is that SetChef was called.
    m->dishesGroup[1]->SetChef(nullptr);
    EXPECT_EQ(m->GetNotCookedDishes(eMenuType::YinPin), nullptr) << "taken by a chef";
    // Losing its chef puts an uncooked dish back on offer. With R101 free again, the search
    // without a type returns the first dish in the order.
    m->dishesGroup[1]->ChefDestoryed();
    EXPECT_EQ(m->GetNotCookedDishes(), m->dishesGroup[0].get());
    m->dishesGroup[0]->LeftTime = 0;
    EXPECT_FALSE(m->AllCooked());
    m->dishesGroup[1]->LeftTime = 0.0001f;
    EXPECT_FALSE(m->AllCooked()) << "only exactly 0 is done";
    m->dishesGroup[1]->LeftTime = 0;
    EXPECT_TRUE(m->AllCooked());
    // Sets a cooked dish back to 3 s. A fresh walk over the dishes would now say false, so the
    // answer must come from the remembered result, and the search for uncooked dishes follows it.
    m->dishesGroup[1]->LeftTime = 3;
    EXPECT_TRUE(m->AllCooked()) << "a finished order is not walked again";
    EXPECT_EQ(m->GetNotCookedDishes(), nullptr);

    // The elves' cook speed shortens the cooking: 30 s at 20 % is 24 s.
    RestaurantHooks::elvesCookSpeed = [](eMenuType) { return 20.0f; };
    Dishes d;
    d.SetData(m.get(), "R203");
    EXPECT_FLOAT_EQ(d.CookTime, 0.8f * float(Configs::Get_Recipe("R203")->time));
    // The countdown starts from the shortened time, not from the recipe's own.
    EXPECT_EQ(d.LeftTime, d.CookTime);
}

// A plate set stays hidden while the guide runs; an order served meanwhile still shows its dishes once
// the set comes into view.
TEST_F(TablesTest, AHiddenPlateGroupKeepsTheDishesItShowsWhenItComesIntoView) {
    auto m = std::make_shared<Menu>();
    auto d = std::make_shared<Dishes>();
    d->SetData(m.get(), "R101");
    engine::GameObject* hidden = engine::GameObject::Create("hidden");
    // Under an inactive parent the group's creation does not run when it is added, which is the
    // situation to be tested.
    hidden->SetActive(false);
    auto* group = engine::GameObject::Create("group4", hidden->transform())->AddComponent<DishPlateGroup>();
    eMenuType type = d->type;
    // Makes two places of the same type, so it can be seen that one dish fills the first and
    // leaves the second empty.
    group->buildPlaces = [type](engine::Transform* under) {
        for (int i = 0; i < 2; ++i) engine::GameObject::Create("Dish", under)->AddComponent<SceneDish>()->menuType = type;
    };
    // Builds the places ahead of the group's creation, so that a dish can be set down while the
    // set is still hidden.
    group->EnsurePlaces();
    group->DishCookDone(d.get());
    ASSERT_EQ(group->M_Dishes.size(), 2u);
    ASSERT_TRUE(group->M_Dishes[0]->showsDish());
    hidden->SetActive(true);  // the group's creation runs only now
    // Still two: the late creation must not build the places a second time or replace the ones in
    // use.
    EXPECT_EQ(group->M_Dishes.size(), 2u);
    EXPECT_TRUE(group->M_Dishes[0]->showsDish()) << "the served dish is still on its plate";
    EXPECT_FALSE(group->M_Dishes[1]->showsDish());
}

TEST_F(TablesTest, DishesFlashByChanceOrTheDailyBuff) {
    auto m = std::make_shared<Menu>();
    Dishes d;
    d.SetData(m.get(), "R001");
    int flashes = 0;
    EventSubscriptions events;
    events.Listen<EventDishesFlashed>(EventManager::Listener<EventDishesFlashed>([&](EventDishesFlashed&) { ++flashes; }));
    // Makes sure the recipe itself can never flash, so the flash below can come only from the
    // buff.
    ASSERT_EQ(d.recipe()->shinyChance(), 0.0f);
    d.TryFlash();
    EXPECT_FALSE(d.isFlash) << "a chance of 0 never flashes";
    // The buff is still running, with its end 60000 after the present time stamp.
    DailyBlessData::Current().buffs.push_back({"1004", SimulationTimer::RealTimeStamp() + 60000, true});
    d.TryFlash();
    EXPECT_TRUE(d.isFlash);
    // The first attempt failed and must not have sent an event, so exactly one is counted.
    EXPECT_EQ(flashes, 1);
}

TEST_F(TablesTest, PanelsAtThePassTakeOrdersOldestFirst) {
    std::vector<CustomerGroupController*> groups;
    // Six orders for four panels: the first four get one in the order they were added, and two
    // wait.
    for (int i = 0; i < 6; ++i) {
        auto* g = engine::GameObject::Create("group")->AddComponent<CustomerGroupController>();
        // Four customers make the panel pick its arrangement for four, which the checks on group4
        // depend on.
        g->customerControllers.resize(4);
        g->menu = std::make_shared<Menu>();
        g->menu->customerGroupController = g;
        MenuManager::instance()->Add(g->menu);
        groups.push_back(g);
    }
    auto& panels = DishPanelManager::instance->dishPanels;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(groups[size_t(i)]->menu->dishPanel.get(), panels[size_t(i)].get());
    EXPECT_FALSE(groups[4]->menu->dishPanel) << "no free panel: the order waits";
    EXPECT_EQ(panels[1]->dishPlate->curGroup.get(), panels[1]->dishPlate->group4.get());
    // Only the picked arrangement has made its places; the others make theirs when first picked.
    SceneDishPlate* plate = panels[1]->dishPlate.get();
    auto placesUnder = [](DishPlateGroup* g) { return g->gameObject()->GetComponentsInChildren<SceneDish>(true).size(); };
    EXPECT_EQ(placesUnder(plate->group4.get()), 14u);
    EXPECT_EQ(plate->group4->M_Dishes.size(), 14u);
    // The sets for two and for seven are still empty, which shows that places are made on first
    // use and not all at once.
    EXPECT_EQ(placesUnder(plate->group2.get()) + placesUnder(plate->group7.get()), 0u);
    if (panels.size() > 4) {
        EXPECT_EQ(placesUnder(panels[4]->dishPlate->group4.get()), 0u) << "a panel with no order yet";
    }
    // Frees the second panel and removes its order from the list. Both waiting orders could use
    // it, and it goes to the one added first.
    groups[1]->menu->ClearDishPanel();
    EXPECT_EQ(groups[4]->menu->dishPanel.get(), panels[1].get()) << "the older waiting order";
    EXPECT_EQ(placesUnder(plate->group4.get()), 14u) << "a group picked again keeps its places";
    EXPECT_FALSE(groups[5]->menu->dishPanel);
    // Six orders less the one just cleared; the waiting ones stay listed.
    EXPECT_EQ(MenuManager::instance()->Menus.size(), 5u);
    // The panel now belongs to another order. Clearing the old one again must leave that order on
    // it.
    groups[1]->menu->ClearDishPanel();  // a waiter after the player's tap: no panel is touched
    EXPECT_EQ(groups[4]->menu->dishPanel.get(), panels[1].get());
}

// The player's hands: every job of a visit by taps through the input queue, at the table's bubbles
// and the dish panel's OK button.
TEST_F(TablesTest, AVisitIsPlayedByTapsThroughTheWholeCycle) {
    CustomerGroupController* g = Group(table);
    Advance(g, eTableStatus::WaitOrdering);
    ASSERT_EQ(Bubbles(), "order ");
    Tap(table->tablePanel->CustomerWaitOrder);
    EXPECT_EQ(table->status, eTableStatus::Ordering);
    EXPECT_EQ(g->status, eGroupStatus::Ordering);

    // Taking the order to the kitchen is not a tap of the player's, so this part is done by hand.
    Advance(g, eTableStatus::WaitDishes);
    DishPanel* panel = g->menu->dishPanel.get();
    ASSERT_NE(panel, nullptr);
    Run(0.1);
    // The button stays hidden until the last dish is cooked; the panel has had frames to show it
    // by now.
    EXPECT_FALSE(Shown(panel->DishOKButton));
    for (auto& d : g->menu->dishesGroup) {
        d->LeftTime = 0;
        d->CookDone();
    }
    Run(0.1);
    ASSERT_TRUE(Shown(panel->DishOKButton));
    // The panel lies elsewhere on the map, so the camera moves there first; otherwise the tap's
    // screen point would miss the button.
    engine::Camera::main()->transform()->localPosition = panel->transform()->position() + engine::Vector3{0, 0, -10};
    Run(0.1);
    Tap(panel->DishOKButton);
    // The tap itself ends the order at the pass: the panel and the list of menus are free before
    // the food has reached the table.
    EXPECT_TRUE(g->menu->manulServed);
    EXPECT_EQ(panel->menu, nullptr) << "the panel is free at once";
    EXPECT_TRUE(MenuManager::instance()->Menus.empty());
    EXPECT_EQ(table->status, eTableStatus::WaitDishes) << "the tray is still flying";
    // Gives the tray time to land, and only its arrival starts the meal.
    Run(1.0);
    EXPECT_EQ(table->status, eTableStatus::HavingMeal);
    EXPECT_EQ(g->status, eGroupStatus::HavingMeal);
    EXPECT_EQ(Plates(true), 7);
    // Each place shows its dish's plate and food pictures from the recipe's atlas.
    for (auto& place : table->sceneDishPlate->curGroup->M_Dishes) {
        // The arrangement can have more places than the order has dishes, so empty places are
        // passed over.
        if (!place->dish) continue;
        ASSERT_TRUE(place->plateSp->sprite && place->dishSp->sprite);
        EXPECT_EQ(place->plateSp->sprite->name, place->dish->cfg->iconEmpty);
        EXPECT_EQ(place->dishSp->sprite->name, place->dish->cfg->iconSmall);
    }

    engine::Camera::main()->transform()->localPosition = table->transform()->position() + engine::Vector3{0, 0, -10};
    // Skips the length of the meal and goes straight to the payment bubble.
    Advance(g, eTableStatus::WaitForPayment);
    int64_t gold = Gold();
    Tap(table->tablePanel->CustomerWaitPayment);
    EXPECT_EQ(Gold() - gold, ListPrice(*g->menu));
    EXPECT_EQ(table->status, eTableStatus::WaitForCleanUp);
    EXPECT_EQ(g->status, eGroupStatus::Leaving);
    ASSERT_EQ(Bubbles(), "clean ");
    Tap(table->tablePanel->WaitCleanUp);
    EXPECT_EQ(table->status, eTableStatus::Empty);
    EXPECT_EQ(Bubbles(), "");
    // Clearing empties the table, but the group still has to release it. This group never walks
    // out, so the test does that for it.
    table->Leave();
    EXPECT_TRUE(table->CanSit()) << "cleared and released: the next group may sit";
}

// A delayed call belongs to the group it was started for. It has to end with that group's visit,
// or it would collect from or clear away the next group.
TEST_F(TablesTest, LateStaffCallsNeverReachTheNextGroup) {
    // The cashier starts collecting; the table is then cleared and seated again before the 3 s end.
    CustomerGroupController* first = Group(table);
    Advance(first, eTableStatus::WaitForPayment);
    table->CasherHideCustomerWaitPayment();
    // One of the cashier's three seconds has passed when the table is cleared and released.
    Run(1);
    table->CleanUp();
    table->Leave();
    int64_t gold = Gold();
    CustomerGroupController* second = Group(table);
    Advance(second, eTableStatus::WaitOrdering);
    EXPECT_FALSE(table->StaffCallPending());
    // Four seconds in all, so the old call would have fired by now if it were still pending.
    Run(3);
    EXPECT_EQ(table->status, eTableStatus::WaitOrdering);
    EXPECT_EQ(second->status, eGroupStatus::WaitOrdering);
    EXPECT_EQ(Gold(), gold) << "nobody paid for the new group";

    // The waiter starts clearing; the player clears first and the next group sits before the 5 s end.
    table->Leave();
    table->CleanUp();
    CustomerGroupController* third = Group(table);
    Advance(third, eTableStatus::WaitForPayment);
    table->tablePanel->CustomerWaitPaymentClicked();
    table->DoWaiterHideAnim();
    Run(1);
    // The waiter's start took the bubble away; it is shown again so that the player can clear the
    // table first.
    table->ShowCleanUp();
    table->tablePanel->CustomerWaitCleanUpClicked();
    table->Leave();
    CustomerGroupController* fourth = Group(table);
    Advance(fourth, eTableStatus::WaitOrdering);
    // Seven seconds after the waiter began, well past the 5 s at which the table would have been
    // cleared.
    Run(6);
    EXPECT_EQ(table->status, eTableStatus::WaitOrdering) << "the waiter's late clearing was cancelled";
    EXPECT_EQ(Bubbles(), "order ");
}

// Follows one pop-up through its opening and closing. Its vertical scale shows the state, 0 for
// closed and 1 for fully open, and decides whether a tap counts.
TEST_F(TablesTest, AKitchenPopUpOpensClosesAndTakesTapsOnlyWhenOpen) {
    KitchenSeat* seat = KitchenManager::instance->SeatOf(eMenuType::ZhuCai);
    ASSERT_TRUE(seat && seat->transCook && seat->btnCook);
    EXPECT_EQ(seat->transCook->transform()->localScale.y, 0) << "collapsed when enabled";
    auto menu = std::make_shared<Menu>();
    Dishes dish;
    dish.SetData(menu.get(), "R201");
    dish.LeftTime = 1;
    int taps = 0, replaced = 0;
    // Setting the action twice must replace the first and not add to it, which the second counter
    // shows.
    seat->SetClicked([&] { ++replaced; });
    seat->SetClicked([&] {
        ++taps;
        // Each tap takes half a second off the dish, so a tap that slips through later would show
        // in the remaining time.
        dish.LeftTime -= 0.5f;
    });
    seat->ShowDishes(&dish);
    Run(0.2);
    seat->HideDishes();  // closing, then opened again before it has closed
    Run(0.1);
    float mid = seat->transCook->transform()->localScale.y;
    EXPECT_GT(mid, 0);
    // Opened while the closing is still under way. If the closing went on, it would pull the scale
    // back to 0 and the check for 1 below would fail.
    seat->ShowDishes(&dish);
    Run(0.5);
    EXPECT_FLOAT_EQ(seat->transCook->transform()->localScale.y, 1);
    // Calls the button's handler directly, so it is the seat that has to refuse a tap when closed,
    // not the pointer.
    seat->btnCook->OnClicked();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(replaced, 0) << "one tap runs one action";
    seat->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(seat->imgProgress->fillAmount, 0.25f);
    dish.LeftTime = 0;
    seat->HideDishes();
    Run(0.5);
    EXPECT_EQ(seat->transCook->transform()->localScale.y, 0);
    // Taken as a real tap, this would bring the remaining time to -0.5, and a dish counts as done
    // only at exactly 0.
    seat->btnCook->OnClicked();
    EXPECT_EQ(taps, 1) << "a closed pop-up takes no tap";
    EXPECT_EQ(dish.LeftTime, 0) << "the finished dish stays finished";

    // A seat without a pop-up ignores all of it.
    KitchenSeat bare;
    bare.ShowDishes(&dish);
    bare.HideDishes();
    bare.SetClicked([] {});
    bare.SetProgress(1);
}

}  // namespace
