// Every button of the main screen and every plus button of its counters, pressed by a player in the
// built game: each opens its screen, or shows the tip of what keeps its feature closed; no press goes
// unanswered. A new player at store level 1, and a returning player at store level 6 past the first
// chapter's tasks, on the ground floor and on the second. Each press is a run of its own (a screen
// left open would take the next press), on the same device, the server's clock standing still. In a
// window, a new player clicks every closed feature's button in turn, then the store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/screen_pixels.h"
#include "support/window_play.h"
#if !defined(__SANITIZE_ADDRESS__)
#include "game/data/player_data.h"
#include "game/liveops/bless_data.h"
#include "game/liveops/task_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// 2026-12-15 10:00 in UTC+8: the winter passes and the garden activity are current.
constexpr int64_t kFixedTimeMs = 1797300000000;
constexpr const char* kFixedTime = "1797300000000";
constexpr int32_t kHighLevel = 6;  // the garden ("44") is the last button to open

// What a press must bring: a screen ("Show X"), a tip ("ShowMessage text"), or the other floor.
enum class Kind { Screen, Tip, Floor2, Floor1 };
struct Press {
    const char* button;
    kitchen_test::CanvasPoint at;
    Kind kind;
    const char* answer;  // the screen's name or the tip's text
};

// The main screen's places (720 x 1280 canvas, from the top-left corner).
constexpr kitchen_test::CanvasPoint kStore{113, 80}, kGoldPlus{411, 45}, kDiamondPlus{551, 45}, kHeartPlus{691, 45};
constexpr kitchen_test::CanvasPoint kSetting{66, 201}, kBulletin{66, 280}, kSevenSign{66, 359}, kScratch{66, 437},
    kPass{66, 516}, kPassSkin{66, 595}, kMergeActivity{66, 673}, kGarden{66, 752};
constexpr kitchen_test::CanvasPoint kShop{653, 201}, kGrowFund{653, 280}, kSpecialGift{653, 359}, kClothesGift{653, 437},
    kBless{653, 516}, kDailyBless{653, 595}, kDecMerge{653, 673}, kEvaluate{653, 752};
constexpr kitchen_test::CanvasPoint kTask{227, 1077}, kStair{640, 1083};
constexpr kitchen_test::CanvasPoint kMerge{79, 1213}, kRecipe{219, 1213}, kRecipeDev{359, 1213}, kEmployee{499, 1213},
    kDecoration{639, 1213};
// The second floor's bar has the same five places; its spirit-energy counter stands where the gold one
// does, the stone basket where the stair does.
constexpr kitchen_test::CanvasPoint kReturn = kMerge, kHouse = kRecipe, kOrders = kRecipeDev, kExchange = kEmployee,
                                    kFloor2Shop = kDecoration, kLingQiPlus = kGoldPlus, kBasket = kStair;
// Between the bar's first two buttons: the ground floor's brown bar or the second floor's violet one.
constexpr kitchen_test::CanvasPoint kBarGap{148, 1213};

constexpr const char* kSmallInn = "店铺进阶至【街角小馆】后开放";

// The bulletin's button goes for good once pressed: it comes last.
const std::vector<Press> kLevelOne = {
    {"店铺", kStore, Kind::Screen, "StoreUI"},
    {"金 +", kGoldPlus, Kind::Tip, kSmallInn},
    {"钻 +", kDiamondPlus, Kind::Screen, "ShopUI"},
    {"心 +", kHeartPlus, Kind::Tip, kSmallInn},
    {"设置", kSetting, Kind::Screen, "SettingUI"},
    {"刮刮乐", kScratch, Kind::Tip, "店铺进阶至【温馨餐馆】后开放"},
    {"通行证", kPass, Kind::Screen, "GamePassUI"},
    {"华服通行证", kPassSkin, Kind::Screen, "GamePassSkinUI"},
    {"合成活动", kMergeActivity, Kind::Tip, "店铺进阶至【街角小馆】后参加活动"},
    {"商店", kShop, Kind::Screen, "ShopUI"},
    {"每日增益", kDailyBless, Kind::Tip, kSmallInn},
    {"评价", kEvaluate, Kind::Tip, kSmallInn},
    {"任务", kTask, Kind::Screen, "TaskUI"},
    {"二楼", kStair, Kind::Tip, "店铺进阶至【特色酒楼】后开放"},
    {"合成", kMerge, Kind::Screen, "MergeUI"},
    {"菜谱", kRecipe, Kind::Screen, "RecipeUI"},
    {"研发", kRecipeDev, Kind::Tip, "再完成1个任务后开放"},
    {"员工", kEmployee, Kind::Screen, "EmployeeUI"},
    {"装修", kDecoration, Kind::Screen, "DecorationUI"},
    {"公告", kBulletin, Kind::Screen, "BulletinUI"},
};

