// The settings screen, the shop-name dialog and the statistics block.
#include "game/ui/setting/setting_ui.h"
#include "shell/login_rsp.h"

#include <filesystem>

#include "engine/render/text_metrics.h"
#include "engine/services/preferences.h"
#include "framework/native/native_api.h"
#include "game/consts/const.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/extensions/game_random.h"
#include "game/managers/game_date_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/setting_switcher.h"
#include "tests/game/ui/ui_test_support.h"
#include "tests/shell/shell_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// The tests drive the real screens on top of a fresh save document and a preferences folder of
// their own. Open brings a screen up, Click presses its buttons past the debounce, and Child and
// ToastShown find what the screen classes do not expose as fields.
class SettingTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        dir = shell_test::MakeTempDir();
        ASSERT_FALSE(dir.empty());
        // Preferences are written to a new temporary folder for each test, so no test reads what
        // another one saved.
        engine::PlayerPrefs::Open(dir);
        engine::Application::version = "3.8.0";
        // The save document and the config tables are static and outlive the fixture, so they are
        // reset here and once more in TearDown.
        PlayerData::ResetForTests();
        Configs::ResetForTests();
        RegisterSettingTemplates();
        Manager();
        CloudPlayerData& doc = PlayerData::data();
        doc.userName = "巷口小厨";
        doc._id = "u-10086";
        // Level 1 is just below the level 2 that gift codes need; tests that want the button raise
        // it themselves.
        doc.sensitiveData->sceneLevel = 1;
    }
    void TearDown() override {
        Configs::ResetForTests();
        PlayerData::ResetForTests();
        engine::PlayerPrefs::Close();
        // With an error code the removal reports a failure instead of throwing, so the base
        // TearDown below still runs.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        UITest::TearDown();
    }
    template <typename T>
    T* Open(const char* name) {
        // The callback fills this local by reference, so the screen has to arrive within Show or
        // the one frame that follows; otherwise the caller gets null.
        T* shown = nullptr;
        UIManager::Show<T>(name, [&shown](T* ui) { shown = ui; });
        Frames(1);
        return shown;
    }
    bool ToastShown(const std::string& text) {
        bool found = false;
        rt.ForEachObject([&](engine::GameObject* g) {
            // The item's own active flag is checked as well as its text, so a switched-off message
            // item with the same words does not count as a toast on screen.
            if (auto* item = g->GetComponent<MessageItem>(); item && g->activeSelf() && item->content &&
                                                              item->content->text() == text)
                found = true;
        }, true);
        return found;
    }
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Active(engine::GameObject* g) { return g && g->activeSelf(); }
    void Click(ButtonExt* b) {
        ASSERT_NE(b, nullptr);
        // 15 frames of 1/60 s make 0.25 s, a little more than the 0.2 s window.
        Frames(15, 1.0f / 60);  // a click within 0.2 s of the last one (or of the start) is dropped
        // The handler is called directly and not through a tap on the screen, so a test can also
        // click buttons that are hidden.
        b->OnClicked();
    }
    // The path starts at the screen's own root. A path that is not there gives null, which Active
    // reads as inactive.
    engine::GameObject* Child(UIBase* ui, const std::string& path) {
        engine::Transform* t = ui->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::string dir;
};

