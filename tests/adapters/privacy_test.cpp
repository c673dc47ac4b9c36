// The consent dialog at start-up, the game store's update module and what the modules register at
// the program's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adapters/modules.h"
#include "adapters/privacy/privacy_helper.h"
#include "adapters/taptap/taptap_helper.h"
#include "adapters/wechatapp/wechat_app_store.h"
#include "engine/core/load_methods.h"
#include "engine/platform/overlays.h"
#include "engine/platform/privacy.h"
#include "engine/ui/text.h"
#include "framework/ads/ad_manager.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "platform_test_support.h"

namespace NorraModules {
namespace {

using engine::platform::Overlays;
using engine::platform::PrivacyDialog;

// Adds the shipped content folder and two recorders to the platform fixture: calls collects the
// names of the bridge's Android calls, opened the addresses handed to openUrl. The tests read
// these lists instead of causing outside effects.
class ConsentTest : public platform_test::PlatformTest {
protected:
    void SetUp() override {
        // The base goes first: it creates the runtime and opens preferences in a new folder, so
        // each test begins with no remembered consent.
        PlatformTest::SetUp();
        engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";
        BaseNativeAPI::androidCall = [this](const std::string& m, const std::vector<std::string>&) { calls.push_back(m); };
        PrivacyDialog::openUrl = [this](const std::string& url) { opened.push_back(url); };
    }
    // How many consent dialogs are open.
    int Dialogs() {
        // Counting, rather than finding one by name, lets a doubled dialog show up as 2.
        int n = 0;
        for (auto& name : Overlays::OpenNames()) n += name == "PrivacyDialog";
        return n;
    }
    // A missing overlay, label or text component gives an empty string, so a failed look-up ends
    // as a failed comparison and not as a null access.
    std::string Text(const char* overlay, const char* label) {
        auto* go = Overlays::Find(overlay);
        auto* t = go ? go->transform()->Find(std::string("Box/") + label) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    std::vector<std::string> calls, opened;
};

// Plays three starts on one device: refuse, agree, and no question at all. ResetForTests stands
// for the restart between them while the preferences stay open, so the stored answer carries over.
TEST_F(ConsentTest, RefusingEndsTheAppAndAsksAgainNextStartAgreeingIsRememberedForTheDevice) {
    PrivacyHelper::Show();
    PrivacyHelper::Show();  // a second start-up call while it is open
    runtime->Step(0.02f);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_TRUE(PrivacyHelper::isShow);
    EXPECT_EQ(Text("PrivacyDialog", "Txt_Title"), "用户协议及隐私政策");
    EXPECT_EQ(Text("PrivacyDialog", "Txt_Message"),
              "感谢您使用本游戏，在使用本游戏前，请您充分阅读并理解《用户协议》和《隐私政策》");

    ASSERT_TRUE(Overlays::Press("Btn_Cancel"));
    EXPECT_EQ(calls, std::vector<std::string>{"exit"});
    EXPECT_TRUE(runtime->quitRequested());
    // Refusal stores nothing, which is why the next start has to ask again.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("modules.privacy"));
    EXPECT_FALSE(PrivacyHelper::isShow);

    // The next start asks again; this time the player agrees.
    PrivacyHelper::ResetForTests();
    PrivacyHelper::Show();
    runtime->Step(0.02f);
    ASSERT_EQ(Dialogs(), 1);
    ASSERT_TRUE(Overlays::Press("Btn_Confirm"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("modules.privacy"), 1);
    // Still the single exit from the refusal: agreeing adds no bridge call.
    EXPECT_EQ(calls, std::vector<std::string>{"exit"});
    runtime->Step(0.02f);
    PrivacyHelper::ResetForTests();
    PrivacyHelper::Show();
    runtime->Step(0.02f);
    EXPECT_EQ(Dialogs(), 0) << "agreed once: never asked again on this device";
}

// First walks from the dialog to each legal page and back through the buttons, then calls Follow
// directly to try addresses the dialog does not contain, and last checks the rule for the remote
// host.
TEST_F(ConsentTest, TheLegalPagesOpenFromTheContentAndOnlyHttpsLeavesTheGame) {
    PrivacyHelper::Show();
    runtime->Step(0.02f);
    auto links = PrivacyDialog::Links(PrivacySupportConfig::localHtml());
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].text, "《用户协议》");
    EXPECT_EQ(links[0].href, "legal/Durnel/UserAgreement.html");
    EXPECT_EQ(links[1].href, "legal/Durnel/PrivacyPolicy.html");

    for (const char* link : {"Btn_Link0", "Btn_Link1"}) {
        ASSERT_TRUE(Overlays::Press(link)) << link;
        runtime->Step(0.02f);
        EXPECT_EQ(Dialogs(), 0) << "the dialog steps aside for its page";
        ASSERT_NE(Overlays::Find("PrivacyPage"), nullptr);
        // A numbered clause in the text shows that the page's content was loaded, not just an
        // empty overlay opened.
        EXPECT_NE(Text("PrivacyPage", "Txt_Page").find("1. "), std::string::npos);
        ASSERT_TRUE(Overlays::Press("Btn_Back"));
        runtime->Step(0.02f);
        EXPECT_EQ(Dialogs(), 1);
    }
    EXPECT_TRUE(opened.empty()) << "local pages never leave the game";

