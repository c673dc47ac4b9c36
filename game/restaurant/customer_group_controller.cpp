/*
 * Leads a group of customers from loading to leaving as a state machine run by coroutines. GoQueue
 * brings the group in and seats it, GoEat covers the order and the meal, and GoLeaving the payment
 * and the way out; each hands over to the next and stops the one before. They share status: each
 * step runs only for its own value, and the waiting steps poll it every frame until it changes.
 * Beside them run the patience timer, which seating cancels, and one speech routine for each kind
 * of talk, which ends once status no longer fits.
 */
#include "game/restaurant/customer_group_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/data/player_data.h"
#include "game/extensions/list_extension.h"
#include "game/extensions/transform_extension.h"
#include "game/restaurant/customer_group_manager.h"
#include "game/restaurant/customer_controller.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/player_panel.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/rest_area_manager.h"
#include "game/restaurant/seat.h"
#include "game/restaurant/table.h"
#include "game/restaurant/table_manager.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {

// Walking to the queue counts as well as waiting in it, so the queue talk can begin as soon as the
// group sets off.
bool InQueue(eGroupStatus s) { return s == eGroupStatus::GoQueuing || s == eGroupStatus::Queued; }

// A random child's position of a point group; nothing (logged) for a group without children.
std::optional<engine::Vector3> RandomPoint(engine::GameObject* group) {
    // A missing group or one without children gives no point, and callers then skip the move
    // instead of sending anyone to the origin.
    if (!group) {
        engine::Debug::LogError("地图点位缺失");
        return std::nullopt;
    }
    engine::Transform* child = TransformExtension::mRandomChild(group->transform());
    if (!child) return std::nullopt;
    return child->position();
}

MapPoints* Points() { return MapManager::instance()->mapPoints.get(); }

}  // namespace

CustomerGroupController::CustomerGroupController() { _tag = "CustomerGroupController"; }
CustomerGroupController::~CustomerGroupController() = default;

const Configs::SceneLevelItem* CustomerGroupController::SceneRow() {
    return Configs::Get_SceneLevel(std::to_string(PlayerData::data().sceneLevel()));
}

void CustomerGroupController::SetData(const Configs::CustomerGroupItem* cfg) {
    if (!menu) menu = std::make_shared<Menu>();
    // The menu points back to its group; OnTeardown clears this link because the menu is shared
    // and can outlive the group.
    menu->customerGroupController = this;
    cfg_customerGroup = cfg;
    if (!cfg || cfg->customers.empty()) {
        LogError("顾客组没有成员");
        DestroyGroup();
        return;
    }
    for (const std::string id : cfg->customers) {
        const Configs::NPCItem* npc = Configs::Get_NPC(id);
        if (!npc) {
            // A group that cannot bring all its members would wait at the door for ever.
            LogError("顾客不存在: " + id);
            DestroyGroup();
            return;
        }
        Loader().LoadSceneObject<CustomerController>(
            CustomerController::kTemplate, transform(), [this, npc](CustomerController* c) {
                // The load may finish after the group was destroyed, for example because another
                // member failed.
                if (Destroyed) return;
                if (!c) {
                    LogError("顾客加载失败");
                    DestroyGroup();
                    return;
                }
                // The data must be set before CustomerLoaded, since the last member to arrive
                // starts the whole group at once.
                c->SetData(npc);
                CustomerLoaded(c);
            });
    }
}

void CustomerGroupController::CustomerLoaded(CustomerController* c) {
    customerControllers.emplace_back(c);
    ++loadedCount_;
    if (allCreated()) StartGoQueue();
}

bool CustomerGroupController::allCreated() const {
    return cfg_customerGroup && loadedCount_ == static_cast<int32_t>(cfg_customerGroup->customers.size());
}

// Lists only the members that still exist, so it can be shorter than Size(), which counts the
// configured members and feeds the meal time and the extra dishes.
std::vector<CustomerController*> CustomerGroupController::Customers() const {
    std::vector<CustomerController*> out;
    out.reserve(customerControllers.size());
    for (const auto& c : customerControllers)
        if (CustomerController* p = c.get()) out.push_back(p);
    return out;
}

