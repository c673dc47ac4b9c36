// Memory drops meet the board: with the board full a tapped drop stays and says so; once a slot is
// free the piece takes the lowest one and its icon flies to the main screen's merge button.
#include <gtest/gtest.h>

#include "game/merge/drop_ji_yi.h"
#include "game/restaurant/scene_button.h"
#include "game/ui/main/main_ui.h"
#include "tests/game/merge/merge_test_support.h"

namespace merge_test {
namespace {

class MemoryDrops : public MergeTest {};

// Taps the same drop twice, first with no free slot and then with two. The refused tap must not
// use up the drop, since the second one goes through the same object.
TEST_F(MemoryDrops, AFullBoardKeepsTheDropAndAFreedSlotTakesItsPiece) {
    MainUI::RegisterTemplate();
    // The main screen must be open before the drop is taken, since its merge button is where the
    // icon flies.
    MainUI* main = Open<MainUI>(eUIType::MainUI);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->Btn_Merge.get(), nullptr);
    Fill();
    DropJiYi::Create(Configs::Get_Merge("2101"), {0, 0, 0});
    Frames(2);
    ASSERT_EQ(DropJiYi::root()->Children().size(), 1u);
    DropJiYi* drop = DropJiYi::root()->Children().front()->GetComponent<DropJiYi>();
    ASSERT_NE(drop, nullptr);

    drop->SceneButton->OnMouseUpAsButton();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"脑海已满，先进行合成吧"}));
    EXPECT_EQ(DropJiYi::root()->Children().size(), 1u) << "the drop stays to be tapped again";
    EXPECT_EQ(Board().GetEmptySlotCount(), 0);

    // Slot 9 is freed before slot 5, so a board that reused slots in the order they were freed
    // would put the piece in 9.
    Board().RemoveMergeItem(Board().PieceAt(9));
    Board().RemoveMergeItem(Board().PieceAt(5));
    drop->SceneButton->OnMouseUpAsButton();
    Frames(2);
    EXPECT_EQ(Board().PieceAt(5)->mergeID, "2101") << "the lowest free slot";
    EXPECT_EQ(Board().PieceAt(5)->clickTime.Get(), 0);
    EXPECT_EQ(DropJiYi::root()->Children().size(), 0u);
    EXPECT_TRUE(tasks.empty()) << "a drop reports no task";
    ASSERT_EQ(CountNamed(DropJiYiUIItem::kTemplate), 1) << "its icon flies";
    engine::GameObject* icon = nullptr;
    rt.ForEachObject([&](engine::GameObject* g) {
        if (g->name == DropJiYiUIItem::kTemplate) icon = g;
    }, true);
    const engine::Vector3 target = main->Btn_Merge->transform()->position();
    // The distance is measured before further frames run, because the icon is already on its way.
    // It has to be closer after 30 frames and gone after 40 more, so the pointer must not be used
    // past that point.
    const float start = engine::Vector3::Distance(icon->transform()->position(), target);
    Frames(30);
    EXPECT_LT(engine::Vector3::Distance(icon->transform()->position(), target), start) << "towards the merge button";
    Frames(40);
    EXPECT_EQ(CountNamed(DropJiYiUIItem::kTemplate), 0) << "gone once it arrives";
}

}  // namespace
}  // namespace merge_test
