// The recipe line on its shipped graph: resumed at its first stage it replays it, runs the guided
// development on the development screen, records the screen's "305" and finishes at "307", after
// which development draws owned recipes again (a repeat pays ink); a closed system starts nothing.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/configs/configs.h"
#include "game/managers/item_manager.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/restaurant/ui/recipe_dev_draw.h"
#include "game/restaurant/ui/recipe_dev_ui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/guide/guide_test_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

// Drives RecipeGuideManager from a saved step to its outcome, using the content folder's graph
// with small injected tables. Each test writes recipeGuideStep, calls StartGuide, advances frames,
// and then reads the saved step and the open screens. The saved value picks the route: "302"
// resumes into the guided development, "305" replays to the end, and "0" starts with the masked
// button on the main screen. Ids must agree across the tables, as with piece 2206, which appears
// in Merge, GameItem and entry G070 of Global.
const char* kRecipes =
    "##Header##|id|name|info|type|rank|pickLv|pickWeight|starUpPrice|starUpPoint|repeatInk|iconBig\r\n"
    "##Type##|string|string|string|int|int|int|int|string[]|string[]|int|string\r\n"
    "R201|番茄炒蛋|下饭菜|2|1|1|10|40:41:42:43:44|1:2:3:4:5|5|b201\r\n"
    "R202|宫保鸡丁|川菜|2|2|1|5|60:61:62:63:64|4:5:6:7:8|10|b202\r\n"
    "R001|拍黄瓜|凉菜|0|1|1|10|30:31:32:33:34|1:2:3:4:5|5|b001\r\n";
const char* kMerge =
    "##Header##|id|name|show|type\r\n##Type##|string|string|bool|int\r\n"
    "2001|piece|true|0\r\n2006|top0|false|0\r\n2206|top2|false|2\r\n";
const char* kItems =
    "##Header##|id|name|Type\r\n##Type##|string|string|int\r\n"
    "1003|strength|1\r\n1004|ink|1\r\n1301|inspiration|15\r\n2001|piece|2\r\n2006|top0|2\r\n2206|top2|2\r\n";
const char* kGlobal =
    "##Header##|id|const1|param2\r\n##Type##|string|int|string[]\r\n"
    "G005|5|\r\nG014|0|R201^R001\r\nG070|0|2206:1^2006:1\r\n";
const char* kLanguage = "##Header##|id|Chinese\r\n##Type##|string|string\r\nGuide_302|看灵感槽\r\nGuide_303|研发一道菜\r\n";

class RecipeLineTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // The shipped graph.
        engine::Addressables::Configure({"", std::string(KITCHEN_SOURCE_DIR) + "/content", dir + "/cache"});
        // The base fixture pointed the asset system at an empty test folder, so it is configured
        // again and its catalogue loaded anew. The frames let the asynchronous load finish, and
        // the assertion stops a test from going on without it.
        auto catalogue = engine::Addressables::InitializeAsync();
        Frames(2);
        ASSERT_TRUE(catalogue->isDone());
        // Only the first entry spells out std::pair: the list's element type is deduced from it,
        // and the bare braces after it convert to that type.
        for (auto [name, text] : {std::pair{"Recipe", kRecipes}, {"Merge", kMerge}, {"GameItem", kItems}, {"Global", kGlobal},
                                  {"Language", kLanguage}})
            Configs::InjectCacheData(name, text);
        PlayerData::data().sensitiveData->sceneLevel = 1;
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        SetGuideStep("200");
        RecipeManager::instance()->GetOwnedRecipes();
        // Empty hooks take the progress calls, so developing a recipe here needs no task setup.
        RestaurantHooks::updateTaskProgress = [](int32_t, int32_t) {};
        RecipeManager::updateRecipeTask = [](const std::string&) {};
        RecipeDevUI::RegisterTemplate();
        Manager();
        Frames(20);
    }
    // The recipe line saves its position in its own field, apart from the step that SetGuideStep
    // writes for the main line.
    static std::string Step() { return RecipeManager::recipeData()->recipeGuideStep; }
    static RecipeInspirationItem* MainDish(RecipeDevUI* ui) { return ui->ItemOf(RecipeDevUI::kGuideSlot); }
};

