// Recipe development and its ink shop: the draw table (guide, owned count, store level, weights),
// nothing spent when nothing can be drawn, the scroll's taps and result card for new and repeated
// recipes, the guided step, and the shop's recipe offer and goods.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/ui/recipe_dev_draw.h"
#include "game/restaurant/table_hooks.h"
#include "game/restaurant/ui/recipe_dev_ui.h"
#include "game/restaurant/ui/recipe_shop_ui.h"
#include "game/shop/shop_prop_item.h"
#include "game/ui/ui_type.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Main dishes (type 2, piece "2206") and starters (type 0, piece "2006"); R201 and R001 are the
// starter recipes, R204 has no weight, R203 needs store level 3.
const char* kRecipes =
    "##Header##|id|name|info|type|rank|pickLv|pickWeight|starUpPrice|starUpPoint|repeatInk|iconBig\r\n"
    "##Type##|string|string|string|int|int|int|int|string[]|string[]|int|string\r\n"
    "R201|番茄炒蛋|下饭菜|2|1|1|10|40:41:42:43:44|1:2:3:4:5|5|b201\r\n"
    "R202|宫保鸡丁|川菜|2|2|1|5|60:61:62:63:64|4:5:6:7:8|10|b202\r\n"
    "R203|红烧肉|浓油赤酱|2|3|3|7|80:81:82:83:84|6:7:8:9:10|15|b203\r\n"
    "R204|松鼠鳜鱼|苏帮菜|2|1|1|0|90:91:92:93:94|8:9:10:11:12|5|b204\r\n"
    "R001|拍黄瓜|凉菜|0|1|1|10|30:31:32:33:34|1:2:3:4:5|5|b001\r\n"
    "R002|卤水拼盘|拼盘|0|5|1|3|99:99:99:99:99|12:13:14:15:16|25|b002\r\n";
// The type column links a piece to its recipes: 2206 has type 2 and 2006 has type 0, matching the
// type column of the recipe table. MenuTypeOf goes from piece to type, GetMergeId from recipe to
// piece.
const char* kMerge =
    "##Header##|id|name|show|type\r\n##Type##|string|string|bool|int\r\n"
    "2001|piece|true|0\r\n2006|top0|false|0\r\n2206|top2|false|2\r\n";
const char* kItems =
    "##Header##|id|name|Type\r\n##Type##|string|string|int\r\n"
    "1003|strength|1\r\n1004|ink|1\r\n1301|inspiration|15\r\n5001|book|1\r\n2001|piece|2\r\n2006|top0|2\r\n2206|top2|2\r\n";
// G014 names the two recipes the player owns from the start, and G070 gives the pieces of a new
// board with their counts, here one 2206 and one 2006.
const char* kGlobal =
    "##Header##|id|const1|param2\r\n##Type##|string|int|string[]\r\n"
    "G005|5|\r\nG014|0|R201^R001\r\nG070|0|2206:1^2006:1\r\n";
// At store level 1 the first two rows can be bought and row 603, which asks for level 3, is
// locked. A purchase pays price and yields num items, so row 602 gives two of item 5001 for 20
// ink.
const char* kInkShop =
    "##Header##|id|item|level|price|num|tips\r\n##Type##|string|string|int|int|int|string\r\n"
    "601|1301|1|60|1|\r\n602|5001|1|20|2|tip_a\r\n603|1003|3|10|20|店铺进阶后可购买\r\n";

