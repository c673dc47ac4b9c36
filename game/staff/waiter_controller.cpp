// The waiter's work: the claim, the order, the serving of a hall table and the clean-up.
#include "game/staff/waiter_controller.h"

#include "game/extensions/game_random.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/kitchen_seat.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table_manager.h"

namespace Tolmek_HotFix {

namespace {
// Skill ids given to CastSkill3, one when the waiter begins to take an order and one after a table
// has been cleaned.
constexpr int kOrderSkill = 13;
constexpr int kCleanSkill = 12;

// Looked up on each call and possibly null, so callers check it before use.
MapPoints* Points() { return MapManager::instance()->mapPoints.get(); }
}  // namespace

// Deals out the start points in turn: with three points, index 0, 1, 2, 3 gives points 0, 1, 2, 0.
// A group without children is used as a point itself, which also keeps the modulo from dividing by
// zero.
void WaiterController::GoWork() {
    engine::GameObject* starts = Points() ? Points()->WaiterPoints.get() : nullptr;
    engine::Vector3 at = transform()->position();
    if (starts) {
        const auto& children = starts->transform()->Children();
        if (children.empty())
            at = starts->transform()->position();
        else
            at = children[static_cast<size_t>(index) % children.size()]->transform()->position();
    }
    ++index;
    Teleport(at);
    StartPatrol();
}

// Picks a random child of the patrol group and shifts it by up to 0.75 on x and y, so waiters
// don't stop on the same spot. The integer Range must exclude its upper bound, as children.size()
// is no valid index.
engine::Vector3 WaiterController::GetPatrolPoint() {
    engine::GameObject* group = Points() ? Points()->WaiterPatrolPoint.get() : nullptr;
    if (!group) return transform()->position();
    const auto& children = group->transform()->Children();
    engine::Vector3 p = children.empty()
                            ? group->transform()->position()
                            : children[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(children.size())))]->transform()->position();
    p.x += GameRandom::Range(-0.75f, 0.75f);
    p.y += GameRandom::Range(-0.75f, 0.75f);
    return p;
}

// The two effects are optional and are mirrored along with the body: x = -1 flips them, 1 turns
// them back.
void WaiterController::ScaleX(int x) {
    ControllerBase::ScaleX(x);
    const engine::Vector3 s{static_cast<float>(x), 1, 1};
    if (BackEffect) BackEffect->transform()->localScale = s;
    if (FrontEffect) FrontEffect->transform()->localScale = s;
}

bool WaiterController::NeedsWaiter(const Table& t) {
    switch (t.status) {
        case eTableStatus::WaitOrdering:
        case eTableStatus::WaitForCleanUp:
            return true;
        case eTableStatus::WaitDishes: {
            // Dishes count only when all are cooked and no waiter has taken them. A hall table
            // also needs its dish panel, the thing the waiter fetches from.
            Menu* menu = t.menu().get();
            if (!menu || menu->Served || !menu->AllCooked()) return false;
            return !t.inHall || static_cast<bool>(menu->dishPanel);
        }
        default:
            return false;
    }
}

// The first match in list order wins. Tables claimed by a waiter are skipped, so two waiters don't
// go to the same one.
Table* WaiterController::HasTableToServe() const {
    if (!TableManager::instance) return nullptr;
    for (auto& ref : TableManager::instance->allTables) {
        Table* t = ref.get();
        if (t && !t->servingWaiter && NeedsWaiter(*t)) return t;
    }
    return nullptr;
}

void WaiterController::DoSecondUpdate() {
    if (isBusy) return;
    if (Table* t = HasTableToServe()) {
        table = t;
        ArrangeWork();
    }
}

void WaiterController::ArrangeWork() {
    // The job started below sets the flag again. If the status fits no job, the waiter stays free
    // for the next second's check.
    SetBusy(false);
    if (!table) return;
    switch (table->status) {
        case eTableStatus::WaitOrdering: GoTableToOrder(); break;
        case eTableStatus::WaitDishes: GoTableToServeDishes(); break;
        case eTableStatus::WaitForCleanUp: GoTableToCleanUp(); break;
        default: break;
    }
}

