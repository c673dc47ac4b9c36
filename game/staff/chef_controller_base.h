#pragma once
// The chefs: once a second a free chef picks a dish by its own rule, walks to the stove of the
// dish's kind, cooks it while the stove's pop-up fills (a tap on the pop-up takes time off), and
// either goes straight on to the next dish or back to its patrol. The owner chef cooks every hall
// dish whose kind has no station chef; a station chef cooks its own kind; a room chef (room_chef
// _controller.h) cooks and serves its room's order.
#include <memory>

#include "game/restaurant/dishes.h"
#include "game/staff/employee_controller_base.h"

namespace Tolmek_HotFix {

class KitchenSeat;

class ChefControllerBase : public EmployeeControllerBase {
public:
    // The dish being cooked, or the last one while the chef goes on to the next; held, so a group
    // that goes mid-cook leaves the chef a dish that simply reports to nobody.
    std::shared_ptr<Dishes> dishes;
    std::shared_ptr<Dishes> preDishes;
    engine::CoroutineRef cookCo;

    eEmployeeBodyKind BodyKind() const override { return eEmployeeBodyKind::Chef; }
    Dishes* CurrentDish() override { return dishes.get(); }

    void GoWork() override;
    virtual engine::Vector3 GetWorkPosition();
    virtual Dishes* DishesToCook() { return nullptr; }
    // Whether the stove of the dish's kind is in use by the other kind of hall chef.
    virtual bool IsKitchenSeatOccupied(Dishes* dish);
    virtual void AssignChef(Dishes* dish);
    virtual void DoCook() { StartCook(); }
    virtual void StartCook();
    virtual engine::Routine DoCookCoroutine();
    virtual void AfterCooked();
    virtual engine::Routine MoveToCookPoint();
    virtual engine::Routine CookDishes();
    virtual void TryCastCookSkill();
    virtual void CastCookSkill() {}
    virtual KitchenSeat* GetCookSeat();

    // Picks and starts a dish when free.
    void TryCook();
    void StopCook();

    // The state each dish kind cooks with ("cook1" ... "cook6").
    static const char* GetCookClipName(eMenuType type);
    // Seconds one tap on a stove takes off the dish.
    static float TapSeconds();
    // The station chef of a kind (cold dishes, drinks, desserts), when one is in the restaurant.
    static ChefControllerBase* StationChef(eMenuType type);
    static ChefControllerBase* OwnerChef();

protected:
    void DoSecondUpdate() override { TryCook(); }
    void OnTeardown() override;
    bool IsRoomChef() const;
    // The hall stove of the current dish's kind, or none (quietly).
    KitchenSeat* HallSeat() const;
    // A kitchen patrol point, x and y each moved by up to 0.2.
    engine::Vector3 KitchenPatrolPoint();
    // The first not-occupied, not-cooking, unfinished dish of `type` in the hall orders' list order
    // (any kind when `anyType`), skipping orders that are all cooked.
    static Dishes* FirstHallDish(eMenuType type, bool anyType, bool (*skip)(eMenuType));

private:
    std::shared_ptr<Dishes> Hold(Dishes* dish) const;
};

class HeroController : public ChefControllerBase {
public:
    static constexpr const char* kTemplate = "HeroController";
    static inline engine::Ref<HeroController> instance;
    HeroController() { _tag = "HeroController"; }

    Dishes* DishesToCook() override;
    void AssignChef(Dishes* dish) override;
    engine::Routine DoCookCoroutine() override;
    void TryCastCookSkill() override {}
    engine::Vector3 GetPatrolPoint() override;

protected:
    void OnCreate() override;
};

// A station chef cooks one kind of dish at its own stove.
class StationChefController : public ChefControllerBase {
public:
    Dishes* DishesToCook() override;
    void CastCookSkill() override { CastSkill3(0); }
    engine::Vector3 GetPatrolPoint() override;
    virtual eMenuType OwnType() const = 0;
};

class QianCaiController : public StationChefController {
public:
    static constexpr const char* kTemplate = "QianCaiController";
    static inline engine::Ref<QianCaiController> instance;
    QianCaiController() { _tag = "QianCaiController"; }
    eMenuType OwnType() const override { return eMenuType::QianCai; }

protected:
    void OnCreate() override;
};

class YinPinController : public StationChefController {
public:
    static constexpr const char* kTemplate = "YinPinController";
    static inline engine::Ref<YinPinController> instance;
    YinPinController() { _tag = "YinPinController"; }
    eMenuType OwnType() const override { return eMenuType::YinPin; }

protected:
    void OnCreate() override;
};

class TianDianController : public StationChefController {
public:
    static constexpr const char* kTemplate = "TianDianController";
    static inline engine::Ref<TianDianController> instance;
    TianDianController() { _tag = "TianDianController"; }
    eMenuType OwnType() const override { return eMenuType::TianDian; }

protected:
    void OnCreate() override;
};

}  // namespace Tolmek_HotFix