// Puts a player at store level 1 who owns two recipes and one piece each of 2206 and 2006, with
// the guide unfinished and no ink. The tests depend on these starting numbers, so a change to a
// table or to SetUp shifts their expected values.
class RecipeDevTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Recipes() is virtual and is called here, not in a constructor, so a derived fixture's
        // override is already in effect when the table is injected.
        Configs::InjectCacheData("Recipe", Recipes());
        // At least one element has to spell out std::pair: the bare braces take the type deduced
        // from it and could not be deduced by themselves.
        for (auto [name, text] : {std::pair{"Merge", kMerge}, {"GameItem", kItems},
                                  {"Global", kGlobal}, {"InkShop", kInkShop}})
            Configs::InjectCacheData(name, text);
        // Level 1 keeps R203 (pickLv 3) out of the piece draws that read the live level, and locks
        // shop row 603.
        PlayerData::data().sensitiveData->sceneLevel = 1;
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        SetGuideStep("200");  // past the beginner guide: corner tips show
        // Called before the two hooks below are installed, so nothing the grant may report lands
        // in tasks or developed, which one test expects to be empty.
        RecipeManager::instance()->GetOwnedRecipes();  // the starter grant
        RestaurantHooks::updateTaskProgress = [this](int32_t kind, int32_t value) { tasks.emplace_back(kind, value); };
        RecipeManager::updateRecipeTask = [this](const std::string& id) { developed.push_back(id); };
        RecipeDevUI::RegisterTemplate();
        RecipeShopUI::RegisterTemplate();
        ShopPropItem::RegisterTemplate();
        Manager();
        Frames(20);
    }
    virtual std::string Recipes() const { return kRecipes; }
    // The pointer is dereferenced unchecked, so the id must be in the injected table. The result
    // is a reference to the manager's own entry: setting isUnlock through it changes what later
    // draws see.
    static RecipeItemData& Recipe(const char* id) { return *RecipeManager::instance()->GetRecipeItemData(id); }
    static int32_t Stored(const char* id) { return MergeManager::instance()->GetMaxMergeItemCount(id); }
    static int64_t Ink() { return ItemManager::instance()->GetItemData("1004")->count.Get(); }
    static void SetInk(int64_t n) { ItemManager::instance()->GetItemData("1004")->count = n; }
    // With the guide at this step and more than ten recipes owned, owned recipes can be drawn
    // again. Until then a draw offers new ones only.
    static void FinishGuide() { RecipeManager::recipeData()->recipeGuideStep = "307"; }
    // Tests activeInHierarchy, so an object under a hidden parent counts as not shown even if its
    // own flag is on. Checks that use activeSelf look at the object's own flag alone.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // The fourth slot holds the main-dish piece, the one the guide works on.
    static RecipeInspirationItem* MainDish(RecipeDevUI* ui) { return ui->ItemOf(RecipeDevUI::kGuideSlot); }
    static std::string Clip(engine::SkeletonGraphic* f) { return f ? f->CurrentAnimationName() : ""; }
    // Drops the weights but keeps the order of the list, so comparisons against it also pin the
    // order of the candidates.
    static std::vector<std::string> Ids(const RecipeDevDraw::Weights& w) {
        std::vector<std::string> out;
        for (const auto& e : w) out.push_back(e.first);
        return out;
    }

    // Holds each (kind, value) pair in the order the hook received it. Different kinds of report
    // share this list, so a test that wants one kind has to count the exact pair.
    std::vector<std::pair<int32_t, int32_t>> tasks;
    std::vector<std::string> developed;
};

