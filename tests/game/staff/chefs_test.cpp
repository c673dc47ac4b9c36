// The chefs in the sample restaurant: which dish each kind of chef takes, cooking at the stove with
// the player's taps, the skill cast once per order, a chef that goes mid-dish, and whole visits of
// the hall and of a private room with nobody tapping but where the placeholder chef needs it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/core.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/kitchen_seat.h"
#include "game/restaurant/room_customer_group_controller.h"
#include "game/staff/casher_controller.h"
#include "game/staff/chef_controller_base.h"
#include "game/staff/employee_data.h"
#include "game/staff/employee_manager.h"
#include "game/staff/room_chef_controller.h"
#include "game/staff/ui/employee_figure.h"
#include "game/staff/waiter_controller.h"
#include "game/ui/button_ext.h"
#include "tests/game/restaurant/customer_test_support.h"

namespace customer_test {
namespace {

// A cold-dish chef that counts its skill casts.
class CountingQianCai : public QianCaiController {
public:
    // Counts up from zero for the whole life of the body and is not reset between orders, so a
    // test compares it with the running total.
    int casts = 0;
    // The base method is not called, so a cast is counted and nothing else comes of it.
    void CastCookSkill() override { ++casts; }
};

// Bodies come from Spawn and hand-made hall orders from Order. Those orders stay in the shared
// MenuManager until a test clears them.
class Chefs : public CustomerTest {
protected:
    Chefs() {
        engine::GameObject::Create("Core")->AddComponent<Core>();
        Core::GameLoaded = true;
    }
    // A body of `T` for a record of `id`, built and bound as the spawn queue does, at once.
    template <typename T>
    T* Spawn(const char* id, eNPCType type) {
        // The list holds pointers, so the raw pointer taken below stays good when a later Spawn
        // makes the list grow.
        records.push_back(EmployeeData::Create(id));
        EmployeeData* record = records.back().get();
        // The type comes from the caller because the id does not settle it: "YG000" is spawned
        // both as the chef of room 1 and as the chef of room 2.
        record->type = type;
        engine::GameObject* g = engine::Templates::Instantiate(EmployeeManager::BodyAsset(type), MapManager::instance()->mapRoot->transform());
        // An ASSERT returns nothing and so cannot be used in a function that returns a pointer.
        // The failure is noted here and null goes back, which callers can assert on.
        EXPECT_NE(g, nullptr);
        if (!g) return nullptr;
        T* body = g->AddComponent<T>();
        *EmployeeManager::instance()->BodyField(type) = body;
        // By now the manager's field for this type points at the new body. A second Spawn of the
        // same type replaces that entry but destroys nothing, so tests that reuse a type destroy
        // the older body first.
        body->type = type;
        body->SetEmployeeData(record);
        body->SetData(Configs::Get_NPC(id));
        return body;
    }
    // An open hall order of dishes described by letters: Q cold, Y drink, Z main, T dessert; a
    // following '*' marks the dish taken by a chef, '0' a finished one, '~' one cooking.
    std::shared_ptr<Menu> Order(const std::string& dishes) {
        // The result is held both by the caller and by the manager's list, so dish pointers taken
        // from it stay valid after the list is cleared, as long as the caller keeps the order.
        auto menu = std::make_shared<Menu>();
        for (size_t i = 0; i < dishes.size(); ++i) {
            auto d = std::make_shared<Dishes>();
            d->menu = menu.get();
            switch (dishes[i]) {
                case 'Q': d->type = eMenuType::QianCai; break;
                case 'Y': d->type = eMenuType::YinPin; break;
                case 'Z': d->type = eMenuType::ZhuCai; break;
                case 'T': d->type = eMenuType::TianDian; break;
                // An unknown letter fails the test, but the dish is still added with its default
                // type. A mark with no letter before it ends up here too, since marks are
                // otherwise consumed together with their letter.
                default: ADD_FAILURE() << dishes;
            }
            // A fresh dish has its whole cooking time left; a LeftTime of 0 is what makes it count
            // as cooked.
            d->CookTime = d->LeftTime = 4;
            // Looks one character ahead and steps over a mark, so marks take no place in the
            // numbering. "Z*QY" gives three dishes: a taken Z at 0, Q at 1 and Y at 2.
            if (i + 1 < dishes.size() && (dishes[i + 1] == '*' || dishes[i + 1] == '0' || dishes[i + 1] == '~')) {
                char mark = dishes[++i];
                if (mark == '*') d->occupied = true;
                if (mark == '0') d->LeftTime = 0;
                if (mark == '~') d->isCooking = true;
            }
            menu->dishesGroup.push_back(d);
        }
        // Orders are appended, so after a clear the first call makes order 0 and the next one
        // order 1. The numbers that Where gives depend on this.
        MenuManager::instance()->Menus.push_back(menu);
        return menu;
    }
    // Where a dish sits in the open orders, as "menu.dish"; "-" for none.
    static std::string Where(Dishes* d) {
        // Dishes are found by address, so two dishes of the same kind are told apart. A dish that
        // is in no hall order gives "?", which shows up as a readable mismatch.
        if (!d) return "-";
        auto& menus = MenuManager::instance()->Menus;
        for (size_t m = 0; m < menus.size(); ++m)
            for (size_t i = 0; i < menus[m]->dishesGroup.size(); ++i)
                if (menus[m]->dishesGroup[i].get() == d) return std::to_string(m) + "." + std::to_string(i);
        return "?";
    }
    // Goes by the table's own room number and not by its place in the list, passing over empty
    // entries. Null means no such room, so callers assert on the result.
    RoomTableBase* RoomTable(int n) {
        for (auto& t : TableManager::instance->roomTables)
            if (t && t->roomIndex() == n) return t.get();
        return nullptr;
    }
    // Owns the records that bodies only point to. Nothing is removed during a test, so a record
    // outlives its body, and back() is the record of the latest Spawn.
    std::vector<std::unique_ptr<EmployeeData>> records;
};

// Each row asks DishesToCook directly and lets no frame pass, so no chef starts on an order while
// the table is being worked through.
TEST_F(Chefs, EachKindOfChefTakesTheDishItsRuleGives) {
    HeroController* hero = Spawn<HeroController>("YG101", eNPCType::Hero);
    ASSERT_NE(hero, nullptr);
    Frame();
    struct Case {
        const char* name;
        std::vector<std::string> orders;
        bool coldChef;       // a cold-dish chef works in the kitchen
        char heroHolds;      // the kind of the owner chef's current dish, 0 for none
        bool heroBusy;
        // Picks are written the way Where writes them. In the first row order 0 is finished and
        // dish 0 of order 1 is taken, so the owner chef gets "1.1", a cold dish he may have
        // because no cold-dish chef is there.
        const char* heroPick;
        const char* coldPick;  // what the cold-dish chef takes
    } cases[] = {
        {"the first free dish, order by order", {"Z0Q0", "Z*QY"}, false, 0, false, "1.1", "-"},
        {"taken, cooking and finished dishes are passed", {"Z*Q~Y0T"}, false, 0, false, "0.3", "-"},
        {"nothing left", {"Z0", "Q*"}, false, 0, false, "-", "-"},
        {"cold dishes are the cold-dish chef's", {"QZ"}, true, 0, false, "0.1", "0.0"},
        {"the cold-dish chef looks through the orders", {"ZY", "TQ"}, true, 0, false, "0.0", "1.1"},
        {"the cold stove in the owner's use: the cold chef waits", {"Z", "Q"}, true, 'Q', true, "0.0", "-"},
        {"it waits rather than look further", {"Q", "Q"}, true, 'Q', true, "-", "-"},
        {"another stove in the owner's use does not stop it", {"Q"}, true, 'Z', true, "-", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the orders of the row before would still be offered, and the numbering
        // would not start at 0.
        MenuManager::instance()->Menus.clear();
        for (const std::string& o : c.orders) Order(o);
        // Its mere presence changes the owner chef's pick: with "QZ" he passes the cold dish at
        // 0.0 and takes 0.1.
        QianCaiController* cold = c.coldChef ? Spawn<QianCaiController>("YG201", eNPCType::QianCaiChef) : nullptr;
        hero->dishes.reset();
        if (c.heroHolds) {
            // This dish is in no open order, so it cannot be picked itself. Only its kind matters,
            // as it tells which stove the owner chef is using; any letter but Q makes it a main
            // dish.
            auto d = std::make_shared<Dishes>();
            d->type = c.heroHolds == 'Q' ? eMenuType::QianCai : eMenuType::ZhuCai;
            hero->dishes = d;
        }
        hero->isBusy = c.heroBusy;
        EXPECT_EQ(Where(hero->DishesToCook()), c.heroPick);
        if (cold) {
            EXPECT_EQ(Where(cold->DishesToCook()), c.coldPick);
            // Removed at once, because no frame runs between rows and a deferred destroy would
            // leave this chef standing in the kitchen for the next one.
            engine::Object::DestroyImmediate(cold->gameObject());
        }
        // The same owner chef serves all rows, so he must go into the next one idle and
        // empty-handed.
        hero->isBusy = false;
        hero->dishes.reset();
    }
    MenuManager::instance()->Menus.clear();
}

// Follows two dishes of one order through the same stove. The first shows the cooking rate and the
// exact worth of a tap, the second what happens when taps overshoot.
TEST_F(Chefs, TheOwnerChefCooksAtTheStoveAndEveryTapTakesTimeOff) {
    HeroController* hero = Spawn<HeroController>("YG101", eNPCType::Hero);
    ASSERT_NE(hero, nullptr);
    Seconds(0.5f);
    std::shared_ptr<Menu> order = Order("ZZ");
    Dishes* first = order->dishesGroup[0].get();
    Dishes* second = order->dishesGroup[1].get();
    KitchenSeat* stove = KitchenManager::instance->SeatOf(eMenuType::ZhuCai);
    ASSERT_NE(stove, nullptr);
    ASSERT_TRUE(Until([&] { return first->isCooking; }, 20)) << "the check takes the dish, the chef walks to the stove";
    EXPECT_TRUE(hero->isBusy);
    EXPECT_EQ(first->chef.get(), hero);
    EXPECT_TRUE(stove->popUpOpen());
    const engine::Vector3 at = hero->transform()->position();
    const engine::Vector3 entry = stove->EntryPoint->transform()->position();
    // Adds up the sideways and the vertical distance and ignores depth, so the chef may stand a
    // little off the entry point.
    EXPECT_LT(std::abs(at.x - entry.x) + std::abs(at.y - entry.y), 0.6f);

    // A step lasts at least 0.05 s but takes off 0.05 s of cooking, however long the frame.
    // The cook speed of the record (its skills and clothes, in percent) is read at every step.
    EmployeeData* record = hero->employeeData;
    ASSERT_NE(record, nullptr);
    // The speed is a percentage on top of the normal rate: a cookSpeed of 20 would give 0.05 * 1.2
    // = 0.06 s per step.
    const float perStep = 0.05f * (record->cookSpeed() / 100 + 1);
    const float before = first->LeftTime;
    // Every frame is longer than the 0.05 s step, so each gives one step. At a cookSpeed of 0,
    // twenty frames take 1 s off the dish although 1.2 s pass. The check allows for one step more
    // or less.
    for (int i = 0; i < 20; ++i) Frame(0.06f);
    EXPECT_NEAR(first->LeftTime, before - 20 * perStep, perStep + 0.001f);
    // Each tap of the stove takes its seconds off at once.
    const float tap = ChefControllerBase::TapSeconds();
    // With a tap worth nothing, the two tap checks below would pass without the button doing
    // anything.
    ASSERT_GT(tap, 0);
    // Read right before the click with no frame between, so the difference is the tap alone and
    // holds no cooking step.
    const float untapped = first->LeftTime;
    stove->btnCook->OnClicked();
    EXPECT_FLOAT_EQ(first->LeftTime, untapped - tap);
    Seconds(0.3f, 0.06f);  // past the button's repeat guard
    // Read afresh, because the chef went on cooking during the wait.
    const float second_tap = first->LeftTime;
    stove->btnCook->OnClicked();
    EXPECT_FLOAT_EQ(first->LeftTime, second_tap - tap);
    ASSERT_TRUE(Until([&] { return first->cookFinished(); }, 5, 0.05f));
    // Both marks come off a finished dish. It is still not picked again, since a dish with no time
    // left is passed over whatever its marks say.
    EXPECT_FALSE(first->isCooking);
    EXPECT_FALSE(first->occupied);
    // Straight on to the next dish of the order.
    ASSERT_TRUE(Until([&] { return second->isCooking; }, 2, 0.05f));
    // The finished dish moves to preDishes while the chef is already busy with the next one.
    EXPECT_EQ(hero->preDishes.get(), first);
    // Taps may take the time below nothing; the next step ends the dish at 0.
    bool below = false;
    for (int i = 0; i < 40 && !below; ++i) {
        // LeftTime is read straight after the click, before a cooking step can bring it back to 0.
        // The wait is skipped once it is negative, so that value is still there when the loop
        // ends.
        stove->btnCook->OnClicked();
        below = second->LeftTime < 0;
        if (!below) Seconds(0.25f, 0.05f);
    }
    ASSERT_TRUE(below);
    Seconds(0.1f, 0.05f);
    // Compared exactly: the step that ends the dish must set the time to 0 and not leave the
    // negative rest.
    EXPECT_EQ(second->LeftTime, 0);
    EXPECT_FALSE(second->isCooking);
    // With nothing left to cook, the chef must let go of his dish and return to patrolling by
    // himself.
    Seconds(1);
    EXPECT_FALSE(hero->isBusy);
    EXPECT_FALSE(hero->dishes);
    EXPECT_TRUE(hero->isPatrolling);
    EXPECT_TRUE(order->AllCooked());
    MenuManager::instance()->Menus.clear();
}

// The expected totals add up as 1 for the three dishes of the first order, 1 for the second order,
// then 1 for each of the two orders placed after the pause: 2, then 4.
TEST_F(Chefs, AStationChefCastsOncePerOrderAndAgainAfterIdling) {
    // The owner chef could cook cold dishes if he were alone. With a cold-dish chef present he
    // must leave them, or the chef check below would fail.
    Spawn<HeroController>("YG101", eNPCType::Hero);
    auto* cold = Spawn<CountingQianCai>("YG201", eNPCType::QianCaiChef);
    ASSERT_NE(cold, nullptr);
    Seconds(0.5f);
    std::shared_ptr<Menu> a = Order("QQQ");
    std::shared_ptr<Menu> b = Order("Q");
    // The chef works through the orders in turn, so waiting for the second one covers the first as
    // well.
    ASSERT_TRUE(Until([&] { return b->AllCooked(); }, 60, 0.05f));
    EXPECT_TRUE(a->AllCooked());
    EXPECT_EQ(cold->casts, 2) << "three dishes of one order, then one of another";
    for (auto& d : a->dishesGroup) EXPECT_EQ(d->chef.get(), cold);
    // Long enough for the chef to run out of work, which is what makes the next dish count as the
    // first after idling.
    Seconds(2);
    Order("Q");
    Order("Q");
    // Order appends, so back() is the second of the two new orders.
    ASSERT_TRUE(Until([&] { return MenuManager::instance()->Menus.back()->AllCooked(); }, 30, 0.05f));
    EXPECT_EQ(cold->casts, 4) << "the first dish after idling casts, and the next order's";
    MenuManager::instance()->Menus.clear();
}

// The dish must be handed back in full: with occupied or isCooking still set, DishesToCook would
// pass it over and no later chef could finish it.
TEST_F(Chefs, AChefThatGoesMidDishLeavesItForAnother) {
    HeroController* hero = Spawn<HeroController>("YG101", eNPCType::Hero);
    std::shared_ptr<Menu> order = Order("Z");
    Dishes* dish = order->dishesGroup[0].get();
    ASSERT_TRUE(Until([&] { return dish->isCooking; }, 20, 0.05f));
    Seconds(1, 0.05f);
    engine::Object::Destroy(hero->gameObject());
    // Destroy takes effect with the frame, so the time left is read only after it. From then on
    // the value must stand still.
    Frame();
    const float left = dish->LeftTime;
    Seconds(1, 0.05f);
    EXPECT_FALSE(dish->isCooking);
    EXPECT_FALSE(dish->occupied);
    EXPECT_FLOAT_EQ(dish->LeftTime, left) << "the time cooked is kept";
    EXPECT_FALSE(KitchenManager::instance->SeatOf(eMenuType::ZhuCai)->popUpOpen());
    // A new body of the same type, with no new order placed, so it can only finish by picking up
    // the dish left behind.
    HeroController* next = Spawn<HeroController>("YG101", eNPCType::Hero);
    ASSERT_TRUE(Until([&] { return dish->cookFinished(); }, 20, 0.05f));
    EXPECT_EQ(dish->chef.get(), next);
    MenuManager::instance()->Menus.clear();
}

// Both kinds of chef go through the same steps in the same room. DishesToCook is called directly
// with no frame run, so each answer depends only on the menu and the flags set just before.
TEST_F(Chefs, RoomChefsCookTheirRoomsOrderAndThePlaceholderWaitsForTheTap) {
    RoomTableBase* table = RoomTable(1);
    ASSERT_NE(table, nullptr);
    for (bool hired : {false, true}) {
        SCOPED_TRACE(hired ? "hired chef" : "placeholder");
        RoomChefControllerBase* chef = hired ? static_cast<RoomChefControllerBase*>(Spawn<Room1ChefController>("YG301", eNPCType::Room1Chef))
                                             : Spawn<Room1ChefController>("YG000", eNPCType::Room1Chef);
        ASSERT_NE(chef, nullptr);
        EXPECT_EQ(chef->isVirtual(), !hired);
        EXPECT_EQ(chef->table.get(), table);
        // A hired chef and the placeholder cook at different seats of the same table.
        EXPECT_EQ(chef->GetCookSeat(), hired ? table->Cook.get() : table->VirtualCook.get());
        EXPECT_EQ(chef->DishesToCook(), nullptr) << "no group in the room";

        auto menu = std::make_shared<Menu>();
        for (int i = 0; i < 3; ++i) {
            auto d = std::make_shared<Dishes>();
            d->menu = menu.get();
            // The times left are 0, 2 and 2, so the right pick is the dish at index 1 and a chef
            // that simply took the first one would be caught.
            d->CookTime = d->LeftTime = i == 0 ? 0 : 2;
            menu->dishesGroup.push_back(d);
        }
        // Both kinds start with autoCook off and the button shown, so for the hired chef the
        // hidden button below is a real change.
        menu->autoCook = false;
        table->tablePanel->ShowManualCook(true, nullptr);
        MenuManager::instance()->Room1Menu = menu;
        if (!hired) {
            EXPECT_EQ(chef->DishesToCook(), nullptr) << "the placeholder waits for the tap";
            EXPECT_TRUE(table->tablePanel->ManualCook->gameObject()->activeSelf());
            // Sets the flag directly in place of a tap; the tap itself is covered by the whole
            // visit further down.
            menu->autoCook = true;
        }
        // For a hired chef this call does more than look: it also hides the manual-cook button, as
        // the next check shows.
        EXPECT_EQ(chef->DishesToCook(), menu->dishesGroup[1].get()) << "the first unfinished dish";
        if (hired) {
            EXPECT_FALSE(table->tablePanel->ManualCook->gameObject()->activeSelf()) << "a hired chef needs no tap";
        }
        for (auto& d : menu->dishesGroup) d->LeftTime = 0;
        EXPECT_EQ(chef->DishesToCook(), nullptr) << "all cooked";
        // Emptied before the next pass, which begins by expecting that a chef without a group
        // finds nothing to cook.
        MenuManager::instance()->Room1Menu.reset();
        engine::Object::DestroyImmediate(chef->gameObject());
    }
}

// A private room's whole visit: the group is seated at its table at once, orders, the room's chef
// cooks every dish and serves the order with the last one, the group eats, pays and leaves.
TEST_F(Chefs, ARoomGroupIsSeatedCookedForServedAndLeavesItsRoomEmpty) {
    RoomTableBase* table = RoomTable(1);
    ASSERT_NE(table, nullptr);
    auto* chef = Spawn<Room1ChefController>("YG000", eNPCType::Room1Chef);
    WaiterController* waiter = Spawn<WaiterController>("YG401", eNPCType::Waiter);
    CasherController* cashier = Spawn<CasherController>("YG501", eNPCType::Cahser);
    ASSERT_TRUE(chef && waiter && cashier);
    Frame();
    EXPECT_TRUE(table->CanSit());

    // The spawner seats a group of seven at the first free room table whose chef is free.
    CustomerGroupManager* spawner = CustomerGroupManager::instance();
    ASSERT_FALSE(spawner->roomGroupCfgs.empty());
    spawner->StartCreateRoomGroup();
    ASSERT_TRUE(Until([&] { return table->customerGroupController() != nullptr; }, 3));
    // Stopped after the first group, because a second one could take the room again and spoil the
    // checks at the end that it is empty.
    spawner->StopCreateRoomGroup();
    auto* group = dynamic_cast<RoomCustomerGroupController*>(table->customerGroupController());
    ASSERT_NE(group, nullptr);
    // Turns false once the group is destroyed. The plain pointer gives no such sign and must not
    // be used after the group has walked out.
    engine::Ref<CustomerGroupController> ref(group);
    EXPECT_FALSE(table->CanSit());
    ASSERT_TRUE(Until([&] { return group->status == eGroupStatus::WaitDishes; }, 60)) << "the waiter takes the order";
    EXPECT_TRUE(spawner->queuingGroups.empty()) << "a room group never queues";
    // The room's slot, the table and the group must all share one menu object, not equal copies,
    // since the chef's progress is read through each of them.
    EXPECT_EQ(MenuManager::instance()->Room1Menu, group->menu);
    EXPECT_EQ(table->menu(), group->menu);
    EXPECT_TRUE(std::find(MenuManager::instance()->Menus.begin(), MenuManager::instance()->Menus.end(), group->menu) ==
                MenuManager::instance()->Menus.end())
        << "not a hall order";
    EXPECT_EQ(group->menu->dishesGroup.size(), 10u);

    // The placeholder cooks nothing until the manual-cook tap.
    EXPECT_FALSE(group->menu->autoCook);
    ASSERT_TRUE(table->tablePanel->ManualCook->gameObject()->activeSelf());
    // Gives the placeholder time to start wrongly; checking at once would prove nothing.
    Seconds(3);
    EXPECT_FALSE(chef->isBusy);
    for (auto& d : group->menu->dishesGroup) EXPECT_FALSE(d->occupied);
    table->tablePanel->ManualCookClicked();
    EXPECT_FALSE(table->tablePanel->ManualCook->gameObject()->activeSelf());
    EXPECT_TRUE(group->menu->autoCook);
    ASSERT_TRUE(Until([&] { return chef->isBusy; }, 2));
    ASSERT_TRUE(Until([&] { return chef->dishes && chef->dishes->isCooking; }, 10));
    EXPECT_TRUE(table->VirtualCook->popUpOpen()) << "the placeholder's stove shows the dish";
    // Served only with the last dish.
    bool servedEarly = false;
    ASSERT_TRUE(Until([&] {
        // Looks at the group on every poll and remembers a slip, since a check made only at the
        // end could not tell an early serving from one at the right time.
        servedEarly |= !group->menu->AllCooked() && group->status != eGroupStatus::WaitDishes;
        return group->menu->AllCooked();
    }, 200));
    EXPECT_FALSE(servedEarly);
    for (auto& d : group->menu->dishesGroup) EXPECT_EQ(d->chef.get(), chef);
    // There is no wait before this check: the group must be eating by the same poll that finds the
    // last dish cooked, with no walk by the waiter between.
    EXPECT_EQ(group->status, eGroupStatus::HavingMeal);
    EXPECT_EQ(table->status, eTableStatus::HavingMeal);
    // Taken before the cashier collects, so the rise below comes from this visit's payment.
    const int64_t gold = Gold();
    ASSERT_TRUE(Until([&] { return table->status == eTableStatus::WaitForCleanUp; }, 300)) << "the cashier collects";
    EXPECT_GT(Gold(), gold);
    ASSERT_TRUE(Until([&] { return !ref; }, 60)) << "the group walks out";
    EXPECT_FALSE(MenuManager::instance()->Room1Menu) << "the room's menu slot is empty again";
    ASSERT_TRUE(Until([&] { return table->status == eTableStatus::Empty; }, 60)) << "the waiter clears the room";
    EXPECT_TRUE(table->CanSit());
}

// No waiter is spawned, so the test plays that part: it takes the order and later sends it out
// from the pass.
TEST_F(Chefs, WithTheOwnerChefThePassOffersTheOrderOnceItsLastDishIsCooked) {
    Spawn<HeroController>("YG101", eNPCType::Hero);
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitOrdering; }));
    TapOrder(g->table.get());
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitDishes; }));
    DishPanel* panel = g->menu->dishPanel.get();
    ASSERT_NE(panel, nullptr);
    // The owner chef is alone and takes dishes in list order, so once the last one is cooking the
    // others are done. The button must still be hidden at that point.
    ASSERT_TRUE(Until([&] { return g->menu->dishesGroup.back()->isCooking; }, 120));
    EXPECT_FALSE(panel->DishOKButton->gameObject()->activeSelf());
    ASSERT_TRUE(Until([&] { return g->menu->AllCooked(); }, 60));
    EXPECT_TRUE(panel->DishOKButton->gameObject()->activeSelf());
    panel->DishOKButtonClicked();
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::HavingMeal; }, 2));
}

