/*
 * Carries a table through a visit: sitting, ordering, eating, paying and clearing. Player taps
 * arrive through the TablePanel bubbles, while cashier and waiter use delayed calls that end in
 * the same Pay and CleanUp steps. The table's status, its group and its menu are the shared state,
 * and CanSit reads the first two before a new group may come. Room tables override how seats and
 * dishes are found and shown, and TablePlate switches a sprite by the status of its room table.
 */
#include "game/restaurant/table.h"

#include <algorithm>
#include <limits>

#include "engine/render/sprite_renderer.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/kitchen_seat.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

// With includeInactive false, the switches from the component up to the root are checked one by
// one, and the root's own switch is left out. activeInHierarchy would reject everything while the
// table itself is still off.
template <typename T>
T* FirstInHierarchy(const engine::GameObject* root, bool includeInactive) {
    if (includeInactive) return root->GetComponentInChildren<T>(true);
    // The first one switched on under the root (the table itself may still be coming alive).
    for (T* t : root->GetComponentsInChildren<T>(true)) {
        bool on = true;
        for (const engine::Transform* p = t->transform(); p && p != root->transform(); p = p->parent())
            on = on && p->gameObject()->activeSelf();
        if (on) return t;
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deeper match can
// win over a later, shallower one.
engine::GameObject* FindDescendant(engine::Transform* root, const std::string& name) {
    for (const auto& c : root->Children()) {
        if (c->name == name) return c.get();
        if (engine::GameObject* g = FindDescendant(c->transform(), name)) return g;
    }
    return nullptr;
}

engine::GameObject* DirectChild(engine::Transform* root, const char* name) {
    for (const auto& c : root->Children())
        if (c->name == name) return c.get();
    return nullptr;
}

// The slot is overwritten on hiding too, so passing null drops the old action together with its
// captures.
void SetBubble(engine::Ref<ButtonExt>& bubble, TablePanel::Action& slot, bool active, TablePanel::Action action) {
    slot = std::move(action);
    if (bubble) bubble->gameObject()->SetActive(active);
}

void RunIfShown(const engine::Ref<ButtonExt>& bubble, const TablePanel::Action& action) {
    // A bubble that is hidden takes no tap, whatever is left in its slot.
    if (!action) return;
    if (bubble && !bubble->gameObject()->activeInHierarchy()) return;
    // The action often hides its own bubble, which overwrites the slot it came from. Running a
    // copy keeps the function and its captures alive until it returns.
    TablePanel::Action run = action;
    run();
}

}  // namespace

// ---- TablePanel ----

void TablePanel::OnCreate() {
    MainMonoBase::OnCreate();
    Clear();
}

// The buttons are bound to fixed methods, and each method looks up its slot at the moment of the
// tap. Showing a bubble therefore only swaps the slot and adds no listener.
void TablePanel::AddListners() {
    if (CustomerWaitOrder) CustomerWaitOrder->AddClickListner([this] { CustomerOrderClicked(); });
    if (CustomerWaitPayment) CustomerWaitPayment->AddClickListner([this] { CustomerWaitPaymentClicked(); });
    if (WaitCleanUp) WaitCleanUp->AddClickListner([this] { CustomerWaitCleanUpClicked(); });
    if (ManualCook) ManualCook->AddClickListner([this] { ManualCookClicked(); });
}

void TablePanel::ShowCustomerOrder(bool active, Action action) {
    SetBubble(CustomerWaitOrder, CustomerOrderCallBack, active, std::move(action));
}
void TablePanel::ShowCustomerWaitPayment(bool active, Action action) {
    SetBubble(CustomerWaitPayment, CustomerWaitPaymentCallBack, active, std::move(action));
}
void TablePanel::ShowWaitCleanUp(bool active, Action action) {
    SetBubble(WaitCleanUp, WaitCleanUpCallBack, active, std::move(action));
}
void TablePanel::ShowManualCook(bool active, Action action) {
    SetBubble(ManualCook, ManualCookCallBack, active, std::move(action));
}

// Changes visibility only and leaves the slots alone. The kept bubble is switched on even if it
// was hidden, and null hides all four.
void TablePanel::HideExcept(engine::GameObject* keep) {
    for (ButtonExt* b : {CustomerWaitOrder.get(), CustomerWaitPayment.get(), WaitCleanUp.get(), ManualCook.get()})
        if (b) b->gameObject()->SetActive(keep != nullptr && b->gameObject() == keep);
}

void TablePanel::CustomerOrderClicked() { RunIfShown(CustomerWaitOrder, CustomerOrderCallBack); }
void TablePanel::CustomerWaitPaymentClicked() { RunIfShown(CustomerWaitPayment, CustomerWaitPaymentCallBack); }
void TablePanel::CustomerWaitCleanUpClicked() { RunIfShown(WaitCleanUp, WaitCleanUpCallBack); }
void TablePanel::ManualCookClicked() { RunIfShown(ManualCook, ManualCookCallBack); }

// ---- Table ----

CustomerGroupController* Table::customerGroupController() const { return group_.get(); }

void Table::OnCreate() {
    MainMonoBase::OnCreate();  // runs AddListners
    // SetDefaults is virtual, so a room table collects its own parts here. Seats assigned
    // beforehand skip it.
    if (seats.empty()) SetDefaults();
    // The listeners ran before SetDefaults had found the board, so binding is tried again;
    // menuButtonBound_ prevents a second listener.
    BindMenuButton();
    tablePanel = FirstInHierarchy<TablePanel>(gameObject(), true);
    sceneDishPlate = FirstInHierarchy<SceneDishPlate>(gameObject(), true);
    if (tablePanel) tablePanel->SetTable(this);
    EventManager::Dispatch(EventTableSoulCreated(this));
    // The board is hidden only after the lookup, because SetDefaults accepts just a board that is
    // switched on.
    if (sceneTableMenu) sceneTableMenu->gameObject()->SetActive(false);
}

void Table::AddListners() {
    DecorationBase::AddListners();
    BindMenuButton();
}

void Table::BindMenuButton() {
    // The board found by SetDefaults is bound once, after the listeners of the creation hook.
    if (menuButtonBound_ || !sceneTableMenu || !sceneTableMenu->ButtonTableMenu) return;
    menuButtonBound_ = true;
    sceneTableMenu->ButtonTableMenu->AddClickListner([this] { ShowMenu(); }, 0.2f);
}

// Seats count even when switched off, while the clean seat and the menu board must be on.
void Table::SetDefaults() {
    inHall = true;
    seats.clear();
    for (Seat* s : gameObject()->GetComponentsInChildren<Seat>(true)) seats.push_back(s);
    cleanSeat = FirstInHierarchy<CleanSeat>(gameObject(), false);
    sceneTableMenu = FirstInHierarchy<SceneTableMenu>(gameObject(), false);
}

bool Table::AnySeatFree() const {
    return std::any_of(seats.begin(), seats.end(), [](const engine::Ref<Seat>& s) { return s && s->CanUse(); });
}

// Status and group are both checked because they end separately: CleanUp sets the status to Empty,
// but the group stays linked until Leave.
bool Table::CanSit() const {
    return Unlock && status == eTableStatus::Empty && !group_ && hasCleanUp && AnySeatFree();
}

engine::Vector3 Table::GetWaiterPoint() const { return transform()->position(); }

void Table::SetMenu(std::shared_ptr<Menu> m) {
    menu_ = std::move(m);
    if (sceneDishPlate) sceneDishPlate->SetMenu(menu_);
}

// Needs a menu and a plate group already chosen; otherwise nothing is shown.
void Table::ShowTableDishes() {
    if (menu_ && sceneDishPlate && sceneDishPlate->curGroup) sceneDishPlate->curGroup->DishCookDone(menu_->dishesGroup);
}

void Table::DishesEatUp() {
    if (!sceneDishPlate || !sceneDishPlate->curGroup) return;
    for (auto& place : sceneDishPlate->curGroup->M_Dishes)
        if (place) place->ShowEmpty();
}

void Table::CleanUpDishes() {
    if (sceneDishPlate && sceneDishPlate->curGroup) sceneDishPlate->curGroup->Clear();
}

void Table::Sit(CustomerGroupController* group) {
    // A new visit: nothing scheduled for the last one may reach it.
    CancelStaffCalls();
    // Lets the clearing at the end of this visit count as a task again.
    clearCounted_ = false;
    group_ = group;
}

// Frees the seats and the link to the group, but not the status: a paid table stays WaitForCleanUp
// until CleanUp runs.
void Table::Leave() {
    for (auto& s : seats)
        if (s) s->Leave();
    group_.reset();
}

void Table::ShowCustomerOrder() {
    if (tablePanel) tablePanel->ShowCustomerOrder(true, [this] { HideCustomerOrder(); });
}

// Serves as the tap action of the order bubble: it moves table and group to Ordering together.
void Table::HideCustomerOrder() {
    if (tablePanel) tablePanel->ShowCustomerOrder(false, nullptr);
    status = eTableStatus::Ordering;
    if (CustomerGroupController* g = group_.get()) g->status = eGroupStatus::Ordering;
}

// The plates are emptied before the bubble appears. A tap pays first and then offers the clearing
// bubble.
void Table::ShowCustomerWaitPayment() {
    DishesEatUp();
    if (tablePanel)
        tablePanel->ShowCustomerWaitPayment(true, [this] {
            Pay();
            ShowCleanUp();
        });
}

// The group is told to leave and the table set to wait for clearing before the money is booked.
// The bubble's slot is emptied too, so a second tap cannot pay again.
void Table::Pay() {
    if (CustomerGroupController* g = group_.get()) g->status = eGroupStatus::Leaving;
    status = eTableStatus::WaitForCleanUp;
    if (tablePanel) tablePanel->ShowCustomerWaitPayment(false, nullptr);
    Cash();
}

// Takes the bubble away at once, so the player cannot pay during the wait. Payment follows after 3
// s, or with a delay of 0 if the group's skill data has paymentRightNow; a new group or a clearing
// cancels it.
void Table::CasherHideCustomerWaitPayment() {
    if (tablePanel) tablePanel->ShowCustomerWaitPayment(false, nullptr);
    CustomerGroupController* g = group_.get();
    float delay = g && g->skillImpactData.paymentRightNow ? 0.0f : 3.0f;
    casherCall_.DoDelayCall(delay, [this] {
        Pay();
        ShowCleanUp();
    });
}

// Skips both bubbles: the group pays and the table is cleared in the same call.
void Table::CustomerSelfCleanAndPayment() {
    Pay();
    CleanUp();
}

void Table::ShowCleanUp() {
    if (tablePanel)
        tablePanel->ShowWaitCleanUp(true, [this] {
            HideCleanUp();
            CleanUp();
        });
}

void Table::HideCleanUp() {
    if (tablePanel) tablePanel->ShowWaitCleanUp(false, nullptr);
}

// The bubble goes first, so no tap can clear the table while the waiter's 5 s are running.
void Table::DoWaiterHideAnim() {
    HideCleanUp();
    waiterCall_.DoDelayCall(5.0f, [this] { CleanUp(); });
}

void Table::CancelStaffCalls() {
    casherCall_.Clear();
    waiterCall_.Clear();
}

// Makes the table Empty and drops its menu and dishes. Seats and group are not touched here; Leave
// releases them.
void Table::CleanUp() {
    // A clearing ends whatever the staff still had scheduled for this visit.
    CancelStaffCalls();
    status = eTableStatus::Empty;
    hasCleanUp = true;
    CleanUpDishes();
    // A group that clears its own table passes here twice; its clearing counts once.
    if (!clearCounted_) {
        clearCounted_ = true;
        RestaurantHooks::updateTaskProgress(TaskKind::Clear, 1);
    }
    menu_.reset();
}

// Each dish is cut to a whole number before adding. A price of 30 on a flash dish with a 25
// percent bonus gives 60 * 1.25 = 75; two dishes of 15 with 10 percent give 16 + 16 = 32, not 33.
// Null dishes are skipped, and a dish without a recipe costs 0.
int32_t Table::Bill(const Menu& m) {
    int32_t total = 0;
    for (const auto& d : m.dishesGroup) {
        if (!d) continue;
        RecipeItemData* r = d->recipe();
        int32_t base = r ? r->price() : 0;
        if (d->isFlash) base *= 2;
        float bonus = RestaurantHooks::elvesPrice(d->type);
        float amount = (bonus / 100.0f + 1.0f) * static_cast<float>(base);
        // Cut toward zero into 32 bits, as the bill always was; out-of-range values are held at the ends.
        constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
        // Converting a float outside the int32 range is undefined behaviour, so the amount is
        // limited before the cast.
        amount = std::clamp(amount, -kMax, kMax);
        // Adding in 64 bits keeps the sum from wrapping before it is limited to the int32 range.
        int64_t sum = int64_t{total} + static_cast<int32_t>(amount);
        total = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
    }
    return total;
}

int32_t Table::Cash() {
    // The bill is the group's order (on the self-cleaning path the table has already been cleared).
    CustomerGroupController* g = group_.get();
    Menu* m = g && g->menu ? g->menu.get() : menu_.get();
    // With no order there is no gold, no message and no task progress.
    if (!m) return 0;
    int32_t total = Bill(*m);
    ItemManager::instance()->AddGold(eGoldSource::Business, total);
    EventManager::Dispatch(EventSceneFlyingMoney(transform()->position(), total));
    RestaurantHooks::setEvaluateData(group_.get());
    RestaurantHooks::updateTaskProgress(TaskKind::Checkout, 1);
    RestaurantHooks::updateTaskProgress(TaskKind::Earning, total);
    UIManager::ShowLeftTopMessage(eLeftTopMsg::Gold, "+" + std::to_string(total));
    return total;
}

void Table::ShowMenu() {
    if (!menu_) return;
    // The window's callback may run later, so the table is held by a checked reference, and the
    // menu by a shared pointer that keeps it alive even if the table is cleared meanwhile.
    engine::Ref<Table> self = this;
    std::shared_ptr<Menu> m = menu_;
    UIManager::Show(kMenuUI, [self, m](UIBase* ui) {
        if (ui && self) RestaurantHooks::menuUISetData(ui, self.get(), m.get());
    });
}

// ---- RoomTableBase ----

void RoomTableBase::OnCreate() {
    Table::OnCreate();
    roomDishPlate = FirstInHierarchy<RoomDishPlate>(gameObject(), true);
}

// Seats are taken only from the "Seats" branch, so seats elsewhere in the room are not counted as
// guest seats. A branch or point that is absent leaves its reference as it was or null.
void RoomTableBase::SetDefaults() {
    inHall = false;
    seats.clear();
    if (engine::GameObject* root = FindDescendant(transform(), "Seats"))
        for (Seat* s : root->GetComponentsInChildren<Seat>(true)) seats.push_back(s);
    DishesPoint = DirectChild(transform(), "DishesPoint");
    WaiterPoint = DirectChild(transform(), "WaiterPoint");
    if (engine::GameObject* cooks = FindDescendant(transform(), "CookSeats"))
        if (engine::GameObject* cook = DirectChild(cooks->transform(), "Cook")) Cook = cook->GetComponent<KitchenSeat>();
    cleanSeat = FirstInHierarchy<CleanSeat>(gameObject(), false);
    sceneTableMenu = FirstInHierarchy<SceneTableMenu>(gameObject(), false);
}

// Unlike in the hall, Unlock and group_ are not asked. A claimed room is refused because its group
// has marked every seat occupied.
bool RoomTableBase::CanSit() const { return status == eTableStatus::Empty && hasCleanUp && AnySeatFree(); }

engine::Vector3 RoomTableBase::GetWaiterPoint() const {
    // Falls back to the table's own position when the layout has no waiter point.
    return WaiterPoint ? WaiterPoint->transform()->position() : transform()->position();
}

// Replaces the hall version completely: the order goes to the room's plate and not to
// sceneDishPlate.
void RoomTableBase::SetMenu(std::shared_ptr<Menu> m) {
    menu_ = std::move(m);
    if (roomDishPlate) roomDishPlate->SetMenu(menu_);
}

void RoomTableBase::ShowTableDishes() {
    if (roomDishPlate) roomDishPlate->ShowTableDishes();
    // The event carries the room's decType, which tells listeners which room changed.
    EventManager::Dispatch(EventRefreshTablePlate(editorData.decType));
}

void RoomTableBase::DishesEatUp() {
    if (roomDishPlate) roomDishPlate->ShowEmpty();
}

void RoomTableBase::CleanUpDishes() {
    if (roomDishPlate) roomDishPlate->Clear();
    EventManager::Dispatch(EventRefreshTablePlate(editorData.decType));
}

// 0 stands for a decType that is none of the three rooms.
int RoomTableBase::roomIndex() const {
    const std::string& t = editorData.decType;
    if (t == "room1_table") return 1;
    if (t == "room2_table") return 2;
    if (t == "room3_table") return 3;
    return 0;
}

// A room opens to guests only once it has a chef controller, and the placeholder chef counts as
// one.
bool Room1Table::CanSit() const { return EmployeeManager::instance()->room1ChefController && RoomTableBase::CanSit(); }
bool Room2Table::CanSit() const { return EmployeeManager::instance()->room2ChefController && RoomTableBase::CanSit(); }
bool Room3Table::CanSit() const { return EmployeeManager::instance()->room3ChefController && RoomTableBase::CanSit(); }

// ---- TablePlate ----

void TablePlate::AddListners() {
    events_.Listen(this, &TablePlate::OnGameLoaded);
    events_.Listen(this, &TablePlate::OnRefreshTablePlate);
}

// The room table and the sprite are looked up on first use and kept. If the manager, table or
// sprite is not there yet, the call returns without a change and the next refresh tries again.
void TablePlate::Refresh() {
    if (!_RoomTable) {
        TableManager* m = TableManager::instance.get();
        if (!m) return;
        for (auto& t : m->roomTables)
            if (t && t->editorData.decType == decType) {
                _RoomTable = t.get();
                break;
            }
        if (!_RoomTable) return;
    }
    if (!_SpriteRenderer) {
        _SpriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
        if (!_SpriteRenderer) return;
    }
    // The sprite is hidden during the meal and shown in every other status.
    _SpriteRenderer->SetEnabled(_RoomTable->status != eTableStatus::HavingMeal);
}

}  // namespace Tolmek_HotFix
