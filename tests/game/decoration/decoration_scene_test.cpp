// The decoration scene: lock signs at start-up (a sign that never comes is given up after the
// bound wait), the signs that sell their area, the locators, the paced loading and the highlight.
#include <gtest/gtest.h>

#include "game/core/core.h"
#include "engine/render/sprite_renderer.h"
#include "game/decoration/decoration_templates.h"
#include "game/restaurant/map_manager.h"
#include "tests/game/decoration/decoration_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Runs the start-up of the decoration scene frame by frame and checks what stands on the map
// afterwards. LoadScene asks for a sign for each locked area and calls back once they are in, have
// failed, or the wait has run out. The tests then act on those signs, on the records' placed
// objects and on the locators, which share the area data and the held gold. Objects arrive in
// later frames, so a test steps frames before it looks at them.
class DecorationSceneTest : public DecorationTest {
protected:
    // Sets the bound wait through row G901 of the Global table. It has to run before LoadScene, so
    // that the wait starts with the new value.
    void SetWait(float seconds) {
        Configs::InjectCacheData("Global", "##Header##|id|const3\r\n##Type##|string|float\r\nG901|" +
                                               std::to_string(seconds) + "\r\n");
    }
    // Gives null both for a sign that has not arrived and for one released after its area was
    // bought. Entries of the list can be empty references, hence the check on s.
    DecorationAreaAdapter* Sign(const std::string& area) {
        for (auto& s : decorations().lockedAreas)
            if (s && s->cfg && s->cfg->id == area) return s.get();
        return nullptr;
    }
};

TEST_F(DecorationSceneTest, StartUpGoesOnOnceEverySignIsIn) {
    ASSERT_EQ(DecorationManager::lockedRegion, (std::vector<std::string>{"A1", "A2"}));
    int called = 0;
    decorations().LoadScene([&] { ++called; });
    EXPECT_EQ(called, 0) << "the signs arrive in later frames";
    Frames(2);
    EXPECT_EQ(called, 1);
    ASSERT_NE(Sign("A1"), nullptr);
    ASSERT_NE(Sign("A2"), nullptr);
    EXPECT_EQ(decorations().decorationGroupLocators.size(), 3u) << "one per group type, made with the map";
    // Runs well on after the callback, so that a late timeout would show up as a second call.
    Frames(300);
    EXPECT_EQ(called, 1) << "the wait's end does not run start-up a second time";
}

TEST_F(DecorationSceneTest, ASignThatNeverArrivesIsGivenUpAfterTheWaitAndLogged) {
    SetWait(2);
    int called = 0;
    decorations().LoadScene([&] { ++called; });
    decorations().loader().Clear();  // the pending sign loads are handed back: they never complete
    // Stops at 1.9 s, just short of the 2 s wait; the next 0.3 s carries it to 2.2 s and past the
    // end.
    rt.RunFor(1.9, 0.05f);
    EXPECT_EQ(called, 0);
    rt.RunFor(0.3, 0.05f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const struct Logged& l) {
        return l.type == engine::LogType::Error && l.text.find("A1, A2") != std::string::npos;
    })) << "the missing signs are named";
    EXPECT_EQ(Sign("A1"), nullptr);
}

TEST_F(DecorationSceneTest, ASignThatFailsToLoadDoesNotHoldStartUp) {
    // Adds one row under the headers injected in SetUp. No template is registered as Area_Missing,
    // so A3's load fails instead of staying pending.
    Configs::InjectCacheData("DecorationArea", "A3|area_A3|true|1|0|room3||Area_Missing\r\n");
    // Builds the area data again, so that the new row A3 joins the locked areas before the signs
    // are asked for.
    DecorationManager::DeSerializeCloudData("", "");
    int called = 0;
    decorations().LoadScene([&] { ++called; });
    Frames(3);
    EXPECT_EQ(called, 1);
    EXPECT_NE(Sign("A1"), nullptr);
}

