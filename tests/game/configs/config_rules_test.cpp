// Rules defined on row cells: merge results, producer draws, price lists and product prices.
#include <gtest/gtest.h>

#include <map>

#include "config_test_support.h"
#include "engine/core/random.h"

namespace {

using configs_test::LogCapture;
using Tolmek_HotFix::Configs;
namespace ConfigRules = Tolmek_HotFix::ConfigRules;

TEST(ConfigRules, MergeResultOfTheFirstMatchingPartner) {
    Configs::MergeItem item;
    // Each entry reads partner:result. Partner 2002 occurs twice and the first entry wins, so the
    // result is 2003 and not 9999.
    item.mergeResult = {"2002:2003", "2101:2102", "2002:9999"};
    EXPECT_EQ(item.GetMergeResult("2002"), "2003");
    EXPECT_EQ(item.GetMergeResult("2101"), "2102");
    // "200" is only the beginning of "2002", so the partner has to match as a whole.
    EXPECT_EQ(item.GetMergeResult("200"), std::nullopt);
    Configs::MergeItem none;
    EXPECT_EQ(none.GetMergeResult("2002"), std::nullopt);
}

TEST(ConfigRules, ProducerDrawFollowsTheWeights) {
    // A fixed seed repeats the same draws on each run, so the tolerance check below cannot pass
    // one time and fail the next.
    engine::Random::InitState(7);
    Configs::MergeItem producer;
    // Only the first two entries can be drawn. The others have no weight, a zero weight or one
    // that is not a number, so the weights sum to 4 and 2001 should come up 3/4 of the time.
    producer.product = {"2001:3", "2101:1", "bad", "2201:0", "2301:x"};
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[*producer.DrawProduct()];
    EXPECT_EQ(seen.size(), 2u);
    // With 4000 draws the standard deviation of the share is about 0.007, so 0.04 leaves ample
    // room for chance.
    EXPECT_NEAR(seen["2001"] / 4000.0, 0.75, 0.04);
    Configs::MergeItem empty;
    EXPECT_EQ(empty.DrawProduct(), std::nullopt);
}

TEST(ConfigRules, PriceListsGiveTheirLastValuePastTheEnd) {
    const std::vector<int32_t> prices{10, 20, 50};
    EXPECT_EQ(ConfigRules::ValueAtOrLast(prices, 0), 10);
    EXPECT_EQ(ConfigRules::ValueAtOrLast(prices, 2), 50);
    EXPECT_EQ(ConfigRules::ValueAtOrLast(prices, 7), 50);
    EXPECT_EQ(ConfigRules::ValueAtOrLast({}, 1), 0);
}

TEST(ConfigRules, RecipePriceByStarAndStep) {
    Configs::RecipeItem r;
    // The first index picks the entry for the star and the second the price inside it: star 1,
    // step 3 takes the second entry and its fourth price, 26.
    r.starUpPrice = {"10:12:14:16:18", "20:22:24:26:28", "300"};
    EXPECT_EQ(r.GetPrice(0, 0), 10);
    EXPECT_EQ(r.GetPrice(1, 3), 26);
    EXPECT_EQ(r.GetPrice(2, 0), 300);
    EXPECT_EQ(r.GetPrice(2, 4), 300);  // the top star holds one price
    // A step past the end of a list of several prices gives no value, unlike the single price
    // above, which serves later steps too.
    EXPECT_EQ(r.GetPrice(1, 9), std::nullopt);
    EXPECT_EQ(r.GetPrice(3, 0), std::nullopt);
}

struct FakePayment : Configs::ShopProductItem::Payment {
    std::string GetProductPrice(const Configs::ShopProductItem& p) override { return "¥" + p.goodsID; }
    void GetProductPrice(const Configs::ShopProductItem&, std::string& currency, double& price) override {
        currency = "CNY";
        price = 6;
    }
    void PayForProduct(const Configs::ShopProductItem& p, int count) override { paid.emplace_back(p.goodsID, count); }
    std::vector<std::pair<std::string, int>> paid;
};

TEST(ConfigRules, ProductPricesTitlesAndPurchases) {
    Configs::ResetForTests();
    Configs::InjectCacheData("Language", "##Header##|id|Chinese\r\n##Type##|string|string\r\ndm_60|60钻石\r\n");
    FakePayment pay;
    // The pointer is shared by all products and refers to a local object, so it is set back to
    // null before this test ends.
    Configs::ShopProductItem::payment = &pay;

    Configs::ShopDimondItem pack;
    pack.goodsID = "dm60";
    pack.title = "dm_60";
    pack.payText = "60 diamonds";
    EXPECT_EQ(pack.GetPrice(), "¥dm60");
    EXPECT_EQ(pack.LocalizationTitle(), "60钻石");
    // Without an argument the count is 1, as the first recorded pair shows.
    pack.PayForProduct();
    pack.PayForProduct(3);
    EXPECT_EQ(pay.paid, (std::vector<std::pair<std::string, int>>{{"dm60", 1}, {"dm60", 3}}));

    Configs::GamePassItem pass;  // keeps the base title, untranslated
    pass.payText = "通行证";
    EXPECT_EQ(pass.LocalizationTitle(), "通行证");
    EXPECT_EQ(pass.GetPrice(), "?");  // no goods id: never asked of the store

    Configs::ShopProductItem::payment = nullptr;
    LogCapture log;
    // With no payment set, the price falls back to "?" and the purchase does nothing. Each call
    // logs one error, which makes two.
    EXPECT_EQ(pack.GetPrice(), "?");
    pack.PayForProduct();
    EXPECT_EQ(log.errors.size(), 2u);
    Configs::ResetForTests();
}

}  // namespace
