// The start-up shell's screens: manager rules, the alert, the real-name form, the age notice and the
// loading screen.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/engine.h"
#include "shell/ui/age_ui.h"
#include "shell/ui/alert_ui.h"
#include "shell/ui/certificate_ui.h"
#include "shell/ui/loading_ui.h"
#include "shell/ui/shell_screens.h"
#include "shell/ui/ui_manager.h"

using namespace Tolmek_Main;

namespace {

// Shared stage for the screen tests. SetUp builds the whole shell under LoadingRoot, so the
// loading screen is already showing when a test body starts, and each test drives time itself
// through rt.
class ShellScreens : public kitchen_test::Test {
protected:
    void SetUp() override {
        InstallShellScreens();
        // Errors land in both lists, other log types in lines alone. The callback captures this,
        // so TearDown has to remove the sink before the fixture's vectors go away.
        sink = engine::Debug::AddSink([this](engine::LogType t, std::string_view m) {
            if (t == engine::LogType::Error) errors.emplace_back(m);
            lines.emplace_back(m);
        });
        root = engine::GameObject::Create("LoadingRoot");
        BuildShellScreens(*root);
    }
    void TearDown() override {
        engine::Debug::RemoveSink(sink);
        // The reachability is static state that the download test switches to carrier data.
        // Putting it back here keeps that choice from leaking into the next test.
        engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    // Looks the alert up anew on each call and gives null when none is registered. Tests call it
    // again after a step that may have closed or replaced the alert, rather than keeping an old
    // pointer.
    AlertUI* Alert() { return dynamic_cast<AlertUI*>(UIManager::GetShowInstance(eUIType::AlertUI)); }
    // Counts by exact object name instead of asking UIManager, so an alert that is still animating
    // out is found even after a newer one has taken its place in the manager.
    int CountNamed(const std::string& name) {
        int n = 0;
        rt.ForEachObject([&](engine::GameObject* g) { n += g->name == name; }, true);
        return n;
    }
    // A frame lasts 0.05 s here: Frames(10) is half a second, enough for the pop-out animation to
    // end.
    void Frames(int n) { rt.RunFrames(n, 0.05f); }

    engine::Runtime rt;
    engine::GameObject* root = nullptr;
    int sink = 0;
    std::vector<std::string> errors, lines;
};

// The loading screen sits on the mask root, while an ordinary screen such as the age notice goes
// to the content root. ShellLayers below checks which of the two roots draws on top.
TEST_F(ShellScreens, LoadingScreenIsUpOnTheMaskLayer) {
    ASSERT_NE(LoadingUI::Instance, nullptr);
    EXPECT_TRUE(UIManager::IsActive(eUIType::LoadingUI));
    EXPECT_EQ(LoadingUI::Instance->transform()->parent(), UIManager::Instance()->maskRoot->transform());
    UIManager::Show(eUIType::AgeUI);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::AgeUI)->transform()->parent(),
              UIManager::Instance()->contentRoot->transform());
}

// The logo is art: its image names the sprite, which draws as a named placeholder until the art
// exists; no text of the loading screen makes up a title.
TEST_F(ShellScreens, LoadingLogoIsItsSpriteNotAText) {
    ASSERT_NE(LoadingUI::Instance, nullptr);
    engine::Transform* logo = LoadingUI::Instance->transform()->Find("Logo");
    ASSERT_NE(logo, nullptr);
    auto* image = logo->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "logo");
    EXPECT_EQ(logo->gameObject()->GetComponentInChildren<engine::Text>(true), nullptr);
}

// A button shows only if its action was given: no actions hide both, one action brings back
// confirm alone. The second call must also undo the hidden state left by the first, because it
// refills the same object.
TEST_F(ShellScreens, AlertWithoutActionsHasNoButtonsAndIsReused) {
    AlertUI::ShowAlertWindow("提示", "网络错误");
    AlertUI* a = Alert();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->btn_confirm->gameObject()->activeSelf());
    EXPECT_FALSE(a->btn_cancel->gameObject()->activeSelf());
    EXPECT_EQ(a->txt_title->text(), "提示");

    int confirmed = 0;
    AlertUI::ShowAlertWindow("警告", "再试一次", [&] { ++confirmed; });
    EXPECT_EQ(Alert(), a) << "the open alert is refilled";
    EXPECT_EQ(CountNamed("AlertUI"), 1);
    EXPECT_EQ(a->txt_desc->text(), "再试一次");
    EXPECT_TRUE(a->btn_confirm->gameObject()->activeSelf());
    EXPECT_FALSE(a->btn_cancel->gameObject()->activeSelf());
    // One frame lets start hooks run before the button is pressed.
    Frames(1);
    a->btn_confirm->Press();
    EXPECT_EQ(confirmed, 1);
    EXPECT_NE(Alert(), nullptr) << "the alert does not close itself";
}

