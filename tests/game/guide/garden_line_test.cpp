// The garden line on its shipped graph and the real garden board: its start rule (system "44", the
// saved step compared by character codes) as a table, a new line played on the board from the colour
// choice through the confirm and the first roll to "1107", and a line resumed at a saved node, which
// runs that node again in full.
#include <gtest/gtest.h>

#include "engine/assets/addressables.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "game/guide/guide_manager.h"
#include "game/garden/ui/garden_shop_ui.h"
#include "game/garden/ui/garden_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/garden/garden_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

const char* kSystems =
    "##Header##|id|name|openCond|visibleStatus|tips\r\n##Type##|string|string|string[]|int|string[]\r\n"
    "44|花园商店|1:2|1|\r\n";

class GardenLineTest : public GardenTest {
protected:
    void SetUp() override {
        GardenTest::SetUp();
        Configs::InjectCacheData("SystemOpen", kSystems);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Input::ResetForTests();
        engine::Addressables::Configure({"", std::string(KITCHEN_SOURCE_DIR) + "/content", dir + "/cache"});
        auto catalogue = engine::Addressables::InitializeAsync();
        Frames(2);
        ASSERT_TRUE(catalogue->isDone());
        RegisterGardenScreens();
        Manager();
        Frames(20);
    }
    void TearDown() override {
        engine::Addressables::Shutdown();
        GardenTest::TearDown();
    }
    // A new round: no colour chosen yet, a board of colour 1 without events.
    GardenUI* Board(const std::string& saved) {
        GardenData& d = Garden();
        d.guideStep = saved;
        d.map.role = GardenData::kNoRole;
        d.map.index = 0;
        d.map.colors.assign(36, 1);
        d.map.events.clear();
        d.map.effect = {};
        d.RefreshNextDice();
        GardenUI* board = Open<GardenUI>("GardenUI");  // the board tries the line as it shows
        EXPECT_NE(board, nullptr);
        Frames(5);
        return board;
    }
    static std::string Step() { return GardenManager::gardenData().guideStep; }
    static bool Masked() { return UIManager::GetShowInstance(eUIType::DigHoleUI) != nullptr; }
    void Tap(engine::Vector2 at) {
        engine::Input::QueueMouseButton(0, true, at);
        Frames(1);
        engine::Input::QueueMouseButton(0, false, at);
        Frames(3);
    }
    static engine::Vector2 Centre(engine::Component* c) {
        engine::Vector3 k[4];
        c->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(k);
        return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
    }
};

struct RuleCase {
    int storeLevel;
    const char* saved;
    bool starts;
};

class GardenLineRule : public GardenLineTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(GardenLineRule, TheBoardStartsTheLineWhenTheGardenIsOpenAndTheLineUnfinished) {
    const RuleCase& c = GetParam();
    PlayerData::data().sensitiveData->sceneLevel = c.storeLevel;
    GardenUI* board = Board(c.saved);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GardenGuideManager::instance()->IsGuiding(), c.starts);
    EXPECT_EQ(board->Mask_Guide->activeSelf(), c.starts) << "the colour step shows the board's own hint layer";
}

INSTANTIATE_TEST_SUITE_P(Cases, GardenLineRule,
                         ::testing::Values(RuleCase{1, "0", false},     // the garden is locked
                                           RuleCase{2, "0", true},      // open, never started
                                           RuleCase{2, "1101", true},   // resumed at its first node
                                           RuleCase{2, "1107", false},  // finished
                                           RuleCase{2, "2", false},     // "2" comes after "1107" by character codes
                                           RuleCase{2, "11", true}));   // "11" comes before it

TEST_F(GardenLineTest, ANewLineChoosesAColourConfirmsItRollsAndFinishesWhenTheWalkEnds) {
    GardenUI* board = Board("0");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Step(), "1101");
    ASSERT_TRUE(board->Mask_Guide->activeSelf());
    GardenSubSelectPanel* panel = board->selectPanel.get();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << "the colour choice of a new round";
    Frames(200);  // the hint typed out at 0.1 s a character
    Tap(Centre(panel->Tog_SelectColor[2].get()));
    EXPECT_EQ(panel->selectColor, 2) << "the hint layer lets the tap reach the colour";
    EXPECT_FALSE(board->Mask_Guide->activeSelf());
    EXPECT_EQ(Step(), "1102");
    ASSERT_TRUE(Masked()) << "the confirm button under the focus mask";
    Frames(30);  // the hole has shrunk onto the button
    Tap(Centre(panel->Tog_SelectColor[3].get()));  // outside the hole: nothing
    EXPECT_EQ(panel->selectColor, 2);
    Frames(200);
    Tap(Centre(panel->Btn_SelectColorEnter.get()));
    Frames(3);
    EXPECT_EQ(Garden().map.role, 2) << "the colour confirmed";
    EXPECT_EQ(Step(), "1103");
    ASSERT_TRUE(Masked()) << "the dice button under the mask";
    Frames(200);
    ButtonExt* dice = board->Btn_RandomDice.get();
    Tap(Centre(dice));
    EXPECT_TRUE(board->IsRolling()) << "the tap through the hole rolled the die";
    EXPECT_FALSE(Masked());
    EXPECT_EQ(Step(), "1103") << "the line waits for the walk";
    Frames(480);
    EXPECT_FALSE(board->IsRolling());
    EXPECT_EQ(Step(), "1107");
    EXPECT_TRUE(GardenGuideManager::instance()->GuideFinished());
    EXPECT_FALSE(static_cast<bool>(board->guideResult)) << "the wait let go of the board's callback";
    // The whole save holds the step.
    EXPECT_EQ(GardenManager::gardenData().guideStep, "1107");
}

TEST_F(GardenLineTest, ALineResumedAtTheConfirmRunsThatNodeAgainInFull) {
    GardenUI* board = Board("1102");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Step(), "1102");
    EXPECT_FALSE(board->Mask_Guide->activeSelf()) << "the colour node before it is not replayed";
    EXPECT_TRUE(Masked()) << "the confirm node runs again";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
