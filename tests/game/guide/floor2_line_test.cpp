// The second floor's line on its shipped graph and the real floor switch: up the restaurant's stair
// under the mask, the elf tree, planting, the first elf and its stone, the first order laid and
// committed, to "1024". The start rules (the stair's raised step, the start-up check, system "38")
// and the replay at saved steps as tables.
#include <gtest/gtest.h>

#include "engine/assets/addressables.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "game/floor2/elf_guide_screens.h"
#include "game/floor2/elf_order_manager.h"
#include "game/floor2/floor2_scene.h"
#include "game/floor2/ui/elf_order_ui.h"
#include "game/floor2/ui/elf_tree_ui.h"
#include "game/guide/floor2_guide_manager.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/managers/extension_scene_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Walks the second floor's guide line by its saved step and checks what each played step does to
// screens, items and elves. The fixture builds the map roots, the stair, an event system and the
// asset catalogue, then sets the line back to its beginning. The full climb is a table of steps
// that PlayLine runs in order; further tables cover replay from a saved step and the start-up
// check. Level, saved step and prepared items must be set before the line is started, since they
// decide where it begins and what it hands out.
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
        // Empty objects serve as the two map roots. They are handed to MapManager before the stair
        // button is ensured, because the tests go up to the second floor through that stair.
        MapManager::instance()->floor2Root = engine::GameObject::Create(MapManager::kFloor2Root);
        MapManager::instance()->mapRoot = engine::GameObject::Create(MapManager::kMapRoot);
        StairButton::EnsureInRestaurant();
        Data().guideStep = "0";
        // The guide manager is a shared instance, so its running flag is cleared along with the
        // saved step; otherwise a line begun in an earlier case could still count as running.
        Line().isStart = false;
    }
    void TearDown() override {
        engine::Addressables::Shutdown();
        Floor2Test::TearDown();
    }
    static Floor2GuideManager& Line() { return *Floor2GuideManager::instance(); }
    // Null while no mask is up, so it also serves as the check that the line has let go of the
    // screen.
    static DigHoleUI* Mask() { return UIManager::GetShowInstance<DigHoleUI>(eUIType::DigHoleUI); }
    static bool FruitsShown() { return UIManager::GetShowInstance(eUIType::ElfFruitUI) != nullptr; }
    void Tap(engine::Vector2 at) {
        // The press and the release each get their own frame; the three frames after them let the
        // tap's effects run.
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
        // Copied before it is called: the first call may end the step and change the mask's own
        // callback, and the second call must still deliver the same tap to a step that is already
        // over.
        auto clicked = mask->passEvent->clicked;
        ASSERT_TRUE(clicked) << "the hole has no callback (yet)";
        clicked();
        clicked();
        Frames(3);
    }
    // The hint typed to its end, then the hole tapped.
    void ReadThenTapHole() {
        // Simulated time for the hint to type out, since a step that waits for its hint takes no
        // tap before then.
        Seconds(5);
        TapHole();
    }
};

// How a step of the line is ended by the player.
enum class Ends { TapHole, ReadThenTapHole, ReadThenTapAnywhere, LayShape };

struct LineStep {
    const char* id;              // the node that runs (and saved itself)
    const char* screen;          // the screen whose widget lies under the hole; null: none or a scene point
    // Read only when `screen` is set and `scenePoint` is false; rows with a null screen carry
    // FruitRow as a filler.
    ElfGuideTarget target;       // that widget
    bool scenePoint;             // the hole is on a scene point
    Ends ends;
    double after;                // seconds the step takes after the tap
    const char* what;            // what the step did, checked by `done`
    // Evaluated after the tap and the `after` wait, but before the next row's frames, so it sees
    // the state this step left behind.
    std::function<bool()> done;
};

