/*
 * Declares plain payload classes that a sender fills and EventManager passes by reference to the
 * listeners. The bus keeps one listener list per class, chosen from the static type given to
 * Dispatch, so an event reaches only the subscribers of exactly that class, and two classes with
 * equal fields stay separate signals. Fields are public and mutable: what one listener changes,
 * the later ones see. Dispatch returns after the last listener, so a pointer in an event has to
 * stay valid for that call, and a listener that keeps it longer depends on the sender's lifetime
 * rules.
 */
#pragma once
// The event catalogue: every event class of the game, each derived from GameEvent directly.
// Events that point at records or scene objects of other areas hold plain pointers to them (the
// sender owns them); those classes are only declared here.
#include <string>

#include "engine/core/math.h"
#include "game/events/game_event.h"

namespace Tolmek_HotFix {

// A pointer needs only the name, so a listener that reads through one includes the defining header
// itself. Keep class or struct as in the definition, because MSVC encodes the keyword in mangled
// names.
class GameItemBase;
struct MergeItemData;
class Dishes;
class Table;
class DecorationItemData;
class Elf;
class ElfHouseSlotData;
class ElfFruitSlot;
class EmployeeData;
// The task kinds are a scoped enumeration of the live-operations area.
enum class eTaskType;

// ---- events without fields ----
class EventRefreshGold : public GameEvent {};
// The event classes from EventRefreshGold to EventRefreshActivityStuff each have a shared payload
// and a static sender of the same name in EventManager. Inside that class the plain name finds the
// sender, so the type has to be written with Tolmek_HotFix:: in front.
class EventRefreshDiamond : public GameEvent {};
class EventRefreshStrength : public GameEvent {};
class EventRefreshSpireme : public GameEvent {};
class EventRefreshHeart : public GameEvent {};
class EventRefreshMaxHeart : public GameEvent {};
class EventRefreshEmployeeUpgrade : public GameEvent {};
class EventRefreshEmployeeAdvanced : public GameEvent {};
class EventRefreshScratchShovel : public GameEvent {};
class EventRefreshScratchStamp : public GameEvent {};
class EventRefreshActivityCoin : public GameEvent {};
class EventRefreshActivityStuff : public GameEvent {};
// From here to the end of the field-free events, only EventShopStateChanged has a shared payload;
// for the others a sender passes its own object, as in Dispatch(EventLingQiChanged()).
class EventLingQiChanged : public GameEvent {};
class EventGuideFinished : public GameEvent {};
class EventGameLoaded : public GameEvent {};
class EventDayNightChanged : public GameEvent {};
class EventGameDayPassed : public GameEvent {};
class EventActivityUpdate : public GameEvent {};
class EventRefreshDailyTaskPanel : public GameEvent {};
class EventShopNameChanged : public GameEvent {};
class EventStoreLevelChanged : public GameEvent {};
class EventRefreshStoreLight : public GameEvent {};
class EventRefreshRecipeItem : public GameEvent {};
class EventRefreshEmployeeItem : public GameEvent {};
class EventRefreshCustomerMoveSpeed : public GameEvent {};
class EventRefreshEmployeeMoveSpeed : public GameEvent {};
class EventCloseMergeSelect : public GameEvent {};
class EventRefreshMergeMain : public GameEvent {};
class EventRefreshMaxMerge : public GameEvent {};
class EventElfTreeLevelUp : public GameEvent {};
class EventRefreshGardenCoin : public GameEvent {};
class EventRefreshGardenDice : public GameEvent {};
class EventRefreshAdCard : public GameEvent {};
class EventRefreshBasket : public GameEvent {};
class EventRefreshGrowFund : public GameEvent {};
class EventRefreshMonthlyCard : public GameEvent {};
class EventRefreshShopDiamond : public GameEvent {};
class EventRefreshShopProp : public GameEvent {};
class EventRefreshGamePass : public GameEvent {};
class EventBlessLevelUp : public GameEvent {};
class EventServeTable : public GameEvent {};
class EventCloseDailyBoxTip : public GameEvent {};
class EventRefreshOfflineBtn : public GameEvent {};
class EventRewardUIClosed : public GameEvent {};
class EventRefreshTask : public GameEvent {};
class EventShopStateChanged : public GameEvent {};
class EventRefreshStrengthTime : public GameEvent {};
class EventWXOnshow : public GameEvent {};

// ---- events with fields ----

// An item whose count changed and that has no refresh event of its own.
class EventGameItemChange : public GameEvent {
public:
    EventGameItemChange() = default;
    explicit EventGameItemChange(GameItemBase* item) : data(item) {}
    // The shortcut sender reuses one object and overwrites this field on each send, so a listener
    // copies the pointer if it needs it later and does not hold on to the event.
    GameItemBase* data = nullptr;
};

// Flights of icons from a point (a UI point; a scene point for EventSceneFlyingMoney).
#define TOLMEK_FLIGHT_EVENT(Name)                                               \
    class Name : public GameEvent {                                             \
    public:                                                                     \
        Name() = default;                                                       \
        explicit Name(engine::Vector3 f, int32_t c = 10) : from(f), count(c) {} \
        engine::Vector3 from;                                                   \
        int32_t count = 10;                                                     \
    };
// Each expansion makes a class of its own, so a money listener hears no diamond flights.
// EventFlyingMoney(pos) carries a count of 10 and EventFlyingMoney(pos, 5) a count of 5; the count
// is not range-checked here, so zero or less reaches the listeners as given.
TOLMEK_FLIGHT_EVENT(EventFlyingMoney)
TOLMEK_FLIGHT_EVENT(EventSceneFlyingMoney)
TOLMEK_FLIGHT_EVENT(EventFlyingDiamond)
TOLMEK_FLIGHT_EVENT(EventFlyingPurpleHeart)
TOLMEK_FLIGHT_EVENT(EventFlyingStamp)
TOLMEK_FLIGHT_EVENT(EventFlyingActivityCoin)
#undef TOLMEK_FLIGHT_EVENT

// A board piece was selected, or its action ended (none: nothing selected).
class EventMergeItemSelect : public GameEvent {
public:
    EventMergeItemSelect() = default;
    explicit EventMergeItemSelect(MergeItemData* d) : mergeItemData(d) {}
    MergeItemData* mergeItemData = nullptr;
};

class EventRefreshActivityBottle : public GameEvent {
public:
    EventRefreshActivityBottle() = default;
    // Explicit, so a bare bool does not turn into an event by itself. A pointer passed here would
    // still compile and become true when non-null.
    explicit EventRefreshActivityBottle(bool anim) : isAnim(anim) {}
    bool isAnim = false;
};

class EventRefreshShopGift : public GameEvent {
public:
    EventRefreshShopGift() = default;
    // Taken by value and moved: a temporary string is handed over without copying its text, while
    // a named one is copied once and stays intact for the sender.
    explicit EventRefreshShopGift(std::string id) : shopGiftId(std::move(id)) {}
    std::string shopGiftId;
};

// `type` names the gift's table: "ShopGiftSp" or "ShopGiftClothes".
class EventRefreshShopSpecialGift : public GameEvent {
public:
    EventRefreshShopSpecialGift() = default;
    // Both arguments are strings, so the compiler cannot catch a swap: the id comes first, the
    // table name second.
    EventRefreshShopSpecialGift(std::string id, std::string t) : specialGiftId(std::move(id)), type(std::move(t)) {}
    std::string specialGiftId;
    std::string type;
};

// The decoration type of the private-room table whose plates changed.
class EventRefreshTablePlate : public GameEvent {
public:
    EventRefreshTablePlate() = default;
    explicit EventRefreshTablePlate(std::string t) : decType(std::move(t)) {}
    std::string decType;
};

class EventDishesFlashed : public GameEvent {
public:
    EventDishesFlashed() = default;
    // The field below has the same name as its type and hides it inside this class, so the type
    // must be spelled `class Dishes` here and in the field's declaration.
    explicit EventDishesFlashed(class Dishes* d) : Dishes(d) {}
    class Dishes* Dishes = nullptr;
};

class EventTableSoulCreated : public GameEvent {
public:
    EventTableSoulCreated() = default;
    explicit EventTableSoulCreated(Table* t) : table(t) {}
    Table* table = nullptr;
};

class EventDecorationUnlocked : public GameEvent {
public:
    EventDecorationUnlocked() = default;
    explicit EventDecorationUnlocked(DecorationItemData* d) : data(d) {}
    DecorationItemData* data = nullptr;
};

class EventGamePassTaskProgressChanged : public GameEvent {
public:
    EventGamePassTaskProgressChanged() = default;
    explicit EventGamePassTaskProgressChanged(eTaskType t) : type(t) {}
    // An enumeration declared without its enumerators can still be held by value, since a scoped
    // one has int as its underlying type unless stated otherwise; the definition has to keep int.
    // The braces give the value 0 whether or not an enumerator has it.
    eTaskType type{};
};

class EventEnableElfMove : public GameEvent {
public:
    EventEnableElfMove() = default;
    explicit EventEnableElfMove(bool move) : canMove(move) {}
    // Despite the class name, a default-built event carries false; a sender that wants movement on
    // has to pass true.
    bool canMove = false;
};

class EventElfGoodBye : public GameEvent {
public:
    EventElfGoodBye() = default;
    explicit EventElfGoodBye(Elf* e) : elf(e) {}
    Elf* elf = nullptr;
};

class EventElfLiveIn : public GameEvent {
public:
    EventElfLiveIn() = default;
    EventElfLiveIn(ElfHouseSlotData* slot, Elf* e) : houseSlot(slot), elf(e) {}
    ElfHouseSlotData* houseSlot = nullptr;
    Elf* elf = nullptr;
};

// Same fields as EventElfLiveIn but an unrelated type, so a listener that follows both moves needs
// two subscriptions.
class EventElfMoveOut : public GameEvent {
public:
    EventElfMoveOut() = default;
    EventElfMoveOut(ElfHouseSlotData* slot, Elf* e) : houseSlot(slot), elf(e) {}
    ElfHouseSlotData* houseSlot = nullptr;
    Elf* elf = nullptr;
};

class EventFruitRiped : public GameEvent {
public:
    EventFruitRiped() = default;
    explicit EventFruitRiped(ElfFruitSlot* f) : elfFruit(f) {}
    ElfFruitSlot* elfFruit = nullptr;
};

// The tapped fruit slot, or none when the fruit screen closes.
class EventFruitSlotSelected : public GameEvent {
public:
    // Gives the same event as passing nullptr, so listeners check the pointer before they use it.
    EventFruitSlotSelected() = default;
    explicit EventFruitSlotSelected(ElfFruitSlot* f) : fruitSlot(f) {}
    ElfFruitSlot* fruitSlot = nullptr;
};

class EventLingShiFinished : public GameEvent {
public:
    EventLingShiFinished() = default;
    explicit EventLingShiFinished(ElfHouseSlotData* d) : elfHouseSlotData(d) {}
    ElfHouseSlotData* elfHouseSlotData = nullptr;
};

// The offsets are whatever their sender computes.
class EventEnvScoreChanged : public GameEvent {
public:
    EventEnvScoreChanged() = default;
    explicit EventEnvScoreChanged(int32_t o) : offset(o) {}
    // Signed, so negative values can be carried too; a default-built event holds 0.
    int32_t offset = 0;
};

class EventMaxOfflineTimeChanged : public GameEvent {
public:
    EventMaxOfflineTimeChanged() = default;
    // Float, unlike the int32_t offsets of the neighbouring events. An integer argument is
    // converted, and above 2^24 it may be rounded: 16777217 arrives as 16777216.
    explicit EventMaxOfflineTimeChanged(float o) : offset(o) {}
    float offset = 0;
};

class EventQueueTimeChanged : public GameEvent {
public:
    EventQueueTimeChanged() = default;
    explicit EventQueueTimeChanged(int32_t o) : offset(o) {}
    int32_t offset = 0;
};

// The owner chef starts (true) or finishes (false) a dish of the matching kind.
#define TOLMEK_COOK_EVENT(Name)                          \
    class Name : public GameEvent {                      \
    public:                                              \
        Name() = default;                                \
        explicit Name(bool cooking) : Cooking(cooking) {} \
        bool Cooking = false;                            \
    };
// Start and finish share one class, so a listener is called for both and has to test Cooking. The
// three kinds are separate classes and need separate subscriptions.
TOLMEK_COOK_EVENT(EventChefCookShiShu)
TOLMEK_COOK_EVENT(EventChefCookZhuCai)
TOLMEK_COOK_EVENT(EventChefCookZhuShi)
#undef TOLMEK_COOK_EVENT

class EventDishesCookDone : public GameEvent {
public:
    EventDishesCookDone() = default;
    explicit EventDishesCookDone(class Dishes* d) : dishes(d) {}
    // Lower case here, while EventDishesFlashed calls its field Dishes; a handler moved from one
    // event to the other has to change the name.
    class Dishes* dishes = nullptr;
};

class EventEmployeeClothChanged : public GameEvent {
public:
    EventEmployeeClothChanged() = default;
    explicit EventEmployeeClothChanged(EmployeeData* d) : data(d) {}
    EmployeeData* data = nullptr;
};

}  // namespace Tolmek_HotFix
