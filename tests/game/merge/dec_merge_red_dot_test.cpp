// The main screen's decoration-merge dot with the whole game installed: on while the decoration
// energy is 20 or more, and off once a production on the board leaves 19.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/item_manager.h"
#include "game/merge/ui/dec_merge_ui.h"
#include "game/merge/simulate_decoration_manager.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/red_dot_item.h"
#include "support/restaurant_day.h"
#include "support/test_base.h"

namespace {

using namespace Tolmek_HotFix;
using kitchen_test::RestaurantDay;

class DecMergeRedDot : public kitchen_test::Test {};

// The dot the main screen's decoration-merge button carries, as the player sees it.
bool ButtonDotShown() {
    ButtonExt* button = MainUI::Instance ? MainUI::Instance->Btn_DecMerge.get() : nullptr;
    if (!button) return false;
    for (RedDotItem* item : button->gameObject()->GetComponentsInChildren<RedDotItem>())
        if (item->redKey == eRedDotDefine::DecMerge) return item->redDotObj && item->redDotObj->activeInHierarchy();
    return false;
}

TEST_F(DecMergeRedDot, AProductionThatLeaves19TurnsTheMainScreensDotOff) {
    RestaurantDay day(testing::TempDir() + "/kitchen-dec-merge-dot-" + std::to_string(getpid()), 7);
    std::string why;
    ASSERT_TRUE(day.Open(why)) << why;
    ASSERT_NE(MainUI::Instance, nullptr);
    PlayerData::instance().SetSceneLevel(4);  // the level that opens the board
    EventManager::Dispatch(EventStoreLevelChanged());  // as the store's upgrade sends it
    PlayerData::SetBool(DecorationMergeUI::kGuideFlag, true);  // no help over the board
    ItemManager::instance()->AddDecStrength(20 - static_cast<int32_t>(PlayerData::data().GetDecStrength()));
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::DecMerge);
    day.Frames(2);
    ASSERT_TRUE(MainUI::Instance->Btn_DecMerge->gameObject()->activeInHierarchy()) << "the board is open at this level";
    EXPECT_TRUE(ButtonDotShown()) << "20 decoration energy";

    MainUI::Instance->Btn_DecMerge->Press();
    day.Frames(60);
    auto* board = dynamic_cast<DecorationMergeUI*>(UIManager::GetShowInstance(eUIType::DecorationMergeUI));
    ASSERT_NE(board, nullptr) << "the main screen's button opens the board";
    // The board's energy widget may have credited a regenerated point on opening.
    ItemManager::instance()->AddDecStrength(20 - static_cast<int32_t>(PlayerData::data().GetDecStrength()));
    board->Btn_Product->Press();
    day.Frames(60);
    EXPECT_EQ(SimulateDecorationManager::simulateDecorationData()->mergeItemDatas.size(), 1u);
    EXPECT_EQ(PlayerData::data().GetDecStrength(), 19);
    EXPECT_FALSE(RedDotManager::instance()->Find(eRedDotDefine::DecMerge)->redDotActive);
    board->Close();
    day.Frames(60);
    EXPECT_FALSE(ButtonDotShown()) << "19 decoration energy";
}

}  // namespace