TEST_F(SettingTest, TheScreenShowsTheNameTheIdOrTheSignInAndTheGiftCodeByStoreLevel) {
    struct Case {
        const char* what;
        std::optional<std::string> openId;
        int level;
        bool idShown, giftCode;
        const char* logged;
    };
    // An open id that is absent and one that is empty must both count as not signed in. Levels 1
    // and 2 stand on the two sides of the gift-code limit.
    const Case cases[] = {
        {"no open id, level 1", std::nullopt, 1, false, false, "【SettingUI】:openId: absent"},
        {"an empty open id, level 2", std::string(), 2, false, true, "【SettingUI】:openId: absent"},
        {"signed in, level 1", std::string("oWx-secret-openid"), 1, true, false, "【SettingUI】:openId: present"},
        {"signed in, level 5", std::string("oWx-secret-openid"), 5, true, true, "【SettingUI】:openId: present"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, so the count of 1 below belongs to this opening alone.
        logs.clear();
        CloudPlayerData& doc = PlayerData::data();
        doc.openId = c.openId;
        // The condition asks whether the optional is set, not whether it holds text. In the second
        // case the open id is "" and the display id still gets a value.
        doc.fakeId = c.openId ? std::optional<std::string>("Fk9+shown-id") : std::nullopt;
        doc.sensitiveData->sceneLevel = c.level;
        auto* s = Open<SettingUI>(eUIType::SettingUI);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Text_Name->text(), "巷口小厨");
        EXPECT_EQ(s->Text_Version->text(), "3.8.0");
        // For the same reason the second case expects a filled label, although the row around it
        // is hidden.
        EXPECT_EQ(s->Text_ID->text(), c.openId ? "Fk9+shown-id" : "") << "the display id, not the open id";
        EXPECT_EQ(Active(s->Text_ID->transform()->parent()->gameObject()), c.idShown) << "the id row";
        EXPECT_EQ(Active(Child(s, "Panel/Player/CopyButton")), c.idShown);
        // The sign-in button and the id row exclude each other: exactly one of them is active in
        // every case.
        EXPECT_EQ(Active(s->Btn_Login.get()), !c.idShown);
        EXPECT_EQ(Active(s->Btn_GiftCode.get()), c.giftCode);
        EXPECT_FALSE(Active(s->Btn_Subscribe.get()));
        EXPECT_FALSE(Active(s->Btn_RedBook.get()));
        EXPECT_FALSE(Active(s->Btn_WeiBo.get()));
        EXPECT_EQ(CountLogged(c.logged), 1);
        // The open id may be logged only as present or absent, so its value must not turn up in
        // any line.
        for (const auto& l : logs) EXPECT_EQ(l.text.find("oWx-secret-openid"), std::string::npos) << l.text;
        UIManager::Close(eUIType::SettingUI);
        // The closing has to finish before the next case opens the screen again under the same
        // name.
        Frames(60);
    }
}

TEST_F(SettingTest, SignInShowsTheSaveIdOnSuccessAndOnlyFreesTheButtonOtherwise) {
    std::vector<SettingUI::LoginCallback> asked;
    SettingUI::login = [&asked](SettingUI::LoginCallback cb) { asked.push_back(std::move(cb)); };
    PlayerData::data().fakeId = std::nullopt;
    auto* s = Open<SettingUI>(eUIType::SettingUI);
    ASSERT_NE(s, nullptr);
    Click(s->Btn_Login.get());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(s->Btn_Login->interactable()) << "no second sign-in while one is under way";
    // No value stands for a sign-in that failed. The button becomes usable again and the id row
    // stays hidden.
    asked[0](std::nullopt);
    EXPECT_TRUE(s->Btn_Login->interactable());
    EXPECT_TRUE(Active(s->Btn_Login.get()));
    EXPECT_FALSE(Active(Child(s, "Panel/Player/IdRow")));

    // The handler is called without Click here, so no frames pass and the debounce plays no part.
    s->ButtonLoginClicked();
    ASSERT_EQ(asked.size(), 2u);
    asked[1](std::string(""));
    EXPECT_TRUE(Active(s->Btn_Login.get())) << "an empty id is a cancelled sign-in";

    s->ButtonLoginClicked();
    asked[2](std::string("oWx-new"));
    // The open id that was handed over, "oWx-new", is not shown either; the label takes _id from
    // the save document set up by the fixture.
    EXPECT_EQ(s->Text_ID->text(), "u-10086") << "the save's id, not the display id";
    EXPECT_TRUE(Active(Child(s, "Panel/Player/IdRow")));
    EXPECT_TRUE(Active(Child(s, "Panel/Player/CopyButton")));
    EXPECT_FALSE(Active(s->Btn_Login.get()));
    EXPECT_TRUE(s->Btn_Login->interactable());
}