TEST_F(RecipeLineTest, TheGuidedDevelopmentRunsForRealAndTheLineFinishes) {
    RecipeManager::recipeData()->recipeGuideStep = "302";  // stopped at the first stage
    // Read before the line starts, because the second stage grants a piece as it opens and the
    // check below expects exactly one more.
    int32_t pieces = MergeManager::instance()->GetMaxMergeItemCount("2206");
    int done = 0;
    RecipeGuideManager::instance()->guideFinished = [&] { ++done; };
    RecipeGuideManager::instance()->StartGuide();
    Frames(5);
    EXPECT_EQ(Step(), "303") << "the first stage replayed, the second recorded as it starts";
    auto* ui = UIManager::GetShowInstance<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(ui, nullptr) << "the second stage opened the development screen";
    EXPECT_TRUE(ui->Btn_GuideStep2->gameObject()->activeSelf());
    EXPECT_EQ(MergeManager::instance()->GetMaxMergeItemCount("2206"), pieces + 1) << "the guided piece granted";
    Frames(120);  // the hint is typed out
    // Unlocking the dish in the guide slot is what moves the saved step from "303" to "305"; the
    // development clicks come after it.
    MainDish(ui)->UnlockRecipe();
    EXPECT_EQ(Step(), "305") << "the screen marks the guided development";
    // Clicks until clickTime runs out, at most three times, so a counter that never drops fails
    // the checks below instead of looping forever. The 130 frames let one click play out before
    // the next.
    for (int i = 0; i < 3 && ui->clickTime > 0; ++i) {
        ui->OnDevClicked();
        Frames(130);
    }
    EXPECT_EQ(Step(), "307");
    EXPECT_TRUE(RecipeGuideManager::instance()->GuideFinished());
    EXPECT_EQ(done, 1);
    // Finished: with more than ten recipes owned, development draws owned ones again (a repeat pays ink).
    auto ids = [](const RecipeDevDraw::Weights& w) {
        std::vector<std::string> out;
        for (const auto& e : w) out.push_back(e.first);
        return out;
    };
    // The real state of the line is passed on rather than a plain true, so the draw is tested with
    // what the finished line reports. With 11 recipes owned, both type 2 recipes come back, and
    // R001 of type 0 is left out.
    bool finished = RecipeGuideManager::instance()->GuideFinished();
    EXPECT_EQ(ids(RecipeDevDraw::Candidates(2, finished, 11, 1)), (std::vector<std::string>{"R201", "R202"}));
}

TEST_F(RecipeLineTest, ALineResumedAfterTheGuidedDevelopmentReplaysToTheEnd) {
    RecipeManager::recipeData()->recipeGuideStep = "305";  // no node of that id: from the first, replayed
    RecipeGuideManager::instance()->StartGuide();
    Frames(5);
    // Reaching "307" within five frames and without input shows that no replayed stage waited for
    // the player.
    EXPECT_EQ(Step(), "307");
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::RecipeDevUI), nullptr) << "replayed stages show nothing";
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DigHoleUI), nullptr);
}

TEST_F(RecipeLineTest, ANewLineStartsWithTheDevelopmentButtonUnderTheMaskAndATapThereOpensTheScreen) {
    // The main screen has to be open before the line starts, since the first stage puts its mask
    // around a button there.
    MainUI::RegisterTemplate();
    auto* main = Open<MainUI>(eUIType::MainUI);
    ASSERT_NE(main, nullptr);
    RecipeManager::recipeData()->recipeGuideStep = "0";
    RecipeGuideManager::instance()->StartGuide();
    Frames(5);
    EXPECT_EQ(Step(), "301");
    ASSERT_NE(UIManager::GetShowInstance(eUIType::DigHoleUI), nullptr);
    ButtonExt* dev = main->Btn_RecipeDev.get();
    ASSERT_NE(dev, nullptr);
    auto* selectable = dev->gameObject()->GetComponent<engine::Selectable>();
    EXPECT_FALSE(selectable->interactable()) << "the button itself waits under the mask";
    engine::Vector3 c[4];
    // Corners 0 and 2 are opposite, so their midpoint is the button's centre. With corners (100,
    // 50) and (300, 150), the tap on the button lands at (200, 100) and the one on the surround at
    // (200, 350).
    dev->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    auto tap = [&](engine::Vector2 at) {
        // Press and release go into separate frames so the event system sees them as two changes,
        // and the frames after the release let the tap take effect.
        engine::Input::QueueMouseButton(0, true, at);
        Frames(1);
        engine::Input::QueueMouseButton(0, false, at);
        Frames(3);
    };
    tap({(c[0].x + c[2].x) / 2, c[2].y + 200});  // on the dark surround: nothing
    EXPECT_EQ(Step(), "301");
    tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DigHoleUI), nullptr) << "the mask closed";
    // The stage made the button non-interactable while the mask was up, so it must give that state
    // back when it ends.
    EXPECT_TRUE(selectable->interactable());
    EXPECT_EQ(Step(), "302") << "the next stage started";
    auto* ui = UIManager::GetShowInstance<RecipeDevUI>(eUIType::RecipeDevUI);
    ASSERT_NE(ui, nullptr) << "the development screen opened";
    // Stage "302" shows the first guide button; the second one belongs to stage "303", as the full
    // run above checks.
    EXPECT_TRUE(ui->Btn_GuideStep1->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
