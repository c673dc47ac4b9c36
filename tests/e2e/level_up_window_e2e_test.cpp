// A returning player raises the store from level 3 to level 4 in a real window. The save is written by
// the game itself, in this process, before the built game starts on it: the store at level 3, the
// recipe and staff scores at the level-4 marks and the environment score a little below its mark,
// with diamonds for a table. In the window the player buys the hall's second table in the decoration
// screen (its points meet the mark), opens the store screen from the store chip and upgrades; the
// next start finds the store at level 4. Screenshots are kept in the build folder (level_up/).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/scene_points.h"
#include "support/screen_pixels.h"
#include "support/window_play.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/decoration/store_ui.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;
using Point = kitchen_test::CanvasPoint;

constexpr int32_t kLevel = 3;
// The level-4 marks: environment, recipes, staff.
constexpr int32_t kEnvMark = 480, kRecipeMark = 130, kEmployeeMark = 120;
constexpr int32_t kTablePoints = 20;  // the hall's second table, bought in the window for 30 diamonds

// The main screen's decoration button, the details' second slot title, its second tile and that
// tile's buy button, the details' close button, the store chip and the store screen's upgrade button.
constexpr Point kDecorate{639, 1213}, kSecondSlot{232, 833}, kSecondTile{280, 1025}, kSecondBuy{280, 1181},
    kDone{640, 773}, kStoreChip{113, 80}, kUpgrade{360, 1160};
constexpr Point kBelowPopup{360, 1000};  // the store screen's paper, dimmed while the level-up popup is open

[[maybe_unused]] bool IsPaper(const int* c) { return c[0] > 230 && c[1] > 220 && c[2] > 190; }
[[maybe_unused]] bool IsDimmed(const int* c) { return c[0] < 160; }

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// The decorations a level-3 player has bought around the hall (all but the table the window buys).
const char* const kOwned[] = {"D10101", "D10102", "D10401", "D10501", "D10601", "D10201", "D10202", "D10301",
                              "D10302", "D11101", "D12101", "D63101", "D63102", "D63103", "D63104", "D63105"};
const char* const kRecipes[] = {"R001", "R002", "R101", "R102", "R201", "R202", "R301", "R302"};
const char* const kStaff[] = {"YG401", "YG201", "YG202", "YG203"};

bool PrepareReturningPlayer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(kLevel);
    for (DecorationAreaAdapter* a : day.runtime().FindObjectsOfType<DecorationAreaAdapter>())
        if (a->cfg && a->cfg->id == "101") a->DoUnlock();
    day.Frames(30);
    for (const char* id : kOwned) {
        DecorationManager::instance()->UnlockDecorationData(id);
        day.Frames(5);
    }
    DecorationManager::instance()->CaculateScores();
    // The recipes learnt and raised, the staff hired and trained, each up to its mark.
    RecipeManager* recipes = RecipeManager::instance();
    for (const char* id : kRecipes) recipes->UnlockRecipe(id);
    for (int round = 0; round < 40 && recipes->GetRecipeScore() < kRecipeMark; ++round)
        for (const char* id : kRecipes)
            if (recipes->GetRecipeScore() < kRecipeMark) recipes->UpgradeRecipeLevel(recipes->GetRecipeItemData(id));
    recipes->Save();
    EmployeeManager* staff = EmployeeManager::instance();
    for (const char* id : kStaff) staff->CreateNewEmployee(id);
    day.Frames(30);
    for (int round = 0; round < 40 && staff->GetEmployeeTotalScore() < kEmployeeMark; ++round)
        for (const char* id : kStaff)
            if (staff->GetEmployeeTotalScore() < kEmployeeMark) staff->UpgradeEmployeeLevel(id);
    RecipeManager::recipeData()->recipeGuideStep = "307";
    RecipeManager::instance()->Save();
    ItemManager::instance()->AddDiamond(eDiamondSource::Activity, 100);
    ItemManager::instance()->AddGold(eGoldSource::Business, 5000);
    day.Frames(60);
    PlayerData::SaveNow();
    day.Frames(10);
    const StoreScores s = StoreScores::Current();
    why = "env " + std::to_string(s.environment) + " recipe " + std::to_string(s.recipe) + " staff " +
          std::to_string(s.employee) + " level " + std::to_string(PlayerData::data().sceneLevel());
    if (PlayerData::data().sceneLevel() != kLevel) return false;
    if (s.environment >= kEnvMark || s.environment + kTablePoints < kEnvMark) return false;
    if (s.recipe < kRecipeMark || s.employee < kEmployeeMark) return false;
    if (CanUpgradeStore(kLevel, kLevel, s)) return false;
    why.clear();
    return true;
}
#endif

