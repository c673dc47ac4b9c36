/*
 * Gives the table rows their behaviour: the macro lines bind each row type to its column list,
 * with the derived product rows taking the shared product columns plus their own. Price and
 * purchase calls on a product row go through one static `payment` pointer, null until a manager is
 * installed, so each of them checks it first. The merge and recipe rows hold no parsing of their
 * own; they hand their list cells to ConfigRules, which splits the colon-joined elements on every
 * call. Nothing is cached, and no method here changes its row.
 */
#include "game/configs/config_rows.h"

#include "engine/core/random.h"
#include "game/configs/config_log.h"
#include "game/configs/configs.h"

namespace Tolmek_HotFix {

// Setter tables, one per row type, made from the same column lists as the fields.
KITCHEN_CONFIG_FIELDS(Configs::ShopProductItem, KITCHEN_COLUMNS_ShopProduct)
KITCHEN_CONFIG_FIELDS(Configs::ActivityItem, KITCHEN_COLUMNS_Activity)
KITCHEN_CONFIG_FIELDS(Configs::BlessLevelItem, KITCHEN_COLUMNS_BlessLevel)
KITCHEN_CONFIG_FIELDS(Configs::BlessRewardItem, KITCHEN_COLUMNS_BlessReward)
KITCHEN_CONFIG_FIELDS(Configs::CalendarItem, KITCHEN_COLUMNS_Calendar)
KITCHEN_CONFIG_FIELDS(Configs::CLEventsItem, KITCHEN_COLUMNS_CLEvents)
KITCHEN_CONFIG_FIELDS(Configs::CLMapItem, KITCHEN_COLUMNS_CLMap)
KITCHEN_CONFIG_FIELDS(Configs::CLShopItem, KITCHEN_COLUMNS_CLShop)
KITCHEN_CONFIG_FIELDS(Configs::CLStickersItem, KITCHEN_COLUMNS_CLStickers)
KITCHEN_CONFIG_FIELDS(Configs::CLTaskItem, KITCHEN_COLUMNS_CLTask)
KITCHEN_CONFIG_FIELDS(Configs::CustomerItem, KITCHEN_COLUMNS_Customer)
KITCHEN_CONFIG_FIELDS(Configs::CustomerGroupItem, KITCHEN_COLUMNS_CustomerGroup)
KITCHEN_CONFIG_FIELDS(Configs::DailyBlessItem, KITCHEN_COLUMNS_DailyBless)
KITCHEN_CONFIG_FIELDS(Configs::DailyBlessRewardItem, KITCHEN_COLUMNS_DailyBlessReward)
KITCHEN_CONFIG_FIELDS(Configs::DecBoxItem, KITCHEN_COLUMNS_DecBox)
KITCHEN_CONFIG_FIELDS(Configs::DecGroupGiftItem, KITCHEN_COLUMNS_DecGroupGift)
KITCHEN_CONFIG_FIELDS(Configs::DecMergeItem, KITCHEN_COLUMNS_DecMerge)
KITCHEN_CONFIG_FIELDS(Configs::DecMergeShopItem, KITCHEN_COLUMNS_DecMergeShop)
KITCHEN_CONFIG_FIELDS(Configs::DecorationAreaItem, KITCHEN_COLUMNS_DecorationArea)
KITCHEN_CONFIG_FIELDS(Configs::DecorationItemDataItem, KITCHEN_COLUMNS_DecorationItemData)
KITCHEN_CONFIG_FIELDS(Configs::DecorationSuitItem, KITCHEN_COLUMNS_DecorationSuit)
KITCHEN_CONFIG_FIELDS(Configs::ElfItem, KITCHEN_COLUMNS_Elf)
KITCHEN_CONFIG_FIELDS(Configs::ElfCodexItem, KITCHEN_COLUMNS_ElfCodex)
KITCHEN_CONFIG_FIELDS(Configs::ElfOrderItem, KITCHEN_COLUMNS_ElfOrder)
KITCHEN_CONFIG_FIELDS(Configs::ElfShopGoodsItem, KITCHEN_COLUMNS_ElfShopGoods)
KITCHEN_CONFIG_FIELDS(Configs::ElfShopMannaItem, KITCHEN_COLUMNS_ElfShopManna)
KITCHEN_CONFIG_FIELDS(Configs::ElfSkillItem, KITCHEN_COLUMNS_ElfSkill)
KITCHEN_CONFIG_FIELDS(Configs::ElfStoneItem, KITCHEN_COLUMNS_ElfStone)
KITCHEN_CONFIG_FIELDS(Configs::ElfTreeItem, KITCHEN_COLUMNS_ElfTree)
KITCHEN_CONFIG_FIELDS(Configs::EmployeeItem, KITCHEN_COLUMNS_Employee)
KITCHEN_CONFIG_FIELDS(Configs::EmployeeClothesItem, KITCHEN_COLUMNS_EmployeeClothes)
KITCHEN_CONFIG_FIELDS(Configs::EmployeeSkillItem, KITCHEN_COLUMNS_EmployeeSkill)
KITCHEN_CONFIG_FIELDS(Configs::GainWayItem, KITCHEN_COLUMNS_GainWay)
KITCHEN_CONFIG_FIELDS(Configs::GameItemItem, KITCHEN_COLUMNS_GameItem)
KITCHEN_CONFIG_FIELDS2(Configs::GamePassItem, KITCHEN_COLUMNS_ShopProduct, KITCHEN_COLUMNS_GamePass)
KITCHEN_CONFIG_FIELDS(Configs::GamePassLevelItem, KITCHEN_COLUMNS_GamePassLevel)
KITCHEN_CONFIG_FIELDS(Configs::GamePassTaskItem, KITCHEN_COLUMNS_GamePassTask)
KITCHEN_CONFIG_FIELDS(Configs::GlobalItem, KITCHEN_COLUMNS_Global)
KITCHEN_CONFIG_FIELDS2(Configs::GrowFundItem, KITCHEN_COLUMNS_ShopProduct, KITCHEN_COLUMNS_GrowFund)
KITCHEN_CONFIG_FIELDS(Configs::GuaRewardItem, KITCHEN_COLUMNS_GuaReward)
KITCHEN_CONFIG_FIELDS(Configs::GuaShopItem, KITCHEN_COLUMNS_GuaShop)
KITCHEN_CONFIG_FIELDS(Configs::InkShopItem, KITCHEN_COLUMNS_InkShop)
KITCHEN_CONFIG_FIELDS(Configs::ItemGetWayItem, KITCHEN_COLUMNS_ItemGetWay)
KITCHEN_CONFIG_FIELDS(Configs::LanguageItem, KITCHEN_COLUMNS_Language)
KITCHEN_CONFIG_FIELDS(Configs::MergeItem, KITCHEN_COLUMNS_Merge)
KITCHEN_CONFIG_FIELDS(Configs::MergeActivityMergeItem, KITCHEN_COLUMNS_MergeActivityMerge)
KITCHEN_CONFIG_FIELDS(Configs::MergeActivityOrderItem, KITCHEN_COLUMNS_MergeActivityOrder)
KITCHEN_CONFIG_FIELDS(Configs::MergeActivityShopItem, KITCHEN_COLUMNS_MergeActivityShop)
KITCHEN_CONFIG_FIELDS(Configs::MergeActivityTaskItem, KITCHEN_COLUMNS_MergeActivityTask)
KITCHEN_CONFIG_FIELDS(Configs::NPCItem, KITCHEN_COLUMNS_NPC)
KITCHEN_CONFIG_FIELDS(Configs::PurpleTaskItem, KITCHEN_COLUMNS_PurpleTask)
KITCHEN_CONFIG_FIELDS(Configs::RandomQAItem, KITCHEN_COLUMNS_RandomQA)
KITCHEN_CONFIG_FIELDS(Configs::RecipeItem, KITCHEN_COLUMNS_Recipe)
KITCHEN_CONFIG_FIELDS(Configs::SceneLevelItem, KITCHEN_COLUMNS_SceneLevel)
KITCHEN_CONFIG_FIELDS(Configs::SceneNewPlayItem, KITCHEN_COLUMNS_SceneNewPlay)
KITCHEN_CONFIG_FIELDS2(Configs::ShopDimondItem, KITCHEN_COLUMNS_ShopProduct, KITCHEN_COLUMNS_ShopDimond)
KITCHEN_CONFIG_FIELDS2(Configs::ShopElfBasketItem, KITCHEN_COLUMNS_ShopProduct, KITCHEN_COLUMNS_ShopElfBasket)
KITCHEN_CONFIG_FIELDS2(Configs::ShopGiftItem, KITCHEN_COLUMNS_ShopProduct, KITCHEN_COLUMNS_ShopGift)
KITCHEN_CONFIG_FIELDS2(Configs::ShopGiftClothesItem, KITCHEN_COLUMNS_ShopProduct, KITCHEN_COLUMNS_ShopGiftClothes)
KITCHEN_CONFIG_FIELDS(Configs::ShopGiftLevelRewardItem, KITCHEN_COLUMNS_ShopGiftLevelReward)
KITCHEN_CONFIG_FIELDS2(Configs::ShopGiftSpItem, KITCHEN_COLUMNS_ShopProduct, KITCHEN_COLUMNS_ShopGiftSp)
KITCHEN_CONFIG_FIELDS(Configs::ShopMoneyItem, KITCHEN_COLUMNS_ShopMoney)
KITCHEN_CONFIG_FIELDS2(Configs::ShopMonthlyItem, KITCHEN_COLUMNS_ShopProduct, KITCHEN_COLUMNS_ShopMonthly)
KITCHEN_CONFIG_FIELDS(Configs::ShopNameItem, KITCHEN_COLUMNS_ShopName)
KITCHEN_CONFIG_FIELDS(Configs::ShopPropItem, KITCHEN_COLUMNS_ShopProp)
KITCHEN_CONFIG_FIELDS(Configs::ShopStampRewardItem, KITCHEN_COLUMNS_ShopStampReward)
KITCHEN_CONFIG_FIELDS(Configs::SignSevenRewardItem, KITCHEN_COLUMNS_SignSevenReward)
KITCHEN_CONFIG_FIELDS(Configs::SystemOpenItem, KITCHEN_COLUMNS_SystemOpen)
KITCHEN_CONFIG_FIELDS(Configs::TaskItem, KITCHEN_COLUMNS_Task)
KITCHEN_CONFIG_FIELDS(Configs::TechLanguageItem, KITCHEN_COLUMNS_TechLanguage)

// Products.

Configs::ShopProductItem::Payment* Configs::ShopProductItem::payment = nullptr;

std::string Configs::ShopProductItem::LocalizationTitle() const { return payText; }

// The empty id is tested before the manager, so a row without goods to sell answers "?" without
// logging. A missing manager also answers "?", but leaves an error naming the goods.
std::string Configs::ShopProductItem::GetPrice() const {
    if (goodsID.empty()) return "?";
    if (payment == nullptr) {
        ConfigLog::Error("商品" + goodsID + "询价时支付管理器不存在");
        return "?";
    }
    // Passes the row by reference, so the manager sees the real derived row and its overridden
    // title.
    return payment->GetProductPrice(*this);
}

// Without a manager both outputs keep whatever the caller put in them, so set them to something
// sensible before the call.
void Configs::ShopProductItem::GetPrice(std::string& currencyInfo, double& price) const {
    if (payment == nullptr) {
        ConfigLog::Error("商品" + goodsID + "询价时支付管理器不存在");
        return;
    }
    payment->GetProductPrice(*this, currencyInfo, price);
}

// Returns nothing: without a manager the request is logged and dropped, and the caller gets no
// signal. `count` is passed on unchecked.
void Configs::ShopProductItem::PayForProduct(int count) const {
    if (payment == nullptr) {
        ConfigLog::Error("商品" + goodsID + "购买时支付管理器不存在");
        return;
    }
    payment->PayForProduct(*this, count);
}

// These overrides are virtual, so code holding only a ShopProductItem reference still gets the
// translated title. GamePassItem and GrowFundItem have no override and show `payText`.
std::string Configs::ShopDimondItem::LocalizationTitle() const { return Configs::TranslateLanguage(title); }
std::string Configs::ShopGiftItem::LocalizationTitle() const { return Configs::TranslateLanguage(name); }
std::string Configs::ShopMonthlyItem::LocalizationTitle() const { return Configs::TranslateLanguage(name); }
std::string Configs::ShopElfBasketItem::LocalizationTitle() const { return Configs::TranslateLanguage(name); }
std::string Configs::ShopGiftSpItem::LocalizationTitle() const { return Configs::TranslateLanguage(name); }
// This table's title comes from `text1`, not from a `name` column as in the gift rows above.
std::string Configs::ShopGiftClothesItem::LocalizationTitle() const { return Configs::TranslateLanguage(text1); }

// Merge boards.

std::optional<std::string> Configs::MergeItem::GetMergeResult(std::string_view targetId) const {
    return ConfigRules::FindMergeResult(mergeResult, targetId);
}
// Each call is a fresh draw, so two calls on one row may give different products; keep the result
// if it is needed twice.
std::optional<std::string> Configs::MergeItem::DrawProduct() const { return ConfigRules::DrawWeighted(product); }
std::optional<std::string> Configs::DecMergeItem::GetMergeResult(std::string_view targetId) const {
    return ConfigRules::FindMergeResult(mergeResult, targetId);
}
std::optional<std::string> Configs::DecMergeItem::DrawProduct() const { return ConfigRules::DrawWeighted(product); }
std::optional<std::string> Configs::MergeActivityMergeItem::GetMergeResult(std::string_view targetId) const {
    return ConfigRules::FindMergeResult(mergeResult, targetId);
}
std::optional<std::string> Configs::MergeActivityMergeItem::DrawProduct() const {
    return ConfigRules::DrawWeighted(product);
}

// `level` is a zero-based index into `starUpPrice`, and `smallLevel` a zero-based position inside
// that element. An empty result means there is no such price, which is different from a price of
// 0.
std::optional<int32_t> Configs::RecipeItem::GetPrice(int level, int smallLevel) const {
    return ConfigRules::StepValue(starUpPrice, level, smallLevel);
}

namespace ConfigRules {

// For {"7:20", "8:30:x"} and target "8" the result is "30": anything after a second colon is
// ignored. Partners are compared as exact text, and with duplicates the earlier element wins. The
// result is a copy, so it may outlive the row.
std::optional<std::string> FindMergeResult(const std::vector<ConfigString>& mergeResult, std::string_view targetId) {
    for (const std::string_view r : mergeResult) {
        size_t colon = r.find(':');
        // An element with no colon names no result and is skipped, without ending the search.
        if (colon == std::string_view::npos) continue;
        if (r.substr(0, colon) != targetId) continue;
        std::string_view result = r.substr(colon + 1);
        // An element such as "8:" passes through here as an empty string, so the caller gets a
        // present but empty result, not nullopt.
        if (size_t more = result.find(':'); more != std::string_view::npos) result = result.substr(0, more);
        return std::string(result);
    }
    return std::nullopt;
}

std::optional<std::string> DrawWeighted(const std::vector<ConfigString>& entries) {
    struct Entry {
        // A view into the caller's list, good only during this call; just the winning id is copied
        // out.
        std::string_view id;
        int32_t weight;
    };
    std::vector<Entry> parsed;
    // 64 bits wide, so adding up many int32 weights cannot overflow before the range check below.
    int64_t total = 0;
    for (const std::string_view s : entries) {
        size_t colon = s.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view w = s.substr(colon + 1);
        if (size_t more = w.find(':'); more != std::string_view::npos) w = w.substr(0, more);
        int32_t weight = 0;
        // Zero or negative weights must stay out: a negative one would make the running sum fall
        // and break the mapping from pick to element.
        if (!ConfigText::ParseInt(w, weight) || weight <= 0) continue;
        parsed.push_back({s.substr(0, colon), weight});
        total += weight;
    }
    // The upper limit keeps total + 1 within int32 for the call below; a heavier list gives
    // nothing, just like an empty one.
    if (parsed.empty() || total > INT32_MAX - 1) return std::nullopt;
    // The upper bound passed is one past the total, so that the pick runs from 1 to the total.
    // With "a:2" and "b:3" the total is 5: picks 1 and 2 give a, picks 3 to 5 give b.
    int32_t pick = engine::Random::Range(1, static_cast<int32_t>(total) + 1);
    int64_t sum = 0;
    for (const Entry& e : parsed) {
        sum += e.weight;
        if (sum >= pick) return std::string(e.id);
    }
    // The last running sum equals the total, so a pick within range has returned already; this is
    // the fallback that gives every path a value.
    return std::string(parsed.back().id);
}

// For {10, 20, 30}, index 1 gives 20 and index 7 gives 30; a negative index gives the first value,
// 10.
int32_t ValueAtOrLast(const std::vector<int32_t>& list, int index) {
    if (list.empty()) return 0;
    if (index < 0) return list.front();
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : list.back();
}

// With byStar {"10:12:15", "40"}, level 0 and step 1 give 12, level 0 and step 3 give nothing, and
// level 1 gives 40 for any step from 0 up. Unlike ValueAtOrLast, positions outside the list are
// not clamped.
std::optional<int32_t> StepValue(const std::vector<ConfigString>& byStar, int level, int smallLevel) {
    // The sign of `level` is tested before the cast, since a negative int would turn into a huge
    // size_t.
    if (level < 0 || static_cast<size_t>(level) >= byStar.size() || smallLevel < 0) return std::nullopt;
    std::string_view element = byStar[static_cast<size_t>(level)];
    size_t start = 0;
    // The loop has no bound of its own: it ends at the wanted step or at the last piece, where no
    // further colon is found.
    for (int step = 0;; ++step) {
        size_t colon = element.find(':', start);
        std::string_view piece = element.substr(start, colon == std::string_view::npos ? element.size() - start : colon - start);
        bool last = colon == std::string_view::npos;
        // A single value (the top star) holds for every step.
        if (step == smallLevel || (last && step == 0)) {
            int32_t v = 0;
            // A piece that does not parse gives nothing, so bad text is not mistaken for a price
            // of 0.
            if (!ConfigText::ParseInt(piece, v)) return std::nullopt;
            return v;
        }
        // The element has several values but fewer than asked for.
        if (last) return std::nullopt;
        start = colon + 1;
    }
}

}  // namespace ConfigRules
}  // namespace Tolmek_HotFix
