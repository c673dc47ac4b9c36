#pragma once
// Why an item changed. A source never changes what is granted: its member name is only the reason
// text of the resource report.
#include <string>

namespace Tolmek_HotFix {

enum class eGoldSource { None = 0, Business = 1, Offline = 2, ShopBuy = 3, Merge = 4, SignSeven = 5, Decoration = 6 };

enum class eDiamondSource {
    None = 0,
    BuyMonthlyCard = 1,
    BuyShopProp = 2,
    AddStrength = 3,
    RefreshShop = 4,
    BuyMoney = 5,
    Activity = 6,
};

enum class eStrengthSource { None = 0, Merge = 1, AD = 2, Diamond = 3, HeTao = 4 };

enum class eOtherSource {
    None = 0,
    BarrageGift = 1,
    MonthlyCard = 2,
    ADMoney = 3,
    ShopProp = 4,
    Diamond = 5,
    ShopGift = 6,
    Task = 7,
    TaskChapter = 8,
    Merge = 9,
    Stamp = 10,
    XiaoZiShu = 11,
    Interview = 12,
    Strength = 13,
    EmployeeUpgraade = 14,
    RecipeDev = 15,
    RecipeUpgrade = 16,
    SignSeven = 17,
    RandomQA = 18,
    ShopMoney = 19,
    AD = 20,
    ScratchShop = 21,
    Scratch = 22,
    GiftCode = 23,
    HeTao = 24,
    MergeActivity = 25,
    MergeOrderActivity = 26,
    DiamondBuyStuff = 27,
    GamePass = 28,
    ShopSignGift = 29,
    InkShop = 30,
    DailyTask = 31,
    Bless = 32,
    DailyActivityBox = 33,
    DailyTaskRefresh = 34,
    DailyTaskReset = 35,
    GrowFund = 36,
    ElfBasket = 37,
    Decoration = 38,
    CLGarden = 39,
    DailyBless = 40,
};

// The member names; a value outside the enum reads as its number.
std::string ToString(eGoldSource v);
std::string ToString(eDiamondSource v);
std::string ToString(eStrengthSource v);
std::string ToString(eOtherSource v);

}  // namespace Tolmek_HotFix