TEST_F(RecipeDevTest, TheDrawTableFollowsTheGuideTheOwnedCountTheStoreLevelAndTheType) {
    struct Case {
        const char* what;
        int32_t type;
        bool guideDone;
        int32_t owned, level;
        std::vector<std::string> ids;
    } cases[] = {
        {"while the guide runs owned recipes never come", 2, false, 20, 5, {"R202", "R203", "R204"}},
        {"10 owned: still only new ones", 2, true, 10, 5, {"R202", "R203", "R204"}},
        {"11 owned: owned ones of the type come back", 2, true, 11, 5, {"R201", "R202", "R203", "R204"}},
        {"a pickLv above the store level is left out", 2, true, 11, 2, {"R201", "R202", "R204"}},
        {"only the type of the piece", 0, false, 2, 1, {"R002"}},
        {"an unknown piece has no type", -1, true, 11, 5, {}},
    };
    // Guide state, owned count and level are passed in, not read from the player, who really owns
    // two recipes here. That lets the cases sit on both sides of the limit: 10 owned leaves R201
    // out, 11 brings it back, and level 2 drops R203 because its pickLv is 3.
    for (const Case& c : cases)
        EXPECT_EQ(Ids(RecipeDevDraw::Candidates(c.type, c.guideDone, c.owned, c.level)), c.ids) << c.what;

    // The weights come with them; a list of zero weights cannot be drawn, and zero never is.
    RecipeDevDraw::Weights w = RecipeDevDraw::Candidates(2, false, 2, 5);
    // Candidates filters by type, ownership and level but not by weight, so R204 stays in the list
    // with 0. Keeping it out of the result is left to CanDraw and Draw.
    EXPECT_EQ(w, (RecipeDevDraw::Weights{{"R202", 5}, {"R203", 7}, {"R204", 0}}));
    EXPECT_FALSE(RecipeDevDraw::CanDraw({{"R204", 0}}));
    EXPECT_FALSE(RecipeDevDraw::CanDraw({}));
    // An empty id is how Draw reports that nothing could be drawn.
    EXPECT_EQ(RecipeDevDraw::Draw({{"R204", 0}}), "");
    // A fixed seed makes the run repeatable. With weights 5 and 7 out of 12, 200 draws are ample
    // for both ids to turn up, so the set also shows that R204 never does.
    engine::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RecipeDevDraw::Draw(w));
    EXPECT_EQ(seen, (std::set<std::string>{"R202", "R203"}));

    // The live form reads the book, the guide and the store level.
    EXPECT_EQ(Ids(RecipeDevDraw::Candidates(2)), (std::vector<std::string>{"R202", "R204"}));
    EXPECT_EQ(RecipeDevDraw::MenuTypeOf("2206"), 2);
    // The shop's list is wider than a piece's: it holds R203 although the store is at level 1, and
    // R002 although it is of another type. Only the two owned recipes are absent.
    EXPECT_EQ(Ids(RecipeDevDraw::InkShopCandidates()), (std::vector<std::string>{"R202", "R203", "R204", "R002"}));
}

// The pieces come from G070. A slot keeps its mergeID either way, but can be dragged only while
// the store holds a piece of that kind.
TEST_F(RecipeDevTest, ANewBoardStartsWithTheStartingPiecesAndTheSlotsShowThem) {
    EXPECT_EQ(Stored("2206"), 1);
    EXPECT_EQ(Stored("2006"), 1);
    auto* ui = Open<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->recipeInspirationItems.size(), 6u);
    RecipeInspirationItem* main = MainDish(ui);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->mergeID, "2206");
    EXPECT_TRUE(main->isDrag);
    EXPECT_FALSE(ui->ItemOf(1)->isDrag) << "no drinks piece stored";
    EXPECT_EQ(ui->ItemOf(0)->mergeID, "2006");
    EXPECT_TRUE(ui->ItemOf(0)->isDrag);
    EXPECT_EQ(ui->Txt_InkCount->text(), "0");
    EXPECT_EQ(Clip(ui->scroll.get()), "idle");
    EXPECT_FALSE(Shown(ui->Btn_Dev.get()));
    EXPECT_TRUE(Shown(ui->Trans_Inspiration.get()));
    EXPECT_EQ(ui->Trans_Dev->transform()->GetSiblingIndex(), RecipeDevUI::kDevSiblingIndex);
}

