// The small shared screens: the confirmation dialog's buttons, the purchase mask closed before it
// showed, the floor-switch cover's order of events, and the tap effect.
#include "game/ui/dialogs/dialogs.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using Texts = std::vector<std::string>;

// The fixture builds on HudTest and adds the dialog templates, which have to be registered before
// Open can show a dialog by name. Actions handed to a dialog append to calls, so the tests can
// check both that an action ran and in which order.
class DialogTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        RegisterDialogTemplates();
    }
    // Shows a screen and hands back its instance. The callback stores the instance in a local
    // through a reference, so it has to run within the one frame waited here. The optional then
    // runs inside that callback, so a test can fill the screen at the moment it is shown rather
    // than a frame later.
    template <typename T>
    T* Open(const char* name, std::function<void(T*)> then = nullptr) {
        T* shown = nullptr;
        UIManager::Show<T>(name, [&shown, then](T* ui) {
            shown = ui;
            if (ui && then) then(ui);
        });
        Frames(1);
        return shown;
    }
    Texts calls;
};

TEST_F(DialogTest, AConfirmDialogShowsTheButtonsItHasActionsForAndDoesNotCloseItself) {
    auto* ui = Open<ConfirmUI>(ConfirmUI::kName, [this](ConfirmUI* c) {
        // A null action is how the caller leaves a button out: here confirm has an action and
        // cancel has none, so btn_cancel stays hidden.
        c->SetData("提示", "需要登录后才能购买", [this] { calls.push_back("confirm"); }, nullptr);
    });
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(TextOf(ui->txt_title.get()), "提示");
    EXPECT_EQ(TextOf(ui->txt_desc.get()), "需要登录后才能购买");
    EXPECT_TRUE(Shown(ui->btn_confirm.get()));
    EXPECT_FALSE(Shown(ui->btn_cancel.get()));
    Press(ui->btn_confirm.get());
    EXPECT_EQ(calls, Texts{"confirm"});
    EXPECT_EQ(ShownScreens(), Texts{ConfirmUI::kName}) << "the caller's action closes it, or nothing does";

    // SetData on the open dialog swaps the buttons. This time the cancel action itself calls
    // UIManager::Close, which is why the screen list is empty after the press.
    ui->SetData("提示", "保留本机存档？", nullptr, [] { UIManager::Close(ConfirmUI::kName); });
    EXPECT_FALSE(Shown(ui->btn_confirm.get()));
    Press(ui->btn_cancel.get());
    EXPECT_TRUE(ShownScreens().empty());
}

TEST_F(DialogTest, AnExplanationSheetShowsItsThreeTextsAndClosesByItsButton) {
    auto* ui = Open<ExplainUI>(ExplainUI::kName, [](ExplainUI* e) { e->SetData("祈福说明", "规则", "每天可免费祈福一次"); });
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(TextOf(ui->Txt_Title.get()), "祈福说明");
    EXPECT_EQ(TextOf(ui->Txt_DescriptionTitle.get()), "规则");
    EXPECT_EQ(TextOf(ui->Txt_Description.get()), "每天可免费祈福一次");
    Press(ui->Btn_Close.get());
    EXPECT_TRUE(ShownScreens().empty());
}

TEST_F(DialogTest, AMaskClosedWhileItLoadedClosesItselfWhenShown) {
    // isClose is static and outlives the mask, so it is reset first; a request left over from
    // elsewhere could close the mask as soon as it showed.
    LoadingMaskUI::SetIsClose(false);
    auto* ui = Open<LoadingMaskUI>(LoadingMaskUI::kName, [](LoadingMaskUI* m) { m->SetLoadingDes("支付中..."); });
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Txt_Desc->text(), "支付中...");
    LoadingMaskUI::SetIsClose(true);
    UIManager::Close(LoadingMaskUI::kName);
    Frames(2);
    EXPECT_TRUE(ShownScreens().empty());

    // The purchase ends before the mask has appeared.
    UIManager::Show(LoadingMaskUI::kName);
    // No frame runs between Show and this request, so the mask is not up yet. Nothing calls
    // UIManager::Close this time: the mask has to notice the flag when it appears and close
    // itself.
    LoadingMaskUI::SetIsClose(true);
    Frames(3);
    EXPECT_TRUE(ShownScreens().empty());
    // If the flag stayed true, the next mask to open would close at once.
    EXPECT_FALSE(LoadingMaskUI::isClose) << "the request was used up";
}

