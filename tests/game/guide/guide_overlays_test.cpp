// The opening overlays: the black layers before and after they exist, the six dishes revealed one by
// one and closed once, and the eye opening that calls back when its animation completes.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/runtime.h"
#include "game/configs/configs.h"
#include "game/guide/ui/guide_overlays.h"
#include "game/ui/ui_type.h"
#include "tests/game/guide/guide_test_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

class OverlaysTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";  // the figures
        engine::SkeletonData::ClearCache();
        Configs::InjectCacheData("Language", "##Header##|id|Chinese\r\n##Type##|string|string\r\nr001|拍黄瓜\r\nr101|番茄汤\r\n");
        Configs::InjectCacheData("Recipe", "##Header##|id|name\r\n##Type##|string|string\r\nR001|r001\r\nR101|r101\r\n");
        Manager();
        Frames(2);
    }
    void PressKey() {
        engine::Input::QueueKey(engine::KeyCode::Space, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Space, false);
        Frames(1);
    }
    static int Shown(const Show6DishesUI* ui) {
        int n = 0;
        for (auto& row : ui->guideDishes) n += row && row->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(OverlaysTest, TheBlackLayersDoNothingBeforeTheyExistAndToggleAfter) {
    BlackUI::Show100Black(true);  // no layers yet: nothing, no failure
    BlackUI::BlockAll(true);
    EXPECT_EQ(BlackUI::Instance.get(), nullptr);
    BlackUI* b = BlackUI::Create();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->black100percent->activeSelf());
    BlackUI::Show100Black(true);
    BlackUI::Show30Black(true);
    BlackUI::BlockAll(true);
    EXPECT_TRUE(b->black100percent->activeSelf() && b->black30percent->activeSelf() && b->blockAll->activeSelf());
    BlackUI::Show100Black(false);
    EXPECT_FALSE(b->black100percent->activeSelf());
    EXPECT_EQ(BlackUI::Create(), b) << "one set of layers";
}

TEST_F(OverlaysTest, SixDishesAppearEveryThreeTenthsAndThenCloseOnceOnAPress) {
    Show6DishesUI* ui = Open<Show6DishesUI>(eUIType::Show6DishesUI);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->guideDishes.size(), 6u);
    EXPECT_EQ(Shown(ui), 0);
    EXPECT_FALSE(ui->buttonSkip->gameObject()->activeSelf());
    int done = 0;
    ui->SetData([&] { ++done; });
    Frames(1);
    EXPECT_EQ(Shown(ui), 1) << "the first dish at once";
    Frames(18);
    EXPECT_EQ(Shown(ui), 2);
    // The rows show their recipe's name; a row without a recipe row keeps its text.
    EXPECT_EQ(ui->guideDishes[0]->dishName->text(), "拍黄瓜");
    EXPECT_EQ(ui->guideDishes[1]->dishName->text(), "番茄汤");
    PressKey();  // during the reveal: nothing
    EXPECT_EQ(done, 0);
    Frames(70);  // 1.5 s in: the sixth dish, not yet closable
    EXPECT_EQ(Shown(ui), 6);
    EXPECT_FALSE(ui->M_CanClose);
    Frames(20);
    EXPECT_EQ(ui->guideDishes[2]->dishName->text(), "R201");
    EXPECT_TRUE(ui->M_CanClose);
    EXPECT_TRUE(ui->buttonSkip->gameObject()->activeSelf());
    engine::Ref<ButtonExt> skip(ui->buttonSkip.get());
    PressKey();
    EXPECT_EQ(done, 1);
    Frames(15);
    if (ButtonExt* b = skip.get()) b->OnClicked();  // a click after the press, while the screen goes
    PressKey();
    EXPECT_EQ(done, 1);
    Frames(30);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::Show6DishesUI), nullptr);
}

TEST_F(OverlaysTest, TheEyeOpensOnceThenCallsBackAndCloses) {
    AwakeEffectUI* ui = Open<AwakeEffectUI>(eUIType::AwakeEffectUI);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->skeletonGraphic) << "the eye's figure loads";
    int done = 0;
    ui->RegisterCallback([&] { ++done; });
    Frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(ui->skeletonGraphic->CurrentAnimationName(0), "openEye");
    Frames(40);
    EXPECT_EQ(done, 1);
    Frames(30);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::AwakeEffectUI), nullptr);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