const std::vector<Press> kLevelSix = {
    {"店铺", kStore, Kind::Screen, "StoreUI"},
    {"金 +", kGoldPlus, Kind::Screen, "ShopUI"},
    {"钻 +", kDiamondPlus, Kind::Screen, "ShopUI"},
    {"心 +", kHeartPlus, Kind::Screen, "EvaluateUI"},
    {"设置", kSetting, Kind::Screen, "SettingUI"},
    {"七日签到", kSevenSign, Kind::Screen, "SevenSignUI"},
    {"刮刮乐", kScratch, Kind::Screen, "ScratchUI"},
    {"通行证", kPass, Kind::Screen, "GamePassUI"},
    {"华服通行证", kPassSkin, Kind::Screen, "GamePassSkinUI"},
    {"合成活动", kMergeActivity, Kind::Screen, "ActivityMergeMainUI"},
    {"花园", kGarden, Kind::Screen, "GardenUI"},
    {"商店", kShop, Kind::Screen, "ShopUI"},
    {"成长基金", kGrowFund, Kind::Screen, "ShopUI"},
    {"特惠礼包", kSpecialGift, Kind::Screen, "ShopDailyGiftSpPopUI"},
    {"服装礼包", kClothesGift, Kind::Screen, "ShopGiftClothesPopUI"},
    {"祈福", kBless, Kind::Screen, "BlessUI"},
    {"每日增益", kDailyBless, Kind::Screen, "DailyBlessUI"},
    {"装修合成", kDecMerge, Kind::Screen, "DecorationMergeUI"},
    {"评价", kEvaluate, Kind::Screen, "EvaluateUI"},
    {"任务", kTask, Kind::Screen, "TaskUI"},
    {"二楼", kStair, Kind::Floor2, ""},
    {"合成", kMerge, Kind::Screen, "MergeUI"},
    {"菜谱", kRecipe, Kind::Screen, "RecipeUI"},
    {"研发", kRecipeDev, Kind::Screen, "RecipeDevUI"},
    {"员工", kEmployee, Kind::Screen, "EmployeeUI"},
    {"装修", kDecoration, Kind::Screen, "DecorationUI"},
    {"公告", kBulletin, Kind::Screen, "BulletinUI"},
};

// Pressed on the second floor, after the stair.
const std::vector<Press> kUpstairs = {
    {"灵 +", kLingQiPlus, Kind::Screen, "ShopUI"},
    {"精灵屋", kHouse, Kind::Screen, "ElfHouseUI"},
    {"订单", kOrders, Kind::Screen, "ElfOrderListUI"},
    {"杂货铺", kExchange, Kind::Screen, "ElfShopUI"},
    {"商店(二楼)", kFloor2Shop, Kind::Screen, "ShopUI"},
    {"自动收集", kBasket, Kind::Tip, "购买灵石箩筐即可激活自动收集功能"},
    {"返回", kReturn, Kind::Floor1, ""},
};

bool Near(engine::Color32 c, int r, int g, int b) { return std::abs(c.r - r) < 14 && std::abs(c.g - g) < 14 && std::abs(c.b - b) < 14; }
bool GroundBar(engine::Color32 c) { return Near(c, 120, 72, 40); }
bool UpstairsBar(engine::Color32 c) { return Near(c, 90, 70, 130); }

std::string Tap(kitchen_test::CanvasPoint p) {
    return "tap " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) + "\n";
}

// The log after the main screen came up (the start-up's own screens and tips are not the press's).
std::string AfterMainScreen(const GameRun& run) {
    const size_t at = run.log.find("Show MainUI");
    return at == std::string::npos ? std::string() : run.log.substr(at);
}

