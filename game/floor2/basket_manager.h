#pragma once
// The spirit-stone basket: a bought basket takes each finished stone of the house elves while it has
// room, and at start-up the stones made while the game was closed. The basket screen empties it.
// What was bought (the premium basket, the normal one's end) is the shop's record, asked by hooks.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/core/singleton.h"
#include "game/events/event_manager.h"

namespace Tolmek_HotFix {

class ElfHouseSlotData;
class EventLingShiFinished;

class BasketManager : public Singleton<BasketManager> {
public:
    static constexpr const char* kNormal = "elfBasket101";
    static constexpr const char* kPremium = "elfBasket102";

    // The shop's answers: the premium basket bought; the normal basket's end (ms stamp, 0 = never bought).
    static engine::Hook<bool()> premiumBought;      // ShopData.isHighBasketfulUnlock
    static engine::Hook<int64_t()> normalBasketEnd;  // ShopData.basketfulTime
    // A stone taken from the floor flies to the basket button from this screen point.
    static engine::Hook<void(ElfHouseSlotData*, const std::string& stoneId)> flyToBasket;

    int32_t normalCapacity = 0, premiumCapacity = 0;

    BasketManager() { _tag = "BasketManager"; }
    void Init() override;
    void AddListners() override;
    void RemoveListners() override;

    static bool NormalExpired();
    static bool CanAutoCollect();
    int32_t GetMaxCapcity() const;
    bool IsFull() const;
    // The stones made while the game was closed, slot by slot in turns, while there is room; the count added.
    int32_t CaculateOfflineLingShi();
    // Right after a purchase: every finished stone goes in, room or not.
    void UnlockBasket();
    // Empties the basket: exactly the stones it removes are granted, counted per id in order of arrival.
    std::vector<std::pair<std::string, int64_t>> Fetch();

private:
    // A plain function, not a subscription member: the instance outlives the event lists at exit.
    static void OnLingShiFinishedEvent(EventLingShiFinished& e);
    void OnLingShiFinished(EventLingShiFinished& e);
    void TakeStone(ElfHouseSlotData* slot, bool fly);
};

}  // namespace Tolmek_HotFix