TEST_F(DialogTest, TheCoverRunsItsActionWhenItHasArrivedAndLeavesWhenTheSwitchHasFinished) {
    // waitClose is static as well; false keeps the cover up after it has arrived.
    CrossLoadingUI::waitClose = false;
    auto* ui = Open<CrossLoadingUI>(CrossLoadingUI::kName,
                                    [this](CrossLoadingUI* c) { c->WholeOverlay([this] { calls.push_back("switch"); }); });
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(calls.empty()) << "before the slide-in ends";
    // Two waits of 20 frames bracket the slide-in. At 60 frames a second, the action has not run
    // about a third of a second after opening and has run by about two thirds.
    Frames(20);
    EXPECT_TRUE(calls.empty());
    Frames(20);
    EXPECT_EQ(calls, Texts{"switch"});
    EXPECT_TRUE(ui->overlayAll);
    ui->WholeOverlay([this] { calls.push_back("again"); });
    EXPECT_EQ(calls, (Texts{"switch", "again"})) << "a complete cover runs it at once";
    // The switch is reported finished before FadeOut is called. The same two waits then bracket
    // the slide-out: the cover is still listed after 20 frames and gone after 40.
    CrossLoadingUI::waitClose = true;
    ui->FadeOut();
    Frames(20);
    EXPECT_EQ(ShownScreens(), Texts{CrossLoadingUI::kName}) << "still sliding away";
    Frames(20);
    EXPECT_TRUE(ShownScreens().empty());
}

TEST_F(DialogTest, ASwitchFinishedBeforeTheCoverAppearedSlidesItOutAtOnce) {
    // Here the flag is set before the cover opens, so the cover leaves without running the action
    // it was given, and calls stays empty.
    CrossLoadingUI::waitClose = true;
    auto* ui = Open<CrossLoadingUI>(CrossLoadingUI::kName,
                                    [this](CrossLoadingUI* c) { c->WholeOverlay([this] { calls.push_back("switch"); }); });
    ASSERT_NE(ui, nullptr);
    Frames(40);
    EXPECT_TRUE(ShownScreens().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(DialogTest, TheTapEffectReplaysWhereThePointerWentDown) {
    engine::GameObject* layer = EnsureClickUI(Manager()->effectRoot->transform());
    ClickUI* click = layer->GetComponent<ClickUI>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(EnsureClickUI(Manager()->effectRoot->transform()), layer) << "one tap effect";
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The tap goes through the input queue rather than straight to ClickUI. Queued input is
    // cleared first, and press and release fall in separate frames. The count of one play shows
    // that the release does not start a second.
    engine::Input::ResetForTests();
    engine::Input::QueueMouseButton(0, true, {360, 640});
    Frames(1);
    engine::Input::QueueMouseButton(0, false, {360, 640});
    Frames(1);
    EXPECT_EQ(click->plays(), 1);
    auto* rect = click->ClickEffect->GetComponent<engine::RectTransform>();
    // The pointer is in screen pixels and the effect in canvas units, so x is scaled by canvas
    // width over screen width. With a canvas 1080 wide on a screen of 720, for example, 360 would
    // become 540.
    engine::Vector2 canvas = Manager()->canvasRect->size();
    EXPECT_NEAR(rect->anchoredPosition().x, 360 * canvas.x / static_cast<float>(engine::Screen::width), 0.01f);
    auto* figure = click->ClickEffect->GetComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(figure->CurrentAnimationName(0), "idle");
    EXPECT_TRUE(click->ring->activeSelf());
    Frames(30);
    EXPECT_FALSE(click->ring->activeSelf()) << "the effect has played out";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
