#pragma once
// The rewarded-video placements. The member's name is the ad source, the analytics `ad_name` and the
// key of the placement's cooldown; every placement has its own deadline, all of one length. Some
// screens ask with the cooldown ignored: the offer table says which.
#include <array>
#include <string_view>

namespace Tolmek_HotFix {

enum class eVideoType : int {
    AddStrength = 0,
    AddGold = 1,
    AddDiamond = 2,
    Offline = 3,
    AddScratch = 4,
    Activity = 5,
    Bless = 6,
    EvaluateTask = 7,
    FruitSpeedUp = 8,
    ElfOrder = 9,
    Decoration = 10,
    Garden = 11,
    Daily_Employee = 12,
    Daily_Customer = 13,
    Daily_Heart = 14,
    Daily_RecipeShiny = 15,
    AddHeart = 16,
};

inline constexpr int kVideoTypeCount = 17;

constexpr std::string_view ToString(eVideoType v) {
    constexpr std::array<std::string_view, kVideoTypeCount> names = {
        "AddStrength", "AddGold",      "AddDiamond",   "Offline",        "AddScratch",     "Activity",
        "Bless",       "EvaluateTask", "FruitSpeedUp", "ElfOrder",       "Decoration",     "Garden",
        "Daily_Employee", "Daily_Customer", "Daily_Heart", "Daily_RecipeShiny", "AddHeart"};
    int i = static_cast<int>(v);
    return i >= 0 && i < kVideoTypeCount ? names[static_cast<size_t>(i)] : std::string_view();
}

// Which screen offers which placement, and whether that offer waits for the cooldown.
struct VideoOffer {
    eVideoType type;
    std::string_view screen;
    bool honoursCooldown;
};

inline constexpr std::array<VideoOffer, 19> kVideoOffers = {{
    {eVideoType::AddStrength, "AddStrengthUI", true},
    {eVideoType::AddGold, "ShopMoneyItem", true},
    {eVideoType::AddDiamond, "ShopWealthPanel", true},
    {eVideoType::Offline, "OfflineUI", false},
    {eVideoType::AddScratch, "ScratchPopUI", true},
    {eVideoType::Activity, "ActivitySupplyUI", true},
    {eVideoType::Bless, "BlessUI", false},
    {eVideoType::EvaluateTask, "RefreshConfirmUI", false},
    {eVideoType::FruitSpeedUp, "FruitGrowthingInfoPanel", false},
    {eVideoType::FruitSpeedUp, "ElfStoneSpeedUpUI", false},
    {eVideoType::ElfOrder, "ElfOrderConfirmUI", false},
    {eVideoType::Decoration, "DecorationSupplyUI", true},
    {eVideoType::Garden, "GardenDicePopUI", true},
    {eVideoType::Daily_Employee, "DailyBlessItem", false},
    {eVideoType::Daily_Customer, "DailyBlessItem", false},
    {eVideoType::Daily_Heart, "DailyBlessItem", false},
    {eVideoType::Daily_RecipeShiny, "DailyBlessItem", false},
    {eVideoType::AddHeart, "AddHeartUI", true},
    {eVideoType::AddHeart, "EventRewardUI", false},
}};

// The `skipCooldown` argument a screen passes when it offers `type`; a screen not in the table
// honours the cooldown.
constexpr bool SkipsCooldown(eVideoType type, std::string_view screen) {
    for (const VideoOffer& o : kVideoOffers)
        if (o.type == type && o.screen == screen) return !o.honoursCooldown;
    return false;
}

}  // namespace Tolmek_HotFix
