// The floor switch behind the curtain: up with the second floor's scene and the house elves' bodies,
// down with everything of it released; a second switch while one runs is refused with the tip.
#include <gtest/gtest.h>

#include "game/floor2/floor2_scene.h"
#include "game/managers/extension_scene_manager.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/scene_button.h"
#include "game/ui/dialogs/dialogs.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Starts floor switches through ExtensionSceneManager or the stair and lets manual frames carry
// them to their end. SetUp puts an empty root object where the floor will be placed, so the names
// of its children show what a switch has built or released. A switch changes state in two stages:
// IsFloor2 flips as soon as the request is accepted, while ExtensionFloorLoaded and the children
// follow only after frames have run. The elves belong to the saved record and outlive the floor;
// only their controllers come and go with it.
class FloorSwitch : public Floor2Test {
protected:
    void SetUp() override {
        Floor2Test::SetUp();
        RegisterDialogTemplates();
        root = engine::GameObject::Create(MapManager::kFloor2Root);
        MapManager::instance()->floor2Root = root;
        m = ExtensionSceneManager::Instance();
    }
    // The names come in sibling order, so comparing the list checks order and duplicates as well
    // as presence.
    std::vector<std::string> Children() const {
        std::vector<std::string> out;
        for (int i = 0; i < root->transform()->childCount(); ++i) out.push_back(root->transform()->GetChild(i)->gameObject()->name);
        return out;
    }
    engine::GameObject* root = nullptr;
    ExtensionSceneManager* m = nullptr;
};

TEST_F(FloorSwitch, UpAndDownAgain) {
    Elf* e = HouseElf("1401");
    int arrived = 0;
    // Load returns as soon as the switch is accepted; the callback comes later, during the frames.
    ASSERT_TRUE(m->Load([&] { ++arrived; }));
    EXPECT_TRUE(m->IsFloor2);
    EXPECT_TRUE(m->IsLoadingFloor2);
    EXPECT_FALSE(m->ExtensionFloorLoaded);
    Frames(120);
    EXPECT_FALSE(m->IsLoadingFloor2);
    EXPECT_TRUE(m->ExtensionFloorLoaded);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Children(), (std::vector<std::string>{"Floor2Scene", "ElfTree", "ElfController"}));
    ASSERT_NE(e->controller.get(), nullptr) << "the house elf walks upstairs";
    ASSERT_NE(ElfTree::Instance(), nullptr);
    EXPECT_EQ(ElfTree::Instance()->slots.size(), 5u);
    // The slot upstairs points at the record's own data, so planting through the screen changes
    // the save directly.
    EXPECT_EQ(ElfTree::Instance()->slots[0]->data, Data().elfFruitSlotDatas[0].get());
    Frames(60);
    EXPECT_FALSE(UIManager::IsActive(CrossLoadingUI::kName)) << "the curtain has gone";

    ASSERT_TRUE(m->ExitFloor2());
    // IsFloor2 drops at once although the floor's objects still exist; IsGoingDown marks the time
    // until they are released.
    EXPECT_FALSE(m->IsFloor2);
    EXPECT_TRUE(m->IsGoingDown());
    Frames(120);
    EXPECT_FALSE(m->IsGoingDown());
    EXPECT_TRUE(Children().empty());
    // The elf itself is still alive in the record; only its body upstairs has been destroyed, and
    // the reference to it reads as null.
    EXPECT_EQ(e->controller.get(), nullptr);
    EXPECT_EQ(ElfTree::Instance(), nullptr);
}

TEST_F(FloorSwitch, ASecondSwitchWhileOneRunsIsRefused) {
    EXPECT_FALSE(m->ExitFloor2()) << "nothing to leave on the ground floor";
    EXPECT_FALSE(UIManager::IsActive(CrossLoadingUI::kName));
    ASSERT_TRUE(m->Load(nullptr));
    EXPECT_FALSE(m->ExitFloor2()) << "not down while going up";
    EXPECT_FALSE(m->Load(nullptr)) << "nor up twice";
    // Three calls have been refused so far but only two left a tip: leaving from the ground floor
    // is refused silently.
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"2楼加载中", "2楼加载中"}));
    EXPECT_TRUE(m->IsFloor2);
    Frames(120);
    // The scene and the tree are the two children, since no elf is housed; a second placement
    // would have made four.
    EXPECT_EQ(Children().size(), 2u) << "one floor was placed, not two";
    ASSERT_TRUE(m->ExitFloor2());
    EXPECT_FALSE(m->Load(nullptr)) << "not up while going down";
    Frames(120);
    EXPECT_TRUE(Children().empty());
    EXPECT_FALSE(m->IsFloor2);
}

