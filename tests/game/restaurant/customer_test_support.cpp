#include "customer_test_support.h"

namespace customer_test {

void CustomerTest::WireTables() {
    auto* tm = map->AddComponent<TableManager>();
    TableManager::instance = tm;
    for (auto& t : map->transform()->Find("Tables")->Children()) {
        auto* table = t->AddComponent<Table>();
        for (auto& s : t->transform()->Find("Seats")->Children()) {
            auto* seat = s->AddComponent<Seat>();
            seat->SetDefault();
            table->seats.emplace_back(seat);
        }
        tm->tables.emplace_back(table);
    }
    auto* rest = map->transform()->Find("RestArea")->gameObject()->AddComponent<RestAreaManager>();
    RestAreaManager::instance = rest;
    for (auto& s : map->transform()->Find("RestArea/QueueSeats")->Children()) {
        auto* seat = s->AddComponent<QueueSeat>();
        seat->SetDefault();
        rest->queueSeats.emplace_back(seat);
    }
}

void CustomerTest::LockAllTables() {
    for (Table* t : Tables()) t->Unlock = false;
}
void CustomerTest::UnlockTable(Table* t) { t->Unlock = true; }
void CustomerTest::TapOrder(Table* t) { t->HideCustomerOrder(); }
void CustomerTest::ServeByHand(CustomerGroupController* g) { g->menu->ServeDish(0); }
void CustomerTest::TapPayment(Table* t) { t->PayByTap(); }
void CustomerTest::TapClean(Table* t) { t->CleanUp(); }

}  // namespace customer_test
