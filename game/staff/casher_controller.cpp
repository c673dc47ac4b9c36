// The cashier's work. It claims the table it walks to, so two cashiers never collect one bill.
#include "game/staff/casher_controller.h"

#include "game/extensions/game_random.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/table_manager.h"
#include "game/staff/employee_data.h"

namespace Tolmek_HotFix {

namespace {
engine::Vector3 PointOf(engine::GameObject* g, const engine::Vector3& otherwise) {
    return g ? g->transform()->position() : otherwise;
}
}  // namespace

// Picks a random child of the patrol group, or the group itself when it has no children, and
// shifts it by up to 0.5 on each axis. Without a group the cashier stays where it stands. The
// child count is passed as the upper bound, so the index relies on Range excluding it.
engine::Vector3 CasherController::GetPatrolPoint() {
    engine::GameObject* group = MapManager::instance()->mapPoints ? MapManager::instance()->mapPoints->CasherPatrolPoint.get() : nullptr;
    if (!group) return transform()->position();
    const auto& children = group->transform()->Children();
    engine::Vector3 p = children.empty()
                            ? group->transform()->position()
                            : children[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(children.size())))]->transform()->position();
    p.x += GameRandom::Range(-0.5f, 0.5f);
    p.y += GameRandom::Range(-0.5f, 0.5f);
    return p;
}

void CasherController::GoWork() {
    engine::GameObject* bar = MapManager::instance()->mapPoints ? MapManager::instance()->mapPoints->CasherPoint.get() : nullptr;
    Teleport(PointOf(bar, transform()->position()));
    Towards(eTowardDir::RightDown);
    StartPatrol();
}

// Goes by list order, not distance. A table already claimed by this cashier still qualifies.
Table* CasherController::FindTableToPay() const {
    if (!TableManager::instance) return nullptr;
    for (auto& t : TableManager::instance->allTables) {
        Table* table = t.get();
        if (!table || table->status != eTableStatus::WaitForPayment) continue;
        if (table->servingCasher && table->servingCasher.get() != this) continue;
        return table;
    }
    return nullptr;
}

void CasherController::DoSecondUpdate() {
    if (isBusy) return;
    Table* t = FindTableToPay();
    if (!t) return;
    // The claim must precede the start, because the payment routine reads its target from table
    // and turns back if that is empty.
    Claim(t);
    StartGoPayment();
}

void CasherController::Claim(Table* t) {
    table = t;
    if (t) t->servingCasher = this;
}

void CasherController::ReleaseTable() {
    // Only this cashier's own claim is cleared, so a table that has passed to another cashier
    // keeps its new one.
    if (table && table->servingCasher.get() == this) table->servingCasher.reset();
    table.reset();
}

void CasherController::StartGoPayment() {
    // The walk back is stopped first; otherwise two routines would move the same body at once.
    StopGoBackToCashBar();
    StopGoPayment();
    SetBusy(true);
    GoPaymentCo = StartCoroutine(DoGoPayment());
}

// Ends the routine and its watch but leaves the busy flag and the claim, which DoGoBackToCashBar
// or the teardown clears.
void CasherController::StopGoPayment() {
    if (GoPaymentCo) StopCoroutine(GoPaymentCo);
    GoPaymentCo.reset();
    ClearWatch();
}

void CasherController::GoBackToCashBar() {
    StopGoBackToCashBar();
    GoBackToCashBarCo = StartCoroutine(DoGoBackToCashBar());
}

void CasherController::StopGoBackToCashBar() {
    if (GoBackToCashBarCo) StopCoroutine(GoBackToCashBarCo);
    GoBackToCashBarCo.reset();
}

engine::Routine CasherController::DoGoPayment() {
    StopPatrol();
    Table* t = table.get();
    if (!t) {
        GoBackToCashBar();
        co_return;
    }
    // The watch covers only the walk and is cleared on arrival, before the payment itself can
    // change the status. Its callback drops this routine and sends the cashier back.
    StartWatch(t, eTableStatus::WaitForPayment, [this] {
        StopGoPayment();
        GoBackToCashBar();
    });
    BehaviorMoveTo walk;
    walk.Add(this);
    engine::Vector3 target = t->GetWaiterPoint();
    co_await walk.Do(target, "walk");
    ClearWatch();
    // The table may have gone during the walk, so it is checked again through the reference and
    // not through the raw pointer t.
    if (!table) {
        GoBackToCashBar();
        co_return;
    }
    // The cast comes first, so a skill that makes payment immediate acts on this payment.
    CastSkill3(0);
    table->CasherHideCustomerWaitPayment();
    Log((employeeData ? employeeData->id : std::string("?")) + " 收款 " + table->gameObject()->name);
    LookAt(table->transform()->position());
    Play("cash");
    while (table && table->status == eTableStatus::WaitForPayment) co_await engine::NextFrame{};
    GoPaymentCo.reset();
    GoBackToCashBar();
}

engine::Routine CasherController::DoGoBackToCashBar() {
    // Busy flag and claim are given up before the walk, so the cashier can accept a new bill on
    // the way; StartGoPayment then cancels this routine.
    SetBusy(false);
    ReleaseTable();
    engine::GameObject* bar = MapManager::instance()->mapPoints ? MapManager::instance()->mapPoints->CasherPoint.get() : nullptr;
    BehaviorMoveTo walk;
    walk.Add(this);
    engine::Vector3 target = PointOf(bar, transform()->position());
    co_await walk.Do(target, "walk");
    Towards(eTowardDir::RightDown);
    GoBackToCashBarCo.reset();
    StartPatrol();
}

void CasherController::OnTeardown() {
    StopGoPayment();
    StopGoBackToCashBar();
    // Without the release the table would keep a claim from a cashier who is being torn down.
    ReleaseTable();
    EmployeeControllerBase::OnTeardown();
}

}  // namespace Tolmek_HotFix
