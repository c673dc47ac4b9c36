/*
 * Keeps the basket of finished stones, whose list lives in the second-floor record and not in this
 * object. Stones enter by three ways: singly through the finish event, in turns over the slots for
 * the time away, and together when the purchase hook runs UnlockBasket. The first two stop at a
 * capacity worked out from the shop's hooks at each call. Fetch empties the list into counts. Init
 * must run first, because both sizes are 0 until then.
 */
#include "game/floor2/basket_manager.h"

#include <algorithm>

#include "game/configs/configs.h"
#include "game/floor2/floor2_data.h"
#include "game/managers/extension_scene_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/pay_manager.h"

namespace Tolmek_HotFix {

// With these defaults there is no premium basket and the normal one has expired, so the capacity
// is 0 and nothing is collected.
constinit engine::Hook<bool()> BasketManager::premiumBought{"ShopData.isHighBasketfulUnlock", [] { return false; }};
constinit engine::Hook<int64_t()> BasketManager::normalBasketEnd{"ShopData.basketfulTime", [] { return int64_t{0}; }};
constinit engine::Hook<void(ElfHouseSlotData*, const std::string&)> BasketManager::flyToBasket{
    "FlyLingShi.ToBasket", [](ElfHouseSlotData*, const std::string&) {}};

void BasketManager::Init() {
    Singleton<BasketManager>::Init();
    const Configs::ShopElfBasketItem* normal = Configs::instance().ShopElfBasket().Find(kNormal);
    const Configs::ShopElfBasketItem* premium = Configs::instance().ShopElfBasket().Find(kPremium);
    normalCapacity = normal ? normal->maxStone : 0;
    premiumCapacity = premium ? premium->maxStone : 0;
}

void BasketManager::AddListners() { EventManager::AddListener<EventLingShiFinished>(&BasketManager::OnLingShiFinishedEvent); }
void BasketManager::RemoveListners() {
    EventManager::RemoveListener<EventLingShiFinished>(&BasketManager::OnLingShiFinishedEvent);
    Singleton<BasketManager>::RemoveListners();
}

void BasketManager::OnLingShiFinishedEvent(EventLingShiFinished& e) {
    if (HasInstance()) instance()->OnLingShiFinished(e);
}

// The end stamp itself still counts as valid: with an end of 1000, a clock of 1000 is in time and
// 1001 is expired.
bool BasketManager::NormalExpired() { return SimulationTimer::RealTimeStamp() - normalBasketEnd() > 0; }
bool BasketManager::CanAutoCollect() { return !NormalExpired() || premiumBought(); }

int32_t BasketManager::GetMaxCapcity() const {
    // The premium size replaces the normal one and does not add to it.
    if (premiumBought()) return premiumCapacity;
    if (!NormalExpired()) return normalCapacity;
    return 0;
}

bool BasketManager::IsFull() const {
    // A capacity of 0 is full even with an empty list, and >= also covers a basket that
    // UnlockBasket filled past its size.
    return static_cast<int64_t>(Floor2Data::Current().stonesInBasket.size()) >= GetMaxCapcity();
}

void BasketManager::TakeStone(ElfHouseSlotData* slot, bool fly) {
    if (!slot->elf) return;
    std::string stone = slot->elf->StoneId;
    // The order matters: picking up zeroes the slot's stamps, so doing it after the restart would
    // wipe the new stone's times.
    slot->PickUpLingShi();
    slot->StartProduceLingShi();
    Floor2Data::Current().stonesInBasket.push_back(stone);
    if (fly && ExtensionSceneManager::HasInstance() && ExtensionSceneManager::Instance()->IsFloor2) flyToBasket(slot, stone);
}

void BasketManager::OnLingShiFinished(EventLingShiFinished& e) {
    ElfHouseSlotData* slot = e.elfHouseSlotData;
    // A stone refused here stays finished in its slot, since no stamp has been touched yet.
    if (!slot || !slot->elf || GetMaxCapcity() <= 0 || IsFull()) return;
    // A speed-up may announce a stone the check has already handed over.
    if (!slot->HasFinished()) return;
    TakeStone(slot, true);
    Floor2Data::refreshBasketButton();
}

int32_t BasketManager::CaculateOfflineLingShi() {
    Floor2Data& data = Floor2Data::Current();
    const int32_t capacity = GetMaxCapcity();
    if (capacity <= 0 || IsFull()) return 0;
    auto& slots = data.elfHouse.elfHouseSlots;
    if (std::none_of(slots.begin(), slots.end(), [](const auto& s) { return !s->elfGuid.empty(); })) return 0;
    const int64_t end = SimulationTimer::RealTimeStamp();
    int32_t added = 0;
    bool more = true;
    while (more) {
        more = false;
        for (auto& s : slots) {
            // Room is checked before the slot is asked, because a successful answer has already
            // moved the slot on to its next stone. With capacity 5, 3 stones inside and two slots
            // with several stones due, each slot gives one and the loop stops with added = 2.
            if (static_cast<int32_t>(data.stonesInBasket.size()) >= capacity) {
                more = false;
                break;
            }
            if (!s->SimulateOfflimeProfit(end)) continue;
            data.stonesInBasket.push_back(s->elf->StoneId);
            ++added;
            more = true;
        }
    }
    Floor2Data::refreshBasketButton();
    return added;
}

void BasketManager::UnlockBasket() {
    for (auto& s : Floor2Data::Current().elfHouse.elfHouseSlots)
        if (s->elf && s->HasFinished()) TakeStone(s.get(), false);
    Floor2Data::refreshBasketButton();
}

std::vector<std::pair<std::string, int64_t>> BasketManager::Fetch() {
    Floor2Data& data = Floor2Data::Current();
    std::vector<std::string> taken = std::move(data.stonesInBasket);
    data.stonesInBasket.clear();
    std::vector<std::pair<std::string, int64_t>> counts;
    for (const std::string& id : taken) {
        // The search keeps ids in order of first arrival: A, B, A gives (A, 2), (B, 1).
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
    data.Save();
    Floor2Data::refreshBasketButton();
    return counts;
}

namespace {
// A basket bought in the shop starts collecting the stones that are done.
[[maybe_unused]] const bool kInstalled =
    (PayManager::unlockBasket.Install([] { BasketManager::instance()->UnlockBasket(); }), true);
}  // namespace

}  // namespace Tolmek_HotFix
