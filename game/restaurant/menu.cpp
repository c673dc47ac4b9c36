/*
 * Takes an order through cooking and serving and off the kitchen pass. Menu tells which dishes are
 * still to cook, passes finished ones to its panel, and moves group and table on to eating.
 * MenuManager pairs orders and panels from both sides: Add seeks a free panel for a new order,
 * ArrangeDishPanel a waiting order for a free panel. The two sides meet in ClearDishPanel, where
 * the order of steps matters.
 */
#include "game/restaurant/menu.h"

#include <algorithm>

#include "game/core/delay_calls.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/table.h"

namespace Tolmek_HotFix {

Menu::~Menu() {
    // Dishes are shared and may outlive the menu. A dish that already points to another menu keeps
    // that link.
    for (auto& d : dishesGroup)
        if (d && d->menu == this) d->menu = nullptr;
}

void Menu::Add(const std::vector<std::shared_ptr<Dishes>>& dishes) {
    for (const auto& d : dishes) Add(d);
}

void Menu::Add(std::shared_ptr<Dishes> dish) {
    if (!dish) return;
    dishesGroup.push_back(std::move(dish));
}

void Menu::AddSkill(SkillBase* skill) {
    if (std::find(skills.begin(), skills.end(), skill) == skills.end()) skills.push_back(skill);
}

bool Menu::AllCooked() {
    // Dishes must be added before the first call: an empty menu answers true, and once that is
    // kept, GetNotCookedDishes returns null even for dishes added later.
    if (_allCooked) return true;
    for (const auto& d : dishesGroup)
        if (d && d->LeftTime != 0) return false;
    _allCooked = true;
    return true;
}

Dishes* Menu::GetNotCookedDishes(eMenuType type) {
    if (AllCooked()) return nullptr;
    // The dish is not reserved here; until it is marked occupied or cooking, the next call returns
    // it again.
    for (const auto& d : dishesGroup)
        if (d && d->type == type && !d->occupied && !d->isCooking && d->LeftTime != 0) return d.get();
    return nullptr;
}

Dishes* Menu::GetNotCookedDishes() {
    if (AllCooked()) return nullptr;
    for (const auto& d : dishesGroup)
        if (d && !d->occupied && !d->isCooking && d->LeftTime != 0) return d.get();
    return nullptr;
}

void Menu::CookDone(Dishes* dish) {
    if (DishPanel* p = dishPanel.get()) p->DishCookDone(dish);
}

std::shared_ptr<Menu> Menu::shared_from_this_or_null() {
    std::weak_ptr<Menu> w = weak_from_this();
    return w.lock();
}

int Menu::GroupSize() const {
    CustomerGroupController* g = customerGroupController.get();
    return g ? static_cast<int>(g->customerControllers.size()) : 0;
}

void Menu::Serve() {
    CustomerGroupController* g = customerGroupController.get();
    // A group serves once: a second serving (a late delayed call) would move a leaving group back.
    if (!g || g->status != eGroupStatus::WaitDishes) return;
    g->status = eGroupStatus::HavingMeal;
    if (Table* t = g->table.get()) {
        t->status = eTableStatus::HavingMeal;
        t->ShowTableDishes();
    }
}

void Menu::ServeDish(float delay) {
    if (delay == 0) {
        Serve();
        return;
    }
    // A weak pointer, so the timer does not keep a dropped order alive; its serving then simply
    // lapses.
    std::weak_ptr<Menu> self = weak_from_this();
    Tools::DelayCallOnce::Do(delay, [self] {
        if (auto m = self.lock()) m->Serve();
    });
}

void Menu::ClearDishPanel() {
    // Out of the open orders first: the freed panel takes the oldest order still waiting, which
    // must not be this one again.
    std::shared_ptr<Menu> keep = shared_from_this_or_null();
    // The list may hold the last shared pointer; `keep` stops the menu from being destroyed before
    // the lines below use it.
    MenuManager::instance()->Remove(this);
    if (DishPanel* p = dishPanel.get()) {
        dishPanel.reset();
        p->ServeDish();
    }
}

void MenuManager::Add(std::shared_ptr<Menu> menu) {
    if (!menu) return;
    Menus.push_back(menu);
    if (DishPanelManager* dm = DishPanelManager::instance.get())
        for (auto& p : dm->dishPanels)
            if (p && !p->menu) {
                // Only the first free panel takes the order. With none free it stays in the list
                // without a panel, where ArrangeDishPanel can find it.
                p->SetData(menu);
                break;
            }
}

void MenuManager::Remove(Menu* menu) {
    Menus.erase(std::remove_if(Menus.begin(), Menus.end(), [menu](const std::shared_ptr<Menu>& m) { return m.get() == menu; }),
                Menus.end());
}

void MenuManager::ArrangeDishPanel(DishPanel* panel) {
    if (!panel) return;
    for (auto& m : Menus)
        if (m && !m->dishPanel) {
            panel->SetData(m);
            return;
        }
}

}  // namespace Tolmek_HotFix
