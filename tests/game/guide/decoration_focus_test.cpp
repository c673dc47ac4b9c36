// The decoration focus step's lasting effect on a replay after a restart: the dining group's node
// unlocks the first dining table once, another group unlocks nothing, and the scene step keeps nothing.
#include <gtest/gtest.h>

#include "game/decoration/decoration_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/guide/decoration_focus_steps.h"
#include "game/ui/ui_type.h"
#include "tests/game/guide/guide_test_support.h"
#include "tests/game/restaurant/sample_map_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

// One replay: the kind and group written into the focus node, and the first dining table's lock
// state before and after.
struct Case {
    const char* kind;
    const char* groupType;
    bool heldUnlocked;  // the table was unlocked before
    bool unlocked;      // after the replay
};

class DecorationFocusReplay : public GuideTest, public ::testing::WithParamInterface<Case> {
protected:
    // The sample tables come first because the decoration manager is then reset from empty saves.
    // A failed load ends the set-up, and googletest skips the test body.
    void SetUp() override {
        GuideTest::SetUp();
        ASSERT_TRUE(restaurant_test::LoadSampleTables());
        engine::Addressables::Configure({"", content, dir + "/cache"});
        DecorationManager::DeSerializeCloudData("", "");
    }
};

TEST_P(DecorationFocusReplay, TheDiningNodeUnlocksTheFirstTableOnceAndOtherNodesNothing) {
    const Case& c = GetParam();
    DecorationItemData* record = DecorationManager::GetDecorationItemData(UIDigHoleStep::kFirstDiningTable);
    // The empty save may leave no record for the table, so one is built and handed to the manager.
    // The raw pointer is taken before the move and stays valid, because moving the smart pointer
    // does not move the record.
    if (!record) {
        auto table = DecorationItemData::Create(UIDigHoleStep::kFirstDiningTable);
        table->Init();
        record = table.get();
        DecorationManager::decorationItems().push_back(std::move(table));
    }
    record->isUnlock = c.heldUnlocked;
    // Node 101 leads to the focus node, and node 125 stands alone with no link into it. The saved
    // step moving from 101 to 125 is therefore the sign that the replay got past the focus node.
    WriteGraph("GuideGraph", std::string(R"({"graph":"GuideGraph","nodes":[
 {"id":"g101","kind":"GuideNodeBase","fields":{"guideId":"101","guideType":0},"out":{"OutPut":["dig"]}},
 {"id":"dig","kind":")") + c.kind + R"(","fields":{"desc":"挖洞","groupType":")" + c.groupType +
                                 R"(","compName":"DecorationItemAdapter","size":[300,200]}},
 {"id":"g125","kind":"GuideNodeBase","fields":{"guideId":"125","guideType":0}}]})");
    // The catalogue handle is kept in scope while the frames run and the guide starts.
    auto catalogue = engine::Addressables::InitializeAsync();
    Frames(2);
    PlayerData::data().sensitiveData->guideStep = "101";  // a restart after the node had started
    GuideManager::instance()->testGuideId = "101";
    GuideManager::instance()->StartGuide();
    Frames(5);
    EXPECT_EQ(PlayerData::data().sensitiveData->guideStep, "125") << "the replay went through";
    EXPECT_EQ(record->isUnlock, c.unlocked);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DecorationUI), nullptr) << "a replay opens nothing";
}

// The second case shows that a replay leaves an unlocked table unlocked. The last two each change
// one thing from the first, the group or the node kind, and either is enough to keep the table
// locked.
INSTANTIATE_TEST_SUITE_P(Cases, DecorationFocusReplay,
                         ::testing::Values(Case{"UIDigHoleStep", "hallDining", false, true},
                                           Case{"UIDigHoleStep", "hallDining", true, true},
                                           Case{"UIDigHoleStep", "hallKitchen", false, false},
                                           Case{"SceneDecDigHoleStep", "hallDining", false, false}));

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