int32_t CustomerGroupController::Size() const {
    return cfg_customerGroup ? static_cast<int32_t>(cfg_customerGroup->customers.size()) : 0;
}

// Accepts an empty handle and leaves it empty, so callers can stop a routine without knowing
// whether it ever started.
void CustomerGroupController::Stop(engine::CoroutineRef& co) {
    if (co) StopCoroutine(co);
    co.reset();
}

void CustomerGroupController::StartGoQueue() {
    Stop(GoQueueCo);
    Stop(angryCo);
    // Patience starts here, so the teleport and the walk to the queue already use it up.
    angryCo = StartCoroutine(Angry());
    GoQueueCo = StartCoroutine(GoQueue());
}

// The queue chain calls this as its last step and is stopped here, so it and the meal chain do not
// both act on status.
void CustomerGroupController::StartGoEat() {
    Stop(GoEatCo);
    Stop(GoQueueCo);
    GoEatCo = StartCoroutine(GoEat());
}

void CustomerGroupController::StartGoLeaving() {
    Stop(GoQueueCo);
    Stop(GoEatCo);
    Stop(GoLeavingCo);
    GoLeavingCo = StartCoroutine(GoLeaving());
}

void CustomerGroupController::OccupyTable(Table* t) {
    table = t;
    if (t) {
        t->Sit(this);
        Log(gameObject()->name + " 入座 " + t->gameObject()->name);
    }
    // Ends the patience timer. If the table came free during the grace time after AngryLeave,
    // angryCo is the routine already walking the group out; stopping it keeps the group from being
    // destroyed on the way to its meal.
    Stop(angryCo);
    Stop(WaitEmptyCo);
    // Seated groups are no longer waiting in the queue.
    CustomerGroupManager::instance()->RemoveQueuingGroup(this);
}

// ---- patience ----

engine::Routine CustomerGroupController::Angry() {
    // Without a scene row the patience is zero seconds.
    const auto* row = SceneRow();
    engine::WaitForSeconds patience(row ? static_cast<float>(row->queueTime) : 0.0f);
    co_await patience;
    CustomerGroupManager::instance()->RemoveQueuingGroup(this);
    Log(gameObject()->name + " 等太久，生气离开");
    AngryLeave();
    co_await MoveToDestroyPoint();
    DestroyGroup();
}

void CustomerGroupController::AngryLeave() {
    std::vector<CustomerController*> all = Customers();
    // One random member complains for the whole group; without a line or a panel the group leaves
    // silently.
    if (CustomerController* c = ListExtension::mRandom(all)) {
        std::string key = c->cfg_customer ? ListExtension::mRandom(c->cfg_customer->overtimeText) : std::string();
        if (!key.empty() && c->playerPanel) c->playerPanel->Speak(key, 0, kSpeakSeconds);
    }
    Leave();
    Stop(GoEatCo);
    StopAllSpeak();
    Stop(WaitEmptyCo);
    // The queue chain is deliberately left running for kGraceSeconds, during which it can still
    // find a table and call the group back. StillWaitForEmptyTableCo then stops it.
    WaitEmptyCo = StartCoroutine(StillWaitForEmptyTableCo());
}

engine::Routine CustomerGroupController::StillWaitForEmptyTableCo() {
    engine::WaitForSeconds grace(kGraceSeconds);
    co_await grace;
    Stop(GoQueueCo);
}

// ---- arrival and the queue ----

engine::Routine CustomerGroupController::GoQueue() {
    // Each step is chosen by the status the step before it left behind, so a restarted chain goes
    // on from where the group stands. A group that is already Queued goes straight to waiting for
    // a table.
    if (status == eGroupStatus::Birthing) co_await AllTeleportTo();
    if (status == eGroupStatus::Birthed) {
        Table* free = TableManager::instance ? TableManager::instance->FindAnEmptyHallTable() : nullptr;
        // A table that is free on arrival spares the group the queue altogether.
        if (free) {
            co_await SitInTable(free);
            co_return;
        }
        co_await GoQueuing();
    }
    if (status == eGroupStatus::Queued) co_await WaitForEmptyTableInQueue();
}