TEST_F(Chefs, TheRoomSpawnerSeatsAGroupWhereTheRoomsChefIsFree) {
    RoomTableBase* one = RoomTable(1);
    RoomTableBase* two = RoomTable(2);
    ASSERT_TRUE(one && two);
    auto* first = Spawn<Room1ChefController>("YG000", eNPCType::Room1Chef);
    auto* second = Spawn<Room2ChefController>("YG000", eNPCType::Room2Chef);
    ASSERT_TRUE(first && second);
    Frame();
    // Set by hand before the spawner starts, so room 1 is passed over although its table is free.
    first->isBusy = true;
    CustomerGroupManager::instance()->StartCreateRoomGroup();
    ASSERT_TRUE(Until([&] { return two->customerGroupController() != nullptr; }, 3));
    EXPECT_EQ(one->customerGroupController(), nullptr) << "a busy room chef gets no group";
    first->isBusy = false;
    const auto* row = CustomerGroupController::SceneRow();
    ASSERT_NE(row, nullptr);
    // Looks 1.5 s before the next cycle is due, then allows 3 s more. With a roomBornTime of 30,
    // the room must still be empty at 28.5 s and taken by 31.5 s.
    Seconds(static_cast<float>(row->roomBornTime) - 1.5f);
    EXPECT_EQ(one->customerGroupController(), nullptr) << "one group per cycle";
    ASSERT_TRUE(Until([&] { return one->customerGroupController() != nullptr; }, 3));
    CustomerGroupManager::instance()->StopCreateRoomGroup();
}

