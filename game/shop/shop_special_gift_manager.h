#pragma once
// The two special offers: the daily special pack "SSP1001" (ordinary packs sold together, on sale a
// set time from its first check each day) and the clothes gift "SGC1001" (on sale a set time from
// its first check, once, until its clothes are owned).
#include <string>

#include "game/configs/configs.h"
#include "game/shop/shop_data.h"

namespace Tolmek_HotFix {

class ShopSpecialGiftManager {
public:
    static bool TrySSP1001();
    static bool TrySGC1001();
    static void TryShowSSP1001();
    static void TryShowSGC1001();
    static bool TryGiftSp(const Configs::ShopGiftSpItem& cfg);
    static bool TryGiftClothes(const Configs::ShopGiftClothesItem& cfg);
    static void TryShowGiftSp(const Configs::ShopGiftSpItem& cfg);
    static void TryShowGiftClothes(const Configs::ShopGiftClothesItem& cfg);
    // A condition text "type:value"; without ":" or with a type that is no number it never holds.
    static bool IsValid(const std::string& condition);
    // The offer's end (ms stamp), starting the offer when needed.
    static double EndTime(const Configs::ShopGiftSpItem& cfg);
    static double EndTime(const Configs::ShopGiftClothesItem& cfg);
    static ShopSpecialGiftPackData* Record(const std::string& id, const char* type);
};

}  // namespace Tolmek_HotFix
