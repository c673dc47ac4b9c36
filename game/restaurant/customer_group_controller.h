#pragma once
// One customer group and its one visit: its customers load, walk into the queue (or straight to a
// free hall table), sit, order, wait for their dishes, eat, pay and walk out. The visit is a few
// chains of waiting routines on the group's object that poll `status` once per frame; a tap on a
// table bubble, a member of staff or a delayed call moves the group on by writing the next status.
// Statuses only move forward.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/restaurant/customer_controller.h"
#include "game/restaurant/recipe_data.h"
#include "game/restaurant/table_hooks.h"

namespace Tolmek_HotFix {

class Table;
class Menu;
class Dishes;

enum class eGroupStatus : int32_t {
    Birthing = 0,
    Birthed = 1,
    GoQueuing = 2,
    Queued = 3,
    GoTable = 4,
    SitInTable = 5,
    WaitOrdering = 6,
    Ordering = 7,
    WaitDishes = 8,
    HavingMeal = 9,
    DoCleaning = 10,
    WaitForPayment = 11,
    Leaving = 12,
};

class CustomerGroupController : public MainMonoBase {
public:
    static constexpr float kSpeakSeconds = 3;
    static constexpr float kGraceSeconds = 3;
    static constexpr float kSelfCleanSeconds = 5;
    static constexpr float kEntryGap = 0.5f;

    enum class eSpeak : int { InQueue = 0, WaitOrder, WaitDishes, HavingMeal, WaitPayment, Count };

    CustomerGroupController();
    ~CustomerGroupController() override;

    const Configs::CustomerGroupItem* cfg_customerGroup = nullptr;
    std::vector<engine::Ref<CustomerController>> customerControllers;
    eGroupStatus status = eGroupStatus::Birthing;
    engine::Ref<Table> table;
    std::shared_ptr<Menu> menu;
    SkillImpactData skillImpactData;
    bool isLeaving = false;
    engine::CoroutineRef angryCo, GoQueueCo, GoEatCo, GoLeavingCo;
    std::vector<eMenuType> types;
    engine::CoroutineRef WaitEmptyCo;
    engine::CoroutineRef SpeakInQueueCo, SpeakWaitOrderCo, SpeakWaitDishesCo, SpeakHavingMealCo, SpeakWaitPaymentCo;

    virtual void SetData(const Configs::CustomerGroupItem* cfg);
    bool allCreated() const;
    // The customers, alive, in seat order.
    std::vector<CustomerController*> Customers() const;
    int32_t Size() const;

    virtual void StartGoQueue();
    void StartGoEat();
    virtual void StartGoLeaving();
    void OccupyTable(Table* t);
    virtual engine::Routine SitInTable(Table* t);
    virtual void AfterOrdering();
    virtual void Leave();
    void AngryLeave();
    // Destroys the object with its customers and stops everything the group runs or has scheduled.
    void DestroyGroup();
    // Stops every routine and scheduled call of the group.
    void Clear();

    std::vector<std::shared_ptr<Dishes>> OrderDishes(eMenuType type, int32_t count, bool expensive);
    void CalExtDishes();
    int32_t GetExiDishesCount(eMenuType type) const;
    // t = (100 − e − b) / 100 × eatTime × n seconds.
    float MealSeconds() const;
    static float MealSeconds(int32_t eatTime, int32_t customers, float eatSpeed, int32_t blessParam);

    virtual float SpeakInterval();
    virtual std::string TranslateWord(const std::string& lanId);
    void StartSpeak(eSpeak kind);
    void StopSpeak(eSpeak kind);
    void StopAllSpeak();

    // The current store level's row (looked up anew at each use).
    static const Configs::SceneLevelItem* SceneRow();

protected:
    virtual engine::Routine GoQueue();
    engine::Routine GoEat();
    virtual engine::Routine GoLeaving();
    engine::Routine AllTeleportTo();
    engine::Routine GoQueuing();
    engine::Routine WaitForEmptyTableInQueue();
    engine::Routine Angry();
    engine::Routine StillWaitForEmptyTableCo();
    engine::Routine WaitOrdering();
    engine::Routine Ordering();
    engine::Routine OrderType(eMenuType type);
    engine::Routine WaitDishes();
    engine::Routine HavingMeal();
    engine::Routine DoPaymentAndClean();
    engine::Routine WaitForPayment();
    engine::Routine MoveToDestroyPoint();
    engine::Routine DoSpeak(eSpeak kind);

    void OnTeardown() override;

    engine::CoroutineRef& SpeakHandle(eSpeak kind);
    void Stop(engine::CoroutineRef& co);
    void CustomerLoaded(CustomerController* c);

    int32_t loadedCount_ = 0;
    // Both cancel with the group, so a late call never reaches a group that has gone.
    Tools::DelayCallOnce mealEndCall_;
    Tools::DelayCallOnce selfCleanCall_;
    bool speedUpGiven_ = false;
};

}  // namespace Tolmek_HotFix
