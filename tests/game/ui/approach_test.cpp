// Feature unlocking: the open conditions with their tips, the where-to-get test, every jump of the
// jump table, and the unlock adapter on a button.
#include <cmath>
#include <map>

#include "game/consts/const.h"
#include "game/events/event_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/approach/system_open_adapter.h"
#include "game/ui/widgets/button_select_switch.h"
#include "tests/game/ui/services_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using Tasks = std::vector<TaskRef>;
using Texts = std::vector<std::string>;

class ApproachTest : public ServicesTest {
protected:
    ApproachManager& approach() { return *ApproachManager::instance(); }
};

TEST_F(ApproachTest, OpenConditionsDecideInOrderAndToastTheTipOfTheOneThatFails) {
    struct Case {
        const char* what;
        const char* id;
        int level;
        // Open tasks come first and the last of them is compared; the saved list is used only when
        // there are none. The flag in a saved entry says its reward was received, and such entries
        // are skipped: with T15 received and T12 not, T12 is the one compared.
        Tasks current, saved;
        // popMsg is more than a switch for the toast: the activity row at level 1 is open without
        // tips, yet closed with them, because the level is then tested too.
        bool popMsg, open;
        // At most one tip is expected in each case, that of the condition that closes the feature.
        // At task 9 of 12 the number filled in is 12 - 9 = 3.
        Texts toasts;
    } cases[] = {
        {"level fails first: its tip, the task is not examined", "L5T", 4, {{"T09"}}, {}, true, false, {"店铺5级开放"}},
        {"level holds, task 9 of 12: the difference fills {num}", "L5T", 5, {{"T09"}}, {}, true, false,
         {"再完成3个任务后开放"}},
        {"the same without tips", "L5T", 5, {{"T09"}}, {}, false, false, {}},
        {"task reached: the walk ends before level 9", "T9", 1, {{"T12"}}, {}, true, true, {}},
        {"the last open task decides", "T9", 1, {{"T09"}, {"T15"}}, {}, true, true, {}},
        {"the last open task decides (behind)", "T9", 1, {{"T15"}, {"T09"}}, {}, true, false, {"再完成3个任务后开放"}},
        {"no open task: the first saved task not received", "T9", 1, {}, {{"T15", true}, {"T12", false}}, true, true, {}},
        {"no open task: an unreceived saved task behind", "T9", 1, {}, {{"T09", false}, {"T15", false}}, true, false,
         {"再完成3个任务后开放"}},
        {"every task received: the walk goes on to level 9 (empty tip)", "T9", 1, {}, {{"T09", true}}, true, false, {}},
        {"every task received and level 9", "T9", 9, {}, {{"T09", true}}, true, true, {}},
        {"activity without tips: only the window counts", "ACT", 1, {}, {}, false, true, {}},
        {"activity with tips below its level: the level tip", "ACT", 1, {}, {}, true, false, {"店铺3级参与活动"}},
        {"activity at its level and in its window", "ACT", 3, {}, {}, true, true, {}},
        {"activity out of its window", "ACT_OLD", 5, {}, {}, true, false, {"活动尚未开启"}},
        {"activity out of its window, no tips", "ACT_OLD", 5, {}, {}, false, false, {}},
        {"activity row missing", "ACT_NONE", 5, {}, {}, true, false, {"活动尚未开启"}},
        {"a level that is not a number counts as 0", "LVX", 1, {}, {}, true, true, {}},
        {"no conditions", "FREE", 1, {}, {}, true, true, {}},
        {"no row: closed without a toast", "404", 10, {}, {}, true, false, {}},
        {"an empty tip is not toasted", "L3", 2, {}, {}, true, false, {}},
        {"a condition beyond the tips has no tip", "SHORT", 4, {}, {}, true, false, {}},
        {"the first condition's tip of a row with fewer tips", "SHORT", 2, {}, {}, true, false, {"店铺3级开放"}},
        {"a condition without a value is skipped", "BAD", 1, {}, {}, true, true, {}},
        {"an unknown condition type is ignored", "ODD", 1, {}, {}, true, true, {}},
    };
    for (const auto& c : cases) {
        // Clears away what an earlier case left on screen, so the toasts taken below belong to
        // this case alone.
        SettleToasts();
        Level(c.level);
        // The fixture's task lists are replaced for each case, since IsOpen reads them at the time
        // of the call.
        current = c.current;
        saved = c.saved;
        EXPECT_EQ(approach().IsOpen(c.id, c.popMsg), c.open) << c.what;
        EXPECT_EQ(TakeToasts(), c.toasts) << c.what;
    }
}

