/*
 * Builds the sample restaurant map from its tables and checks that what the game places on it can
 * be used. Walking targets and table seats are tested with path searches on the live navigation
 * grid, all starting at the first birth point. Other tests create characters from their templates
 * and look at their skeletons and skill effects, or refresh the door sign after changing the
 * player's data. The map, tables and player data are reached through shared managers, so the
 * fixture loads the tables before building the map and resets the configuration when a test ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/runtime.h"
#include "engine/nav/path_service.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/core/test_support.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "game/restaurant/sorting_zones.h"
#include "game/data/player_data.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/text_ext.h"
#include "game/data/cloud_player_data.h"
#include "sample_map_support.h"
#include "shell/project_layers.h"

using namespace Tolmek_HotFix;

namespace {

class RestaurantMapTest : public kitchen_test::FrameworkTest {
protected:
    // The tables are loaded before the map is built. EXPECT is used because gtest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    RestaurantMapTest() {
        EXPECT_TRUE(restaurant_test::LoadSampleTables());
        restaurant_test::BuildSampleMap(*runtime);
    }
    // The configuration is held in static state that outlives the fixture, so it is cleared here
    // to keep the sample tables out of later tests.
    ~RestaurantMapTest() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
    }
};

TEST_F(RestaurantMapTest, EveryPointGroupIsThereAndReachable) {
    ASSERT_FALSE(log.Contains("餐厅地图"));
    MapPoints* points = MapManager::instance()->mapPoints.get();
    ASSERT_NE(points, nullptr);
    auto* service = engine::nav::PathService::active();
    ASSERT_NE(service, nullptr);
    engine::nav::NavGrid& grid = service->graph();
    engine::Vector3 door = points->BirthPoints->transform()->GetChild(0)->position();
    std::vector<engine::Vector3> path;
    for (const char* name : MapPoints::GroupNames()) {
        SCOPED_TRACE(name);
        engine::GameObject* g = points->Group(name)->get();
        ASSERT_NE(g, nullptr);
        std::vector<engine::Transform*> targets;
        // Decoration groups hold scenery, not places to walk to, so they only need to have
        // children and skip the path checks.
        if (std::string(name) == "DecorationRoot" || std::string(name) == "DecorationGroup") {
            EXPECT_GT(g->transform()->childCount(), 0);
            continue;
        }
        // A group without children is itself the point to reach. One with children only contains
        // them, so the children are the targets and its own position is not tested.
        if (g->transform()->childCount() == 0) targets.push_back(g->transform());
        for (auto& c : g->transform()->Children()) targets.push_back(c->transform());
        EXPECT_FALSE(targets.empty());
        for (engine::Transform* t : targets) {
            // Every point stands on a walkable cell and is reachable from the street.
            engine::Vector3 p = t->position();
            int x, y;
            grid.CellOf(p, x, y);
            EXPECT_TRUE(grid.Walkable(x, y)) << p.x << "," << p.y;
            bool complete = false;
            // The return value and the complete flag are checked separately: a search that returns
            // a path counts here only if it is also reported as complete.
            ASSERT_TRUE(grid.FindPath(door, p, path, &complete));
            EXPECT_TRUE(complete) << p.x << "," << p.y;
        }
    }
    EXPECT_EQ(MapManager::instance()->GetDecrationGroupPosition("hall_floor"), engine::Vector3(0, -4, 0));
    // Every seat of every table is reachable as well.
    engine::Transform* tables = MapManager::instance()->mapRoot->transform()->Find("Tables");
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->childCount(), 9);
    for (auto& t : tables->Children()) {
        engine::Transform* seats = t->transform()->Find("Seats");
        ASSERT_NE(seats, nullptr);
        for (auto& s : seats->Children()) {
            bool complete = false;
            // The search goes to the seat's EntryPoint, not to the seat itself. The Find result is
            // used unchecked, so a seat must have a child of that name.
            ASSERT_TRUE(grid.FindPath(door, s->transform()->Find("EntryPoint")->position(), path, &complete));
            EXPECT_TRUE(complete) << t->name << "/" << s->name;
        }
    }
}

TEST_F(RestaurantMapTest, EveryCharacterOfTheNpcTableHasABodyWithItsSkeleton) {
    int bodies = 0;
    for (const auto& [key, row] : Configs::instance().NPC()) {
        SCOPED_TRACE(key);
        // Rows without a template have no body to build and are left out of the count.
        if (row.template_.empty()) continue;
        engine::GameObject* g = engine::Templates::Instantiate(row.template_, MapManager::instance()->mapRoot->transform());
        ASSERT_NE(g, nullptr);
        auto* body = g->GetComponent<ControllerBody>();
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(body->SkeletonBody);
        EXPECT_TRUE(body->SkeletonBody->skeletonDataAsset);
        ++bodies;
    }
    // Guards against a hollow pass: with an empty table, or templates missing from most rows, the
    // loop would check little or nothing and still succeed.
    EXPECT_GT(bodies, 10);
    // The room placeholder chef looks like a cook, not a customer.
    engine::GameObject* placeholder = engine::Templates::Instantiate("role_YG000", nullptr);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetComponent<ControllerBody>()->SkeletonBody->skeletonDataAsset->name, "role_chef");
    // The camera's adapter took the map's corners.
    ASSERT_TRUE(CameraManager::instance()->CameraAdapter);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 15.6f);  // the map's own default size
}

}  // namespace

namespace {

// The door's sign reads the shop's name; a shop never renamed shows the name offered first.
TEST_F(RestaurantMapTest, TheDoorSignShowsTheDefaultNameUntilTheShopIsRenamed) {
    // Fresh player data carries no name set by an earlier test, so the sign has to fall back on
    // the default.
    PlayerData::instance()._data = std::make_unique<CloudPlayerData>();
    auto signs = runtime->FindObjectsOfType<SceneShopName>();
    ASSERT_EQ(signs.size(), 1u);
    SceneShopName* sign = signs[0];
    sign->Refresh();
    ASSERT_TRUE(sign->dayName && sign->nightName);
    EXPECT_EQ(sign->dayName->text(), NameUI::DefaultShopName());
    EXPECT_EQ(sign->nightName->text(), NameUI::DefaultShopName());
    PlayerData::data().userName = std::string("老王面馆");
    // The sign is refreshed by hand after the name changes, so this checks what Refresh reads and
    // not whether a rename triggers it.
    sign->Refresh();
    EXPECT_EQ(sign->dayName->text(), "老王面馆");
}

}  // namespace

namespace {

// The staff's templates carry the skill glow their controllers switch: hidden until a cast, drawn
// with its picture, one under the feet and one over the head.
TEST_F(RestaurantMapTest, EveryStaffTemplateCarriesTheSkillGlowACastShows) {
    // The content folder is registered before the templates are built, so their sprites can be
    // found there. The placeholder check below depends on it.
    engine::SpriteLibrary::AddSearchFolder(std::string(KITCHEN_SOURCE_DIR) + "/content/sprites");
    for (const char* name : {"WaiterController", "CasherController"}) {
        ASSERT_TRUE(engine::Templates::Has(name)) << name;
        engine::GameObject* g = engine::Templates::Instantiate(name);
        ASSERT_NE(g, nullptr) << name;
        float y[2] = {0, 0};
        int i = 0;
        // The order matters: the height of back goes into y[0] and that of front into y[1], and
        // the final comparison requires back to be the lower one.
        for (const char* part : {"back", "front"}) {
            engine::Transform* fx = g->transform()->Find(part);
            ASSERT_NE(fx, nullptr) << name << " has no " << part;
            EXPECT_FALSE(fx->gameObject()->activeSelf()) << part << " shows before a cast";
            auto* r = fx->gameObject()->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(r, nullptr);
            EXPECT_FALSE(r->sprite->isPlaceholder()) << part << " has no picture";
            y[i++] = fx->localPosition.y;
        }
        EXPECT_LT(y[0], y[1]);
    }
}

}  // namespace
