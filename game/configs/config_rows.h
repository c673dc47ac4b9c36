#pragma once
// The row types of the configuration tables, nested in Configs. Their fields come from the column
// lists of config_columns.h; rows are read-only once their table is built.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/configs/config_columns.h"
#include "game/configs/config_fields.h"
#include "game/configs/configs.h"

namespace Tolmek_HotFix {

// The base of the eight product rows: what the payment manager needs of a purchasable row.
struct Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopProduct)

    // What the rows ask of the payment manager, which installs itself here.
    class Payment {
    public:
        virtual ~Payment() = default;
        virtual std::string GetProductPrice(const ShopProductItem& product) = 0;
        virtual void GetProductPrice(const ShopProductItem& product, std::string& currencyInfo, double& price) = 0;
        virtual void PayForProduct(const ShopProductItem& product, int count) = 0;
    };
    static Payment* payment;

    ShopProductItem() = default;
    ShopProductItem(const ShopProductItem&) = default;
    ShopProductItem(ShopProductItem&&) = default;
    ShopProductItem& operator=(const ShopProductItem&) = default;
    ShopProductItem& operator=(ShopProductItem&&) = default;
    virtual ~ShopProductItem() = default;

    // The display title: `payText` here; the product tables with a title column translate it.
    virtual std::string LocalizationTitle() const;
    // The store's price text; "?" when the store has none (and for rows without a goods id).
    std::string GetPrice() const;
    void GetPrice(std::string& currencyInfo, double& price) const;
    void PayForProduct(int count = 1) const;
};

struct Configs::ActivityItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Activity)
};
struct Configs::BlessLevelItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_BlessLevel)
};
struct Configs::BlessRewardItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_BlessReward)
};
struct Configs::CalendarItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Calendar)
};
struct Configs::CLEventsItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_CLEvents)
};
struct Configs::CLMapItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_CLMap)
};
struct Configs::CLShopItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_CLShop)
};
struct Configs::CLStickersItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_CLStickers)
};
struct Configs::CLTaskItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_CLTask)
};
struct Configs::CustomerItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Customer)
};
struct Configs::CustomerGroupItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_CustomerGroup)
};
struct Configs::DailyBlessItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DailyBless)
};
struct Configs::DailyBlessRewardItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DailyBlessReward)
};
struct Configs::DecBoxItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DecBox)
};
struct Configs::DecGroupGiftItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DecGroupGift)
};
struct Configs::DecMergeItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DecMerge)
    std::optional<std::string> GetMergeResult(std::string_view targetId) const;
    std::optional<std::string> DrawProduct() const;
};
struct Configs::DecMergeShopItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DecMergeShop)
};
struct Configs::DecorationAreaItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DecorationArea)
};
struct Configs::DecorationItemDataItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DecorationItemData)
};
struct Configs::DecorationSuitItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_DecorationSuit)
};
struct Configs::ElfItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Elf)
};
struct Configs::ElfCodexItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ElfCodex)
};
struct Configs::ElfOrderItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ElfOrder)
};
struct Configs::ElfShopGoodsItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ElfShopGoods)
};
struct Configs::ElfShopMannaItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ElfShopManna)
};
struct Configs::ElfSkillItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ElfSkill)
};
struct Configs::ElfStoneItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ElfStone)
};
struct Configs::ElfTreeItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ElfTree)
};
struct Configs::EmployeeItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Employee)
};
struct Configs::EmployeeClothesItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_EmployeeClothes)
};
struct Configs::EmployeeSkillItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_EmployeeSkill)
};
struct Configs::GainWayItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_GainWay)
};
struct Configs::GameItemItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_GameItem)
};
struct Configs::GamePassItem : Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_GamePass)
};
struct Configs::GamePassLevelItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_GamePassLevel)
};
struct Configs::GamePassTaskItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_GamePassTask)
};
struct Configs::GlobalItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Global)
};
struct Configs::GrowFundItem : Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_GrowFund)
};
struct Configs::GuaRewardItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_GuaReward)
};
struct Configs::GuaShopItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_GuaShop)
};
struct Configs::InkShopItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_InkShop)
};
struct Configs::ItemGetWayItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ItemGetWay)
};
struct Configs::LanguageItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Language)
};
struct Configs::MergeItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Merge)
    std::optional<std::string> GetMergeResult(std::string_view targetId) const;
    std::optional<std::string> DrawProduct() const;
};
struct Configs::MergeActivityMergeItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_MergeActivityMerge)
    std::optional<std::string> GetMergeResult(std::string_view targetId) const;
    std::optional<std::string> DrawProduct() const;
};
struct Configs::MergeActivityOrderItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_MergeActivityOrder)
};
struct Configs::MergeActivityShopItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_MergeActivityShop)
};
struct Configs::MergeActivityTaskItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_MergeActivityTask)
};
struct Configs::NPCItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_NPC)
};
struct Configs::PurpleTaskItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_PurpleTask)
};
struct Configs::RandomQAItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_RandomQA)
};
struct Configs::RecipeItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Recipe)
    // The selling price at a star `level` and step `smallLevel` (a single price at the top star).
    std::optional<int32_t> GetPrice(int level, int smallLevel) const;
};
struct Configs::SceneLevelItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_SceneLevel)
};
struct Configs::SceneNewPlayItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_SceneNewPlay)
};
struct Configs::ShopDimondItem : Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopDimond)
    std::string LocalizationTitle() const override;
};
struct Configs::ShopElfBasketItem : Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopElfBasket)
    std::string LocalizationTitle() const override;
};
struct Configs::ShopGiftItem : Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopGift)
    std::string LocalizationTitle() const override;
};
struct Configs::ShopGiftClothesItem : Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopGiftClothes)
    std::string LocalizationTitle() const override;
};
struct Configs::ShopGiftLevelRewardItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopGiftLevelReward)
};
struct Configs::ShopGiftSpItem : Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopGiftSp)
    std::string LocalizationTitle() const override;
};
struct Configs::ShopMoneyItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopMoney)
};
struct Configs::ShopMonthlyItem : Configs::ShopProductItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopMonthly)
    std::string LocalizationTitle() const override;
};
struct Configs::ShopNameItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopName)
};
struct Configs::ShopPropItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopProp)
};
struct Configs::ShopStampRewardItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_ShopStampReward)
};
struct Configs::SignSevenRewardItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_SignSevenReward)
};
struct Configs::SystemOpenItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_SystemOpen)
};
struct Configs::TaskItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_Task)
};
struct Configs::TechLanguageItem {
    KITCHEN_CONFIG_ROW(KITCHEN_COLUMNS_TechLanguage)
};