TEST_F(RecipeDevTest, ANewRecipeIsUnlockedAtOnceAndRevealedTapByTap) {
    auto* ui = Open<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(ui, nullptr);
    Recipe("R204").isUnlock = true;  // leaves R202 (rank 2) as the only main dish to draw
    // Draw, unlock, piece cost and reports all happen inside this call. The checks below run
    // without advancing a frame, so they would fail if any of that were put off until a tap.
    MainDish(ui)->UnlockRecipe();
    EXPECT_TRUE(Recipe("R202").isUnlock) << "unlocked before any tap";
    EXPECT_TRUE(Recipe("R202").isNew);
    EXPECT_EQ(Stored("2206"), 0);
    EXPECT_FALSE(MainDish(ui)->isDrag) << "the store event re-rendered the slot";
    // The count label is not part of the item: it is the second child of the slot, beside the
    // item, hence the way up through the parent.
    EXPECT_EQ(MainDish(ui)->transform()->parent()->GetChild(1)->gameObject()->GetComponent<TextExt>()->text(), "0");
    // Taps needed are the rank plus one to close: R202 has rank 2, so 2 + 1 = 3.
    EXPECT_EQ(ui->clickTime, 3);
    EXPECT_TRUE(Shown(ui->Btn_Dev.get()));
    EXPECT_FALSE(Shown(ui->Trans_Inspiration.get()));
    EXPECT_FALSE(Shown(ui->Btn_Back.get()));
    EXPECT_TRUE(ui->Img_Mask->activeSelf());
    EXPECT_EQ(ui->Txt_Tips->text(), RecipeDevUI::kTipRecall);
    EXPECT_TRUE(ui->boneAnchor->transform()->Find("2206")->gameObject()->activeSelf());
    EXPECT_EQ(developed, (std::vector<std::string>{"R202"}));
    // The exact pair is counted instead of the size of the list, since unlocking a recipe sends
    // other reports through the same hook.
    EXPECT_EQ(std::count(tasks.begin(), tasks.end(), std::pair<int32_t, int32_t>{TaskKind::RecipeDev, 1}), 1)
        << "one development reported (beside the recipe counts and scores)";
    EXPECT_EQ(RecipeManager::recipeData()->recipeGuideStep, "305");
    EXPECT_EQ(Ink(), 0) << "a new recipe pays no ink";
    auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, "recipe_complete");
    // The whole object is compared, so an added, missing or renamed field fails the test as well
    // as a wrong value.
    EXPECT_EQ(reports.back().second,
              (nlohmann::json{{"is_new", true}, {"recipe_id", "R202"}, {"recipe_name", Configs::TranslateLanguage("宫保鸡丁")}, {"recipe_rank", 2}}));

    // Rank 2: the first tap plays step 1, the second reveals, the third closes.
    ui->OnDevClicked();
    EXPECT_EQ(ui->Txt_Tips->text(), RecipeDevUI::kTipMore);
    EXPECT_EQ(Clip(ui->scroll.get()), "idle") << "step 1 has no clip of its own";
    // Taken before the reveal moves the scroll. It is the base for the 200-unit rise checked below
    // and for the return to rest at the end.
    float y = ui->scroll->transform()->localPosition.y;
    ui->OnDevClicked();
    EXPECT_EQ(Clip(ui->scroll.get()), "open_rank_1a");
    EXPECT_FALSE(Shown(ui->Txt_Tips.get()));
    // The button is blocked while the reveal plays, so a quick extra tap cannot close the card
    // before it has appeared. It is enabled again together with the card.
    EXPECT_FALSE(ui->Btn_Dev->interactable());
    Frames(60);  // 0.5 s wait and 0.3 s rise
    EXPECT_NEAR(ui->scroll->transform()->localPosition.y, y + 200, 0.5f);
    EXPECT_EQ(Clip(ui->scroll.get()), "open_rank_2");
    EXPECT_FALSE(Shown(ui->Trans_RecipeMsg.get()));
    Frames(80);
    EXPECT_TRUE(Shown(ui->Trans_RecipeMsg.get()));
    EXPECT_TRUE(ui->Btn_Dev->interactable());
    EXPECT_TRUE(Shown(ui->Trans_New.get()));
    EXPECT_FALSE(Shown(ui->Trans_Owned.get()));
    EXPECT_EQ(ui->Txt_RecipeTitle->text(), Configs::TranslateLanguage("宫保鸡丁"));
    EXPECT_EQ(ui->Txt_RecipeDesc->text(), Configs::TranslateLanguage("川菜"));
    // Score and price are the first entries of the recipe's lists: 4 from 4:5:6:7:8 and 60 from
    // 60:61:62:63:64.
    EXPECT_EQ(ui->Txt_RecipeScore->text(), "4");
    EXPECT_EQ(ui->Txt_RecipePrice->text(), "60");
    EXPECT_EQ(Clip(ui->figure.get()), "excited");

    Frames(20);
    ui->OnDevClicked();
    // The closing tap resets the count and hides the card and mask at once, while the scroll's
    // close clip still plays. The scroll's position and the piece on it are therefore checked only
    // after more frames.
    EXPECT_EQ(ui->clickTime, 0);
    EXPECT_EQ(Clip(ui->scroll.get()), "close_01");
    EXPECT_FALSE(Shown(ui->Trans_RecipeMsg.get()));
    EXPECT_FALSE(ui->Img_Mask->activeSelf());
    EXPECT_TRUE(Shown(ui->Trans_Inspiration.get()));
    EXPECT_FALSE(Shown(ui->Btn_Dev.get()));
    EXPECT_EQ(Clip(ui->figure.get()), "idle_think");
    Frames(2);
    EXPECT_EQ(CornerTips(), (std::vector<std::string>{"菜谱评分+4"}));
    Frames(60);  // the close clip ends, the scroll goes back down
    EXPECT_EQ(Clip(ui->scroll.get()), "idle");
    EXPECT_FALSE(ui->boneAnchor->transform()->Find("2206")->gameObject()->activeSelf());
    EXPECT_NEAR(ui->scroll->transform()->localPosition.y, y, 0.5f);
    ui->OnDevClicked();
    EXPECT_EQ(ui->clickTime, 0) << "taps outside a reveal do nothing";
}