TEST_F(DecorationSceneTest, WithNoLockedAreaStartUpGoesOnAtOnceAndTheDecorationsComePaced) {
    for (const char* a : {"A1", "A2"}) DecorationManager::areaData()->Unlock(a);
    // Refreshes the list of locked areas after the direct unlocks; the check on lockedRegion below
    // depends on it.
    DecorationManager::areaData()->Init();
    // Marks the records as owned and placed without going through an unlock, as a loaded save
    // would leave them. No object exists yet.
    for (const char* id : {"T1", "L1", "R1"}) Record(id).isUnlock = Record(id).isUsing = true;
    DecorationManager::InitDecorationItems();
    ASSERT_TRUE(DecorationManager::lockedRegion.empty());
    int called = 0;
    decorations().LoadScene([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(decorations().IsLoadingDecs());
    // One decoration every three frames; each arrives a frame after it is asked for.
    Frames(9);
    int placed = 0;
    for (const char* id : {"T1", "L1", "R1"}) placed += Record(id).mapItem ? 1 : 0;
    EXPECT_EQ(placed, 3);
    EXPECT_FALSE(decorations().IsLoadingDecs());
    // Leaving the floor drops the objects and keeps the records in use; coming back in fast mode.
    decorations().ReleaseMainDecraotions();
    Frames(1);
    EXPECT_FALSE(Record("T1").mapItem);
    EXPECT_TRUE(Record("T1").isUsing);
    bool back = false;
    // Fast mode brings all three back within 4 frames, where the paced loading above was given 9
    // (three decorations at three frames each).
    decorations().LoadMainDecorations(true, [&] { back = true; });
    Frames(4);
    EXPECT_TRUE(back);
    EXPECT_TRUE(Record("R1").mapItem);
}

TEST_F(DecorationSceneTest, TappingASignSellsItsAreaByTheRulesOfTheScreen) {
    decorations().LoadScene(nullptr);
    Frames(2);
    DecorationAreaAdapter* room = Sign("A2");
    ASSERT_NE(room, nullptr);
    // More than the price of 300, so that only the level can refuse the first tap.
    Gold(1000);
    room->UnlockButtonClicked();  // level 1 of 2
    Frames(2);
    EXPECT_FALSE(DecorationManager::areaData()->IsRegionUnlocked("A2"));
    Level(2);
    Gold(299);
    room->UnlockButtonClicked();
    Frames(2);
    EXPECT_FALSE(DecorationManager::areaData()->IsRegionUnlocked("A2"));
    // One toast for each refusal, in order: first the level, then the gold at 299 of 300. No
    // Language table is injected here, so the level's name appears as its key with MS in front.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"需进阶至【MSlv_2】", "钞票不足"}));
    Gold(300);
    room->UnlockButtonClicked();
    Frames(3);
    EXPECT_TRUE(DecorationManager::areaData()->IsRegionUnlocked("A2"));
    EXPECT_EQ(ItemManager::instance()->goldItem()->count.Get(), 0);
    EXPECT_EQ(Sign("A2"), nullptr) << "the sign is gone";
    EXPECT_TRUE(Record("R1").isUsing && Record("R1").mapItem) << "the free table is placed";
    EXPECT_EQ(CornerTips(), (std::vector<std::string>{"环境评分+30"}));
    // Its locator is unlocked but stays hidden outside the decoration screen.
    for (auto& l : decorations().decorationGroupLocators) {
        // Comparing the two truth values checks both directions at once: room1 has to be unlocked
        // and the other groups must not be.
        EXPECT_EQ(l->unlocked, l->groupType == "room1") << l->groupType;
        EXPECT_FALSE(l->gameObject()->activeSelf()) << l->groupType;
    }
    decorations().ShowGroupLocators();
    for (auto& l : decorations().decorationGroupLocators)
        EXPECT_EQ(l->gameObject()->activeSelf(), l->groupType == "room1") << "a locked group's locator never shows";
}

// A locked area looks locked: the map's tables and chairs of its groups are grey while its sign
// stands, and take their colours back when it is bought; other areas' pieces are left as they are.
TEST_F(DecorationSceneTest, ALockedAreasPiecesAreGreyUntilItIsBought) {
    engine::Transform* map = MapManager::instance()->mapRoot->transform();
    auto piece = [map](const char* name) {
        auto* r = engine::GameObject::Create(name, map)->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Placeholder("", 100, 100);
        return engine::Ref<engine::SpriteRenderer>(r);
    };
    // The names decide what turns grey: the group's name followed by an underscore, then a table
    // or chair. room10_table begins with room1 but belongs to another group, and room1_floor is in
    // the group but is no furniture.
    auto roomTable = piece("room1_table"), roomChair = piece("room1_table_chair_1"), other = piece("room10_table"),
         roomFloor = piece("room1_floor");
    decorations().LoadScene(nullptr);
    Frames(2);
    DecorationAreaAdapter* room = Sign("A2");
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(roomTable->grey && roomChair->grey) << "room1's furniture while its sign stands";
    EXPECT_FALSE(roomFloor->grey) << "its floor keeps its colour";
    EXPECT_FALSE(other->grey) << "a name that only starts alike is another group's";
    Level(2);
    Gold(300);
    room->UnlockButtonClicked();
    Frames(3);
    ASSERT_EQ(Sign("A2"), nullptr);
    EXPECT_FALSE(roomTable->grey || roomChair->grey) << "bought: in colour again";
}

TEST_F(DecorationSceneTest, TheSignsRedDotAsksForLevelAndGoldOnly) {
    decorations().LoadScene(nullptr);
    Frames(2);
    DecorationAreaAdapter* room = Sign("A2");
    ASSERT_NE(room, nullptr);
    // Pairs of level and gold against A2's level 2 and cost 300: enough gold at too low a level,
    // one short, then exactly enough.
    const std::pair<int, int64_t> cases[] = {{1, 1000}, {2, 299}, {2, 300}};
    const bool expected[] = {false, false, true};
    for (size_t i = 0; i < 3; ++i) {
        Level(cases[i].first);
        Gold(cases[i].second);
        // Called by hand, so the dot follows the new level and gold without waiting for a second
        // to pass.
        room->DoSecondUpdate();
        EXPECT_EQ(room->redPoint->activeSelf(), expected[i]) << i;
    }
}

TEST_F(DecorationSceneTest, BreathSwingsTheSpritesAndLeavesThemOpaque) {
    decorations().UnlockRegion("A1");
    decorations().UnlockDecorationData("L1");
    Frames(2);
    MapItem* item = Record("L1").mapItem.get();
    ASSERT_NE(item, nullptr);
    Breath* breath = item->breath.get();
    ASSERT_NE(breath, nullptr);
    ASSERT_FALSE(breath->spriteRenderers.empty());
    Core::GameLoaded = true;  // the per-frame list runs once the game has loaded
    breath->DoBreath(true);
    Frames(20);
    float a = breath->spriteRenderers[0]->color.a;
    EXPECT_GE(a, 0.5f);
    EXPECT_LE(a, 1.0f);
    // The sprite takes the shared Breath::alpha() value, so breathing sprites swing in step.
    EXPECT_FLOAT_EQ(a, Breath::alpha());
    breath->DoBreath(false);
    // Stopping a second time must change nothing: the sprites stay at full opacity.
    breath->DoBreath(false);
    for (auto& r : breath->spriteRenderers) EXPECT_FLOAT_EQ(r->color.a, 1.0f);
    item->Hide();
    EXPECT_TRUE(item->gameObject()->activeSelf()) << "hidden by scale only";
    EXPECT_EQ(item->transform()->localScale.x, 0);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