// The parameter says whether the player already holds the items that the line would hand out.
class Floor2WholeLine : public Floor2LineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Floor2LineTest::SetUp();
        MainUI::RegisterTemplate();
        RewardUI::RegisterTemplate();
        UIManager::Show<MainUI>(eUIType::MainUI, nullptr);
        Seconds(2);  // the main screen settles its offline question, and runs the start-up check with it
        // The start-up check that has just run is able to change the saved step, so the line is
        // put back to its beginning.
        Data().guideStep = "0";
    }
    // An item the player has no entry for reads as 0, so callers can compare counts without a null
    // check.
    static int64_t Owned(const char* id) {
        GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
        return item ? item->count.Get() : 0;
    }
    // Null unless the screen is active, which ExpectHoleOn turns into a failure naming the step
    // and the screen.
    static UIBase* Shown(const char* screen) { return UIManager::IsActive(screen) ? UIManager::GetShowInstance(screen) : nullptr; }
    static engine::Vector3 CentreOf(engine::RectTransform* r) {
        engine::Vector3 c[4];
        r->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0};
    }
    // The hole lies over the step's widget (or on a scene point, where a tap counts by itself).
    void ExpectHoleOn(const LineStep& s) {
        DigHoleUI* mask = Mask();
        ASSERT_NE(mask, nullptr) << s.id << ": no mask";
        if (s.scenePoint) {
            // A scene point has no widget to compare with, so the flag on the pass-through is
            // checked instead of a position.
            EXPECT_TRUE(mask->passEvent->sceneTarget) << s.id;
            return;
        }
        // With no screen and no scene point, as in "1015", all that is required is that a mask is
        // up.
        if (!s.screen) return;
        UIBase* ui = Shown(s.screen);
        ASSERT_NE(ui, nullptr) << s.id << ": " << s.screen << " is not shown";
        engine::RectTransform* target = ElfGuideScreens::Target(ui, s.target);
        ASSERT_NE(target, nullptr) << s.id;
        // Compares centres only, to half a unit, so a hole wider than its widget passes as long as
        // it sits over the middle of it.
        engine::Vector3 hole = CentreOf(mask->RealHole.get()), want = CentreOf(target);
        EXPECT_NEAR(hole.x, want.x, 0.5f) << s.id << ": the hole is off its target";
        EXPECT_NEAR(hole.y, want.y, 0.5f) << s.id << ": the hole is off its target";
    }
    // The player's part, twice where a second tap could end the step again.
    void Play(const LineStep& s) {
        switch (s.ends) {
            case Ends::TapHole:
                TapHole();
                break;
            case Ends::ReadThenTapHole:
                ReadThenTapHole();
                break;
            case Ends::ReadThenTapAnywhere:
                Seconds(5);
                // Real taps through the input queue, in a corner away from the widgets: these
                // steps accept a tap at any place once the hint is out.
                Tap({5, 5});
                Tap({5, 5});
                break;
            case Ends::LayShape: {
                Seconds(5);  // the puzzle's own hint is typed
                auto* ui = UIManager::GetShowInstance<ElfOrderPuzzleUI>(eUIType::ElfOrderPuzzleUI);
                ASSERT_NE(ui, nullptr);
                ASSERT_FALSE(ui->orderShapeItems.empty());
                // The target square is written directly and the end of the drag is called by hand,
                // so the shape is laid without a pointer path across the grid.
                ui->targetSquares = {1};
                ui->OnShapeDragEnd(*ui->orderShapeItems.front(), {});
                Frames(3);
                break;
            }
        }
        Seconds(s.after);
    }
    void PlayLine(const std::vector<LineStep>& steps) {
        for (const LineStep& s : steps) {
            SCOPED_TRACE(s.id);
            Frames(5);
            // A node saves its own id when it starts, so this also proves that the previous step
            // ended. If that one hangs, the line stops here instead of tapping at the wrong step.
            ASSERT_EQ(Data().guideStep, s.id) << "the node did not start";
            // The laying step is played on the puzzle itself, so no mask is demanded for it.
            if (s.ends != Ends::LayShape) ExpectHoleOn(s);
            const int64_t before = Owned("18002");
            Play(s);
            // A failed assert in Play or its helpers only returns from that helper. Without this
            // check the step's `done` would run on a state that never came about, and some of them
            // index the first elf directly.
            if (HasFatalFailure()) return;
            EXPECT_TRUE(s.done()) << s.id << ": " << s.what;
            // (The commit pays the order's reward, which may be one.)
            if (std::string(s.id) != "1005" && std::string(s.id) != "1023") {
                EXPECT_EQ(Owned("18002"), before) << s.id << ": a grant out of place";
            }
        }
    }
    // A fruit was planted in the first position.
    static bool Planted() { return !Data().elfFruitSlotDatas.empty() && Data().elfFruitSlotDatas[0]->willRipeAt != 0; }
    // Null when there is no elf yet, so callers test the result before asking about its stone.
    static ElfHouseSlotData* FirstElfSlot() { return Data().elves.empty() ? nullptr : Data().elves[0]->elfHouseSlotData; }
};