// Eleven recipes: five drinks beside the six of the main table.
class RecipeDevManyOwned : public RecipeDevTest {
protected:
    // The five added rows have type 1, so they raise the owned count to 6 + 5 = 11, just past the
    // limit of ten, without entering the main-dish draw.
    std::string Recipes() const override {
        std::string more = kRecipes;
        for (int i = 0; i < 5; ++i) more += "X" + std::to_string(i) + "|x|x|1|1|1|1|30:30:30:30:30|1:1:1:1:1|5|x\r\n";
        return more;
    }
};

TEST_F(RecipeDevManyOwned, PastTenOwnedAnOwnedRecipeComesBackAsInk) {
    FinishGuide();
    // With everything owned there is no new recipe left, so whichever one is drawn must be a
    // repeat.
    for (auto& r : RecipeManager::recipeData()->recipeItemDatas) r->isUnlock = true;
    ASSERT_EQ(RecipeManager::instance()->GetOwnedRecipes().size(), 11u);
    auto* ui = Open<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(ui, nullptr);
    MainDish(ui)->UnlockRecipe();
    EXPECT_TRUE(ui->isRepeat);
    EXPECT_EQ(Stored("2206"), 0);
    int64_t ink = Ink();
    // The draw can give R201 or R202, worth 5 or 10 ink; R203 is above the store level and R204
    // has no weight. The expected amount is therefore read from the row that was drawn.
    const Configs::RecipeItem* row = Configs::instance().Recipe().Find(ui->recipeID);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ink, row->repeatInk);
    EXPECT_EQ(ui->Txt_InkCount->text(), std::to_string(ink));
    EXPECT_EQ(RecipeManager::recipeData()->recipeGuideStep, "307") << "a finished guide is left alone";
    EXPECT_EQ(Reports().back().second["is_new"], false);
    // As many taps as the rank bring the reveal: one for R201, two for R202. The closing tap is
    // left for the end of the test.
    for (int i = 0; i < RecipeDevUI::RankOf(ui->recipeID); ++i) {
        ui->OnDevClicked();
        Frames(20);
    }
    // Covers the wait, the rise and the opening clip, which the test for a new recipe steps
    // through as 60 and then 80 frames.
    Frames(140);
    EXPECT_TRUE(Shown(ui->Trans_Owned.get()));
    EXPECT_FALSE(Shown(ui->Trans_New.get()));
    EXPECT_EQ(ui->Txt_ZiShuCount->text(), "x " + std::to_string(row->repeatInk));
    EXPECT_FALSE(Shown(ui->Txt_RecipeScore.get()));
    EXPECT_EQ(Clip(ui->figure.get()), "sad");
    ui->OnDevClicked();
    Frames(2);
    EXPECT_TRUE(CornerTips().empty()) << "a repeat adds no score";
}