TEST_F(Chefs, ANewBodyFacesTheWayTheOldOneDid) {
    HeroController* hero = Spawn<HeroController>("YG101", eNPCType::Hero);
    ASSERT_NE(hero, nullptr);
    Frame();
    ASSERT_TRUE(hero->SkeletonAnimator->SkeletonBody);
    hero->StopPatrol();  // standing still, so only the reload could turn it
    hero->Towards(eTowardDir::LeftDown);
    // A horizontal scale of -1 is the mirrored figure, here the one facing left.
    EXPECT_EQ(hero->SkeletonAnimator->SkeletonBody->skeleton.ScaleX, -1);
    // Kept only to compare addresses, which proves that the body was really replaced; it is not
    // read after the reload.
    ControllerBody* old = hero->controllerBody();
    hero->LoadSkinBody(hero->BodyTemplate());
    Frame();
    ASSERT_NE(hero->controllerBody(), old);
    ASSERT_TRUE(hero->SkeletonAnimator->SkeletonBody);
    EXPECT_EQ(hero->SkeletonAnimator->SkeletonBody->skeleton.ScaleX, -1);
}

// Clothes are worn on the employee's own body (the sample has no body per clothes), in the colour
// the staff screens show them in.
TEST_F(Chefs, ClothesChangedInTheHallKeepABodyInTheClothesColour) {
    HeroController* hero = Spawn<HeroController>("YG101", eNPCType::Hero);
    ASSERT_NE(hero, nullptr);
    Frame();
    // Only one body was spawned, so the last record is the owner chef's.
    EmployeeData* record = records.back().get();
    ASSERT_GE(record->skins.size(), 2u);
    ASSERT_TRUE(hero->SkeletonAnimator->SkeletonBody);
    const auto colourOf = [&](const EmployeeSkinData& s) { return EmployeeLook("YG101", s.wearCfg).body; };
    EXPECT_EQ(hero->SkeletonAnimator->SkeletonBody->bodyColor, colourOf(*record->curSkin()));
    // Picks whichever of the first two clothes is not being worn, so the change below is a real
    // one.
    EmployeeSkinData& other = record->curSkin() == &record->skins[0] ? record->skins[1] : record->skins[0];
    // These two checks guard the test itself: clothes with a body of their own would take another
    // path, and equal colours would hide a change that never happened.
    ASSERT_FALSE(engine::Templates::Has(other.wearCfg->template_));
    ASSERT_NE(colourOf(other), colourOf(*record->curSkin()));
    record->ChangeSkin(other);
    Frame();
    ASSERT_NE(hero->controllerBody(), nullptr) << "still in the hall";
    ASSERT_TRUE(hero->SkeletonAnimator->SkeletonBody);
    EXPECT_EQ(hero->SkeletonAnimator->SkeletonBody->bodyColor, colourOf(other));
    EXPECT_EQ(hero->SkeletonAnimator->SkeletonBody->skeleton.Skin(), other.wearCfg->skin);
}