// A first climb: every node from the tree to the commit, each with its target, its ending and its
// effect; a second tap never ends a step twice. With `held`, the player holds the items the line
// hands out and is given none.
TEST_P(Floor2WholeLine, TheFirstClimbLeadsThroughPlantingTheElfAndTheFirstOrder) {
    const bool held = GetParam();
    if (held) {
        // One of each brings both runs to the same counts: without them the line hands out one,
        // with them it hands out none, and "1005" expects exactly one 18002 either way.
        ItemManager::instance()->AddItem(eOtherSource::None, "18002", 1);
        ItemManager::instance()->AddItem(eOtherSource::None, ElfFruitUI::kFirstPlantItem, 1);
    }
    // Raised only now, after SetUp has let the start-up check pass. At level 5 that check would
    // start an unbegun line itself, at the stair step "1002".
    PlayerData::instance().SetSceneLevel(5);
    StairButton::LoadFloor2(nullptr);
    Frames(120);
    ASSERT_TRUE(ExtensionSceneManager::Instance()->ExtensionFloorLoaded);
    ASSERT_EQ(Data().guideStep, "1004") << "the raised stair node replayed; the tree node saved itself";
    ReadThenTapHole();
    Frames(20);
    ASSERT_TRUE(FruitsShown());
    // Rows follow the order in which the nodes save themselves, which skips some ids: "1012" comes
    // right after "1010", and "1017" after "1015". The lambdas capture nothing and look up screens
    // and data when called, so they see the state at that step, not the one when the table was
    // built.
    const std::vector<LineStep> steps = {
        {"1005", eUIType::ElfFruitUI, ElfGuideTarget::FruitRow, false, Ends::TapHole, 0, "18002 handed out once, the first row selected",
         [] {
             auto* f = UIManager::GetShowInstance<ElfFruitUI>(eUIType::ElfFruitUI);
             return Owned("18002") == 1 && f && f->curItem == 0;
         }},
        {"1006", eUIType::ElfFruitUI, ElfGuideTarget::SpiritRow, false, Ends::ReadThenTapHole, 0, "the first fruit planted, its spirit spent",
         [] { return Planted() && Owned(ElfFruitUI::kFirstPlantItem) == 0; }},
        {"1007", eUIType::ElfFruitUI, ElfGuideTarget::FruitRipeNow, false, Ends::ReadThenTapHole, 3.5, "ripe at once, free, the elf picked",
         [] { return Data().elves.size() == 1 && !Planted() && UIManager::IsActive(eUIType::ElfFriutHarvestUI); }},
        {"1008", eUIType::ElfFriutHarvestUI, ElfGuideTarget::HarvestRole, false, Ends::ReadThenTapAnywhere, 0, "the reveal stays",
         [] { return UIManager::IsActive(eUIType::ElfFriutHarvestUI); }},
        {"1009", eUIType::ElfFriutHarvestUI, ElfGuideTarget::HarvestSkills, false, Ends::ReadThenTapAnywhere, 1, "the screens close, the bar shows",
         [] {
             // The main bar must be back in full: its second-floor part active, fully opaque and
             // taking input again. A step that only closed the elf screens would leave the player
             // without controls.
             auto* m = UIManager::GetShowInstance<MainUI>(eUIType::MainUI);
             return !UIManager::IsActive(eUIType::ElfFriutHarvestUI) && !UIManager::IsActive(eUIType::ElfFruitUI) && m &&
                    m->BottomFloor2->activeSelf() && m->canvasGroup->alpha == 1 && m->canvasGroup->interactable;
         }},
        {"1010", nullptr, ElfGuideTarget::FruitRow, true, Ends::ReadThenTapHole, 0, "the first elf's panel shows its stone",
         [] {
             // The elf must have stopped patrolling as well as show its progress, because the next
             // steps place the hole on a point in the scene.
             ElfController* c = Data().elves[0]->controller.get();
             return c && !c->patrolling && c->panel->ProgressGo->activeSelf();
         }},
        {"1012", nullptr, ElfGuideTarget::FruitRow, true, Ends::ReadThenTapHole, 1.5, "the stone's speed-up screen",
         [] { return UIManager::IsActive(eUIType::ElfStoneSpeedUpUI); }},
        {"1013", eUIType::ElfStoneSpeedUpUI, ElfGuideTarget::StoneGuideContent, false, Ends::ReadThenTapHole, 1,
         "the stone done at once, free, and the screen the player had open closed",
         [] { return FirstElfSlot() && FirstElfSlot()->HasFinished() && !UIManager::IsActive(eUIType::ElfStoneSpeedUpUI); }},
        {"1014", nullptr, ElfGuideTarget::FruitRow, true, Ends::ReadThenTapHole, 1.5, "the first stone collected once",
         [] { return Owned("18013") == 1 && FirstElfSlot() && !FirstElfSlot()->HasFinished(); }},
        {"1015", nullptr, ElfGuideTarget::FruitRow, false, Ends::TapHole, 0, "the order button given back",
         [] {
             // The order button is disabled while its step waits and must be usable again
             // afterwards.
             auto* m = UIManager::GetShowInstance<MainUI>(eUIType::MainUI);
             return m && m->Btn_Order->interactable();
         }},
        {"1017", eUIType::ElfOrderListUI, ElfGuideTarget::OrderRow, false, Ends::ReadThenTapHole, 1, "the first order's puzzle, no stone handed out",
         [] { return UIManager::IsActive(eUIType::ElfOrderPuzzleUI) && Owned("18013") == 1; }},
        {"1018", eUIType::ElfOrderPuzzleUI, ElfGuideTarget::PuzzleProgress, false, Ends::ReadThenTapAnywhere, 0, "read",
         [] { return UIManager::IsActive(eUIType::ElfOrderPuzzleUI); }},
        {"1019", eUIType::ElfOrderPuzzleUI, ElfGuideTarget::PuzzleReward, false, Ends::ReadThenTapAnywhere, 0, "read",
         [] { return UIManager::IsActive(eUIType::ElfOrderPuzzleUI); }},
        {"1020", eUIType::ElfOrderPuzzleUI, ElfGuideTarget::PuzzleGrid, false, Ends::ReadThenTapAnywhere, 0, "read",
         [] { return UIManager::IsActive(eUIType::ElfOrderPuzzleUI); }},
        {"1021", eUIType::ElfOrderPuzzleUI, ElfGuideTarget::PuzzleShape, false, Ends::ReadThenTapHole, 0, "the shape turned once",
         [] {
             // TapHole delivers the tap twice, so comparing with a single NextAngle(0) also shows
             // that the second tap did not turn the shape again.
             auto* p = UIManager::GetShowInstance<ElfOrderPuzzleUI>(eUIType::ElfOrderPuzzleUI);
             OrderShapeItem* s = p && !p->orderShapeItems.empty() ? p->orderShapeItems.front().get() : nullptr;
             return s && s->angle == OrderPuzzle::NextAngle(0);
         }},
        {"1022", nullptr, ElfGuideTarget::FruitRow, false, Ends::LayShape, 0, "the shape laid",
         [] {
             auto* p = UIManager::GetShowInstance<ElfOrderPuzzleUI>(eUIType::ElfOrderPuzzleUI);
             return p && p->puzzle.Points() == 30;
         }},
        {"1023", eUIType::ElfOrderPuzzleUI, ElfGuideTarget::PuzzleCommit, false, Ends::ReadThenTapHole, 0, "the order settled, its rewards shown",
         [] { return !UIManager::IsActive(eUIType::ElfOrderPuzzleUI) && UIManager::IsActive(eUIType::RewardUI) && Owned("18013") == 0; }},
    };
    PlayLine(steps);
    // PlayLine's asserts return only from PlayLine, so the test has to stop itself before looking
    // for the reward screen.
    if (HasFatalFailure()) return;
    EXPECT_EQ(Data().guideStep, "1023") << "the commit waits for the rewards";
    auto* reward = UIManager::GetShowInstance<RewardUI>(eUIType::RewardUI);
    ASSERT_NE(reward, nullptr);
    // The last node waits for this screen to close, so the line can reach "1024" only after this
    // call and the frames below.
    reward->Close();
    Frames(30);
    EXPECT_EQ(Data().guideStep, "1024");
    EXPECT_TRUE(Line().GuideFinished());
    EXPECT_EQ(Mask(), nullptr);
    EXPECT_FALSE(UIManager::IsActive(eUIType::ElfOrderListUI));
    const auto [rewardId, rewardCount] = SplitReward(Configs::Get_ElfOrder(ElfOrderManager::kGuideOrder)->bigReward);
    // The order's own reward may be the same item, so it is added to the expected count: a reward
    // of 2 of 18002 gives 1 + 2 = 3, a reward of another item leaves 1.
    EXPECT_EQ(Owned("18002"), 1 + (rewardId == "18002" ? rewardCount : 0)) << "handed out only to a player who held none";
}