    // The links' rules.
    EXPECT_FALSE(PrivacyDialog::Follow("https://legal.example.com/Durnel/PrivacyPolicy.html", nullptr));
    // Follow returned false for this address too, although it was opened. Its result alone does
    // not tell an outside page from a refused link, so the recorded list has to be checked as
    // well.
    EXPECT_EQ(opened, std::vector<std::string>{"https://legal.example.com/Durnel/PrivacyPolicy.html"});
    // One case for each rule: plain http, climbing out of the content, climbing out from inside
    // legal, an absolute path, another scheme, a page that does not exist, and a content file that
    // is not a legal page.
    for (const char* refused : {"http://legal.example.com/Durnel/PrivacyPolicy.html", "../secret.html",
                                "legal/../../etc/passwd", "/etc/hosts.html", "javascript:alert(1)",
                                "legal/Durnel/Missing.html", "config/adapter_settings.json"}) {
        EXPECT_FALSE(PrivacyDialog::Follow(refused, nullptr)) << refused;
    }
    // Still only the https address from above, so none of the refused links reached openUrl.
    EXPECT_EQ(opened.size(), 1u);

    // The remote dialog reads the policy from the maker's host, over https only.
    AdapterSettings::Current().legalHost = "https://legal.example.com";
    EXPECT_EQ(PrivacySupportConfig::remoteHtml(), "https://legal.example.com/Durnel/PrivacyPolicy.html");
    AdapterSettings s;
    std::string why;
    EXPECT_FALSE(AdapterSettings::LoadFromJson(R"({"legalHost": "http://legal.example.com"})", s, &why));
    // Only the word is looked for, so the rest of the message may be reworded freely.
    EXPECT_NE(why.find("https"), std::string::npos);
}

// Follows UpdateApp from the installed bridge to the store's own dialog, once cancelled and once
// accepted. The counter must stay at 0 after the first and reach 1 after the second.
TEST_F(ConsentTest, TheStoreModuleInstallsItsBridgeWhoseUpdateIsTheStoresFlow) {
    AdapterSettings::Current().tapTapClientId = "client";
    // Forty characters are accepted as a token; the end of the test shows that a short token or an
    // empty client id is refused.
    AdapterSettings::Current().tapTapClientToken = std::string(40, 'a');
    StartTapTapModule();
    EXPECT_TRUE(engine::platform::StoreUpdate::started());
    EXPECT_EQ(NativeAPI::Inst()->Name(), "TapTap");
    // The bridge's name changes with the store module but the platform stays "android", so code
    // that asks for the platform sees no difference.
    EXPECT_EQ(NativeAPI::Inst()->Platform(), "android");
    NativeAPI::Inst()->UpdateApp();
    runtime->Step(0.02f);
    ASSERT_NE(Overlays::Find("StoreUpdate"), nullptr);
    ASSERT_TRUE(Overlays::Press("Btn_Cancel"));
    runtime->Step(0.02f);
    EXPECT_EQ(Overlays::Find("StoreUpdate"), nullptr);
    EXPECT_EQ(engine::platform::StoreUpdate::updatesOpened(), 0) << "cancel does nothing";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateApp"), 0) << "not the base bridge's store page";
    NativeAPI::Inst()->UpdateApp();
    ASSERT_TRUE(Overlays::Press("Btn_Update"));
    EXPECT_EQ(engine::platform::StoreUpdate::updatesOpened(), 1);

    // Clears the successful start first, so the two refusals below are tried afresh.
    engine::platform::StoreUpdate::ResetForTests();
    EXPECT_FALSE(engine::platform::StoreUpdate::Init("client", "too-short"));
    EXPECT_FALSE(engine::platform::StoreUpdate::Init("", std::string(40, 'a')));
}

// Checks the registrations by name for each moment, then runs them and looks at what they
// installed: the store, the default sign-in, the ad helper, the bridge and the consent dialog.
TEST_F(ConsentTest, TheModulesRegisterThemselvesForTheirMomentOfTheStart) {
    using engine::LoadMethods;
    EXPECT_EQ(LoadMethods::Names(LoadMethods::When::BeforeSceneLoad), std::vector<std::string>{"WeChatApp"});
    auto after = LoadMethods::Names(LoadMethods::When::AfterSceneLoad);
    // Sorting keeps the check independent of the registration order. Capitals sort before small
    // letters, so "privacy" comes last.
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, (std::vector<std::string>{"TapTap", "TopOn", "privacy"}));

    LoadMethods::Run(LoadMethods::When::BeforeSceneLoad);
    ASSERT_NE(RegisteredWeChatAppStore(), nullptr);
    EXPECT_EQ(AuthManager::Inst()->GetDefaultSignIn(), "WeChat");
    LoadMethods::Run(LoadMethods::When::AfterSceneLoad);
    // The repeated run must leave the same state: the checks below still find one consent dialog
    // and the same helpers.
    LoadMethods::Run(LoadMethods::When::AfterSceneLoad);  // once per program
    runtime->Step(0.02f);
    EXPECT_EQ(AdManager::Inst()->GetAdHelper()->GetName(), "TopOn");
    EXPECT_EQ(NativeAPI::Inst()->Name(), "TapTap");
    EXPECT_EQ(Dialogs(), 1);
}

}  // namespace
}  // namespace NorraModules
