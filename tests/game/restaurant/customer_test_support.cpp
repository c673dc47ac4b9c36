#include "customer_test_support.h"

#include "game/restaurant/dish_panel.h"
#include "game/ui/button_ext.h"

namespace customer_test {

void CustomerTest::WireTables() {
    // The hall tables take groups once their decorations are owned: all are, here.
    for (Table* t : Tables()) t->Unlock = true;
}

void CustomerTest::LockAllTables() {
    for (Table* t : Tables()) t->Unlock = false;
}
void CustomerTest::UnlockTable(Table* t) { t->Unlock = true; }
// A player taps a bubble once it shows (the group shows it within a frame of its status).
void CustomerTest::Tap(ButtonExt* bubble, void (TablePanel::*click)(), Table* t) {
    Until([&] { return bubble && bubble->gameObject()->activeInHierarchy(); }, 1);
    (t->tablePanel.get()->*click)();
}
void CustomerTest::TapOrder(Table* t) {
    Tap(t->tablePanel->CustomerWaitOrder.get(), &TablePanel::CustomerOrderClicked, t);
}
void CustomerTest::ServeByHand(CustomerGroupController* g) {
    // The kitchen finishes the order, the player taps the pass and the tray reaches the table 1 s later.
    CookAll();
    if (DishPanel* panel = g->menu->dishPanel.get()) panel->DishOKButtonClicked();
    Seconds(1.1f);
}
void CustomerTest::CookAll() {
    // A copy: a finished order may free its panel and reorder the open orders.
    std::vector<std::shared_ptr<Menu>> open = MenuManager::instance()->Menus;
    for (const auto& m : open)
        for (const auto& d : m->dishesGroup)
            if (d && d->LeftTime != 0) {
                d->LeftTime = 0;
                d->CookDone();
            }
}
void CustomerTest::TapPayment(Table* t) {
    Tap(t->tablePanel->CustomerWaitPayment.get(), &TablePanel::CustomerWaitPaymentClicked, t);
}
void CustomerTest::TapClean(Table* t) { Tap(t->tablePanel->WaitCleanUp.get(), &TablePanel::CustomerWaitCleanUpClicked, t); }

}  // namespace customer_test