INSTANTIATE_TEST_SUITE_P(Held, Floor2WholeLine, ::testing::Bool());

// A run started at a saved step (the line is closed at start-up, but a start with a half-done step
// all the same replays it): the saved node passes without acting, the next one runs for real on the
// screen it opens itself.
struct ReplayCase {
    const char* saved;
    const char* next;
    const char* screen;  // opened by the next step
    int64_t granted18002, granted18013;
};

class Floor2LineReplay : public Floor2LineTest, public ::testing::WithParamInterface<ReplayCase> {};

// Restart comes between writing the saved step and TryGuide, so the line starts from restored data
// and not from a run in progress. No tap is played before the first checks: the saved node has to
// pass and the next one start without the player.
TEST_P(Floor2LineReplay, TheSavedNodePassesAndTheNextRuns) {
    const ReplayCase& c = GetParam();
    PlayerData::instance().SetSceneLevel(5);
    // In a full climb the earlier steps lead up to an open slot with the guide's order. A replay
    // skips them, so the slot is prepared here for the cases that open the order list or the
    // puzzle.
    auto& slot = Data().elfOrderData.elfOrderSlot.at(0);
    slot.isUnlock = true;
    slot.orderId = ElfOrderManager::kGuideOrder;
    slot.finishTime = 0;
    const std::string next = c.next;
    if (next == "1013") HouseElf("1401");  // a house elf whose stone is on its way
    Data().guideStep = c.saved;
    Restart();
    Line().TryGuide();
    Frames(30);
    EXPECT_EQ(Data().guideStep, c.next);
    EXPECT_TRUE(UIManager::IsActive(c.screen)) << c.screen;
    ASSERT_NE(Mask(), nullptr);
    auto owned = [](const char* id) {
        GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
        return item ? item->count.Get() : 0;
    };
    // In the "1004" case the one item comes from "1005", the node that really runs. In the "1005"
    // case that same node is the replayed one, and the count stays 0.
    EXPECT_EQ(owned("18002"), c.granted18002) << "the replayed node hands out nothing";
    if (next == "1006") {
        auto* fruits = UIManager::GetShowInstance<ElfFruitUI>(eUIType::ElfFruitUI);
        ASSERT_NE(fruits, nullptr);
        EXPECT_EQ(fruits->curItem, 0) << "the step that opened the screen pressed the first fruit row itself";
    }
    // Here the step opened the order list itself; reading the hint and tapping the hole must still
    // lead on to the puzzle.
    if (next == "1017") {
        ReadThenTapHole();
        Seconds(1);
        EXPECT_TRUE(UIManager::IsActive(eUIType::ElfOrderPuzzleUI));
    }
    if (next == "1013") {
        ReadThenTapHole();
        // The elf was housed before the restart, so it is fetched again from the data as it stands
        // now.
        ElfHouseSlotData* slot = Data().elves.at(0)->elfHouseSlotData;
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->HasFinished()) << "finished at once, for free";
        EXPECT_TRUE(UIManager::IsActive(eUIType::ElfStoneSpeedUpUI)) << "a screen the step opened itself stays";
        EXPECT_EQ(Data().guideStep, "1014");
    }
    // Read after the branches above, so a grant made by the tap would count too. The cases leading
    // to "1017" and "1021" end with one stone although none was collected here; in the full climb
    // the stone from "1014" is still held at "1017" and none is added.
    EXPECT_EQ(owned("18013"), c.granted18013);
    EXPECT_EQ(Line().GuideFinished(), false);
}