TEST_F(SettingTest, ASignInThatDoesNotHappenGivesTheButtonBack) {
    // The facade answers at once when the shell already has an open id.
    Tolmek_Main::BridgeData::loginRsp.open_id = "oWx-known";
    // SettingUI::login is not replaced in this test, so the click goes through the facade with the
    // open id set above.
    auto* s = Open<SettingUI>(eUIType::SettingUI);
    ASSERT_NE(s, nullptr);
    Click(s->Btn_Login.get());
    EXPECT_TRUE(s->Btn_Login->interactable());
    EXPECT_TRUE(Active(s->Btn_Login.get()));
    EXPECT_FALSE(Logged(engine::LogType::Warning, "not built yet: SDKManager.Login"));
}

TEST_F(SettingTest, GiftCodesBelowStoreLevel2AreRefusedWithAToast) {
    auto* s = Open<SettingUI>(eUIType::SettingUI);
    ASSERT_NE(s, nullptr);
    Click(s->Btn_GiftCode.get());
    // The refusal comes before the screen is asked for, so nothing has started to load.
    EXPECT_FALSE(UIManager::IsLoading(eUIType::GiftCodeUI));
    Frames(2);
    EXPECT_TRUE(ToastShown("需要店铺等级达到街旁红店"));
    PlayerData::data().sensitiveData->sceneLevel = 2;
    Click(s->Btn_GiftCode.get());
    // Only the request is checked here, not that the screen comes up.
    EXPECT_TRUE(UIManager::IsLoading(eUIType::GiftCodeUI)) << "the gift-code screen is asked for";
}

TEST_F(SettingTest, TheHiddenLinksOnlyLogAndTheCopyButtonCopiesTheShownId) {
    PlayerData::data().openId = "oWx";
    PlayerData::data().fakeId = "Fk9";
    auto* s = Open<SettingUI>(eUIType::SettingUI);
    ASSERT_NE(s, nullptr);
    // These three buttons are hidden on the screen, and the clicks reach them only because Click
    // calls the handler itself.
    Click(s->Btn_RedBook.get());
    Click(s->Btn_WeiBo.get());
    Click(s->Btn_Subscribe.get());
    EXPECT_EQ(CountLogged("【SettingUI】:Btn_RedBookClicked"), 1);
    EXPECT_EQ(CountLogged("【SettingUI】:Btn_WeiBoClicked"), 1);
    EXPECT_EQ(s->ButtonCopy->gameObject()->name, "CopyButton");
    // The last clipboard text is static, so it is cleared to make sure that the value below comes
    // from this click.
    NorraModules::BaseNativeAPI::lastClipboardText.clear();
    Click(s->ButtonCopy.get());
    // "Fk9" is the display id; the open id "oWx" must not reach the clipboard.
    EXPECT_EQ(NorraModules::BaseNativeAPI::lastClipboardText, "Fk9");
    Click(s->ButtonClose.get());
    EXPECT_TRUE(s->isClosing());
}

TEST_F(SettingTest, ShopNamesAreCutAtSixteenUnitsWithChineseCharactersCountingTwo) {
    // Nine Chinese characters weigh 18 and lose the last one. Fifteen letters and 中 weigh 17, and
    // since a character is never split the result stops at 15. In the punctuation case 3 and 7
    // times 2 make 17, so 七 is dropped and 15 remain.
    const std::pair<std::string, std::string> cases[] = {
        {"一二三四五六七八九", "一二三四五六七八"},
        {"abcdefghijklmno中", "abcdefghijklmno"},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"ab一二三四五六七c", "ab一二三四五六七"},
        {"一二三四五六七八a", "一二三四五六七八"},
        {"一二三四五六七ab", "一二三四五六七ab"},
        {"一二三四五六七abc", "一二三四五六七ab"},
        {"，。！一二三四五六七", "，。！一二三四五六"},  // full-width punctuation weighs 1
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(NameUI::CutName(in), out) << in;
    EXPECT_EQ(NameUI::CutName(NameUI::DefaultShopName()), NameUI::DefaultShopName());
    // Eight characters weigh 16 at most, so the default name fits whatever it is made of.
    EXPECT_EQ(engine::DecodeUtf8(NameUI::DefaultShopName()).size(), 8u);
}

