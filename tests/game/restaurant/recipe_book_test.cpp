// The recipe book: the values a recipe's state gives, level steps, the starter grant, the weighted
// draw, the task progress it reports, and its saved record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_test_support.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/table_hooks.h"

namespace {

using namespace Tolmek_HotFix;

// Three recipes: two starters and one to draw; R3's top cell holds two numbers (reads as 0).
const char* kRecipe =
    "##Header##|id|type|pickWeight|starUpPrice|starUpPoint|likePoint|shinyChance\r\n"
    "##Type##|string|int|int|string[]|string[]|int[]|float[]\r\n"
    "R1|0|5|10:11:12:13:14^20:21:22:23:24^30:31:32:33:34^40:41:42:43:44^50:51:52:53:54^60:61:62:63:64^70:71:72:73:74^"
    "80:81:82:83:84^90:91:92:93:94^100:101:102:103:104^500|1:2:3:4:5^7:8:9:10:11^13:14:15:16:17^19:20:21:22:23^"
    "25:26:27:28:29^31:32:33:34:35^37:38:39:40:41^43:44:45:46:47^49:50:51:52:53^55:56:57:58:59^90|1^1^1^2^2^2^3^3^3^4^5|"
    "0^1^2^3^4^5^6^7^8^9^10\r\n"
    "R2|1|5|8:x:9:9:9|2:3:4:5:6|1|2.5\r\n"
    "R3|2|0|1:1:1:1:1^1:1:1:1:1^1:1:1:1:1^1:1:1:1:1^1:1:1:1:1^1:1:1:1:1^1:1:1:1:1^1:1:1:1:1^1:1:1:1:1^1:1:1:1:1^7:8|"
    "1|1|1\r\n";
// G014 lists the starter recipes granted to a new player. "^" separates list elements here as in
// kRecipe, where ":" further splits an element into its small levels.
const char* kGlobal = "##Header##|id|param2\r\n##Type##|string|string[]\r\nG014|R1^R2\r\n";

class RecipeBookTest : public save_test::SaveTest {
protected:
    // The tables are injected and the hooks set before the new player data, so the book is filled
    // from these rows and its reports land in `tasks`. The final clear drops what the start-up
    // reported, and each test then sees its own reports from an empty list.
    void SetUp() override {
        save_test::SaveTest::SetUp();
        Configs::InjectCacheData("Recipe", kRecipe);
        Configs::InjectCacheData("Global", kGlobal);
        RestaurantHooks::updateTaskProgress = [this](int32_t kind, int32_t value) { tasks.emplace_back(kind, value); };
        RestaurantHooks::updateRecipeStarTask = [this] { ++starTasks; };
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        Run(0.3);
        tasks.clear();
    }
    // Looked up on each call, so after DeSerialize the helpers read the current record and not one
    // held from before.
    static RecipeManager& book() { return *RecipeManager::instance(); }
    static RecipeItemData& Item(const char* id) { return *book().GetRecipeItemData(id); }