TEST_F(ShellScreens, CloseRules) {
    // Building the shell may already have logged something, and the next check compares the whole
    // list, so it has to start empty. Closing a form that is not open must log this one line and
    // nothing more.
    lines.clear();
    UIManager::Close(eUIType::CertificateUI);
    EXPECT_EQ(lines, (std::vector<std::string>{"Close CertificateUI"}));

    AlertUI::ShowAlertWindow("a", "b", [] {});
    CertificateUI::ShowCertificateUI([](const std::string&, const std::string&) {});
    UIManager::CloseExcept(eUIType::AlertUI);
    Frames(10);  // the pop-out animation ends in "Finished"
    EXPECT_TRUE(UIManager::IsActive(eUIType::AlertUI));
    EXPECT_FALSE(UIManager::IsActive(eUIType::CertificateUI));
    // Being inactive in the manager is not enough; the object itself has to be gone once the
    // animation ends.
    EXPECT_EQ(CountNamed("CertificateUI"), 0);
}

// Closing takes time, so two alerts can exist at once. The one on its way out must not be
// refilled, or the new message would vanish with it; and when it ends it must not unregister its
// successor, which has the same type.
TEST_F(ShellScreens, AlertReopenedWhileClosingMakesASecondOne) {
    AlertUI::ShowAlertWindow("a", "old", [] {});
    AlertUI* old = Alert();
    AlertUI::CloseUI();
    // The old alert may still be read here because closing has only begun. After the frames below
    // it is destroyed, so the pointer is not touched again.
    EXPECT_TRUE(old->isClosing());
    AlertUI::ShowAlertWindow("a", "new", [] {});
    AlertUI* fresh = Alert();
    EXPECT_NE(fresh, old);
    Frames(10);
    EXPECT_EQ(Alert(), fresh) << "the old one's end leaves the new one registered";
    EXPECT_EQ(CountNamed("AlertUI"), 1);
    AlertUI::CloseUI();
    Frames(10);
    EXPECT_EQ(Alert(), nullptr);
    EXPECT_EQ(CountNamed("AlertUI"), 0);
}

// Three ways for Show to fail: no template under that name, a template whose object lacks the
// screen component, and a template that asks for itself. The first two must leave the callback
// uncalled, so callers cannot count on it always running.
TEST_F(ShellScreens, MissingTemplateOrComponentIsLogged) {
    bool called = false;
    UIManager::Show("BulletinUI", [&](UIBase*) { called = true; });
    engine::Templates::Register("UI/Broken", [](engine::Transform* p) {
        return engine::GameObject::Create("Broken", p);
    });
    UIManager::Show("Broken", [&](UIBase*) { called = true; });
    EXPECT_FALSE(called);
    // Matches whole messages, not parts of them, so a change in the logged wording breaks these
    // checks.
    auto has = [&](const std::string& s) { return std::find(errors.begin(), errors.end(), s) != errors.end(); };
    EXPECT_TRUE(has("BulletinUI 加载失败"));
    EXPECT_TRUE(has("Broken 组件丢失"));
    // A template that opens itself while it is being made is refused.
    engine::Templates::Register("UI/Loop", [](engine::Transform* p) {
        // This inner call arrives while the outer Show is still inside the factory. Without the
        // refusal, the factory would call itself without end.
        UIManager::Show("Loop");
        return engine::GameObject::Create("Loop", p);
    });
    UIManager::Show("Loop");
    EXPECT_TRUE(has("Loop 加载中"));
}

// The last character is a check digit over the first 17. For 11010519491231002X the weighted sum
// is 167, and 167 mod 11 = 2 stands for X, accepted in either case; ending in 1 instead is
// refused. Lengths 17 and 19, a doubled X and empty text are refused as well.
TEST(CertificateCheck, IdNumbers) {
    struct Case {
        const char* id;
        bool ok;
    } cases[] = {
        {"11010519491231002X", true},  {"11010519491231002x", true},  {"110105194912310021", false},
        {"440308199901011238", false}, {"440308199901011234", true},  {"010105194912310021", false},
        {"10010519491231002X", false}, {"110105194902300029", false}, {"11010519491231002", false},
        {"11010519491231002X1", false}, {"1101051949123100XX", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CertificateUI::CheckIDFormat(c.id), c.ok) << c.id;
}

// Three submits walk through the checks in order: a valid number without a name stops at the name,
// a name with a wrong check digit stops at the number, and only the third reaches the callback.
// The alert from the first refusal stays open and is refilled by the second.
TEST_F(ShellScreens, CertificateSubmitChecksNameThenId) {
    std::vector<std::pair<std::string, std::string>> got;
    CertificateUI::ShowCertificateUI([&](const std::string& id, const std::string& name) { got.push_back({id, name}); });
    CertificateUI* form = CertificateUI::Instance;
    ASSERT_NE(form, nullptr);
    form->inputID->SetText("11010519491231002X");
    form->SubmitButtonClicked();
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->txt_title->text(), "认证失败");
    EXPECT_EQ(Alert()->txt_desc->text(), "无效姓名");
    form->inputName->SetText("张三");
    form->inputID->SetText("110105194912310021");
    form->SubmitButtonClicked();
    EXPECT_EQ(Alert()->txt_desc->text(), "身份证号码无效");
    form->inputID->SetText("11010519491231002X");
    form->SubmitButtonClicked();
    // One entry after three submits shows that the refused ones never reached the caller. The
    // callback takes the number first and the name second.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, "11010519491231002X");
    EXPECT_EQ(got[0].second, "张三");
    EXPECT_TRUE(UIManager::IsActive(eUIType::CertificateUI)) << "the caller closes the form";
}