TEST_F(SettingTest, RenamingFromTheSettingsScreenSavesTheNameAndRefreshesIt) {
    auto* s = Open<SettingUI>(eUIType::SettingUI);
    ASSERT_NE(s, nullptr);
    Click(s->ButtonChangeName.get());
    Frames(2);
    auto* n = UIManager::GetShowInstance<NameUI>(eUIType::NameUI);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(Active(n->CloseButton.get())) << "the rename dialog can be closed";
    EXPECT_EQ(n->NameInputField->text(), "巷口小厨");
    // Ten characters go in to prove that the cut happens in the field itself, before the confirm
    // button is pressed.
    n->NameInputField->SetText("一二三四五六七八九十");
    EXPECT_EQ(n->NameInputField->text(), "一二三四五六七八") << "cut on every change";
    // The counter is static and may already have moved, so the test compares with its value before
    // the click.
    int64_t saves = PlayerData::wholeSaveCount;
    Click(n->Btn_Sure.get());
    EXPECT_EQ(PlayerData::data().userName, "一二三四五六七八");
    EXPECT_TRUE(n->isClosing());
    // The name in memory changes with the click, but the save and the stored key are checked only
    // once the dialog has gone.
    Frames(12);  // the dialog is gone after this
    EXPECT_EQ(PlayerData::wholeSaveCount, saves + 1) << "the new name is saved with the whole save";
    EXPECT_EQ(PlayerDataKeys::GetString(Const::userName), "一二三四五六七八");
    EXPECT_EQ(s->Text_Name->text(), "一二三四五六七八") << "the settings screen follows the rename";
}

TEST_F(SettingTest, TheNamingDialogOfTheGuideSavesTheDefaultNameForAnEmptyField) {
    // Without a saved name the dialog offers the default one, which is then removed from the field
    // to test the empty case.
    PlayerData::data().userName = std::nullopt;
    int called = 0;
    auto* n = Open<NameUI>(eUIType::NameUI);
    ASSERT_NE(n, nullptr);
    n->SetData([&called] { ++called; });
    EXPECT_FALSE(Active(n->CloseButton.get())) << "hidden unless the opener shows it";
    EXPECT_EQ(n->NameInputField->text(), NameUI::DefaultShopName());
    n->NameInputField->SetText("");
    Click(n->Btn_Sure.get());
    EXPECT_EQ(PlayerData::data().userName, NameUI::DefaultShopName());
    // The opener's callback runs exactly once, also when the field was empty and the default had
    // to step in.
    EXPECT_EQ(called, 1);
}

TEST_F(SettingTest, ARandomNameComesFromTheShopNameTableAndKeepsTheLengthRule) {
    // The names in this table are keys into the Language table below. The second one is ten
    // characters long on purpose, so that the random choice meets the length rule.
    Configs::InjectCacheData("ShopName",
                             "##Header##|id|name\r\n##Type##|string|string\r\n1|shopname_1\r\n2|shopname_2\r\n");
    Configs::InjectCacheData("Language", "##Header##|id|Chinese\r\n##Type##|string|string\r\n"
                                         "shopname_1|福满楼\r\nshopname_2|一二三四五六七八九十\r\n");
    auto* n = Open<NameUI>(eUIType::NameUI);
    ASSERT_NE(n, nullptr);
    GameRandom::scriptedInt = [](int32_t, int32_t) { return 0; };
    Click(n->Btn_RandomName.get());
    EXPECT_EQ(n->NameInputField->text(), "福满楼");
    // The upper bound is exclusive, so max - 1 picks the last row, here shopname_2.
    GameRandom::scriptedInt = [](int32_t, int32_t max) { return max - 1; };
    Click(n->Btn_RandomName.get());
    EXPECT_EQ(n->NameInputField->text(), "一二三四五六七八");
    Click(n->CloseButton.get());
    // The random names only ever reached the field; the save document still has the name from
    // SetUp.
    EXPECT_EQ(PlayerData::data().userName, "巷口小厨") << "closing saves nothing";
}

