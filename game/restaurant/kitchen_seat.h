#pragma once
// The kitchen: a cooking place per menu type in the hall kitchen and one per room chef, each a seat
// with a small pop-up over the stove that shows the dish being cooked and its progress, and that the
// player taps to speed the cooking up; the pass where finished orders are collected; the patrol
// points; and the owner chef's stove, which switches its look while a dish of its kind cooks.
#include <functional>

#include "engine/core/object.h"
#include "game/events/event_manager.h"
#include "game/restaurant/recipe_data.h"
#include "game/restaurant/seat.h"

namespace engine {
class Image;
}

namespace Tolmek_HotFix {

class ButtonExt;
class Dishes;

class KitchenSeat : public Seat {
public:
    bool IsInHall = true;
    eMenuType menuType = eMenuType::AllOK;
    engine::Ref<engine::GameObject> transCook;
    engine::Ref<engine::Image> imgDishes;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<ButtonExt> btnCook;

    void OnEnable() override;
    // Opens the pop-up with the dish's picture.
    void ShowDishes(Dishes* dish);
    // Closes the pop-up; once closed the picture goes.
    void HideDishes();
    void SetProgress(float progress);
    // The one tap action of the pop-up (that of the dish now cooking). A closed pop-up takes no tap.
    void SetClicked(std::function<void()> action);

    bool popUpOpen() const { return open_; }

private:
    bool open_ = false;
};

class KitchenManager : public MainMonoBase {
public:
    static inline engine::Ref<KitchenManager> instance;

    engine::Ref<KitchenSeat> QianCai, YinPin, ZhuCai, ShiShu, ZhuShi, TianDian;
    engine::Ref<KitchenSeat> Room1, Room2, Room3;
    engine::Ref<engine::GameObject> DishesPoint;
    engine::Ref<engine::GameObject> HeroPatrolPoints;

    // A patrol point drawn at random (the object's own position without points).
    engine::Vector3 KitchenPatrolPoint() const;
    // The hall kitchen seat of a menu type; null for none.
    KitchenSeat* SeatOf(eMenuType type) const;

protected:
    void OnCreate() override;
};

class KitchenCookHolder : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> fireOn, fireOff;
    engine::Ref<engine::GameObject> cook3Base, cook3Upper, cook3Stove;
    engine::Ref<engine::GameObject> cook4Base, cook4Upper, cook4Stove;
    engine::Ref<engine::GameObject> cook5Base, cook5Upper, cook5Stove;

protected:
    void AddListners() override;

private:
    void OnZhuCai(EventChefCookZhuCai& e);
    void OnShiShu(EventChefCookShiShu& e);
    void OnZhuShi(EventChefCookZhuShi& e);
    EventSubscriptions events_;
};

}  // namespace Tolmek_HotFix
