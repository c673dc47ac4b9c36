/*
 * Turns the source enums into the reason text of resource reports. Each ToString overload hands
 * its value and its own name table to one shared template, which uses the value as an index, so
 * every table must follow its enum's order from zero without gaps.
 */
#include "game/managers/item_sources.h"

#include <array>
#include <span>

namespace Tolmek_HotFix {

namespace {

template <typename E>
std::string NameOf(E v, std::span<const char* const> names) {
    // A negative value turns into a huge size_t, and the sign is tested on the int as well. For
    // eOtherSource, 7 gives "Task" and 41, one past the last name, gives "41".
    auto i = static_cast<size_t>(v);
    if (static_cast<int>(v) >= 0 && i < names.size()) return names[i];
    return std::to_string(static_cast<int>(v));
}

constexpr std::array<const char*, 7> kGold = {"None", "Business", "Offline", "ShopBuy", "Merge", "SignSeven",
                                              "Decoration"};
constexpr std::array<const char*, 7> kDiamond = {"None",        "BuyMonthlyCard", "BuyShopProp", "AddStrength",
                                                 "RefreshShop", "BuyMoney",       "Activity"};
constexpr std::array<const char*, 5> kStrength = {"None", "Merge", "AD", "Diamond", "HeTao"};
// A new source needs its name at the matching index. Raising only the array size would leave a
// null pointer there, from which no std::string may be built.
constexpr std::array<const char*, 41> kOther = {
    "None",          "BarrageGift",        "MonthlyCard",     "ADMoney",       "ShopProp",         "Diamond",
    "ShopGift",      "Task",               "TaskChapter",     "Merge",         "Stamp",            "XiaoZiShu",
    "Interview",     "Strength",           "EmployeeUpgraade", "RecipeDev",    "RecipeUpgrade",    "SignSeven",
    "RandomQA",      "ShopMoney",          "AD",              "ScratchShop",   "Scratch",          "GiftCode",
    "HeTao",         "MergeActivity",      "MergeOrderActivity", "DiamondBuyStuff", "GamePass",    "ShopSignGift",
    "InkShop",       "DailyTask",          "Bless",           "DailyActivityBox", "DailyTaskRefresh", "DailyTaskReset",
    "GrowFund",      "ElfBasket",          "Decoration",      "CLGarden",      "DailyBless",
};

}  // namespace

std::string ToString(eGoldSource v) { return NameOf(v, kGold); }
std::string ToString(eDiamondSource v) { return NameOf(v, kDiamond); }
std::string ToString(eStrengthSource v) { return NameOf(v, kStrength); }
std::string ToString(eOtherSource v) { return NameOf(v, kOther); }

}  // namespace Tolmek_HotFix