TEST_F(RecipeDevTest, WithNothingToDrawThePieceAndTheInkAreKept) {
    // Every main dish the guide allows is owned (R203 needs level 3): nothing to develop.
    for (const char* id : {"R202", "R204"}) Recipe(id).isUnlock = true;
    auto* ui = Open<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(ui, nullptr);
    // The candidate list is empty here: R201, R202 and R204 are owned, the unfinished guide keeps
    // owned ones out, and R203 is above the store level.
    MainDish(ui)->UnlockRecipe();
    EXPECT_EQ(Stored("2206"), 1) << "the piece stays in the store";
    EXPECT_FALSE(Recipe("R203").isUnlock);
    EXPECT_EQ(ui->clickTime, 0);
    EXPECT_FALSE(Shown(ui->Btn_Dev.get()));
    EXPECT_TRUE(developed.empty());
    EXPECT_TRUE(tasks.empty());
    Frames(2);
    EXPECT_EQ(Toasts().back(), RecipeDevUI::kNothingToDevelop);

    // The ink shop: the recipes left have no weight, so the ink is not taken.
    for (const char* id : {"R203", "R002"}) Recipe(id).isUnlock = true;
    // R204 becomes the only recipe not owned, and its weight is 0. The shop list is thus not empty
    // and yet cannot be drawn from, a different case from the empty list above.
    Recipe("R204").isUnlock = false;
    // 100 ink covers the price of 60, so the refusal below cannot come from a lack of ink.
    SetInk(100);
    auto* shop = Open<RecipeShopUI>(eUIType::RecipeShopUI);
    ASSERT_NE(shop, nullptr);
    // The remaining count includes recipes of weight 0, so a count above zero does not mean that a
    // purchase can succeed.
    EXPECT_EQ(shop->count, 1);
    EXPECT_EQ(shop->Txt_ResidueCount->text(), "剩余：1");
    shop->OnButtonClicked();
    EXPECT_EQ(Ink(), 100);
    EXPECT_FALSE(Recipe("R204").isUnlock);
    Frames(2);
    EXPECT_EQ(Toasts().back(), RecipeShopUI::kNothingToBuy);
}

TEST_F(RecipeDevTest, TheInkShopSellsARecipeAndItsGoods) {
    auto* dev = Open<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(dev, nullptr);
    auto* shop = Open<RecipeShopUI>(eUIType::RecipeShopUI);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->price, 60);
    // Six recipes in the table less the two starters.
    EXPECT_EQ(shop->count, 4);
    EXPECT_EQ(shop->Txt_Price->text(), "60");
    EXPECT_FALSE(shop->Img_SellOut->activeSelf());
    shop->OnButtonClicked();
    Frames(2);
    EXPECT_EQ(Toasts().back(), RecipeShopUI::kNoInk);

    // The goods: the second row is open, the third waits for store level 3.
    engine::Transform* tiles = shop->Trans_ShopItems->transform();
    // Tiles follow the order of the shop table, so child 1 is row 602 and child 2 is row 603.
    auto* book = tiles->GetChild(1)->gameObject()->GetComponent<ShopPropItem>();
    auto* strength = tiles->GetChild(2)->gameObject()->GetComponent<ShopPropItem>();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(book->Txt_PropCount->text(), "X2");
    EXPECT_FALSE(book->Img_Condition->activeSelf());
    EXPECT_TRUE(strength->Img_Condition->activeSelf());
    // Enough for any of the goods, so the locked tile is refused because of the store level and
    // not the price.
    SetInk(100);
    strength->OnBuyButtonClicked();
    Frames(2);
    EXPECT_EQ(Toasts().back(), Configs::TranslateLanguage("店铺进阶后可购买"));
    EXPECT_EQ(Ink(), 100) << "locked goods are not sold";
    book->OnBuyButtonClicked();
    EXPECT_EQ(Ink(), 80);
    // One purchase adds the row's num, here 2, for a single payment of 20.
    EXPECT_EQ(ItemManager::instance()->GetItemData("5001")->count.Get(), 2);
    EXPECT_EQ(shop->Txt_ItemCount->text(), "80");
    EXPECT_EQ(dev->Txt_InkCount->text(), "80") << "the shop event refreshes the development screen";

    // The recipe offer: spent, drawn among the not owned, shown on the development screen.
    shop->OnButtonClicked();
    Frames(30);
    // 80 left after the book, less 60 for the recipe.
    EXPECT_EQ(Ink(), 20);
    EXPECT_EQ(RecipeManager::instance()->GetOwnedRecipes().size(), 3u);
    EXPECT_FALSE(UIManager::IsActive(eUIType::RecipeShopUI));
    EXPECT_FALSE(dev->recipeID.empty());
    // The result is random among R202, R203 and R002 (weights 5, 7 and 3), so the test asks the
    // screen which one was drawn instead of naming it.
    EXPECT_TRUE(Recipe(dev->recipeID.c_str()).isUnlock);
    EXPECT_FALSE(dev->isRepeat);
    EXPECT_TRUE(Shown(dev->Btn_Dev.get()));
    EXPECT_EQ(RecipeShopUI::GetMergeId("R002"), "2006");
    EXPECT_EQ(RecipeShopUI::GetMergeId("nope"), "");
}

