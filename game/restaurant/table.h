#pragma once
// A table where one customer group sits, orders, eats, pays and leaves its plates, and where the
// player works the restaurant by hand: bubbles over the table take the order, collect the payment,
// clear the table and (at a private room without a chef of its own) start the cooking. The table's
// status is read and written by the group, the staff and those taps; it pays the bill in gold.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/decoration/decoration_scene.h"
#include "game/events/event_manager.h"
#include "game/restaurant/seat.h"
#include "game/restaurant/table_hooks.h"

namespace engine {
class SpriteRenderer;
}

namespace Tolmek_HotFix {

class ButtonExt;
class ControllerBase;
class CustomerGroupController;
class KitchenSeat;
class Menu;
class RoomDishPlate;
class SceneDishPlate;
class Table;

enum class eTableStatus : int32_t {
    Empty = 0,
    WaitOrdering = 1,
    Ordering = 2,
    WaitDishes = 3,
    HavingMeal = 4,
    WaitForPayment = 5,
    WaitForCleanUp = 6,
};

// The four tap bubbles over a table.
class TablePanel : public MainMonoBase {
public:
    using Action = std::function<void()>;

    engine::Ref<ButtonExt> CustomerWaitOrder;
    engine::Ref<ButtonExt> CustomerWaitPayment;
    engine::Ref<ButtonExt> WaitCleanUp;
    engine::Ref<ButtonExt> ManualCook;
    engine::Ref<Table> table;
    Action CustomerOrderCallBack;
    Action CustomerWaitPaymentCallBack;
    Action WaitCleanUpCallBack;
    Action ManualCookCallBack;

    // Each stores the bubble's tap action (none when hiding) and shows or hides the bubble.
    void ShowCustomerOrder(bool active, Action action);
    void ShowCustomerWaitPayment(bool active, Action action);
    void ShowWaitCleanUp(bool active, Action action);
    void ShowManualCook(bool active, Action action);
    // Shows the bubble whose object is `keep` and hides the others (none: all hidden).
    void HideExcept(engine::GameObject* keep);
    void Clear() { HideExcept(nullptr); }
    void SetTable(Table* t) { table = t; }

    // The taps: each runs its bubble's action when there is one. A hidden bubble takes no tap.
    void CustomerOrderClicked();
    void CustomerWaitPaymentClicked();
    void CustomerWaitCleanUpClicked();
    void ManualCookClicked();

protected:
    void OnCreate() override;
    void AddListners() override;
};

// The order board over a table; a tap opens the table's menu screen.
class SceneTableMenu : public MainMonoBase {
public:
    engine::Ref<ButtonExt> ButtonTableMenu;
};

// A table is a decoration (its `editorData.decType` and `Unlock`); a hall table takes groups only
// once the decoration of its type is owned.
class Table : public DecorationBase {
public:
    static constexpr const char* kMenuUI = "MenuUI";

    std::vector<engine::Ref<Seat>> seats;
    engine::Ref<CleanSeat> cleanSeat;
    bool inHall = true;
    bool hasCleanUp = true;
    engine::Ref<TablePanel> tablePanel;
    eTableStatus status = eTableStatus::Empty;
    engine::Ref<ControllerBase> servingWaiter;
    engine::Ref<SceneDishPlate> sceneDishPlate;
    SkillImpactData skillImpactData;
    engine::Ref<SceneTableMenu> sceneTableMenu;

    CustomerGroupController* customerGroupController() const;
    const std::shared_ptr<Menu>& menu() const { return menu_; }

    virtual bool CanSit() const;
    virtual void SetDefaults();
    virtual engine::Vector3 GetWaiterPoint() const;
    virtual void SetMenu(std::shared_ptr<Menu> m);
    virtual void ShowTableDishes();
    virtual void DishesEatUp();
    virtual void CleanUpDishes();

    void Sit(CustomerGroupController* group);
    void Leave();
    void ShowCustomerOrder();
    void HideCustomerOrder();
    void ShowCustomerWaitPayment();
    void CasherHideCustomerWaitPayment();
    void CustomerSelfCleanAndPayment();
    void ShowCleanUp();
    void HideCleanUp();
    void DoWaiterHideAnim();
    void CleanUp();
    // Pays the bill of the group's menu; the total paid.
    int32_t Cash();
    void ShowMenu();

    // The bill of a menu: per dish its price (twice when flashed) raised by the elves' bonus of its
    // type, each in single precision and cut to a whole number.
    static int32_t Bill(const Menu& menu);
    // Whether the cashier's or the waiter's delayed call is still to come.
    bool StaffCallPending() const { return casherCall_.IsPending() || waiterCall_.IsPending(); }

protected:
    void OnCreate() override;
    void AddListners() override;
    // The payment, whoever collects it: the group leaves, the payment bubble goes, the bill is paid.
    void Pay();
    bool AnySeatFree() const;

    std::shared_ptr<Menu> menu_;

private:
    void BindMenuButton();
    bool menuButtonBound_ = false;
    // Ends the cashier's and the waiter's delayed calls, so a late one never reaches the next group.
    void CancelStaffCalls();

    engine::Ref<CustomerGroupController> group_;
    Tools::DelayCallOnce casherCall_;
    Tools::DelayCallOnce waiterCall_;
    // This visit's clearing was counted for the tasks (a self-cleaning group clears twice).
    bool clearCounted_ = false;
};

class RoomTableBase : public Table {
public:
    engine::Ref<engine::GameObject> DishesPoint;
    engine::Ref<engine::GameObject> WaiterPoint;
    engine::Ref<KitchenSeat> Cook;
    engine::Ref<KitchenSeat> VirtualCook;
    engine::Ref<RoomDishPlate> roomDishPlate;

    bool CanSit() const override;
    void SetDefaults() override;
    engine::Vector3 GetWaiterPoint() const override;
    void SetMenu(std::shared_ptr<Menu> m) override;
    void ShowTableDishes() override;
    void DishesEatUp() override;
    void CleanUpDishes() override;

    // 1, 2 or 3 by the decoration type ("room1_table" ...); 0 when unknown.
    int roomIndex() const;

protected:
    void OnCreate() override;
};

// Room tables take a group only while the room has a chef (hired or the placeholder) on the roster.
class Room1Table : public RoomTableBase {
public:
    bool CanSit() const override;
};
class Room2Table : public RoomTableBase {
public:
    bool CanSit() const override;
};
class Room3Table : public RoomTableBase {
public:
    bool CanSit() const override;
};

// The cloth of a room table, hidden while the room's dishes stand on it.
class TablePlate : public MainMonoBase {
public:
    std::string decType;
    void Refresh();

protected:
    void AddListners() override;

private:
    void OnGameLoaded(EventGameLoaded&) { Refresh(); }
    void OnRefreshTablePlate(EventRefreshTablePlate& e) {
        if (e.decType == decType) Refresh();
    }
    engine::Ref<RoomTableBase> _RoomTable;
    engine::Ref<engine::SpriteRenderer> _SpriteRenderer;
    EventSubscriptions events_;
};

}  // namespace Tolmek_HotFix
