// The tutorial's character steps on a graph of the test: a character is created under the map root
// from its NPC row, walks from one point to another (the chain waits for the walk), a later creation
// connected to the first reuses it, and the destroy step takes it away; a replayed node creates nothing.
#include <gtest/gtest.h>

#include "engine/nav/path_service.h"
#include "game/guide/role_steps.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "tests/game/guide/guide_test_support.h"
#include "tests/game/restaurant/sample_map_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

const char* kRoleLine = R"({"graph":"GuideGraph","nodes":[
 {"id":"g101","kind":"GuideNodeBase","fields":{"guideId":"101","guideType":0},"out":{"OutPut":["make"]}},
 {"id":"make","kind":"CreateRoleStep","fields":{"desc":"来客","NpcId":"GK10001"},
  "out":{"OutPut":["walk"],"controller":["walk.controller","again.existController","gone.controller"]}},
 {"id":"walk","kind":"RoleMoveStep","fields":{"desc":"走","cameraFollow":false,"From":[0,0,0],"To":[2,0,0]},
  "out":{"OutPut":["again"]}},
 {"id":"again","kind":"CreateRoleStep","fields":{"desc":"同一人","NpcId":"GK10002"},"out":{"OutPut":["wait"]}},
 {"id":"wait","kind":"RecordStep","fields":{"desc":"停","auto":false},"out":{"OutPut":["gone"]}},
 {"id":"gone","kind":"DestroyRoleStep","fields":{"desc":"离开"}},
 {"id":"g125","kind":"GuideNodeBase","fields":{"guideId":"125","guideType":0}}
]})";

class RoleStepsTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        ASSERT_TRUE(restaurant_test::LoadSampleTables());
        engine::Addressables::Configure({"", content, dir + "/cache"});
        auto* host = engine::GameObject::Create("Path");
        auto* service = host->AddComponent<engine::nav::PathService>();
        service->width = 20;
        service->depth = 20;
        service->nodeSize = 0.5f;
        service->Scan();
        RestaurantMap::Install();
        Core::GameLoaded = true;  // the game's tick lists run (the game sets this before its first guide)
        MapManager::instance()->mapRoot = engine::GameObject::Create(MapManager::kMapRoot);
        WriteGraph("GuideGraph", kRoleLine);
        auto catalogue = engine::Addressables::InitializeAsync();
        Frames(2);
    }
    static std::vector<NormalController*> Roles() {
        std::vector<NormalController*> out;
        engine::Transform* root = MapManager::instance()->mapRoot->transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* c = root->GetChild(i)->gameObject()->GetComponent<NormalController>()) out.push_back(c);
        return out;
    }
};

TEST_F(RoleStepsTest, ACharacterIsMadeWalksIsReusedAndTakenAway) {
    PlayerData::data().sensitiveData->guideStep = "0";
    GuideManager::instance()->StartGuide();
    Frames(5);
    std::vector<NormalController*> made = Roles();
    ASSERT_EQ(made.size(), 1u) << "the character stands under the map root";
    NormalController* role = made.front();
    EXPECT_EQ(role->defaultSpeed, CreateRoleStep::kSpeed);
    ASSERT_NE(role->cfg_npc, nullptr);
    EXPECT_EQ(role->cfg_npc->id, "GK10001");
    EXPECT_TRUE(RecordStep::waiting.empty()) << "the chain waits for the walk";
    Frames(150);  // 2 units at 2 per second, and some
    EXPECT_NEAR(role->transform()->position().x, 2, 0.3);
    ASSERT_EQ(RecordStep::waiting.size(), 1u) << "the walk ended and the chain went on";
    EXPECT_EQ(Roles().size(), 1u) << "the second creation reused the first character";
    engine::Ref<NormalController> kept(role);
    RecordStep::waiting.front()->End();
    Frames(3);
    EXPECT_FALSE(kept) << "the destroy step took it away";
}

TEST_F(RoleStepsTest, AReplayedNodeCreatesAndMovesNothing) {
    PlayerData::data().sensitiveData->guideStep = "101";
    GuideManager::instance()->testGuideId = "101";
    GuideManager::instance()->StartGuide();
    Frames(10);
    EXPECT_TRUE(Roles().empty());
    EXPECT_EQ(PlayerData::data().sensitiveData->guideStep, "125");
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
