// The chefs' shared cooking, the owner chef and the station chefs.
#include "game/staff/chef_controller_base.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "game/events/event_manager.h"
#include "game/extensions/game_random.h"
#include "game/restaurant/kitchen_seat.h"
#include "game/restaurant/menu.h"
#include "game/staff/employee_data.h"
#include "game/staff/employee_manager.h"

namespace Tolmek_HotFix {

namespace {
// Seconds between two cooking updates; it is also the base amount taken off LeftTime at each one.
constexpr float kCookStep = 0.05f;

ChefControllerBase* AsChef(const engine::Ref<ControllerBase>& c) { return dynamic_cast<ChefControllerBase*>(c.get()); }

bool IsStationType(eMenuType t) { return t == eMenuType::QianCai || t == eMenuType::YinPin || t == eMenuType::TianDian; }

// The dish kinds that have a station chef in the restaurant are left to it.
bool HasStationChef(eMenuType t) { return ChefControllerBase::StationChef(t) != nullptr; }

// The owner chef's stoves change their look while a dish of their kind cooks.
void StoveEvent(eMenuType type, bool cooking) {
    // Station kinds fall to the default branch and send nothing, so HeroController can call this
    // for whatever it cooks.
    switch (type) {
        case eMenuType::ZhuCai: EventManager::Dispatch(EventChefCookZhuCai(cooking)); break;
        case eMenuType::ShiShu: EventManager::Dispatch(EventChefCookShiShu(cooking)); break;
        case eMenuType::ZhuShi: EventManager::Dispatch(EventChefCookZhuShi(cooking)); break;
        default: break;
    }
}
}  // namespace

// ---- who is in the kitchen ----

ChefControllerBase* ChefControllerBase::StationChef(eMenuType type) {
    // Null stands for both no manager and no chef hired at that station, and callers treat the two
    // alike.
    if (!EmployeeManager::HasInstance()) return nullptr;
    EmployeeManager* m = EmployeeManager::instance();
    switch (type) {
        case eMenuType::QianCai: return AsChef(m->qianCaiController);
        case eMenuType::YinPin: return AsChef(m->yinPinController);
        case eMenuType::TianDian: return AsChef(m->tianDianController);
        default: return nullptr;
    }
}

ChefControllerBase* ChefControllerBase::OwnerChef() {
    return EmployeeManager::HasInstance() ? AsChef(EmployeeManager::instance()->heroController) : nullptr;
}

bool ChefControllerBase::IsRoomChef() const {
    return type == eNPCType::Room1Chef || type == eNPCType::Room2Chef || type == eNPCType::Room3Chef;
}

const char* ChefControllerBase::GetCookClipName(eMenuType type) {
    switch (type) {
        case eMenuType::QianCai: return "cook1";
        case eMenuType::YinPin: return "cook2";
        case eMenuType::ZhuCai: return "cook3";
        case eMenuType::ShiShu: return "cook4";
        case eMenuType::ZhuShi: return "cook5";
        case eMenuType::TianDian: return "cook6";
        default: return "cook1";
    }
}

float ChefControllerBase::TapSeconds() {
    const Configs::GlobalItem* g = Configs::Get_Global("G0001");
    // Without the config row a tap takes off 0 seconds, so tapping has no effect instead of
    // failing.
    return g ? g->const3 : 0.0f;
}

// ---- posts ----

void ChefControllerBase::GoWork() {
    Towards(eTowardDir::RightDown);
    Teleport(GetWorkPosition());
    StartPatrol();
}

engine::Vector3 ChefControllerBase::GetWorkPosition() {
    KitchenManager* k = KitchenManager::instance.get();
    // A missing kitchen, seat or entry point yields the zero vector, so GoWork would then place
    // the chef at the origin.
    auto entryOf = [](KitchenSeat* seat) {
        return seat && seat->EntryPoint ? seat->EntryPoint->transform()->position() : engine::Vector3{};
    };
    switch (type) {
        case eNPCType::Hero: return k ? k->KitchenPatrolPoint() : engine::Vector3{};
        case eNPCType::QianCaiChef: return entryOf(k ? k->QianCai.get() : nullptr);
        case eNPCType::YinPinChef: return entryOf(k ? k->YinPin.get() : nullptr);
        case eNPCType::TianDianChef: return entryOf(k ? k->TianDian.get() : nullptr);
        case eNPCType::Room1Chef: return entryOf(k ? k->Room1.get() : nullptr);
        case eNPCType::Room2Chef: return entryOf(k ? k->Room2.get() : nullptr);
        case eNPCType::Room3Chef: return entryOf(k ? k->Room3.get() : nullptr);
        default: return {};
    }
}

// Quiet lookup that gives null without a dish or kitchen; GetCookSeat adds the error log for
// callers that need a seat.
KitchenSeat* ChefControllerBase::HallSeat() const {
    KitchenManager* k = KitchenManager::instance.get();
    return k && dishes ? k->SeatOf(dishes->type) : nullptr;
}

KitchenSeat* ChefControllerBase::GetCookSeat() {
    KitchenSeat* seat = HallSeat();
    if (!seat) LogError("座位丢失");
    return seat;
}

engine::Vector3 ChefControllerBase::KitchenPatrolPoint() {
    engine::Vector3 p = KitchenManager::instance ? KitchenManager::instance->KitchenPatrolPoint() : transform()->position();
    p.x += GameRandom::Range(-0.2f, 0.2f);
    p.y += GameRandom::Range(-0.2f, 0.2f);
    return p;
}

// ---- the choice ----

bool ChefControllerBase::IsKitchenSeatOccupied(Dishes* dish) {
    // Null and unknown kinds count as occupied, so a caller never starts on them.
    if (!dish) return true;
    const bool owner = type == eNPCType::Hero;
    ChefControllerBase* hero = owner ? this : OwnerChef();
    switch (dish->type) {
        case eMenuType::QianCai:
        case eMenuType::YinPin:
        case eMenuType::TianDian: {
            // The owner chef is held off a station dish while that station's chef is busy; with no
            // such chef the stove is free to use.
            if (owner) {
                ChefControllerBase* station = StationChef(dish->type);
                return station && station->isBusy;
            }
            // A station chef waits as long as the owner's current dish is of the same kind, since
            // both would use one stove.
            return hero && hero->dishes && hero->dishes->type == dish->type;
        }
        case eMenuType::ZhuCai:
        case eMenuType::ShiShu:
        case eMenuType::ZhuShi: return hero && hero->isBusy;
        default: return true;
    }
}

// Takes the first open dish in menu order, so earlier orders are served first. The type filter
// applies only without anyType, and skip only with it.
Dishes* ChefControllerBase::FirstHallDish(eMenuType type, bool anyType, bool (*skip)(eMenuType)) {
    // A copy: nothing here changes the list, but the menus are shared with the pass.
    std::vector<std::shared_ptr<Menu>> open = MenuManager::instance()->Menus;
    for (const auto& menu : open) {
        if (!menu || menu->AllCooked()) continue;
        if (!anyType) {
            if (Dishes* d = menu->GetNotCookedDishes(type)) return d;
            continue;
        }
        for (const auto& d : menu->dishesGroup)
            if (d && !d->occupied && !d->isCooking && d->LeftTime != 0 && !(skip && skip(d->type))) return d.get();
    }
    return nullptr;
}

void ChefControllerBase::TryCook() {
    if (isBusy) return;
    Dishes* dish = DishesToCook();
    if (!dish) return;
    AssignChef(dish);
    // AssignChef may decline, as the owner chef's version does, and then leaves the busy flag
    // unset. Checking it again keeps a declined dish from being cooked.
    if (isBusy) DoCook();
}

// Looks up the shared pointer the order already holds for this dish, so the chef shares ownership
// and does not create a second owner.
std::shared_ptr<Dishes> ChefControllerBase::Hold(Dishes* dish) const {
    if (!dish) return nullptr;
    if (Menu* m = dish->menu)
        for (const auto& d : m->dishesGroup)
            if (d.get() == dish) return d;
    // A dish outside any order (never offered by the choice rules) is held without owning it.
    return std::shared_ptr<Dishes>(std::shared_ptr<Dishes>(), dish);
}

void ChefControllerBase::AssignChef(Dishes* dish) {
    // The previous dish must be saved before it is overwritten, as TryCastCookSkill compares the
    // two.
    preDishes = dishes;
    dishes = Hold(dish);
    dish->SetChef(this);
    SetBusy(true);
}

void ChefControllerBase::TryCastCookSkill() {
    // Dishes cooked in a row for one order cast the skill once: A1 casts, A2 of the same menu does
    // not, B1 of another casts again. After an idle spell dishes is empty, so the next dish casts
    // whatever its order.
    if (preDishes && dishes && preDishes->menu && preDishes->menu == dishes->menu) return;
    CastCookSkill();
}

// ---- cooking ----

void ChefControllerBase::StartCook() {
    StopCook();
    StopPatrol();
    cookCo = StartCoroutine(DoCookCoroutine());
    TryCastCookSkill();
}

void ChefControllerBase::StopCook() {
    if (cookCo) StopCoroutine(cookCo);
    cookCo.reset();
}

engine::Routine ChefControllerBase::DoCookCoroutine() {
    co_await MoveToCookPoint();
    // The separator is turned on except for a hall chef cooking TianDian; room chefs use it for
    // that kind too.
    if (IsRoomChef() || !dishes || dishes->type != eMenuType::TianDian) EnableSkeletonRenderSeparator(true);
    co_await CookDishes();
    EnableSkeletonRenderSeparator(false);
    // Both the busy flag and the handle must be cleared before AfterCooked. TryCook gives up while
    // busy, and a StartCook reached from there would find the old handle and stop the very routine
    // it runs in.
    SetBusy(false);
    cookCo.reset();
    AfterCooked();
}

engine::Routine ChefControllerBase::MoveToCookPoint() {
    KitchenSeat* seat = GetCookSeat();
    if (!seat || !seat->EntryPoint) co_return;  // cooks where it stands
    // The seat may disappear during the walk; the reference is tested afterwards, where the raw
    // pointer could dangle.
    engine::Ref<KitchenSeat> keep = seat;
    BehaviorMoveTo walk;
    walk.Add(this);
    engine::Vector3 entry = seat->EntryPoint->transform()->position();
    co_await walk.Do(entry, "walk");
    if (keep) {
        engine::GameObject* look = keep->LookAt ? keep->LookAt.get() : keep->gameObject();
        LookAt(look->transform()->position());
    }
}

engine::Routine ChefControllerBase::CookDishes() {
    // The local shared pointer keeps the dish alive through every wait below, even if dishes is
    // reset meanwhile.
    std::shared_ptr<Dishes> dish = dishes;
    if (!dish) co_return;
    Idle();
    Play(GetCookClipName(dish->type), -1);
    dish->StartCook();
    engine::Ref<KitchenSeat> seat = GetCookSeat();
    if (seat) {
        seat->ShowDishes(dish.get());
        const float tap = TapSeconds();
        // The click handler stays on the seat after cooking, so it holds the dish weakly and
        // ignores taps once the dish is gone or no longer cooking.
        std::weak_ptr<Dishes> tapped = dish;
        seat->SetClicked([tapped, tap] {
            if (auto d = tapped.lock(); d && d->isCooking) d->LeftTime -= tap;
        });
    }
    while (dish->LeftTime > 0) {
        engine::WaitForSeconds step(kCookStep);
        co_await step;
        const float speed = employeeData ? employeeData->cookSpeed() : 0.0f;
        // Cook speed is a percentage bonus: at 0 each step removes 0.05 seconds, at 100 it removes
        // 0.1, so a dish of 10 seconds takes about 5. The speed is read at each step, so a change
        // takes effect in mid-dish.
        dish->LeftTime -= kCookStep * (speed / 100.0f + 1.0f);
        // With CookTime 10 and LeftTime 4 the bar shows 0.6. A tap can push LeftTime below zero,
        // hence the clamp, and a zero CookTime shows a full bar instead of dividing by it.
        if (seat) seat->SetProgress(dish->CookTime > 0 ? 1.0f - std::max(dish->LeftTime, 0.0f) / dish->CookTime : 1.0f);
    }
    // The last step or a tap usually overshoots, and FirstHallDish recognises a finished dish by a
    // LeftTime of exactly 0.
    dish->LeftTime = 0;
    if (seat) seat->HideDishes();
    dish->CookDone();
}

void ChefControllerBase::AfterCooked() {
    // When more work waits, dishes keeps the finished dish so that AssignChef can pass it on as
    // the previous one. It is cleared only when the chef goes idle.
    if (DishesToCook()) {
        TryCook();
        return;
    }
    dishes.reset();
    Towards(eTowardDir::RightDown);
    StartPatrol();
}

void ChefControllerBase::OnTeardown() {
    // Must be read before StopCook, which empties the handle.
    const bool cooking = static_cast<bool>(cookCo);
    StopCook();
    if (dishes) {
        // The stove shows no dish nobody cooks, and the dish goes back to be taken by another chef.
        if (cooking && dishes->isCooking)
            if (KitchenSeat* seat = IsRoomChef() ? GetCookSeat() : HallSeat()) seat->HideDishes();
        dishes->ChefDestoryed();
    }
    dishes.reset();
    preDishes.reset();
    EmployeeControllerBase::OnTeardown();
}

// ---- the owner chef ----

void HeroController::OnCreate() {
    instance = this;
    EmployeeControllerBase::OnCreate();
}

// Looks at all kinds but skips those with a station chef, busy or not.
Dishes* HeroController::DishesToCook() { return FirstHallDish(eMenuType::AllOK, true, HasStationChef); }

void HeroController::AssignChef(Dishes* dish) {
    if (!dish) return;
    // A kind with an idle station chef is that chef's.
    if (IsStationType(dish->type))
        if (ChefControllerBase* station = StationChef(dish->type); station && !station->isBusy) return;
    ChefControllerBase::AssignChef(dish);
}

engine::Routine HeroController::DoCookCoroutine() {
    StopPatrol();
    co_await MoveToCookPoint();
    // The kind is remembered so that the closing stove event matches the opening one even if
    // dishes changes in between.
    const eMenuType kind = dishes ? dishes->type : eMenuType::AllOK;
    if (kind != eMenuType::TianDian) EnableSkeletonRenderSeparator(true);
    StoveEvent(kind, true);
    co_await CookDishes();
    EnableSkeletonRenderSeparator(false);
    SetBusy(false);
    // Sent before AfterCooked, which may start another dish of the same kind; a later "off" would
    // then switch off a stove in use.
    StoveEvent(kind, false);
    cookCo.reset();
    AfterCooked();
}

engine::Vector3 HeroController::GetPatrolPoint() { return KitchenPatrolPoint(); }

// ---- station chefs ----

Dishes* StationChefController::DishesToCook() {
    // Only the first open dish of the chef's own kind is considered, with no skip rule since the
    // kind is fixed.
    Dishes* d = FirstHallDish(OwnType(), false, nullptr);
    // A stove in use means waiting for the next second, not looking further.
    return d && !IsKitchenSeatOccupied(d) ? d : nullptr;
}

engine::Vector3 StationChefController::GetPatrolPoint() { return KitchenPatrolPoint(); }

void QianCaiController::OnCreate() {
    instance = this;
    EmployeeControllerBase::OnCreate();
}
void YinPinController::OnCreate() {
    instance = this;
    EmployeeControllerBase::OnCreate();
}
void TianDianController::OnCreate() {
    instance = this;
    EmployeeControllerBase::OnCreate();
}

}  // namespace Tolmek_HotFix