// The Global keys the game reads, each a named constant.
#define KITCHEN_GLOBAL_KEYS(X) \
    X(G0001) X(G001) X(G002) X(G003) X(G004) X(G005) X(G006) X(G007) X(G008) X(G009) X(G010) X(G011) \
    X(G012) X(G014) X(G015) X(G016) X(G017) X(G018) X(G019) X(G020) X(G021) X(G022) X(G023) X(G024) \
    X(G025) X(G026) X(G027) X(G028) X(G029) X(G030) X(G031) X(G032) X(G033) X(G034) X(G035) X(G036) \
    X(G037) X(G038) X(G039) X(G040) X(G041) X(G043) X(G044) X(G045) X(G046) X(G047) X(G048) X(G049) \
    X(G050) X(G060) X(G061) X(G062) X(G063) X(G064) X(G065) X(G066) X(G067) X(G068) X(G069)

namespace GlobalKey {
#define KITCHEN_GLOBAL_KEY_CONST(K) inline constexpr std::string_view K = #K;
KITCHEN_GLOBAL_KEYS(KITCHEN_GLOBAL_KEY_CONST)
#undef KITCHEN_GLOBAL_KEY_CONST
#define KITCHEN_GLOBAL_KEY_NAME(K) #K,
inline constexpr std::string_view All[] = {KITCHEN_GLOBAL_KEYS(KITCHEN_GLOBAL_KEY_NAME)};
#undef KITCHEN_GLOBAL_KEY_NAME
}  // namespace GlobalKey

// Rules the catalogue defines on row cells.
namespace ConfigRules {

// Merge rules ("partner:result" elements): the result of the first element whose partner is
// `targetId`; nothing when the two items do not merge.
std::optional<std::string> FindMergeResult(const std::vector<ConfigString>& mergeResult, std::string_view targetId);

// Weighted draw over "id:weight" elements: an integer from 1 to the total weight picks the first
// element whose running sum reaches it. Nothing when the list is empty or weighs nothing;
// elements whose weight does not read as a positive number are left out.
std::optional<std::string> DrawWeighted(const std::vector<ConfigString>& entries);

// A price list indexed by a use count: past the end the last value (0 for an empty list).
int32_t ValueAtOrLast(const std::vector<int32_t>& list, int index);

// By-star lists whose element holds the values of its steps joined by ":" (one value at the top).
std::optional<int32_t> StepValue(const std::vector<ConfigString>& byStar, int level, int smallLevel);

}  // namespace ConfigRules

}  // namespace Tolmek_HotFix