// The tap comes while the waiter is already on the way, so two servings of the same order compete
// and the player's must win.
TEST_F(Chefs, TheWaiterLeavesTheServingToAPlayerWhoTapsThePassFirst) {
    HeroController* hero = Spawn<HeroController>("YG101", eNPCType::Hero);
    WaiterController* waiter = Spawn<WaiterController>("YG401", eNPCType::Waiter);
    ASSERT_TRUE(hero && waiter);
    CustomerGroupController* g = Group("G201");
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::WaitDishes; }, 60)) << "the waiter takes the order";
    ASSERT_TRUE(Until([&] { return g->menu->AllCooked(); }, 120)) << "the owner chef cooks it";
    // The handle is set for as long as the serving job runs, so it shows both the start here and
    // the drop further down.
    ASSERT_TRUE(Until([&] { return static_cast<bool>(waiter->GoTableToServeCo); }, 2)) << "the waiter goes for the plates";
    Table* t = g->table.get();
    EXPECT_EQ(t->servingWaiter.get(), waiter);
    DishPanel* panel = g->menu->dishPanel.get();
    ASSERT_NE(panel, nullptr);
    panel->DishOKButtonClicked();
    // The tap marks the menu at once; the waiter finds out later, which is why the next line
    // waits.
    EXPECT_TRUE(g->menu->manulServed);
    ASSERT_TRUE(Until([&] { return !waiter->GoTableToServeCo; }, 3)) << "the job is dropped";
    ASSERT_TRUE(Until([&] { return g->status == eGroupStatus::HavingMeal; }, 2)) << "the player's tray arrives";
    // The waiter's claim on the table must be gone as well, not just the job.
    EXPECT_NE(t->servingWaiter.get(), waiter);
}

}  // namespace
}  // namespace customer_test