TEST_F(ApproachTest, TryApproachTestsTheWaysFeatureAndJumpsOnlyWhenAsked) {
    RegisterStubs({"MergeUI", "EmployeeUI"});
    Level(1);
    EXPECT_TRUE(approach().TryApproach("G_MERGE", false));
    // Gives a wrong jump the time to appear; checking at once could miss it.
    Frames(2);
    EXPECT_TRUE(ShownScreens().empty()) << "no jump without autoJump";
    // The way leads to a feature that needs store level 3, so at level 1 the answer is no, the tip
    // is shown, and autoJump opens nothing.
    EXPECT_FALSE(approach().TryApproach("G_EMP", true));
    EXPECT_EQ(TakeToasts(), Texts{"店铺3级开放"});
    EXPECT_FALSE(approach().TryApproach("G_NONE", true));
    Frames(2);
    EXPECT_TRUE(ShownScreens().empty());
    EXPECT_TRUE(approach().TryApproach("G_MERGE", true));
    Frames(2);
    EXPECT_EQ(ShownScreens(), Texts{"MergeUI"});
}

// Every entry of the jump table: the screens it opens and the steps it takes on them.
TEST_F(ApproachTest, JumpToSystemOpensEveryFeatureOfTheTable) {
    RegisterStubs({"MergeUI", "RecipeDevUI", "RecipeUI", "EmployeeUI", "EvaluateUI", "ShopUI", "TaskUI", "StoreUI",
                   "ScratchUI", "ScratchShopUI", "BlessUI", "RecipeShopUI", "GamePassUI", "ActivityMergeMainUI",
                   "ElfShopUI", "ElfOrderListUI", "DecorationMergeUI", "DecorationShopUI", "GardenShopUI"});
    // All hooks write to this one list, so it records the order between them as well as the calls.
    Texts steps;
    auto step = [&steps](const char* name) {
        // The name is captured by value because it is a parameter of the outer lambda and gone by
        // the time the hook runs. Only the list, which outlives the jumps, is captured by
        // reference.
        return [&steps, name](UIBase* ui) { steps.push_back(std::string(name) + "@" + (ui ? ui->UIName : "-")); };
    };
    using H = ApproachHooks;
    H::cameraOriginPos = [] { return std::optional<engine::Vector3>(engine::Vector3{1, 2, 0}); };
    // Position and speed are written as rounded tenths, so they compare as text without float
    // noise: {2.3, -2.0} at speed 0.9 becomes "focus 23,-20 9".
    H::cameraFocus = [&steps](engine::Vector3 p, float speed) {
        steps.push_back("focus " + std::to_string(std::lround(p.x * 10)) + "," +
                        std::to_string(std::lround(p.y * 10)) + " " + std::to_string(std::lround(speed * 10)));
    };
    // Runs the continuation on the spot, which is why "floor2" must come before the panel step in
    // the expected lists. The continuation may be empty, so it is tested first.
    H::loadFloor2 = [&steps](std::function<void()> then) {
        steps.push_back("floor2");
        if (then) then();
    };
    // Only this one pass counts as held, and case 35 expects the same id to be handed on to the
    // pass screen.
    H::hasGamePass = [](const std::string& id) { return id == "1001"; };
    H::gamePassSetData = [&steps](UIBase* ui, const std::string& id) { steps.push_back("pass " + id + "@" + ui->UIName); };
    H::evaluateMessageWall = step("wall");
    H::shopProps = step("props");
    H::shopWealthDiamond = step("diamond");
    H::shopWealthGold = step("gold");
    H::shopGrownGiftPack = step("giftpack");
    H::activityShopPanel = step("actshop");
    H::elfShopGanLuPanel = step("ganlu");
    H::elfShopGoodsPanel = step("goods");
    std::string activity;
    // Reads the local through a reference at each call, so a case changes the running activity
    // just by assigning the variable.
    Const::activityIdSource = [&activity] { return activity; };
    // The decoration-group points of the map.
    auto* points = engine::GameObject::Create("MapPoints")->AddComponent<MapPoints>();
    // Jumps 4 and 5 look for their targets under this group. The local positions set below come
    // back as the focus points of those cases, while jump 3 uses the camera home given above.
    points->DecorationGroup = engine::GameObject::Create("DecorationGroup");
    auto* hallFloor = engine::GameObject::Create("hall_floor", points->DecorationGroup->transform());
    hallFloor->transform()->localPosition = {0, -0.6f, 0};
    auto* hallDec3 = engine::GameObject::Create("hall_dec3", points->DecorationGroup->transform());
    hallDec3->transform()->localPosition = {2.3f, -2.0f, 0};
    MapManager::instance()->mapPoints = points;

    // Screens are listed in the order they open, and two names mean that the second is opened on
    // top of the first. The steps name the screen they were handed, so a panel opened on the wrong
    // screen fails as well. Ids 2 and 99 expect nothing at all, not even a toast.
    struct Case {
        const char* id;
        Texts screens, steps, toasts;
        // Matters to the activity jump: A_OLD gets the toast that the activity is not open, A_NOW
        // opens the main screen and then its shop panel.
        std::string activity = "";
    } cases[] = {
        {"3", {}, {"focus 10,20 9"}},
        {"4", {}, {"focus 0,-6 9"}},
        {"5", {}, {"focus 23,-20 9"}},
        {"6", {"MergeUI"}, {}},
        {"7", {"RecipeDevUI"}, {}},
        {"8", {"RecipeUI"}, {}},
        {"9", {"EmployeeUI"}, {}},
        {"10", {"EvaluateUI"}, {"wall@EvaluateUI"}},
        {"11", {"ShopUI"}, {"props@ShopUI"}},
        {"12", {"ShopUI"}, {"diamond@ShopUI"}},
        {"13", {"ShopUI"}, {"gold@ShopUI"}},
        {"14", {"ShopUI"}, {"giftpack@ShopUI"}},
        {"15", {"TaskUI"}, {}},
        {"16", {"StoreUI"}, {}},
        {"26", {"ShopUI"}, {"gold@ShopUI"}},
        {"27", {"ShopUI"}, {"diamond@ShopUI"}},
        {"30", {"ScratchUI"}, {}},
        {"31", {"ScratchUI", "ScratchShopUI"}, {}},
        {"32", {"BlessUI"}, {}},
        {"33", {"RecipeDevUI", "RecipeShopUI"}, {}},
        {"35", {"GamePassUI"}, {"pass 1001@GamePassUI"}},
        {"36", {}, {}, {"活动尚未开启"}},
        {"37", {}, {}, {"活动尚未开启"}},
        {"37", {}, {}, {"活动尚未开启"}, "A_OLD"},
        {"37", {"ActivityMergeMainUI"}, {"actshop@ActivityMergeMainUI"}, {}, "A_NOW"},
        {"38", {}, {"floor2"}},
        {"39", {"ElfShopUI"}, {"floor2", "ganlu@ElfShopUI"}},
        {"40", {"ElfShopUI"}, {"floor2", "goods@ElfShopUI"}},
        {"41", {"ElfOrderListUI"}, {"floor2"}},
        {"43", {"DecorationMergeUI", "DecorationShopUI"}, {}},
        {"44", {"GardenShopUI"}, {}},
        {"2", {}, {}},
        {"99", {}, {}},
    };
    for (const auto& c : cases) {
        SettleToasts();
        UIManager::CloseAll();
        // Lets the screens of the previous case finish closing, so they are not counted among
        // those this jump opens.
        Frames(60);
        // Cleared only after those frames, so a late step of the previous jump is dropped too.
        steps.clear();
        activity = c.activity;
        approach().JumpToSystem(c.id);
        Frames(3);
        EXPECT_EQ(ShownScreens(), c.screens) << c.id;
        EXPECT_EQ(steps, c.steps) << c.id;
        EXPECT_EQ(TakeToasts(), c.toasts) << c.id;
    }
    // The source refers to a local of this test and the setting is static, so it must not stay
    // behind.
    Const::activityIdSource = nullptr;
}