engine::Routine CustomerGroupController::AllTeleportTo() {
    status = eGroupStatus::Birthing;
    if (auto at = RandomPoint(Points() ? Points()->BirthPoints.get() : nullptr)) {
        BehaviorTeleportTo teleport;
        for (CustomerController* c : Customers()) teleport.Add(c);
        co_await teleport.Do(*at);
    }
    // Status moves on even without a birth point, so the group does not get stuck before entering.
    status = eGroupStatus::Birthed;
}

engine::Routine CustomerGroupController::GoQueuing() {
    CustomerGroupManager::instance()->AddQueuingGroup(this);
    // Status must be set before StartSpeak, because DoSpeak ends at once when status does not fit
    // its kind of talk.
    status = eGroupStatus::GoQueuing;
    StartSpeak(eSpeak::InQueue);
    // Members take usable queue seats in order, one each, and those left over stand at random
    // points. With four members and three usable seats, three sit and the fourth stands.
    std::vector<CustomerController*> pending = Customers();
    engine::WaitForSeconds gap(kEntryGap);
    if (RestAreaManager* rest = RestAreaManager::instance.get()) {
        // A group whose patience ran out while it walked in takes no more seats.
        for (size_t i = 0; i < rest->queueSeats.size() && !pending.empty() && !isLeaving; ++i) {
            QueueSeat* seat = rest->queueSeats[i].get();
            if (!seat || !seat->CanUse()) continue;
            CustomerController* c = pending.front();
            pending.erase(pending.begin());
            if (!c) continue;
            c->MakeQueueSeatBusy(seat);
            if (seat->EntryPoint) c->MoveTo(seat->EntryPoint->transform()->position());
            co_await gap;
        }
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        // The seat loop already waits after each member it sends, so the first standing member
        // needs no further gap.
        if (i > 0) co_await gap;
        if (isLeaving) break;
        CustomerController* c = pending[i];
        if (auto at = RandomPoint(Points() ? Points()->StandQueuePoints.get() : nullptr); at && c) c->MoveTo(*at);
    }
    // References are kept instead of pointers, because the loop runs over many frames and a
    // customer can disappear in the meantime.
    std::vector<engine::Ref<CustomerController>> walking(customerControllers.begin(), customerControllers.end());
    while (true) {
        // Going backwards lets an entry be erased without shifting those still to be visited.
        for (size_t i = walking.size(); i-- > 0;) {
            CustomerController* c = walking[i].get();
            if (c && !c->reachedDestination()) continue;
            if (c) {
                // Each member settles when it arrives, not when the last one does: on its seat if
                // it has one, otherwise idling on its feet.
                QueueSeat* seat = c->queueSeat.get();
                if (seat && !seat->HasSit) seat->SitDown("idle");
                else if (!seat) c->Play("stand_idle");
            }
            walking.erase(walking.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (walking.empty()) break;
        engine::NextFrame next;
        co_await next;
    }
    // Set only after the whole group has arrived, so a table that frees up during the walk is
    // looked for after it.
    status = eGroupStatus::Queued;
}

// Looks for a table once a frame and ends when it finds one or status changes.
engine::Routine CustomerGroupController::WaitForEmptyTableInQueue() {
    while (status == eGroupStatus::Queued) {
        if (Table* free = TableManager::instance ? TableManager::instance->FindAnEmptyHallTable() : nullptr) {
            co_await SitInTable(free);
            co_return;
        }
        engine::NextFrame next;
        co_await next;
    }
}

// ---- to the table ----

engine::Routine CustomerGroupController::SitInTable(Table* t) {
    // The walk takes many frames, so the table is held by reference and checked again before its
    // bonus is cleared.
    engine::Ref<Table> target(t);
    StopSpeak(eSpeak::InQueue);
    // Queue seats are given up and the table is taken before anyone walks, so the queue seats do
    // not stay booked during the walk.
    for (CustomerController* c : Customers()) c->LeaveQueueSeat();
    OccupyTable(t);
    status = eGroupStatus::GoTable;
    // The bonus is read once, so the same value decides at the end whether it has to be undone. A
    // value of 50 adds 0.5 to each customer's speed multiplier.
    float speedUp = t->skillImpactData.goTableSpeedUp;
    if (speedUp != 0)
        for (CustomerController* c : Customers()) c->ExtraSpeed(speedUp);
    std::vector<CustomerController*> all = Customers();
    // Customers and seats are paired by index. A customer without a seat is logged, gets no
    // walking order and so does not hold up the others.
    for (size_t i = 0; i < all.size(); ++i)
        if (i < t->seats.size() && t->seats[i]) all[i]->MakeTableSeatBusy(t->seats[i].get());
        else LogError("餐桌座位不够");
    engine::WaitForSeconds gap(kEntryGap);
    for (CustomerController* c : all) {
        if (Seat* s = c->seat.get(); s && s->EntryPoint) c->MoveTo(s->EntryPoint->transform()->position());
        co_await gap;
    }
    while (true) {
        bool walking = false;
        for (const auto& ref : customerControllers) {
            CustomerController* c = ref.get();
            if (!c) continue;
            if (!c->reachedDestination()) {
                walking = true;
                continue;
            }
            // The HasSit check keeps those already seated from sitting down again on each frame
            // while others still walk.
            if (Seat* s = c->seat.get(); s && !s->HasSit) s->SitDown("idle");
        }
        if (!walking) break;
        engine::NextFrame next;
        co_await next;
    }
    status = eGroupStatus::SitInTable;
    // The table's speed bonus serves one group: it is cleared once that group sits, and its
    // members return to their usual speed.
    if (Table* tt = target.get(); tt && speedUp != 0) {
        tt->skillImpactData.goTableSpeedUp = 0;
        for (CustomerController* c : Customers()) c->ExtraSpeed(0);
    }
    RestaurantHooks::updateTaskProgress(TaskKind::Serve, 1);
    StartGoEat();  // ends this chain
}

// ---- the order ----

engine::Routine CustomerGroupController::GoEat() {
    // Table and group enter WaitOrdering together. The steps below each test status again, so a
    // step whose status was passed over is skipped.
    if (status == eGroupStatus::SitInTable && table) {
        table->ShowCustomerOrder();
        table->status = eTableStatus::WaitOrdering;
        status = eGroupStatus::WaitOrdering;
    }
    if (status == eGroupStatus::WaitOrdering) co_await WaitOrdering();
    if (status == eGroupStatus::Ordering) co_await Ordering();
    if (status == eGroupStatus::WaitDishes) co_await WaitDishes();
    if (status == eGroupStatus::HavingMeal) co_await HavingMeal();
}

engine::Routine CustomerGroupController::WaitOrdering() {
    StartSpeak(eSpeak::WaitOrder);
    // Nothing in this loop changes status; it ends when the order is taken elsewhere and status
    // moves on.
    while (status == eGroupStatus::WaitOrdering) {
        engine::NextFrame next;
        co_await next;
    }
    StopSpeak(eSpeak::WaitOrder);
}

// Draws the types that get one extra dish: two for a group of four, four for a group of seven,
// none for other sizes. OrderType then asks for two dishes of a drawn type and one of the rest.
void CustomerGroupController::CalExtDishes() {
    types.clear();
    std::vector<eMenuType> all(std::begin(MenuTypes::kAll), std::end(MenuTypes::kAll));
    if (Size() == 4) types = ListExtension::mRandom(all, 2);
    else if (Size() == 7) types = ListExtension::mRandom(all, 4);
}

int32_t CustomerGroupController::GetExiDishesCount(eMenuType type) const {
    return std::find(types.begin(), types.end(), type) != types.end() ? 1 : 0;
}

engine::Routine CustomerGroupController::Ordering() {
    CalExtDishes();
    for (CustomerController* c : Customers())
        if (c->IsFront) c->Play("speak");
    // Types are ordered one after another and each pauses for a second, so the order takes about
    // as many seconds as there are types.
    for (eMenuType type : MenuTypes::kAll) co_await OrderType(type);
    AfterOrdering();
}

// The speaker names a dish picked from those just ordered. If none could be ordered nobody speaks,
// but the pause still passes.
engine::Routine CustomerGroupController::OrderType(eMenuType type) {
    int32_t extCount = GetExiDishesCount(type);
    std::vector<std::shared_ptr<Dishes>> dishes = OrderDishes(type, extCount + 1, skillImpactData.expensive);
    std::vector<CustomerController*> all = Customers();
    CustomerController* speaker = ListExtension::mRandom(all);
    std::shared_ptr<Dishes> named = ListExtension::mRandom(dishes);
    if (speaker && named && named->cfg && speaker->playerPanel)
        speaker->playerPanel->SpeakWords(Configs::TranslateLanguage(named->cfg->name), 0, kSpeakSeconds);
    if (menu) menu->Add(dishes);
    engine::WaitForSeconds pause(1);
    co_await pause;
}

std::vector<std::shared_ptr<Dishes>> CustomerGroupController::OrderDishes(eMenuType type, int32_t count, bool expensive) {
    std::vector<RecipeItemData*> candidates;
    for (RecipeItemData* r : RecipeManager::instance()->GetOwnedRecipes())
        if (const auto* cfg = r ? r->cfg() : nullptr; cfg && cfg->type == static_cast<int32_t>(type))
            candidates.push_back(r);
    std::vector<RecipeItemData*> chosen;
    if (candidates.empty()) {
        // Nothing of this type can be cooked: the group orders none of it.
        engine::Debug::LogError(ListExtension::kEmptyRandom);
    } else if (expensive) {
        // Sorted by rising price, so the dearest recipes stand at the end and are taken from
        // there: two out of prices 10, 20 and 30 gives 20 and 30. Each recipe is taken once, so
        // fewer recipes than count give fewer dishes.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](RecipeItemData* a, RecipeItemData* b) { return a->price() < b->price(); });
        // A negative count is raised to zero first, since converting it to size_t would turn it
        // into a huge number.
        size_t take = std::min(candidates.size(), static_cast<size_t>(std::max(count, 0)));
        chosen.assign(candidates.end() - static_cast<std::ptrdiff_t>(take), candidates.end());
    } else {
        std::vector<int> weights;
        for (RecipeItemData* r : candidates) weights.push_back(r->cfg()->orderWeight);
        // Each draw uses the full list of weights, so the same recipe can be ordered more than
        // once; a negative index means no pick and is skipped.
        for (int32_t i = 0; i < count; ++i) {
            int index = Utils::MeetWeightIndex(weights);
            if (index >= 0) chosen.push_back(candidates[static_cast<size_t>(index)]);
        }
    }
    std::vector<std::shared_ptr<Dishes>> out;
    for (RecipeItemData* r : chosen) {
        auto d = std::make_shared<Dishes>();
        d->SetData(menu.get(), r->recipeID);
        out.push_back(std::move(d));
    }
    return out;
}

void CustomerGroupController::AfterOrdering() {
    // The manager and the table share this one menu object, so both see the same dishes.
    // OnTeardown takes it out of the manager again.
    if (menu) MenuManager::instance()->Add(menu);
    if (table) {
        table->SetMenu(menu);
        table->status = eTableStatus::WaitDishes;
    }
    // Set before the talk starts, for DoSpeak checks it first.
    status = eGroupStatus::WaitDishes;
    Log(gameObject()->name + " 点了 " + std::to_string(menu ? menu->dishesGroup.size() : 0) + " 道菜");
    RestaurantHooks::updateTaskProgress(TaskKind::Order, 1);
    StartSpeak(eSpeak::WaitDishes);
}

engine::Routine CustomerGroupController::WaitDishes() {
    // Looks the table up at each call, because it may be gone by the time the dishes have come.
    auto board = [this](bool show) {
        if (Table* t = table.get(); t && t->sceneTableMenu) t->sceneTableMenu->gameObject()->SetActive(show);
    };
    board(true);
    // The waiting talk is not stopped here; DoSpeak notices the changed status at its next turn
    // and ends without another line.
    while (status == eGroupStatus::WaitDishes) {
        engine::NextFrame next;
        co_await next;
    }
    RestaurantHooks::updateTaskProgress(TaskKind::Serving, 1);
    board(false);
}

// ---- the meal ----

float CustomerGroupController::MealSeconds(int32_t eatTime, int32_t customers, float eatSpeed, int32_t blessParam) {
    float b = static_cast<float>(blessParam / 2);
    return (100 - eatSpeed - b) / 100 * static_cast<float>(eatTime * customers);
}

float CustomerGroupController::MealSeconds() const {
    const auto* row = SceneRow();
    float e = skillImpactData.eatSpeed();
    // The blessing that speeds up walking also shortens the meal. Without a scene row the meal
    // time is zero.
    return MealSeconds(row ? row->eatTime : 0, Size(), e, CustomerController::SpeedBlessParam());
}

engine::Routine CustomerGroupController::HavingMeal() {
    StartSpeak(eSpeak::HavingMeal);
    float t = MealSeconds();
    for (CustomerController* c : Customers()) c->Play("eat");
    mealEndCall_.DoDelayCall(t, [this] {
        // The call fires later, so it checks that the group still exists and is still eating
        // before it changes anything.
        if (Destroyed || status != eGroupStatus::HavingMeal) return;
        // A group that cleans up after itself skips the payment wait and goes to DoCleaning; any
        // other group marks itself and its table as waiting for payment.
        if (skillImpactData.selfClean) {
            status = eGroupStatus::DoCleaning;
        } else {
            status = eGroupStatus::WaitForPayment;
            if (Table* tt = table.get()) tt->status = eTableStatus::WaitForPayment;
        }
    });
    while (status == eGroupStatus::HavingMeal) {
        engine::NextFrame next;
        co_await next;
    }
    StopSpeak(eSpeak::HavingMeal);
    if (status == eGroupStatus::DoCleaning) co_await DoPaymentAndClean();
    StartGoLeaving();  // ends this chain
}

// The delayed call cleans the table and sets Leaving, which ends the loop below. GoLeaving then
// finds that status and goes past its payment wait.
engine::Routine CustomerGroupController::DoPaymentAndClean() {
    selfCleanCall_.DoDelayCall(kSelfCleanSeconds, [this] {
        if (Destroyed) return;
        status = eGroupStatus::Leaving;
        if (Table* t = table.get()) t->CleanUp();
    });
    for (CustomerController* c : Customers()) c->Play("clean");
    while (status == eGroupStatus::DoCleaning) {
        engine::NextFrame next;
        co_await next;
    }
    for (CustomerController* c : Customers()) c->LeaveSeat();
    if (Table* t = table.get()) t->CustomerSelfCleanAndPayment();
}

// ---- payment and leaving ----

engine::Routine CustomerGroupController::GoLeaving() {
    if (status == eGroupStatus::WaitForPayment) co_await WaitForPayment();
    // The group walks out only if the wait ended in Leaving; with another status this routine ends
    // without doing anything.
    if (status == eGroupStatus::Leaving) {
        Log(gameObject()->name + " 结账离店");
        // Seats and table are released before the walk, so they are not held until the group has
        // gone.
        Leave();
        co_await MoveToDestroyPoint();
        DestroyGroup();
    }
}

engine::Routine CustomerGroupController::WaitForPayment() {
    StartSpeak(eSpeak::WaitPayment);
    if (Table* t = table.get()) t->ShowCustomerWaitPayment();
    while (status == eGroupStatus::WaitForPayment) {
        engine::NextFrame next;
        co_await next;
    }
    StopSpeak(eSpeak::WaitPayment);
}

engine::Routine CustomerGroupController::MoveToDestroyPoint() {
    // Set before the walk, because GoQueuing can still be running beside it after the patience ran
    // out and checks this flag to stop sending members to seats or standing points.
    isLeaving = true;
    // Without a destroy point there is no walk, and the callers destroy the group on the spot.
    if (auto at = RandomPoint(Points() ? Points()->DestroyPoints.get() : nullptr)) {
        BehaviorMoveTo walk;
        for (CustomerController* c : Customers()) walk.Add(c);
        co_await walk.Do(*at);
    }
}

void CustomerGroupController::Leave() {
    for (CustomerController* c : Customers()) c->LeaveSeat();
    if (Table* t = table.get()) t->Leave();
    for (CustomerController* c : Customers()) c->LeaveQueueSeat();
}

void CustomerGroupController::Clear() {
    // The delayed calls capture this group and are not coroutines, so they are cancelled
    // separately from StopAllCoroutines.
    mealEndCall_.Clear();
    selfCleanCall_.Clear();
    StopAllCoroutines();
    for (engine::CoroutineRef* co : {&angryCo, &GoQueueCo, &GoEatCo, &GoLeavingCo, &WaitEmptyCo, &SpeakInQueueCo,
                                     &SpeakWaitOrderCo, &SpeakWaitDishesCo, &SpeakHavingMealCo, &SpeakWaitPaymentCo})
        co->reset();
}

// Clear stops the group's routines, including one that may be calling this, so callers make it
// their last step.
void CustomerGroupController::DestroyGroup() {
    if (CustomerGroupManager::HasInstance()) CustomerGroupManager::instance()->RemoveQueuingGroup(this);
    engine::Object::Destroy(gameObject());
    Clear();
}

void CustomerGroupController::OnTeardown() {
    // Repeats the cleanup of DestroyGroup, because the object can also be destroyed without
    // passing through it.
    Clear();
    if (CustomerGroupManager::HasInstance()) CustomerGroupManager::instance()->RemoveQueuingGroup(this);
    if (menu) {
        if (MenuManager::HasInstance()) MenuManager::instance()->Remove(menu.get());
        menu->customerGroupController.reset();
    }
    MainMonoBase::OnTeardown();
}

// ---- speech ----

float CustomerGroupController::SpeakInterval() {
    const auto* row = SceneRow();
    // A missing row or a range without both ends gives no interval.
    if (!row || row->customerTextTime.size() < 2) return 0;
    return GameRandom::Range(row->customerTextTime[0], row->customerTextTime[1]);
}

// Placeholders count from 1 and dish types from 0, so {recipe_3} names an ordered dish of type 2.
// The lowest number found in the text is the one filled in, with the same dish at each place it
// occurs.
std::string CustomerGroupController::TranslateWord(const std::string& lanId) {
    std::string text = Configs::TranslateLanguage(lanId);
    for (int i = 0; i < 6; ++i) {
        std::string holder = "{recipe_" + std::to_string(i + 1) + "}";
        if (text.find(holder) == std::string::npos) continue;
        std::vector<Dishes*> ofType;
        if (menu)
            for (const auto& d : menu->dishesGroup)
                if (d && static_cast<int>(d->type) == i) ofType.push_back(d.get());
        Dishes* pick = ListExtension::mRandom(ofType);
        if (!pick || !pick->cfg) return text;  // nothing to name: the line stays as written
        std::string name = Configs::TranslateLanguage(pick->cfg->name);
        // The search goes on behind the inserted name, so a name containing the placeholder itself
        // could not keep the loop running for ever.
        for (size_t at = text.find(holder); at != std::string::npos; at = text.find(holder, at + name.size()))
            text.replace(at, holder.size(), name);
        return text;
    }
    return text;
}

// Returns the member itself, not a copy, so StartSpeak can store the new routine in it. Each kind
// has its own handle and can be stopped alone.
engine::CoroutineRef& CustomerGroupController::SpeakHandle(eSpeak kind) {
    switch (kind) {
        case eSpeak::InQueue: return SpeakInQueueCo;
        case eSpeak::WaitOrder: return SpeakWaitOrderCo;
        case eSpeak::WaitDishes: return SpeakWaitDishesCo;
        case eSpeak::HavingMeal: return SpeakHavingMealCo;
        default: return SpeakWaitPaymentCo;
    }
}

void CustomerGroupController::StartSpeak(eSpeak kind) {
    engine::CoroutineRef& co = SpeakHandle(kind);
    // An earlier routine of this kind is ended first, so the group does not hold the same talk
    // twice at once.
    Stop(co);
    co = StartCoroutine(DoSpeak(kind));
}

void CustomerGroupController::StopSpeak(eSpeak kind) { Stop(SpeakHandle(kind)); }

void CustomerGroupController::StopAllSpeak() {
    for (int k = 0; k < static_cast<int>(eSpeak::Count); ++k) StopSpeak(static_cast<eSpeak>(k));
}

namespace {

// Describes one kind of talk: the status test that keeps it going, the column of the customer row
// its lines come from, and how they are shown. With checkBeforeLine false, a line may still come
// after status has changed during the wait.
struct SpeakKind {
    bool (*runs)(eGroupStatus);
    const std::vector<ConfigString> Configs::CustomerItem::*lines;
    bool translateOnly;  // the plain translation, without the recipe placeholders
    bool checkBeforeLine;
};

const SpeakKind& KindOf(CustomerGroupController::eSpeak kind) {
    // The kind's number is the index, so the rows must stand in the order of the eSpeak values.
    static const SpeakKind kinds[] = {
        {InQueue, &Configs::CustomerItem::waitQueueText, true, true},
        {[](eGroupStatus s) { return s == eGroupStatus::WaitOrdering; }, &Configs::CustomerItem::waitOrderText, true, true},
        {[](eGroupStatus s) { return s == eGroupStatus::WaitDishes; }, &Configs::CustomerItem::waitServeText, false, true},
        {[](eGroupStatus s) { return s == eGroupStatus::HavingMeal; }, &Configs::CustomerItem::waitEatText, false, true},
        {[](eGroupStatus s) { return s == eGroupStatus::WaitForPayment; }, &Configs::CustomerItem::waitCashText, false,
         false},
    };
    return kinds[static_cast<int>(kind)];
}

}  // namespace

engine::Routine CustomerGroupController::DoSpeak(eSpeak kind) {
    const SpeakKind& k = KindOf(kind);
    if (!k.runs(status)) co_return;
    // The first line also waits a random interval, so the group does not speak the moment it
    // enters a state.
    engine::WaitForSeconds first(SpeakInterval());
    co_await first;
    while (true) {
        if (!k.checkBeforeLine || k.runs(status)) {
            std::vector<CustomerController*> all = Customers();
            CustomerController* c = ListExtension::mRandom(all);
            // Speaker and line are drawn anew each time; a customer without a row or lines lets
            // the turn pass in silence.
            std::string key = c && c->cfg_customer ? ListExtension::mRandom(c->cfg_customer->*k.lines) : std::string();
            if (!key.empty() && c->playerPanel) {
                if (k.translateOnly) c->playerPanel->Speak(key, 0, kSpeakSeconds);
                else c->playerPanel->SpeakWords(TranslateWord(key), 0, kSpeakSeconds);
            }
        }
        if (!k.runs(status)) co_return;
        // The time a line stays up is added to the interval, so the next one does not start while
        // it is still showing.
        engine::WaitForSeconds next(SpeakInterval() + kSpeakSeconds);
        co_await next;
    }
}

}  // namespace Tolmek_HotFix
