// The beginner line of the game's content after a restart, the whole game in this process: a new
// player's first start leaves the line waiting on its opening; the next start at a saved step replays
// every node up to it, keeping what their steps keep (the default shop name, the six starting
// recipes, the bought hall), and runs the next node for real, or runs the game once the line is done.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/configs/configs.h"
#include "game/decoration/decoration_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/guide/guide_manager.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "game/restaurant/recipe_manager.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "support/restaurant_day.h"
#include "support/test_base.h"

namespace {

using kitchen_test::RestaurantDay;
using namespace Tolmek_HotFix;

struct Resume {
    const char* saved;  // the step the first start was left at
    const char* next;   // the step saved once the second start has settled
    const char* shown;  // what the next node shows (the main screen once the line is done)
};

class BeginnerLineReplay : public kitchen_test::TestWithParam<Resume> {
public:
    std::string Folder() const {
        return testing::TempDir() + "/kitchen-beginner-" + std::to_string(getpid()) + "-" + GetParam().saved;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
        kitchen_test::TestWithParam<Resume>::TearDown();
    }
    static bool HallLocked() {
        for (const auto& a : DecorationManager::instance()->lockedAreas)
            if (a && a->cfg && a->cfg->id == "101") return true;
        return false;
    }
    static bool Owned(const std::string& id) {
        RecipeItemData* r = RecipeManager::instance()->GetRecipeItemData(id);
        return r && r->isUnlock;
    }
    static const std::string& Step() { return PlayerData::data().sensitiveData->guideStep; }
};

TEST_P(BeginnerLineReplay, TheNextStartReplaysUpToTheSavedNodeAndRunsTheNextOne) {
    const Resume& c = GetParam();
    std::filesystem::remove_all(Folder());
    const RestaurantDay::Stores stores{Folder() + "/player", Folder() + "/server"};
    std::string why;
    {
        RestaurantDay day(stores, 7);
        day.guided = true;
        ASSERT_TRUE(day.Open(why)) << why;
        EXPECT_FALSE(GuideManager::instance()->GuideFinished()) << "a new player is guided";
        EXPECT_TRUE(HallLocked());
        EXPECT_FALSE(PlayerData::data().userName.has_value() && !PlayerData::data().userName->empty());
        EXPECT_TRUE(GuideManager::instance()->IsGuiding()) << "the opening waits for the player";
        // The game was closed while the node of this step ran.
        PlayerData::data().sensitiveData->guideStep = c.saved;
        PlayerData::SaveNow();
        day.Frames(10);
    }
    RestaurantDay day(stores, 7);
    day.guided = true;
    ASSERT_TRUE(day.Open(why)) << why;
    day.Frames(30);
    EXPECT_EQ(Step(), c.next);
    EXPECT_NE(UIManager::GetShowInstance(c.shown), nullptr);
    const std::string saved = c.saved;
    // Naming ("105") is reached in every case: an empty name became the default one.
    EXPECT_EQ(PlayerData::data().userName.value_or(""), NameUI::DefaultShopName());
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::NameUI), nullptr);
    if (saved >= "107") {
        const Configs::GlobalItem* g = Configs::Get_Global("G014");
        ASSERT_NE(g, nullptr);
        for (const std::string id : g->param2) EXPECT_TRUE(Owned(id)) << id;
        EXPECT_EQ(UIManager::GetShowInstance(eUIType::Show6DishesUI), nullptr);
    }
    EXPECT_EQ(HallLocked(), saved < "110") << "the hall is bought by the replayed unlock";
    if (saved >= "110") {
        for (const char* table : {"D10101", "D10401"}) {
            DecorationItemData* d = DecorationManager::GetDecorationItemData(table);
            ASSERT_NE(d, nullptr) << table;
            EXPECT_TRUE(d->isUnlock) << "the hall's free table " << table;
        }
        EXPECT_EQ(UIManager::GetShowInstance(eUIType::DecorationUI), nullptr);
    }
    EXPECT_EQ(GuideManager::instance()->GuideFinished(), saved >= "114");
}

// The hall's two focus steps played: the hole over the scene's lock sign ends on a tap (the sign is no
// widget the mask could pass the tap to), the hole over the locked panel's cost button buys the hall.
class BeginnerHallPlayed : public kitchen_test::Test {};

TEST_F(BeginnerHallPlayed, TapsInTheTwoHolesBuyTheHallAndTheLineGoesOn) {
    const std::string folder = testing::TempDir() + "/kitchen-beginner-hall-" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    const RestaurantDay::Stores stores{folder + "/player", folder + "/server"};
    std::string why;
    {
        RestaurantDay day(stores, 7);
        day.guided = true;
        ASSERT_TRUE(day.Open(why)) << why;
        PlayerData::data().sensitiveData->guideStep = "108";
        PlayerData::SaveNow();
        day.Frames(10);
    }
    RestaurantDay day(stores, 7);
    day.guided = true;
    // The player agreed to the legal texts on the first start: no consent dialog covers the screen.
    engine::PlayerPrefs::SetInt("modules.privacy", 1);
    ASSERT_TRUE(day.Open(why)) << why;
    auto tapTheHole = [&day] {
        auto* mask = UIManager::GetShowInstance<DigHoleUI>(eUIType::DigHoleUI);
        if (!mask || !mask->RealHole) return false;
        engine::Vector3 k[4];
        mask->RealHole->GetWorldCorners(k);
        const engine::Vector2 at{(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
        engine::Input::QueueMouseMove(at);
        day.Frame();
        engine::Input::QueueMouseButton(0, true, at);
        day.Frames(2);
        engine::Input::QueueMouseButton(0, false, at);
        day.Frames(3);
        return true;
    };
    day.Frames(30);
    ASSERT_EQ(PlayerData::data().sensitiveData->guideStep, "109");
    EXPECT_NE(UIManager::GetShowInstance(eUIType::DecorationUI), nullptr);
    ASSERT_TRUE(tapTheHole()) << "the hole over the sign";
    day.Frames(30);
    ASSERT_EQ(PlayerData::data().sensitiveData->guideStep, "110") << "a tap over the scene's sign ends the step";
    EXPECT_TRUE(BeginnerLineReplay::HallLocked());
    ASSERT_TRUE(tapTheHole()) << "the hole over the cost button";
    EXPECT_FALSE(BeginnerLineReplay::HallLocked()) << "the tap bought the hall";
    EXPECT_EQ(PlayerData::data().sensitiveData->guideStep, "110") << "the step ends a second later";
    day.Frames(70);
    EXPECT_EQ(PlayerData::data().sensitiveData->guideStep, "111");
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DecorationUI), nullptr);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DigHoleUI), nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(SavedSteps, BeginnerLineReplay,
                         ::testing::Values(Resume{"105", "106", eUIType::DialogueUI},
                                           Resume{"107", "108", eUIType::DialogueUI},
                                           Resume{"110", "111", eUIType::DialogueUI},
                                           Resume{"114", "125", eUIType::MainUI}),
                         [](const auto& info) { return std::string("at") + info.param.saved; });

}  // namespace