TEST(LevelUpInAWindow, AReturningPlayerAtLevelThreeMeetsTheMarksAndUpgradesToLevelFour) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "returning", "level_up");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error, PrepareReturningPlayer)) << error;
    kitchen_test::VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(3);
    play.Shoot("1_returning");

    // The store screen first: below the environment mark, no upgrade.
    ASSERT_TRUE(play.TapUntilLogged(kStoreChip, "Show StoreUI")) << play.Failed("the store screen did not open");
    play.Pause(1.5);
    play.Shoot("2_store_below");
    ASSERT_TRUE(display.Tap(kUpgrade.x, kUpgrade.y)) << display.error();
    play.Pause(1);
    EXPECT_EQ(play.Log().find("店铺升至4级"), std::string::npos) << play.Failed("upgraded below the mark");
    ASSERT_TRUE(display.Tap(80, 40)) << display.error();
    play.Pause(1.5);

    // The hall's second table, bought in the decoration screen.
    const Point locator = kitchen_test::SceneCamera::Default().Canvas(kitchen_test::GroupLocator("hallDining"));
    ASSERT_TRUE(display.Tap(kDecorate.x, kDecorate.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("3_decorating");
    ASSERT_TRUE(display.Tap(locator.x, locator.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("4_details");
    ASSERT_TRUE(display.Tap(kSecondSlot.x, kSecondSlot.y)) << display.error();
    play.Pause(1);
    ASSERT_TRUE(display.Tap(kSecondTile.x, kSecondTile.y)) << display.error();
    play.Pause(1);
    play.Shoot("5_preview");
    const std::vector<uint8_t> diamonds = play.Block(kitchen_test::kDiamondCounter);
    ASSERT_TRUE(display.Tap(kSecondBuy.x, kSecondBuy.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("6_bought");
    EXPECT_NE(play.Block(kitchen_test::kDiamondCounter), diamonds) << play.Failed("the table took no diamonds");
    ASSERT_TRUE(display.Tap(kDone.x, kDone.y)) << display.error();
    play.Pause(1.5);

    // The store screen again: the marks met, the upgrade.
    ASSERT_TRUE(play.TapUntilLogged(kStoreChip, "Show StoreUI")) << play.Failed("the store screen did not open again");
    play.Pause(1.5);
    play.Shoot("7_store_met");
    EXPECT_TRUE(display.WaitForScreen(play.At(kBelowPopup, IsPaper), 5)) << play.Failed("the store screen is not open");
    ASSERT_TRUE(play.TapUntilLogged(kUpgrade, "店铺升至4级")) << play.Failed("the store did not upgrade");
    EXPECT_TRUE(display.WaitForScreen(play.At(kBelowPopup, IsDimmed), 5)) << play.Failed("the level-up popup did not open");
    play.Shoot("8_upgraded");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");

    // The next start reads the level back.
    kitchen_test::GameRun later = box.Player("returning").Play(box.StartServer(), "wait 3\nscreenshot again.png\nquit\n", 20, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_scenelevel\":4")) << later.Describe();
#endif
}

}  // namespace