void WaiterController::OccupyTable(Table* t) {
    if (t) t->servingWaiter = this;
}

void WaiterController::ReleaseTable() {
    // Gives up only its own claim, so a table another waiter has since taken is left alone.
    if (table && table->servingWaiter.get() == this) table->servingWaiter.reset();
}

void WaiterController::GoTableToOrder() {
    StopPatrol();
    StopGoTableToOrder();
    // Must follow StopGoTableToOrder, which clears the busy flag. The claim comes before the
    // routine starts, so others skip the table during the walk.
    SetBusy(true);
    OccupyTable(table.get());
    GoTableToOrderCo = StartCoroutine(DoGoTableToOrder());
}

void WaiterController::GoTableToServeDishes() {
    StopPatrol();
    StopGoTableToServeDishes();
    SetBusy(true);
    OccupyTable(table.get());
    // Set before the walk and not on delivery. It also keeps RefindWork below from choosing this
    // same table again, which would recurse without end.
    if (Menu* menu = table->menu().get()) menu->Served = true;
    // Room tables are served by their chef as the last dish is done; a waiter sent to one anyway
    // would stay busy with no job, so it looks for other work at once.
    if (table->inHall)
        GoTableToServeCo = StartCoroutine(DoGoTableToServeDishes());
    else
        RefindWork();
}

void WaiterController::GoTableToCleanUp() {
    StopPatrol();
    StopGoTableToCleanUp();
    SetBusy(true);
    OccupyTable(table.get());
    GoTableToCleanUpCo = StartCoroutine(DoGoTableToCleanUp());
}

// The only one of the three stop methods that clears the busy flag; StopJobs relies on it for
// that.
void WaiterController::StopGoTableToOrder() {
    SetBusy(false);
    if (GoTableToOrderCo) StopCoroutine(GoTableToOrderCo);
    GoTableToOrderCo.reset();
}

void WaiterController::StopGoTableToServeDishes() {
    if (GoTableToServeCo) StopCoroutine(GoTableToServeCo);
    GoTableToServeCo.reset();
}

void WaiterController::StopGoTableToCleanUp() {
    if (GoTableToCleanUpCo) StopCoroutine(GoTableToCleanUpCo);
    GoTableToCleanUpCo.reset();
}

void WaiterController::StopJobs() {
    ClearWatch();
    StopGoTableToOrder();
    StopGoTableToServeDishes();
    StopGoTableToCleanUp();
}

void WaiterController::RefindWork() {
    // Released before the search, so the same table can be found again for its next step.
    ReleaseTable();
    if (Table* next = HasTableToServe()) {
        table = next;
        ArrangeWork();
        return;
    }
    SetBusy(false);
    table.reset();
    StartPatrol();
}

// When the watch fires, the running routine is stopped and other work is sought. StopJobs leaves
// the claim in place; RefindWork gives it up.
void WaiterController::WatchJob(eTableStatus status) {
    StartWatch(table.get(), status, [this] {
        StopJobs();
        RefindWork();
    });
}

engine::Routine WaiterController::DoGoTableToOrder() {
    WatchJob(eTableStatus::WaitOrdering);
    BehaviorMoveTo walk;
    walk.Add(this);
    engine::Vector3 target = table->GetWaiterPoint();
    co_await walk.Do(target, "walk");
    // Cleared before the order begins, because the job itself then moves the table out of
    // WaitOrdering and the watch would cut it short.
    ClearWatch();
    if (!table || table->status != eTableStatus::WaitOrdering) {
        // The handle is dropped first: RefindWork may start another order, whose stop call would
        // otherwise stop this routine while it runs.
        GoTableToOrderCo.reset();
        RefindWork();
        co_return;
    }
    table->HideCustomerOrder();
    LookAt(table->transform()->position());
    Play("order");
    CastSkill3(kOrderSkill);
    while (table && table->status == eTableStatus::Ordering) co_await engine::NextFrame{};
    GoTableToOrderCo.reset();
    StopGoTableToOrder();
    RefindWork();
}