INSTANTIATE_TEST_SUITE_P(Cases, Floor2LineReplay,
                         ::testing::Values(ReplayCase{"1004", "1005", eUIType::ElfFruitUI, 1, 0},
                                           ReplayCase{"1005", "1006", eUIType::ElfFruitUI, 0, 0},
                                           ReplayCase{"1012", "1013", eUIType::ElfStoneSpeedUpUI, 0, 0},
                                           ReplayCase{"1015", "1017", eUIType::ElfOrderListUI, 0, 1},
                                           ReplayCase{"1020", "1021", eUIType::ElfOrderPuzzleUI, 0, 1},
                                           ReplayCase{"1022", "1023", eUIType::ElfOrderPuzzleUI, 0, 0}));

// The only test in which the line itself sends the player up, through the hole on the stair,
// instead of a direct call to LoadFloor2.
TEST_F(Floor2LineTest, StartedFromTheRestaurantTheStairStepTakesThePlayerUp) {
    PlayerData::instance().SetSceneLevel(5);
    Line().TryGuide();
    Frames(30);
    EXPECT_EQ(Data().guideStep, "1002") << "the line's first node, not skipped";
    EXPECT_FALSE(ExtensionSceneManager::Instance()->IsFloor2);
    TapHole();
    // Time for the second floor to load and for the line to move on to its next node there.
    Frames(150);
    EXPECT_TRUE(ExtensionSceneManager::Instance()->ExtensionFloorLoaded) << "the stair step went up";
    EXPECT_EQ(Data().guideStep, "1004") << "the stair saw the running line and started nothing";
    // The dark area is tapped before the hint has typed out and again after it, since the hole
    // starts to answer only in between.
    Tap({5, 5});
    Seconds(5);
    Tap({5, 5});
    EXPECT_FALSE(FruitsShown()) << "the dark area does nothing";
    ReadThenTapHole();
    Frames(20);
    EXPECT_TRUE(FruitsShown());
    EXPECT_EQ(Data().guideStep, "1005");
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

// Covers three outcomes of the start-up check. A half-done "1005" is closed to "1024" and the
// player ends up with an elf, a "0" starts the line once the system is open, and "1024" is left
// alone.
TEST_P(Floor2LineCheck, AtStartUp) {
    const CheckCase& c = GetParam();
    PlayerData::instance().SetSceneLevel(c.storeLevel);
    Data().guideStep = c.saved;
    if (c.elvesBefore) HouseElf("1401", "elf001_1");
    // Counted after the elf is housed, so the comparison below shows whether the check added
    // another.
    const size_t before = Data().elves.size();
    Line().CheckGuideFinished();
    Frames(30);
    EXPECT_EQ(Data().guideStep, c.savedAfter);
    // A closed line must not be running: moving the saved step to the end is not enough if the
    // guide goes on.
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

// Levels 3, 4 and 5 with the same saved "0" bracket the opening level: only the last one starts
// the line.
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
    // No frame runs in between, so a finished line has to call back inside TryGuide. Both lambdas
    // raise the same counter, so 1 also shows that the callback stored by the locked call did not
    // run along with the new one.
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
