#pragma once
// A group's order (Menu) and the open orders of the restaurant (MenuManager): hall orders wait at
// the kitchen pass in the order placed, each private room holds its own.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/core/main_logic_base.h"
#include "game/core/singleton.h"
#include "game/restaurant/dishes.h"

namespace Tolmek_HotFix {

class CustomerGroupController;
class DishPanel;
class SkillBase;

// Menus are shared: the group, its table, the open-order list and a dish panel hold the same one.
class Menu : public MainLogicBase, public std::enable_shared_from_this<Menu> {
public:
    Menu() { _tag = "Menu"; }
    ~Menu() override;

    std::vector<std::shared_ptr<Dishes>> dishesGroup;
    engine::Ref<CustomerGroupController> customerGroupController;
    engine::Ref<DishPanel> dishPanel;
    bool Served = false;
    bool autoCook = true;
    bool manulServed = false;
    std::vector<SkillBase*> skills;

    void Add(const std::vector<std::shared_ptr<Dishes>>& dishes);
    void Add(std::shared_ptr<Dishes> dish);
    void AddSkill(SkillBase* skill);
    // Every dish has no time left (an empty menu too); a true answer is kept for good.
    bool AllCooked();
    Dishes* GetNotCookedDishes(eMenuType type);
    Dishes* GetNotCookedDishes();
    void CookDone(Dishes* dish);
    // The group starts eating: at once for a delay of exactly 0, else that many seconds later.
    void ServeDish(float delay);
    // Frees the dish panel (it takes the next waiting order) and drops the menu from the open orders.
    void ClearDishPanel();

    // The number of customers of the group (0 without one).
    int GroupSize() const;

private:
    void Serve();
    std::shared_ptr<Menu> shared_from_this_or_null();
    bool _allCooked = false;
};

class MenuManager : public Singleton<MenuManager> {
public:
    std::vector<std::shared_ptr<Menu>> Menus;
    std::shared_ptr<Menu> Room1Menu;
    std::shared_ptr<Menu> Room2Menu;
    std::shared_ptr<Menu> Room3Menu;

    // Appends a hall order; the first free dish panel of the pass shows it.
    void Add(std::shared_ptr<Menu> menu);
    void Remove(Menu* menu);
    // A freed panel takes the oldest open order that has none.
    void ArrangeDishPanel(DishPanel* panel);
};

}  // namespace Tolmek_HotFix