engine::Routine WaiterController::DoGoTableToServeDishes() {
    WatchJob(eTableStatus::WaitDishes);
    engine::GameObject* pass = KitchenManager::instance ? KitchenManager::instance->DishesPoint.get() : nullptr;
    BehaviorMoveTo toPass;
    toPass.Add(this);
    engine::Vector3 passAt = pass ? pass->transform()->position() : transform()->position();
    co_await toPass.Do(passAt, "walk");
    ClearWatch();
    // The shared pointer keeps the menu alive during the second walk, even if the table lets go of
    // it. Comparing it later shows whether the same group still sits there.
    std::shared_ptr<Menu> menu = table ? table->menu() : nullptr;
    if (!table || !menu || menu->manulServed || table->status != eTableStatus::WaitDishes) {
        GoTableToServeCo.reset();
        RefindWork();
        co_return;
    }
    // The button is hidden while the menu still refers to the panel; the next call clears that.
    if (menu->dishPanel) menu->dishPanel->HideDishOKButton();
    menu->ClearDishPanel();
    BehaviorMoveTo toTable;
    toTable.Add(this);
    engine::Vector3 tableAt = table->transform()->position();
    co_await toTable.Do(tableAt, "serve");
    Play("stand_idle");
    // The group may have gone while the plates were carried.
    if (table && table->menu() == menu) menu->ServeDish(0);
    GoTableToServeCo.reset();
    RefindWork();
}

engine::Routine WaiterController::DoGoTableToCleanUp() {
    WatchJob(eTableStatus::WaitForCleanUp);
    CleanSeat* seat = table->cleanSeat.get();
    // Kept for the whole job, since the waiter is put back on this point after cleaning.
    engine::Vector3 entry = seat && seat->EntryPoint ? seat->EntryPoint->transform()->position() : table->GetWaiterPoint();
    BehaviorMoveTo walk;
    walk.Add(this);
    co_await walk.Do(entry, "walk");
    ClearWatch();
    if (!table || table->status != eTableStatus::WaitForCleanUp) {
        GoTableToCleanUpCo.reset();
        RefindWork();
        co_return;
    }
    table->DoWaiterHideAnim();
    // Read again, as the seat may have changed during the walk.
    seat = table->cleanSeat.get();
    if (seat && seat->SeatPoint) Teleport(seat->SeatPoint->transform()->position());
    if (seat) Towards(seat->dir);
    Play("clean");
    while (table && table->status == eTableStatus::WaitForCleanUp) co_await engine::NextFrame{};
    Teleport(entry);
    CastSkill3(kCleanSkill);
    if (table) table->HideCleanUp();
    SetBusy(false);
    GoTableToCleanUpCo.reset();
    RefindWork();
}

// Hangs a hidden plate on the body's "DishesBone" and does nothing if the bone is missing. The
// load may finish after the waiter is gone, hence the Destroyed check.
void WaiterController::InjectPanZi() {
    engine::SkeletonAnimation* body = SkeletonAnimator->SkeletonBody.get();
    engine::Skeleton::Bone* bone = body ? body->skeleton.FindBone("DishesBone") : nullptr;
    if (!bone || !bone->node) return;
    Plate = bone->node->gameObject();
    Loader().LoadSceneObject<SceneDishPlate>(SceneDishPlate::kTemplate, bone->node, [this](SceneDishPlate* plate) {
        if (Destroyed || !plate) return;
        engine::Transform* t = plate->transform();
        t->localPosition = {-0.121f, 0.078f, 0};
        t->localEulerAngles = {0, 0, 83.638f};
        waiterPlate = plate;
        plate->gameObject()->SetActive(false);
    });
}

void WaiterController::OnTeardown() {
    // Routines stop first so none can act on the table, then the claim is released while the table
    // reference is still held, and the base class goes last.
    StopJobs();
    ReleaseTable();
    EmployeeControllerBase::OnTeardown();
}

}  // namespace Tolmek_HotFix