// One press in a run of its own: `before` brings the screen where the button is. Failures name the button.
void PressAndCheck(kitchen_test::Device& device, const kitchen_test::Server& server, const Press& p,
                   const std::string& before = "") {
    const std::string script = "wait 2\n" + before + Tap(p.at) + "wait 1.5\nscreenshot pressed.png\nquit\n";
    GameRun run = device.Play(server, script, 40, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << p.button << ": " << run.Describe();
    const std::string log = AfterMainScreen(run);
    ASSERT_FALSE(log.empty()) << p.button << ": the main screen never came\n" << run.Describe();
    const std::string shot = run.folder + "/pressed.png";
    switch (p.kind) {
        case Kind::Screen:
            EXPECT_NE(log.find("Show " + std::string(p.answer) + "\n"), std::string::npos)
                << p.button << " did not open " << p.answer << " (" << shot << ")\n" << run.Describe();
            break;
        case Kind::Tip:
            EXPECT_NE(log.find("ShowMessage " + std::string(p.answer) + "\n"), std::string::npos)
                << p.button << " did not tip \"" << p.answer << "\" (" << shot << ")\n" << run.Describe();
            break;
        case Kind::Floor2:
            EXPECT_TRUE(UpstairsBar(kitchen_test::PixelAt(shot, kBarGap.x, kBarGap.y)))
                << p.button << " did not take the player upstairs (" << shot << ")";
            break;
        case Kind::Floor1:
            EXPECT_TRUE(GroundBar(kitchen_test::PixelAt(shot, kBarGap.x, kBarGap.y)))
                << p.button << " did not bring the player down (" << shot << ")";
            break;
    }
    EXPECT_EQ(log.find(" 加载失败"), std::string::npos) << p.button << ": a screen failed to load\n" << run.Describe();
}

#if !defined(__SANITIZE_ADDRESS__)
// A returning player at `level`, written through the game's own save: past the first chapter (the
// task-gated buttons open) and its recipe tutorial, with the tables served that earn a free prayer
// (the blessing's button shows), on the same standing clock as the runs (no time away to offer for).
bool PrepareReturningPlayer(const std::string& device, const std::string& server, int32_t level, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    day.serverTimeMs = kFixedTimeMs;
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(level);
    TaskManager::instance()->UpgradeTaskChapter();
    BlessData::Live()->serverTable = 6;
    BlessData::Live()->Save();
    RecipeManager::recipeData()->recipeGuideStep = "307";
    RecipeManager::recipeData()->Save();
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    if (PlayerData::data().sceneLevel() != level) {
        why = "the returning player's save was not made";
        return false;
    }
    return true;
}
#endif

TEST(MainScreenButtonsAsAPlayer, AtStoreLevelOneEachButtonOpensItsScreenOrTellsWhyNot) {
    Sandbox box;
    auto& server = box.StartServer({"--fixed-time", kFixedTime});
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("new");
    GameRun first = device.Play(server, "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\nscreenshot main.png\nquit\n", 30);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    for (const Press& p : kLevelOne) PressAndCheck(device, server, p);
}

TEST(MainScreenButtonsAsAPlayer, AtAHighStoreLevelEveryButtonOpensItsScreenOnBothFloors) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player is prepared with the game's own save, too slow for the sanitizer build";
#else
    Sandbox box;
    auto& device = box.Player("returning");
    std::string why;
    ASSERT_TRUE(PrepareReturningPlayer(device.userData(), box.path() + "/server/data", kHighLevel, why)) << why;
    auto& server = box.StartServer({"--fixed-time", kFixedTime});
    ASSERT_TRUE(server.ok());
    for (const Press& p : kLevelSix) PressAndCheck(device, server, p);
    const std::string upstairs = Tap(kStair) + "wait 4\n";
    for (const Press& p : kUpstairs) PressAndCheck(device, server, p, upstairs);
#endif
}

// The blessing's button shows once enough tables are served, at any level; below level 2 it says why
// it does not open.
TEST(MainScreenButtonsAsAPlayer, AtStoreLevelOneTheBlessingsButtonTellsWhyNot) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the player is prepared with the game's own save, too slow for the sanitizer build";
#else
    Sandbox box;
    auto& device = box.Player("served");
    std::string why;
    ASSERT_TRUE(PrepareReturningPlayer(device.userData(), box.path() + "/server/data", 1, why)) << why;
    auto& server = box.StartServer({"--fixed-time", kFixedTime});
    ASSERT_TRUE(server.ok());
    PressAndCheck(device, server, {"祈福", kBless, Kind::Tip, "需要进阶至街旁红店后解锁"});
#endif
}

// Real clicks in a window: the tips stand over the screen without taking the clicks after them.
TEST(MainScreenButtonsInAWindow, ANewPlayerClicksEachClosedFeatureAndIsToldWhyThenOpensTheStore) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#else
    if (!kitchen_test::WindowStart::CanRun()) GTEST_SKIP() << "no virtual display tools";
    Sandbox box;
    kitchen_test::WindowStart start(box, "window", "main_screen_buttons");
    std::string error;
    ASSERT_TRUE(start.Start(error)) << error;
    ASSERT_TRUE(start.PassRealNameForm(error)) << error;
    ASSERT_TRUE(start.MainScreen(error)) << error;
    kitchen_test::WindowPlay& play = start.play();
    kitchen_test::WindowPlay::Pause(2);
    play.Shoot("1_main");
    int shot = 2;
    for (const Press& p : kLevelOne) {
        if (p.kind != Kind::Tip) continue;
        EXPECT_TRUE(play.TapUntilLogged(p.at, "ShowMessage " + std::string(p.answer) + "\n"))
            << play.Failed(std::string(p.button) + " told nothing");
        play.Shoot(std::to_string(shot++) + "_tip");
    }
    EXPECT_TRUE(play.TapUntilLogged(kStore, "Show StoreUI\n")) << play.Failed("the store did not open");
    kitchen_test::WindowPlay::Pause(1);
    play.Shoot(std::to_string(shot) + "_store");
    EXPECT_EQ(play.Log().find(" 加载失败"), std::string::npos) << play.Failed("a screen failed to load");
    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly");
#endif
}

}  // namespace