TEST_F(FloorSwitch, TheStairNeedsItsSystemAndRunsTheCallerOnceUp) {
    int ran = 0;
    StairButton::LoadFloor2([&] { ++ran; });
    Frames(120);
    EXPECT_FALSE(m->IsFloor2) << "system 38 is closed for a new player";
    // Scene level 5 is enough to open the system that kept the first call downstairs.
    PlayerData::instance().SetSceneLevel(5);
    StairButton::LoadFloor2([&] { ++ran; });
    Frames(120);
    EXPECT_TRUE(m->ExtensionFloorLoaded);
    // One and not two: the callback of the refused first call was dropped, not kept for the later
    // arrival.
    EXPECT_EQ(ran, 1);
    StairButton::LoadFloor2([&] { ++ran; });
    // No frames run between this call and the check, so the callback must have run inside
    // LoadFloor2.
    EXPECT_EQ(ran, 2) << "already upstairs: at once";
}

TEST_F(FloorSwitch, TheRestaurantsStairTakesThePlayerUp) {
    engine::GameObject* map = engine::GameObject::Create(MapManager::kMapRoot);
    MapManager::instance()->mapRoot = map;
    StairButton::EnsureInRestaurant();
    // The repeated call must find the stair already there and add nothing.
    StairButton::EnsureInRestaurant();
    ASSERT_NE(StairButton::Instance(), nullptr);
    EXPECT_EQ(CountNamed("StairButton"), 1) << "one stair";
    EXPECT_EQ(StairButton::Instance()->transform()->parent(), map->transform());
    PlayerData::instance().SetSceneLevel(5);
    ASSERT_NE(StairButton::Instance()->TargetButton.get(), nullptr);
    // A click is a press followed by a release on the same object, so both handlers are called in
    // that order.
    StairButton::Instance()->TargetButton->OnMouseDown();
    StairButton::Instance()->TargetButton->OnMouseUpAsButton();
    Frames(120);
    EXPECT_TRUE(m->ExtensionFloorLoaded);
}

TEST_F(FloorSwitch, ElvesUpstairsLookTheirRollsAndStopForTheTutorial) {
    Elf* plain = HouseElf("1401");
    // The first elf holds a house slot, so the helper raises the tree's level as far as needed to
    // house the second.
    Elf* special = HouseElf("1402");
    // The rolls are set before the floor loads, so that they are in place when the bodies are
    // built: strong shows as a scale of 1.5, shiny as an active child object.
    special->IsStrong = true;
    special->IsShiny = true;
    ASSERT_TRUE(m->Load(nullptr));
    Frames(120);
    ASSERT_NE(plain->controller.get(), nullptr);
    ASSERT_NE(special->controller.get(), nullptr);
    EXPECT_FLOAT_EQ(plain->controller->body->transform()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(special->controller->body->transform()->localScale.x, 1.5f);
    EXPECT_FALSE(plain->controller->shiny->activeSelf());
    EXPECT_TRUE(special->controller->shiny->activeSelf());
    EXPECT_TRUE(plain->controller->patrolling);
    EventManager::Dispatch(EventEnableElfMove(false));
    EXPECT_FALSE(plain->controller->patrolling);
    const engine::Vector3 held = plain->controller->transform()->position();
    Frames(60);
    // Exact equality is right here because a stopped elf must not move at all in 60 frames.
    EXPECT_EQ(plain->controller->transform()->position().x, held.x) << "it stands still";
    EventManager::Dispatch(EventEnableElfMove(true));
    EXPECT_TRUE(special->controller->patrolling);
}

TEST_F(FloorSwitch, PlantingPickingAndCollectingUpstairs) {
    ASSERT_TRUE(m->Load(nullptr));
    Frames(120);
    ElfFruitSlot* slot = ElfTree::Instance()->slots[0].get();
    // The same button does both jobs: on an empty slot it plants, and on a ripe one, further down,
    // it picks the elf.
    slot->OnSlotButtonClicked();
    ASSERT_EQ(Data().elfFruitSlotDatas[0]->elfId, "elf001_1") << "the tree's first fruit";
    Data().elfFruitSlotDatas[0]->RipeNow();
    slot->OnSlotButtonClicked();
    ASSERT_EQ(Data().elves.size(), 1u);
    Elf* e = Data().elves[0].get();
    EXPECT_EQ(Slot(0).elf, e);
    e->Load();  // the screens put a newly housed elf on the floor
    ASSERT_NE(e->controller.get(), nullptr);
    ElfPanel* panel = e->controller->panel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ButtonLingShiFinishedClicked()) << "nothing to collect yet";
    // The elf's stone time is turned from milliseconds into seconds, plus one second so that the
    // finish is surely passed.
    Seconds(static_cast<double>(BornMs(*e)) / 1000 + 1);
    EXPECT_TRUE(panel->ButtonLingShiFinished->gameObject()->activeInHierarchy()) << "the panel shows the finished stone";
    const int64_t had = ItemManager::instance()->GetItemData(e->StoneId)->count.Get();
    EXPECT_TRUE(panel->ButtonLingShiFinishedClicked());
    EXPECT_EQ(ItemManager::instance()->GetItemData(e->StoneId)->count.Get(), had + 1);
    EXPECT_FALSE(Slot(0).HasFinished());
    EXPECT_EQ(Slot(0).willFinishAt - Slot(0).startAt, BornMs(*e)) << "a full new cycle from now";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