TEST_F(ApproachTest, TheActivityJumpCountsBothEndsOfTheWindowAndTheUnlockTestNeither) {
    RegisterStubs({"ActivityMergeMainUI"});
    Const::activityIdSource = [] { return std::string("A_EDGE"); };
    // Puts the clock exactly on the edge, the one instant where the strict and the inclusive
    // comparison differ. Both calls come before any frame is run, as running time would move the
    // clock off the edge.
    SimulationTimer::startTime = SimulationTimer::EngineNow();  // the real now is the window's start
    EXPECT_FALSE(approach().IsOpen("ACT_EDGE", false)) << "the unlock test wants the real now strictly inside";
    approach().JumpToSystem("37");
    Frames(3);
    EXPECT_EQ(ShownScreens(), Texts{"ActivityMergeMainUI"});
    Const::activityIdSource = nullptr;
}

TEST_F(ApproachTest, DecorationJumpsHandTheItemOrTheGroupToTheDecorationScreen) {
    RegisterStubs({"DecorationUI"});
    Texts steps;
    // The hooks receive the opened screen along with the id, so each entry shows that the screen
    // was there before the focus was asked for.
    ApproachHooks::focusDecorationItem = [&](UIBase* ui, const std::string& id) {
        steps.push_back("item " + id + "@" + ui->UIName);
    };
    ApproachHooks::focusLockedDecorationGroup = [&](UIBase* ui, const std::string& g) {
        steps.push_back("group " + g + "@" + ui->UIName);
    };
    approach().JumpToDecoration("D10301");
    // Lets the first request reach the screen before the second is made.
    Frames(3);
    approach().JumpToDecorationGroup("room1");
    Frames(3);
    EXPECT_EQ(steps, (Texts{"item D10301@DecorationUI", "group room1@DecorationUI"}));
}