TEST_F(RecipeDevTest, TheGuidedStepGrantsItsPieceOnceAndLiftsItAboveTheOverlay) {
    // Takes away the starting piece, so that the count of 1 after the guided step can only come
    // from its grant.
    MergeManager::instance()->AddMaxMergeItem("2206", -1);
    auto* ui = Open<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(ui, nullptr);
    bool continued = false;
    ui->ShowGuideStep2("把灵感拖到卷轴上", [&] { continued = true; });
    EXPECT_EQ(Stored("2206"), 1) << "granted the first time";
    EXPECT_TRUE(ui->Btn_GuideStep2->gameObject()->activeSelf());
    EXPECT_FALSE(ui->isClick) << "not before the text is printed";
    Frames(120);
    ASSERT_TRUE(ui->isClick);
    ASSERT_NE(ui->recipeInspirationItem.get(), nullptr);
    // The item and the scroll panel are moved under the overlay's own object for the step, which
    // puts them above it. They have to return to their old parents and sibling indexes afterwards,
    // as checked after the development.
    EXPECT_EQ(ui->recipeInspirationItem->transform()->parent(), ui->Btn_GuideStep2->transform());
    EXPECT_EQ(ui->Trans_Dev->transform()->parent(), ui->Btn_GuideStep2->transform());
    EXPECT_EQ(ui->Trans_Dev->transform()->GetSiblingIndex(), RecipeDevUI::kDevGuideSiblingIndex);
    EXPECT_TRUE(MainDish(ui)->isDrag);

    MainDish(ui)->UnlockRecipe();
    EXPECT_EQ(MainDish(ui)->transform()->parent(), ui->recipeInspirationItems[3]->transform()) << "back in its slot";
    EXPECT_EQ(MainDish(ui)->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(ui->Trans_Dev->transform()->parent(), ui->transform());
    EXPECT_EQ(ui->Trans_Dev->transform()->GetSiblingIndex(), RecipeDevUI::kDevSiblingIndex);
    EXPECT_FALSE(ui->Btn_GuideStep2->gameObject()->activeSelf());
    // R202 is the only recipe that can be drawn here, so three taps finish it. The 130 frames
    // after each tap let the reveal end and the button work again before the closing tap.
    for (int i = 0; i < 3 && ui->clickTime > 0; ++i) {
        ui->OnDevClicked();
        Frames(130);
    }
    EXPECT_TRUE(continued) << "the guide goes on at the close tap";

    ui->ShowGuideStep2("再来一次", nullptr);
    // The piece granted earlier was spent by the development, so a second grant would show here as
    // 1.
    EXPECT_EQ(Stored("2206"), 0) << "granted only once per player";
}

TEST_F(RecipeDevTest, TheFirstGuidedStepWaitsForItsTextBeforeItTakesATap) {
    auto* ui = Open<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(ui, nullptr);
    int continued = 0;
    ui->ShowGuideStep1("这里可以研发新菜谱", [&] { ++continued; });
    ui->OnGuideStep1Clicked();
    EXPECT_EQ(continued, 0);
    Frames(120);
    // Two taps in a row, yet one continuation: the first hides the step, and the second must not
    // advance the guide again.
    ui->OnGuideStep1Clicked();
    ui->OnGuideStep1Clicked();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ui->Btn_GuideStep1->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
