// The second floor's line on its shipped graph and the real floor switch: up the restaurant's stair
// under the mask, the elf tree under the mask and its screen of fruits, to "1024". The start rules
// (the stair's raised step, the start-up check, system "38") as a table.
#include <gtest/gtest.h>

#include "engine/assets/addressables.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "game/floor2/floor2_scene.h"
#include "game/guide/floor2_guide_manager.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/managers/extension_scene_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/ui_type.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class Floor2LineTest : public Floor2Test {
protected:
    void SetUp() override {
        Floor2Test::SetUp();
        RegisterDialogTemplates();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Input::ResetForTests();
        engine::Addressables::Configure({"", std::string(KITCHEN_SOURCE_DIR) + "/content", dir + "/cache"});
        auto catalogue = engine::Addressables::InitializeAsync();
        Frames(2);
        ASSERT_TRUE(catalogue->isDone());
        MapManager::instance()->floor2Root = engine::GameObject::Create(MapManager::kFloor2Root);
        MapManager::instance()->mapRoot = engine::GameObject::Create(MapManager::kMapRoot);
        StairButton::EnsureInRestaurant();
        Data().guideStep = "0";
        Line().isStart = false;
    }
    void TearDown() override {
        engine::Addressables::Shutdown();
        Floor2Test::TearDown();
    }
    static Floor2GuideManager& Line() { return *Floor2GuideManager::instance(); }
    static DigHoleUI* Mask() { return UIManager::GetShowInstance<DigHoleUI>(eUIType::DigHoleUI); }
    static bool FruitsShown() { return UIManager::GetShowInstance(eUIType::ElfFruitUI) != nullptr; }
    void Tap(engine::Vector2 at) {
        engine::Input::QueueMouseButton(0, true, at);
        Frames(1);
        engine::Input::QueueMouseButton(0, false, at);
        Frames(3);
    }
    // A tap in the hole: the scene's world canvases have no camera to hit here, so the hole's own
    // pass-through runs as a tap that reached the target would run it. Twice: a second tap ends nothing.
    void TapHole() {
        DigHoleUI* mask = Mask();
        ASSERT_NE(mask, nullptr);
        ASSERT_NE(mask->passEvent.get(), nullptr);
        auto clicked = mask->passEvent->clicked;
        ASSERT_TRUE(clicked) << "the hole has no callback (yet)";
        clicked();
        clicked();
        Frames(3);
    }
    // The hint typed to its end, then the hole tapped.
    void ReadThenTapHole() {
        Seconds(5);
        TapHole();
    }
};

TEST_F(Floor2LineTest, TheFirstClimbSkipsTheStairNodeAndLeadsToTheTree) {
    PlayerData::instance().SetSceneLevel(5);
    int ran = 0;
    StairButton::LoadFloor2([&] { ++ran; });
    Frames(120);
    ASSERT_TRUE(ExtensionSceneManager::Instance()->ExtensionFloorLoaded);
    EXPECT_EQ(ran, 0) << "the line takes over from the stair's own callback";
    EXPECT_TRUE(Line().isStart);
    EXPECT_EQ(Data().guideStep, "1004") << "the raised stair node replayed; the tree node saved itself";
    EXPECT_EQ(Floor2Data::Current().guideStep, "1004");
    ASSERT_NE(Mask(), nullptr) << "the tree under the mask";
    EXPECT_FALSE(FruitsShown());
    Tap({5, 5});
    Seconds(5);
    Tap({5, 5});
    EXPECT_FALSE(FruitsShown()) << "the dark area does nothing";
    TapHole();
    Frames(20);
    EXPECT_TRUE(FruitsShown());
    EXPECT_EQ(Mask(), nullptr);
    EXPECT_EQ(Data().guideStep, "1024");
    EXPECT_TRUE(Line().GuideFinished());

    // The line is over: the stair runs its own callback from now on.
    StairButton::LoadFloor2([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(Floor2LineTest, StartedFromTheRestaurantTheStairStepTakesThePlayerUp) {
    PlayerData::instance().SetSceneLevel(5);
    Line().TryGuide();
    Frames(30);
    EXPECT_EQ(Data().guideStep, "1002") << "the line's first node, not skipped";
    EXPECT_FALSE(ExtensionSceneManager::Instance()->IsFloor2);
    TapHole();
    Frames(150);
    EXPECT_TRUE(ExtensionSceneManager::Instance()->ExtensionFloorLoaded) << "the stair step went up";
    EXPECT_EQ(Data().guideStep, "1004") << "the stair saw the running line and started nothing";
    ReadThenTapHole();
    Frames(20);
    EXPECT_TRUE(FruitsShown());
    EXPECT_EQ(Data().guideStep, "1024");
}

struct CheckCase {
    const char* saved;
    int storeLevel;
    bool elvesBefore;
    const char* savedAfter;
    bool starts;
    bool hasElf;
};

class Floor2LineCheck : public Floor2LineTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Floor2LineCheck, AtStartUp) {
    const CheckCase& c = GetParam();
    PlayerData::instance().SetSceneLevel(c.storeLevel);
    Data().guideStep = c.saved;
    if (c.elvesBefore) HouseElf("1401", "elf001_1");
    const size_t before = Data().elves.size();
    Line().CheckGuideFinished();
    Frames(30);
    EXPECT_EQ(Data().guideStep, c.savedAfter);
    EXPECT_EQ(Line().IsGuiding(), c.starts);
    EXPECT_EQ(!Data().elves.empty(), c.hasElf);
    if (c.elvesBefore) {
        EXPECT_EQ(Data().elves.size(), before) << "no second elf for a player who has one";
    }
    if (std::string(c.saved) == "1005") {
        // What was closed stays closed after a restart.
        Restart();
        EXPECT_EQ(Data().guideStep, "1024");
        EXPECT_TRUE(Line().GuideFinished());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Floor2LineCheck,
                         ::testing::Values(CheckCase{"1005", 5, false, "1024", false, true},
                                           CheckCase{"1005", 5, true, "1024", false, true},
                                           CheckCase{"0", 3, false, "0", false, false},
                                           CheckCase{"0", 4, false, "0", false, false},  // "38" opens at 5
                                           CheckCase{"0", 5, false, "1002", true, false},
                                           CheckCase{"1024", 5, false, "1024", false, false}));

TEST_F(Floor2LineTest, ALockedSystemStartsNothingAndAFinishedLineAnswersAtOnce) {
    int done = 0;
    Line().TryGuide([&] { ++done; });
    Frames(10);
    EXPECT_FALSE(Line().IsGuiding());
    EXPECT_EQ(done, 0) << "the callback stays stored, uncalled";
    Data().guideStep = "1024";
    Line().TryGuide([&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