TEST_F(ApproachTest, WithoutACameraTheHomeJumpGoesNowhereQuietly) {
    // No camera adapter in this scene: the restaurant answers that the camera has no home.
    EXPECT_EQ(ApproachHooks::cameraOriginPos(), std::nullopt);
    // Jumps twice, so a second attempt is shown to be as quiet as the first; neither may log the
    // missing camera parts.
    approach().JumpToSystem("3");
    approach().JumpToSystem("3");
    EXPECT_EQ(CountLogged("not built yet: CameraAdapter.OriginPos"), 0);
    EXPECT_EQ(CountLogged("not built yet: CameraManager.Focus"), 0);
}

class SystemOpenAdapterTest : public ServicesTest {
protected:
    // A button with a two-look switch and the adapter, made as a template would: inactive while built.
    SystemOpenAdapter* Make(const std::string& id) {
        engine::ui::W canvas = engine::ui::RootCanvas("Canvas" + id, 0);
        // The object is built inactive so that the adapter has its id and its button before it
        // first runs. Setting them after activation would let it start without a row to look up.
        engine::GameObject* go = BuildInactive("Btn_" + id, canvas.transform(), [&](engine::ui::W& root) {
            root.Size(200, 80);
            root.Add<engine::Image>();
            auto* b = root.Add<ButtonExt>();
            auto* sw = root.Add<ButtonSelectSwitch>();
            sw->SelectedGo = root.Panel("Selected").go();
            sw->NormalGo = root.Panel("Normal").go();
            // The button holds the switch, and the tests read the look back through the button.
            b->ButtonSelectSwitch = sw;
            auto* a = root.Add<SystemOpenAdapter>();
            a->systemId = id;
            a->button = b;
        });
        return go->GetComponent<SystemOpenAdapter>();
    }
    // The selected look is the unlocked one, so true means that the button appears open, whether
    // or not the feature is.
    static bool Selected(SystemOpenAdapter* a) { return a->button->ButtonSelectSwitch->selected(); }
    // A scale of 0 is how a button is hidden. The object itself is left in place, so the adapter
    // can still hear events and bring the button back.
    static float Scale(SystemOpenAdapter* a) { return a->transform()->localScale.x; }
};

TEST_F(SystemOpenAdapterTest, LockedButtonsLookAsTheirRowSaysAndTheirTapToastsTheTip) {
    struct Case {
        const char* id;
        // Tells the three locked kinds apart together with the look: VIS1 and VIS2 keep scale 1
        // and differ in the look, VIS0 goes to 0.
        float scale;
        bool selected;
        Texts tapToasts;
    } cases[] = {
        {"6", 1, true, {}},                  // open
        {"VIS1", 1, true, {"店铺5级开放"}},   // locked, the unlocked look
        {"VIS2", 1, false, {"店铺5级开放"}},  // locked, the locked look
        {"VIS0", 0, false, {}},              // locked and hidden; no tip on a hidden button
        {"", 0, false, {}},                  // no id
        {"404", 0, false, {}},               // no row
    };
    for (const auto& c : cases) {
        SettleToasts();
        SystemOpenAdapter* a = Make(c.id);
        Frames(1);
        EXPECT_EQ(Scale(a), c.scale) << c.id;
        // A hidden button has no look worth checking, so the value in those rows is not compared.
        if (c.scale > 0) {
            EXPECT_EQ(Selected(a), c.selected) << c.id;
        }
        // Calls the click directly, so hidden buttons are tapped as well and are shown to give no
        // tip.
        a->button->OnClicked();
        EXPECT_EQ(TakeToasts(), c.tapToasts) << c.id;
    }
}

TEST_F(SystemOpenAdapterTest, ItFollowsTheStoreLevelAndTheTaskList) {
    SystemOpenAdapter* a = Make("VIS0");
    EXPECT_EQ(Scale(a), 0);
    Level(5);
    // The new level alone does not refresh the button; the event does. The check follows without a
    // frame, so the refresh has to happen inside the dispatch.
    EventManager::Dispatch(EventStoreLevelChanged());
    EXPECT_EQ(Scale(a), 1);
    EXPECT_TRUE(Selected(a));

    SystemOpenAdapter* t = Make("T9");
    EXPECT_EQ(Scale(t), 1) << "visibleStatus 1 keeps the template's scale";
    // Task 9 is behind the needed 12, so the feature is locked, and the refresh must still leave
    // the button visible.
    current = {{"T09"}};
    EventManager::Dispatch(EventRefreshTask());
    EXPECT_EQ(Scale(t), 1);
    // Torn down: it no longer listens.
    engine::Object::DestroyImmediate(a->gameObject());
    Level(1);
    EventManager::Dispatch(EventStoreLevelChanged());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