TEST_F(ShellScreens, AgeNoticeText) {
    LoadingUI::ShowAgeAlert();
    auto* age = dynamic_cast<AgeUI*>(UIManager::GetShowInstance(eUIType::AgeUI));
    ASSERT_NE(age, nullptr);
    auto* alert = age->GetComponentInChildren<AgeAlert>();
    ASSERT_NE(alert, nullptr);
    const std::string& text = alert->content->text();
    std::string indent;
    for (int i = 0; i < 16; ++i) indent += "\u3000";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(text.rfind(indent + "本游戏是一款剧本杀题材的休闲模拟经营游戏", 0), 0u);
    EXPECT_NE(text.find("\n" + indent + "其他时段将不能进入游戏。"), std::string::npos);
    // Four line breaks, so the notice has five lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    Frames(1);
    age->confirm->Press();
    Frames(10);
    EXPECT_FALSE(UIManager::IsActive(eUIType::AgeUI));
}

// Ten frames of 0.05 s make the half second between two labels. The dots go 0, 1, 2, 3 and back to
// 0, so the fifth sample equals the first.
TEST_F(ShellScreens, LoadingLabelCyclesEveryHalfSecond) {
    std::vector<std::string> seen;
    auto* label = LoadingUI::Instance->text_Loading.get();
    seen.push_back(label->text());
    for (int i = 0; i < 4; ++i) {
        rt.RunFrames(10, 0.05f);
        seen.push_back(label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"加载中", "加载中.", "加载中..", "加载中...", "加载中"}));
    LoadingUI::SetStatus("资源检查中");
    LoadingUI::UpdateProgressPercent(0.5f);
    EXPECT_EQ(LoadingUI::Instance->text_status->text(), "资源检查中");
    EXPECT_FLOAT_EQ(LoadingUI::Instance->ProgressSlider->value(), 0.5f);
    // Late progress reports can arrive after the screen is gone. Instance must be null by then,
    // and the static setters have to accept that.
    engine::Object::Destroy(LoadingUI::Instance->gameObject());
    Frames(1);
    EXPECT_EQ(LoadingUI::Instance, nullptr);
    LoadingUI::SetStatus("x");  // no screen: nothing happens
    LoadingUI::UpdateProgressDesc("x");
}

// On carrier data the download waits for the player's consent. The size is given in bytes: 5.5 x
// 1024 x 1024 is shown as 5.50MB.
TEST_F(ShellScreens, DownloadAsksFirstOffTheLocalNetworkAndReportsFailure) {
    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    std::vector<bool> results;
    LoadingUI::DownloadResources({"nowhere"}, 5.5f * 1024 * 1024, [&](bool ok) { results.push_back(ok); });
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->txt_title->text(), "游戏更新");
    EXPECT_EQ(Alert()->txt_desc->text(), "本次更新大小为5.50MB");
    EXPECT_FALSE(Alert()->btn_cancel->gameObject()->activeSelf());
    Frames(1);
    Alert()->btn_confirm->Press();
    Frames(20);
    // No content server here: the download fails and the player is told.
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->txt_title->text(), "下载失败");
    EXPECT_EQ(Alert()->txt_desc->text(), "下载失败，请重试");
    // The caller hears of the failure only when the player confirms the second alert, and then
    // exactly once.
    EXPECT_TRUE(results.empty());
    Alert()->btn_confirm->Press();
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(LoadingUI::Instance->isLoading);
    EXPECT_TRUE(LoadingUI::Instance->hasFinished);
    // A new download starts from a clean state.
    LoadingUI::Instance->text_progress->SetText("old");
    LoadingUI::Instance->StartDownLoad({"nowhere"});
    EXPECT_EQ(LoadingUI::Instance->text_status->text(), "资源更新中");
}

}  // namespace

namespace {

// A bare runtime without the sink or the prepared shell of ShellScreens, so the test installs and
// builds the screens itself.
class ShellLayers : public kitchen_test::Test {
protected:
    engine::Runtime rt;
};

TEST_F(ShellLayers, FormsAndAlertsDrawAboveTheLoadingScreen) {
    InstallShellScreens();
    engine::GameObject* root = engine::GameObject::Create("LoadingRoot");
    BuildShellScreens(*root);
    UIManager::Show(eUIType::AlertUI);
    UIManager::Show(eUIType::CertificateUI);
    // Later siblings draw on top.
    auto* mgr = UIManager::Instance();
    // Swapping the order in which the two roots are created would hide alerts behind the loading
    // screen.
    EXPECT_LT(mgr->maskRoot->transform()->GetSiblingIndex(), mgr->contentRoot->transform()->GetSiblingIndex());
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::AlertUI)->transform()->parent(), mgr->contentRoot->transform());
}

}  // namespace
