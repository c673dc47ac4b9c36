// The facade's question about the cloud save is the game's confirm dialog; keeping the device save
// answers and closes it.
#include <gtest/gtest.h>

#include "game/sdk/sdk_manager.h"
#include "game/ui/dialogs/dialogs.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class PlatformBindingsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The base set-up runs first; the dialog templates are registered on top of it, before a
        // test asks for a dialog.
        RegisterDialogTemplates();
    }
};

TEST_F(PlatformBindingsTest, TheCloudSaveQuestionIsTheConfirmDialogAndKeepingTheDeviceSaveClosesIt) {
    std::vector<std::string> answers;
    // Each call asks the question afresh and lets one frame pass before looking the dialog up by
    // name. Both callbacks append to the same list, so it records which button answered and in
    // what order.
    auto ask = [&] {
        SDKManager::confirmDialog(
            "云端已有存档啦", "检测到已有云端存档，是否覆盖本地存档?", [&] { answers.push_back("cloud"); },
            [&] { answers.push_back("device"); });
        Frames(1);
        return UIManager::GetShowInstance<ConfirmUI>(ConfirmUI::kName);
    };
    ConfirmUI* ui = ask();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(TextOf(ui->txt_title.get()), "云端已有存档啦");
    EXPECT_EQ(TextOf(ui->txt_desc.get()), "检测到已有云端存档，是否覆盖本地存档?");
    Press(ui->btn_cancel.get());
    EXPECT_EQ(answers, std::vector<std::string>{"device"});
    EXPECT_TRUE(ShownScreens().empty());

    // The first dialog is gone, so the question is asked again; the list is not cleared and keeps
    // "device" ahead of "cloud".
    ui = ask();
    ASSERT_NE(ui, nullptr);
    Press(ui->btn_confirm.get());
    EXPECT_EQ(answers, (std::vector<std::string>{"device", "cloud"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{ConfirmUI::kName}) << "the game restarts instead";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
