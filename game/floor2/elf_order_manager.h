#pragma once
// Elf orders and the two elf shops. No state of its own: every operation reads and changes the
// order part of the second-floor record and ends with the record's save.
#include <cstdint>
#include <string>

#include "game/core/singleton.h"
#include "game/floor2/floor2_data.h"

namespace Tolmek_HotFix {

class ElfOrderManager : public Singleton<ElfOrderManager> {
public:
    static constexpr const char* kGuideOrder = "101";
    static constexpr int32_t kSlots = 3;

    ElfOrderData& elfOrderData() const;
    ElfOrderItemData* GetElfOrderData(const std::string& orderId) const;
    // Opens the slots the tree's level allows, each with an order at once.
    void UnlockOrderSlot();
    // The slot's next order: at once when isFirst, else after the tree's orderTime. An empty draw
    // leaves the slot waiting (as after a commit) so that it is tried again when the wait ends.
    void RefreshElfOrder(ElfOrderSlotData& slot, bool isFirst);
    // Ends the slot's wait; a slot whose draw came up empty draws again now.
    void SetElfOrderTime(ElfOrderSlotData& slot);
    void RefreshShopGoods();
    void ResetGoodsShop(bool isResetRefreshTime);
    void ResetGanLuShop();
    void SetShopBuyTime(ElfOrderShopItemData& entry);
    void Save() const;

    // While the floor-2 tutorial runs, every draw is the tutorial order.
    static bool GuideFinished();
    static int32_t GlobalConst(const char* key);
    static int64_t NowStamp();
};

// The shop's prices and purchases, shared by the shop screens.
namespace ElfShop {
inline constexpr const char* kLingQi = "18001";
inline constexpr const char* kDiamond = "1002";
inline constexpr const char* kRandomStone = "18023";
inline constexpr const char* kNoLingQi = "灵气不足";
inline constexpr const char* kNoDiamond = "钻石不足";
inline constexpr const char* kNoRefresh = "次数已用完";

// The main exchange's price: the first manna row's ladder at today's count, its last value after.
int64_t MainExchangePrice();
// The next paid goods refresh's price (G040 at the number used this cycle).
int64_t RefreshPrice();
// What an offer costs and in which item.
struct Price {
    std::string itemId;
    int64_t amount = 0;
};
Price PriceOf(const ElfOrderShopItemData& entry, bool isGoods);
// The sold item and its count.
std::pair<std::string, int64_t> GoodsOf(const ElfOrderShopItemData& entry, bool isGoods);
// Each returns the refusal toast, or empty when it went through (the grant shown by the reward screen).
std::string BuyMainExchange();
std::string Buy(ElfOrderShopItemData& entry, bool isGoods);
std::string PaidRefresh();
int64_t Owned(const std::string& itemId);
}  // namespace ElfShop

}  // namespace Tolmek_HotFix
