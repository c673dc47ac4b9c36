/*
 * Drives the silent resource download through success, failure and unloading, with Addressables
 * configured without a server. The fixture builds the shell screens and initialises Addressables
 * before a test body starts. Each test then requests a download, steps the runtime and looks at
 * the callback, the loader's flags or the alert.
 */
#include "game/core/silence_loader.h"

#include <gtest/gtest.h>

#include "engine/services/temp_dir.h"
#include "game/core/test_support.h"
#include "shell/ui/alert_ui.h"
#include "shell/ui/shell_screens.h"
#include "shell/ui/ui_manager.h"

namespace {

using namespace Tolmek_HotFix;

class SilenceLoaderTest : public kitchen_test::FrameworkTest {
protected:
    SilenceLoaderTest() {
        Tolmek_Main::InstallShellScreens();
        Tolmek_Main::BuildShellScreens(*engine::GameObject::Create("LoadingRoot"));
        // No content server: every key is either packed (nothing to fetch) or missing.
        engine::Addressables::Configure({"", dir.path(), dir / "cache"});
        // Initialisation is asynchronous, so the Frame below steps the runtime once before a test
        // body can ask for a download.
        engine::Addressables::InitializeAsync();
        Frame();
    }
    ~SilenceLoaderTest() override {
        // This body runs ahead of the base destructor, which is where the runtime is released.
        engine::Addressables::Shutdown();  // before the runtime goes
    }
    // Null when no alert is showing, so tests use it for both presence and absence.
    Tolmek_Main::AlertUI* Alert() {
        return dynamic_cast<Tolmek_Main::AlertUI*>(
            Tolmek_Main::UIManager::GetShowInstance(Tolmek_Main::eUIType::AlertUI));
    }
    kitchen_test::TempDir dir;
};

TEST_F(SilenceLoaderTest, SuccessReportsTrueAndARunningDownloadReportsToTheLatestCallback) {
    std::vector<std::string> calls;
    SilenceLoader* loader = SilenceLoader::Instance();
    EXPECT_EQ(SilenceLoader::Instance(), loader);
    loader->DownloadResources({}, 0, [&](bool ok) { calls.push_back(ok ? "first true" : "first false"); });
    EXPECT_TRUE(loader->isLoading);
    // This request arrives while the first is still running and takes over the report: "first
    // true" is never recorded.
    loader->DownloadResources({}, 0, [&](bool ok) { calls.push_back(ok ? "second true" : "second false"); });
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"second true"});
    EXPECT_FALSE(loader->isLoading);
    EXPECT_TRUE(loader->hasFinished);
    EXPECT_EQ(Alert(), nullptr);
}

TEST_F(SilenceLoaderTest, FailureShowsTheAlertWhoseConfirmReportsFalseAndCloses) {
    std::vector<bool> calls;
    SilenceLoader::Instance()->DownloadResources({"no_such_key"}, 0, [&](bool ok) { calls.push_back(ok); });
    Frame();
    EXPECT_TRUE(calls.empty());
    Tolmek_Main::AlertUI* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->txt_title->text(), "下载失败");
    EXPECT_EQ(alert->txt_desc->text(), "下载失败，请重试");
    EXPECT_TRUE(alert->btn_confirm->gameObject()->activeSelf());
    EXPECT_FALSE(alert->btn_cancel->gameObject()->activeSelf());
    // The failure is held back until the confirm button is pressed, so calls is empty above and
    // gains its single false here.
    alert->ConfirmButtonClicked();
    EXPECT_EQ(calls, std::vector<bool>{false});
    runtime->RunFrames(20, 0.05f);
    EXPECT_FALSE(Tolmek_Main::UIManager::IsActive(Tolmek_Main::eUIType::AlertUI));
}

TEST_F(SilenceLoaderTest, UnloadedDownloadReportsToNobody) {
    int calls = 0;
    SilenceLoader::Instance()->DownloadResources({}, 0, [&](bool) { ++calls; });
    // Unloading between the request and the next frame drops the callback.
    SilenceLoader::Unload();
    Frame();
    EXPECT_EQ(calls, 0);
}

}  // namespace