    std::vector<std::pair<int32_t, int32_t>> tasks;
    int starTasks = 0;
};

// The star level picks the "^" element and the small level the ":" part within it. R1 at (3, 2)
// reads the fourth price cell 40:41:42:43:44 and gets 42, and the fourth point cell gives 21. Like
// points and shiny chance depend on the star level alone.
TEST_F(RecipeBookTest, PriceAndPointsReadTheCellOfTheStarAndSmallLevel) {
    struct Case {
        const char* id;
        int level, small;
        int32_t price, point, like;
        float shiny;
    } cases[] = {
        {"R1", 0, 0, 10, 1, 1, 0},    {"R1", 0, 4, 14, 5, 1, 0},    {"R1", 3, 2, 42, 21, 2, 3},
        {"R1", 9, 4, 104, 59, 4, 9},  {"R1", 10, 0, 500, 90, 5, 10},
        {"R2", 0, 1, 0, 3, 1, 2.5f},  // a cell that is not a number counts as 0
        {"R2", 1, 0, 0, 0, 0, 0},     // a star level the row has no cell for
        {"R3", 10, 0, 0, 0, 0, 0},    // a missing top cell or one of two numbers: 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.level) + ":" + std::to_string(c.small));
        // A reference into the book itself, so setting the levels here moves the recipe without an
        // upgrade and its reports.
        RecipeItemData& r = Item(c.id);
        r.level = c.level;
        r.smallLevel = c.small;
        EXPECT_EQ(r.price(), c.price);
        EXPECT_EQ(r.recipePoint(), c.point);
        EXPECT_EQ(r.likePoint(), c.like);
        EXPECT_FLOAT_EQ(r.shinyChance(), c.shiny);
        EXPECT_EQ(r.isMaxLevel(), c.level > 9);
    }
    EXPECT_EQ(MenuTypes::Name(eMenuType::TianDian), "甜品");
    EXPECT_EQ(MenuTypes::MergeItem(eMenuType::ZhuCai), "2206");
    EXPECT_EQ(MenuTypes::Name(eMenuType::AllOK), "");
}

TEST_F(RecipeBookTest, StepsWalkSmallLevelsThenAStarAndStopAtTheTop) {
    // Unlocks R1 alone. GetOwnedRecipes is not called in this test, because it would grant R2 as
    // well and add its points to the score checked at the end.
    book().UnlockRecipe("R1");
    RecipeItemData& r = Item("R1");
    r.smallLevel = 3;
    tasks.clear();
    starTasks = 0;
    book().UpgradeRecipeLevel(&r);  // (0,3) -> (0,4): +1 point
    EXPECT_EQ(std::make_pair(int(r.level), int(r.smallLevel)), std::make_pair(0, 4));
    // At (0,4) the previous step is (0,3) with 4 points, and the next is the star step (1,0) with
    // 7 points at a price of 20.
    EXPECT_EQ(book().GetPreRecipePoint(&r), 4);
    EXPECT_EQ(book().GetNextRecipePoint(&r), 7);
    EXPECT_EQ(book().GetNextRecipePrice(&r), 20);
    book().UpgradeRecipeLevel(&r);  // (0,4) -> (1,0): the star step
    EXPECT_EQ(std::make_pair(int(r.level), int(r.smallLevel)), std::make_pair(1, 0));
    // Across the star step the previous value is the last small level of the star below: 5 points
    // and, in the next check, a price of 14.
    EXPECT_EQ(r.recipePoint() - book().GetPreRecipePoint(&r), 7 - 5);
    EXPECT_EQ(book().GetPreRecipePrice(&r), 14);
    r.level = 9;
    r.smallLevel = 4;
    EXPECT_EQ(book().GetNextRecipePoint(&r), 90) << "the single value of the top cell";
    book().UpgradeRecipeLevel(&r);
    EXPECT_EQ(std::make_pair(int(r.level), int(r.smallLevel)), std::make_pair(10, 0));
    EXPECT_TRUE(r.isMaxLevel());
    // Each step reports the whole recipe score and refreshes the star tasks.
    ASSERT_EQ(tasks.size(), 3u);
    // R1 is the one owned recipe, so the whole score equals its 90 points at the top.
    EXPECT_EQ(tasks.back(), std::make_pair(TaskKind::RecipeScore, 90));
    EXPECT_EQ(starTasks, 3);
}

TEST_F(RecipeBookTest, ANewPlayerIsGrantedTheStarterRecipesOnce) {
    // This first call is what grants the starters; the later call in this test finds them owned
    // and reports nothing.
    std::vector<RecipeItemData*> owned = book().GetOwnedRecipes();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->recipeID, "R1");
    EXPECT_EQ(owned[1]->recipeID, "R2");
    EXPECT_TRUE(owned[0]->isNew && owned[1]->isNew);
    EXPECT_EQ(book().GetNewRecipeCount(), 2);
    // With an argument only recipes of that type are counted, here R2 of type 1.
    EXPECT_EQ(book().GetNewRecipeCount(1), 1);
    // Each unlock counts one recipe and reports the score then.
    std::vector<std::pair<int32_t, int32_t>> expected = {
        {TaskKind::RecipeCount, 1}, {TaskKind::RecipeScore, 1}, {TaskKind::RecipeCount, 1}, {TaskKind::RecipeScore, 3}};
    EXPECT_EQ(tasks, expected);
    tasks.clear();
    EXPECT_EQ(book().GetOwnedRecipes().size(), 2u);
    book().UnlockRecipe("R1");  // owned already: nothing
    book().UnlockRecipe("nope");
    EXPECT_TRUE(tasks.empty());
    // Takes the new mark away, so the count falls from 2 to 1.
    book().SetRecipeIsNew(&Item("R1"));
    EXPECT_EQ(book().GetNewRecipeCount(), 1);
    EXPECT_EQ(book().GetRecipeStarCount(0), 2);
    EXPECT_EQ(book().GetRecipeStarCount(1), 0);
}