TEST_F(SettingTest, TheStatisticsAreFilledOnceWhenTheBlockStarts) {
    // The four totals differ, so a label wired to the wrong one would show. In order they are
    // likes, gifts, skills and bad reviews.
    SettingUI::evaluateTotals = [] { return SettingUI::EvaluateTotals{12, 3, 45, 6}; };
    GameDateManager::instance()->TotalDays = 27;
    auto canvas = engine::ui::RootCanvas("Canvas", 0);
    StatisticPanel* panel = StatisticPanel::Build(canvas);
    // The block fills its labels when it starts, which takes a frame after Build.
    Frames(1);
    EXPECT_EQ(panel->Txt_UserName->text(), "巷口小厨");
    EXPECT_EQ(panel->Txt_TotalLikeCount->text(), "12");
    EXPECT_EQ(panel->Txt_TotalGiftCount->text(), "3");
    EXPECT_EQ(panel->Txt_TotalSkillCount->text(), "45");
    EXPECT_EQ(panel->Txt_TotalBadCount->text(), "6");
    EXPECT_EQ(panel->Txt_TotalDayCount->text(), "27");
    GameDateManager::instance()->TotalDays = 28;
    PlayerData::data().userName = "改了";
    Frames(5);
    EXPECT_EQ(panel->Txt_TotalDayCount->text(), "27") << "it does not follow later changes";
    EXPECT_EQ(panel->Txt_UserName->text(), "巷口小厨");
}

TEST_F(SettingTest, TheMainScreensSettingsButtonOpensTheSettingsScreen) {
    // The fixture registers the setting templates only, so this test adds the main screen's own.
    MainUI::RegisterTemplate();
    auto* main = Open<MainUI>(eUIType::MainUI);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->Btn_Setting.get(), nullptr);
    Click(main->Btn_Setting.get());
    Frames(2);
    EXPECT_TRUE(UIManager::IsActive(eUIType::SettingUI));
    EXPECT_NE(UIManager::GetShowInstance<SettingUI>(eUIType::SettingUI), nullptr);
}

TEST_F(SettingTest, TheSwitchesOfTheTemplateFlipTheirSettings) {
    // The settings are stored before the screen opens, since the switches are expected to show
    // these values from the start. One checked switch begins on and the other off, so both
    // directions of the flip are covered.
    PlayerDataKeys::SetMusic(true);
    PlayerDataKeys::SetSound(true);
    PlayerDataKeys::SetHaptic(false);
    PlayerDataKeys::SetEco(false);
    auto* s = Open<SettingUI>(eUIType::SettingUI);
    ASSERT_NE(s, nullptr);
    auto* music = Child(s, "Panel/Music")->GetComponent<SettingSwitcher>();
    auto* eco = Child(s, "Panel/Eco")->GetComponent<SettingSwitcher>();
    ASSERT_TRUE(music && eco);
    EXPECT_TRUE(Active(music->On.get()));
    EXPECT_TRUE(Active(eco->Off.get()));
    Click(music->Button.get());
    Click(eco->Button.get());
    EXPECT_FALSE(PlayerDataKeys::Music());
    EXPECT_TRUE(PlayerDataKeys::Eco());
    EXPECT_TRUE(Active(music->Off.get()));
    EXPECT_TRUE(Active(eco->On.get()));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