TEST_F(RecipeBookTest, TheDrawTakesOnlyNotOwnedRecipesWithWeight) {
    // R3 has no weight: with R1 and R2 owned nothing can be drawn.
    book().GetOwnedRecipes();
    // An empty id means that nothing was drawn; no recipe is unlocked in that case.
    EXPECT_EQ(book().UnlockNotRepeatRecipe(), "");
    EXPECT_FALSE(Item("R3").isUnlock);
    // Goes past the weights, so R3 is unlocked although the draw can never pick it.
    book().UnlockAllRecipes();
    EXPECT_TRUE(Item("R3").isUnlock && Item("R1").isNew);
    // The score report comes last, so the recipe count is the entry before it.
    EXPECT_EQ(tasks[tasks.size() - 2], std::make_pair(TaskKind::RecipeCount, 3)) << "the whole list, owned ones too";
    EXPECT_EQ(book().UnlockNotRepeatRecipe(), "");
}

TEST_F(RecipeBookTest, TheRecordRoundTripsAndABadOneStartsAFreshBook) {
    book().GetOwnedRecipes();
    Item("R2").level = 3;
    Item("R2").smallLevel = 2;
    RecipeManager::recipeData()->recipeGuideStep = "305";
    // Writes the book into PB_RecipeData. The levels and the guide step set above must be in place
    // before this call to be part of the saved text.
    RecipeManager::recipeData()->Serialize();
    std::string saved = PlayerData::data().PB_RecipeData;
    ASSERT_FALSE(saved.empty());

    RecipeData::DeSerialize(saved, false);
    RecipeData* d = RecipeManager::recipeData();
    ASSERT_EQ(d->recipeItemDatas.size(), 3u);
    EXPECT_EQ(d->recipeGuideStep, "305");
    EXPECT_TRUE(Item("R1").isUnlock);
    EXPECT_EQ(int(Item("R2").level), 3);
    EXPECT_EQ(int(Item("R2").smallLevel), 2);
    // Checked before the bad record is loaded, so the same message found afterwards can only come
    // from that one.
    EXPECT_FALSE(log->Contains("recipeData 反序列化错误"));

    RecipeData::DeSerialize("not a record", false);
    EXPECT_TRUE(log->Contains("recipeData 反序列化错误"));
    d = RecipeManager::recipeData();
    ASSERT_EQ(d->recipeItemDatas.size(), 3u) << "a fresh book filled from the table";
    // The fresh book holds the rows of the table with nothing owned; the starters are not granted
    // by loading alone.
    EXPECT_FALSE(Item("R1").isUnlock);
    EXPECT_EQ(d->recipeGuideStep, "0");
}

}  // namespace
