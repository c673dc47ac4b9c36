// The road from the login reply to the main screen, against the local server with injected faults.
#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/entry/entry_test_support.h"
#include "game/events/event_manager.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/customer_group_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

using namespace Tolmek_HotFix;
using Tolmek_Main::LoadingUI;
using entry_test::EntryTest;

namespace {

// Walks the whole list instead of stopping at the first match, because the count needs them all.
// With several matches the last one is returned; with none, null and a count of 0. The count is
// overwritten, not added to, so one variable can serve repeated calls.
const engine::Analytics::Event* FindEvent(const std::string& name, int* count = nullptr) {
    const engine::Analytics::Event* found = nullptr;
    int n = 0;
    for (const auto& e : engine::Analytics::Events())
        if (e.name == name) {
            found = &e;
            ++n;
        }
    if (count) *count = n;
    return found;
}

}  // namespace

TEST_F(EntryTest, NewPlayerReachesTheMainScreenThroughTheStagesInOrder) {
    Certify();
    Launch();
    std::vector<std::string> statuses;
    int over99 = 0;
    std::vector<std::string> events;
    // Both listeners and the frame hook capture this test's locals by reference and are set before
    // RunUntil, so they can see the stages as they happen. The two listeners share one vector,
    // which is what makes the order of the events checkable.
    EventManager::AddListener<EventGuideFinished>(
        EventManager::Listener<EventGuideFinished>([&](EventGuideFinished&) { events.push_back("GuideFinished"); }));
    EventManager::AddListener<EventGameLoaded>(EventManager::Listener<EventGameLoaded>([&](EventGameLoaded&) {
        events.push_back("GameLoaded");
        // The world runs before the main screen's shown-callback.
        EXPECT_TRUE(Core::canTick);
        EXPECT_TRUE(CustomerGroupManager::instance()->hallSpawnerRunning());
    }));
    onFrame = [&] {
        // The loading screen disappears with the scene switch while frames still run, so the hook
        // has to stop reading it then.
        if (!LoadingUI::Instance) return;
        const std::string& s = LoadingUI::Instance->text_status->text();
        // Keeps changes only: empty text is skipped and a status shown for many frames is stored
        // once. A stage that came back after another one would be stored again and fail the
        // comparison below.
        if (!s.empty() && (statuses.empty() || statuses.back() != s)) statuses.push_back(s);
        const std::string& p = LoadingUI::Instance->text_progress->text();
        // The text and the slider are checked separately, as either could reach the end alone. The
        // limit sits just above 0.99 to allow for float rounding: 0.99 passes, 0.995 counts as a
        // frame too far.
        if (p.find("100%") != std::string::npos || LoadingUI::Instance->ProgressSlider->value() > 0.991f) ++over99;
    };
    ASSERT_TRUE(RunUntil(MainShown, 60));
    // Read before the extra 0.05 second step below, which would otherwise be counted into the
    // loading time expected of the report.
    double shownAt = runtime->time();

    EXPECT_EQ(statuses, (std::vector<std::string>{"资源检查中", "游戏配置初始化中", "Tavelle搭建中"}));
    EXPECT_EQ(over99, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"GuideFinished", "GameLoaded"}));
    // The shell is gone with its loading screen; the game's objects survived the scene switch.
    runtime->Step(0.05f);
    EXPECT_EQ(LoadingUI::Instance, nullptr);
    EXPECT_EQ(Tolmek_Main::StartUp::Instance, nullptr);
    EXPECT_NE(GameEntry::Instance, nullptr);
    EXPECT_TRUE(Core::GameLoaded);
    EXPECT_TRUE(LoadingManager::_MainSceneLoaded);
    EXPECT_TRUE(MapManager::instance()->mapRoot);
    // This has to hold before the birth points are read through the pointer, so it ends the test
    // instead of only recording a failure.
    ASSERT_TRUE(MapManager::instance()->mapPoints);
    EXPECT_GT(MapManager::instance()->mapPoints->BirthPoints->transform()->childCount(), 0);
    EXPECT_EQ(PlayerData::data().sensitiveData->guideStep, "125");
    EXPECT_EQ(ItemManager::instance()->GetItemData("1003", true)->count.Get(), 30) << "a new player's strength";
    // A missing id and an empty one both end up as an empty string here, so either fails the
    // check.
    EXPECT_FALSE(PlayerData::Unicode().value_or("").empty());
    engine::Transform* level = MainUI::Instance->Btn_Store->transform()->Find("Txt_Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject()->GetComponent<TextExt>()->text(), "Lv.1 路边小摊");
    // The main screen's music plays: daytime on a new game clock.
    ASSERT_NE(AudioManager::bgmPlayer(), nullptr);
    EXPECT_EQ(AudioManager::bgmPlayer()->clipName, "bgm_day");
    // The loading time is reported once, measured from the shell's creation.
    int reports = 0;
    const auto* loading = FindEvent("ta_loading", &reports);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(reports, 1);
    double duration = loading->properties.at("duration").get<double>();
    EXPECT_GT(duration, 0);
    EXPECT_NEAR(duration, shownAt - Tolmek_Main::BridgeData::startTime, 0.06);
    EXPECT_TRUE(log->Contains("配置表 加载完毕"));
    EXPECT_TRUE(log->Contains("主场景加载完毕"));
    EXPECT_TRUE(log->Contains("热更新结果=True"));
    // Running on keeps one main screen and one report.
    RunUntil([] { return false; }, 3);
    // Only the count matters here, so the returned event is ignored. A second report sent during
    // the extra seconds would make it 2.
    FindEvent("ta_loading", &reports);
    EXPECT_EQ(reports, 1);
}

// One row for an error code in the login reply: the alert title it leads to, and whether the
// stored preferences are cleared.
struct ErrorCase {
    int code;
    const char* title;
    bool wipes;
};

TEST_F(EntryTest, LoginErrorRepliesStopWithAnAlertWithoutButtons) {
    // Code 10004 clears the preferences and 10003 leaves them alone; the alert text comes from the
    // server's message in both rows.
    const ErrorCase cases[] = {{10004, "警告", true}, {10003, "提示", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Repeated in each round because the first row ends with the certificated key gone, and
        // the second row expects to find it.
        Certify();
        // A key unrelated to the login. Its loss in the first row shows that the whole store is
        // cleared, not just the certificate.
        engine::PlayerPrefs::SetString("keep.me", "x");
        // Removes the rule added by the row before, so that it cannot answer this row's login with
        // the wrong code.
        server->Faults().Clear();
        AddFault("Login", kitchen_server::FaultType::ErrorEnvelope, -1, c.code, "账号已被封禁");
        Launch();
        ASSERT_TRUE(RunUntil([] { return Alert() != nullptr; }, 10));
        // The condition is never true, so this simply lets three more seconds pass. The checks
        // after it then show that start-up stays stopped, not merely that it had not moved on yet.
        RunUntil([] { return false; }, 3);
        EXPECT_TRUE(AlertTitled(c.title));
        EXPECT_EQ(Alert()->txt_desc->text(), "账号已被封禁");
        EXPECT_FALSE(Visible(Alert()->btn_confirm));
        EXPECT_FALSE(Visible(Alert()->btn_cancel));
        EXPECT_EQ(engine::PlayerPrefs::HasKey("certificated"), !c.wipes);
        EXPECT_EQ(engine::PlayerPrefs::HasKey("keep.me"), !c.wipes);
        // Start-up stopped before the loading sequence.
        EXPECT_EQ(LoadingUI::Instance->text_status->text(), "");
        EXPECT_FALSE(MainShown());
        // Matches the full text and the Error type of a single line; a search for the text alone
        // would also accept it at another log level.
        bool loggedAtError = std::any_of(log->lines.begin(), log->lines.end(), [](const auto& l) {
            return l.type == engine::LogType::Error && l.text == "账号已被封禁";
        });
        EXPECT_TRUE(loggedAtError);
        Quit();
    }
}

TEST_F(EntryTest, ForcedUpdateOffersOnlyTheUpdate) {
    Certify();
    // Type 1 leaves the alert with the confirm button only. Type 2, used in the next test, shows
    // the cancel button as well.
    server->Functions().SetCloudConfig({{"updateType", 1}});
    Launch();
    ASSERT_TRUE(RunUntil([] { return AlertTitled("检测到新版"); }, 10));
    auto* alert = Alert();
    EXPECT_EQ(alert->txt_desc->text(), "快来体验最新版本吧！");
    EXPECT_TRUE(Visible(alert->btn_confirm));
    EXPECT_FALSE(Visible(alert->btn_cancel));
    alert->ConfirmButtonClicked();
    // Confirming opens the store but does not close the alert, so a second press must work too:
    // two presses, two openAppStore calls, and the same alert still showing.
    alert->ConfirmButtonClicked();
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(std::count(androidCalls.begin(), androidCalls.end(), "openAppStore"), 2);
    EXPECT_TRUE(AlertTitled("检测到新版"));
    EXPECT_EQ(LoadingUI::Instance->text_status->text(), "");
}

TEST_F(EntryTest, SkippedUpdateIsOfferedAgainAfterTheRealNameCheck) {
    // Certify is not called in this test, which is why the real-name form comes up once the first
    // offer is declined.
    server->Functions().SetCloudConfig({{"updateType", 2}});
    Launch();
    ASSERT_TRUE(RunUntil([] { return AlertTitled("检测到新版"); }, 10));
    ASSERT_TRUE(Visible(Alert()->btn_cancel));
    Alert()->CancleButtonClicked();
    ASSERT_TRUE(RunUntil([] { return Tolmek_Main::CertificateUI::Instance != nullptr; }, 5));
    auto* form = Tolmek_Main::CertificateUI::Instance;
    form->inputName->SetText("张三");
    form->inputID->SetText(entry_test::kValidId);
    form->SubmitButtonClicked();
    ASSERT_TRUE(RunUntil([] { return engine::PlayerPrefs::HasKey("certificated"); }, 10));
    // Both offers have the same title. Excluding an alert that is closing keeps the first offer
    // from being taken for the second.
    ASSERT_TRUE(RunUntil([] { return AlertTitled("检测到新版") && !Alert()->isClosing(); }, 10));
    Alert()->CancleButtonClicked();
    EXPECT_TRUE(RunUntil(MainShown, 60));
}

TEST_F(EntryTest, RealNameFormStaysUntilTheServerAcceptsTheCheck) {
    // The number must pass the form's own format check, or the refusal tested below might come
    // from the form and not from the server.
    ASSERT_TRUE(Tolmek_Main::CertificateUI::CheckIDFormat(entry_test::kValidId));
    // The fault applies once: the first submission is refused and the second, with the same name
    // and number, goes through.
    AddFault("Certificate", kitchen_server::FaultType::ErrorEnvelope, 1, 10002, "身份信息不匹配");
    Launch();
    ASSERT_TRUE(RunUntil([] { return Tolmek_Main::CertificateUI::Instance != nullptr; }, 10));
    // Looks up the form on each call and fills both fields again, so the second submission does
    // not depend on what the first left behind.
    auto submit = [] {
        auto* form = Tolmek_Main::CertificateUI::Instance;
        form->inputName->SetText("张三");
        form->inputID->SetText(entry_test::kValidId);
        form->SubmitButtonClicked();
    };
    submit();
    ASSERT_TRUE(RunUntil([] { return AlertTitled("认证失败"); }, 10));
    EXPECT_EQ(Alert()->txt_desc->text(), "身份信息不匹配");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("certificated"));
    EXPECT_NE(Tolmek_Main::CertificateUI::Instance, nullptr);
    EXPECT_EQ(LoadingUI::Instance->text_status->text(), "");
    Alert()->ConfirmButtonClicked();  // closes the alert; the form stays
    // Waits for the refusal alert to go before submitting again, so the second attempt starts from
    // the bare form.
    RunUntil([] { return Alert() == nullptr; }, 3);
    submit();
    ASSERT_TRUE(RunUntil(MainShown, 60));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("certificated"), 1);
    EXPECT_FALSE(Tolmek_Main::UIManager::IsActive("CertificateUI"));
    // The number never reaches the log.
    EXPECT_EQ(Logged(entry_test::kValidId), 0u);
}

TEST_F(EntryTest, ResourceUpdateTriesThreeTimesThenOffersARetry) {
    Certify();
    // Three faults cover exactly the three attempts of one round. The round started by the retry
    // button then finds a working catalog and reaches the main screen.
    AddFault("catalog", kitchen_server::FaultType::HttpStatus, 3);
    Launch();
    std::vector<double> failures;
    size_t seen = 0;
    onFrame = [&] {
        size_t n = Logged("CheckForCatalogUpdates Failed");
        // The count of matching log lines only grows, so a rise marks a new failure and its time
        // is stored once. Two failures within one frame would give a single entry, and the size
        // check below would notice.
        if (n > seen) {
            seen = n;
            failures.push_back(runtime->realtimeSinceStartup());
        }
    };
    ASSERT_TRUE(RunUntil([] { return AlertTitled("下载失败"); }, 20));
    // The lines below index up to failures[2], so a shorter list has to end the test here.
    ASSERT_EQ(failures.size(), 3u);
    // Attempts are one second apart. The tolerance is needed because a failure is only noticed
    // when a frame samples the log.
    EXPECT_NEAR(failures[1] - failures[0], 1.0, 0.15);
    EXPECT_NEAR(failures[2] - failures[1], 1.0, 0.15);
    // Three failed attempts leave two of these lines, in step with the retry count of 2 checked at
    // the end.
    EXPECT_EQ(Logged("下载更新失败"), 2u);
    EXPECT_TRUE(log->Contains("热更新结果=False"));
    auto* alert = Alert();
    EXPECT_EQ(alert->txt_desc->text(), "下载失败，请检查网络连接");
    EXPECT_EQ(alert->btn_confirm_text->text(), "重试");
    EXPECT_FALSE(Visible(alert->btn_cancel));
    // Nothing of the next stage ran.
    EXPECT_EQ(LoadingUI::Instance->text_status->text(), "资源检查中");
    EXPECT_FALSE(log->Contains("配置表 加载完毕"));
    alert->ConfirmButtonClicked();
    ASSERT_TRUE(RunUntil(MainShown, 60));
    // Still 2 on the main screen, after the round started by the button has succeeded.
    EXPECT_EQ(RemoteResourcesManager::retryTimes, 2);
}

// One row for a kind of connection: whether the player must confirm the download size before it
// starts.
struct NetworkCase {
    engine::NetworkReachability net;
    bool prompt;
};

TEST_F(EntryTest, ChangedContentIsDownloadedAskingFirstOffWifi) {
    const NetworkCase cases[] = {{engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
                                 {engine::NetworkReachability::ReachableViaLocalAreaNetwork, false}};
    // 1572864 is 1.5 x 1024 x 1024, so the prompt's "1.50MB" counts a megabyte as 1024 x 1024
    // bytes.
    const std::string bytes(1572864, 'k');  // 1.5 MB
    // The size and hash are computed from the same bytes that are served, so the catalog entry
    // always fits the file.
    const std::string catalog = nlohmann::json{
        {"id", "main"},
        {"version", "2"},
        {"files", {{"art/hall.bin", {{"size", bytes.size()}, {"sha256", engine::Sha256Hex(bytes)}}}}},
        {"entries", {{{"address", "hall_floor_art"}, {"kind", "bytes"}, {"file", "art/hall.bin"}}}}}.dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        // Content downloaded in the first round would leave the second with nothing to fetch, and
        // its check for the downloading status would fail.
        std::filesystem::remove_all(std::filesystem::path(dir) / "player");
        WriteRemoteCatalog(catalog, "art/hall.bin", bytes);
        Certify();
        Launch();
        engine::Application::internetReachability = c.net;
        bool prompted = false;
        bool downloading = false;
        // The prompt has to be answered from inside the frame hook: RunUntil waits for the main
        // screen, which does not come until the player confirms.
        onFrame = [&] {
            if (AlertTitled("游戏更新")) {
                prompted = true;
                EXPECT_EQ(Alert()->txt_desc->text(), "本次更新大小为1.50MB");
                EXPECT_FALSE(Visible(Alert()->btn_cancel));
                Alert()->ConfirmButtonClicked();
            }
            if (LoadingUI::Instance && LoadingUI::Instance->text_status->text() == "资源更新中") downloading = true;
        };
        ASSERT_TRUE(RunUntil(MainShown, 60));
        EXPECT_EQ(prompted, c.prompt);
        // Expected in both rows: on Wi-Fi only the question is dropped, not the download or its
        // status text.
        EXPECT_TRUE(downloading);
        EXPECT_TRUE(log->Contains("size=== 1572864"));
        Quit();
        // The reachability is static and outlives the session, so the carrier setting is undone
        // before anything else runs.
        engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
}

TEST_F(EntryTest, ReturningPlayerContinuesFromTheDeviceSave) {
    Certify();
    Launch();
    ASSERT_TRUE(RunUntil(MainShown, 60));
    std::string id = PlayerData::Unicode().value_or("");
    ASSERT_FALSE(id.empty());
    ItemManager::instance()->goldItem()->Add(1234);
    // Read back after the addition, so the test needs no assumption about the gold a new player
    // starts with.
    int64_t gold = ItemManager::instance()->goldItem()->count;
    RunUntil([] { return false; }, 1);  // the whole save runs
    Quit();

    // Certify is not called again: the second session has to get by with what the first one left
    // on the device.
    Launch();
    ASSERT_TRUE(RunUntil(MainShown, 60));
    EXPECT_EQ(PlayerData::Unicode().value_or(""), id);
    EXPECT_EQ(static_cast<int64_t>(ItemManager::instance()->goldItem()->count), gold);
    // The beginner guide is not offered again.
    EXPECT_TRUE(log->Contains("GuideFinished True"));
}

TEST_F(EntryTest, ALoginReplyWithoutRemoteConfigurationOffersANewLogin) {
    Certify();
    kitchen_server::FaultRule empty;
    empty.kind = "Login";
    empty.fault.type = kitchen_server::FaultType::GarbageJson;
    // The body is valid JSON without a cloudConfig, so it is the missing field that is rejected.
    // The last test covers a reply that cannot be parsed at all.
    empty.fault.body = "{}";
    server->Faults().Add(empty);
    Launch();
    ASSERT_TRUE(RunUntil([] { return AlertTitled("提示"); }, 10));
    EXPECT_TRUE(log->Contains("初始化解析错误 the login reply has no readable cloudConfig"));
    // Nothing ran on it: no player id was taken and no document was loaded.
    EXPECT_EQ(PlayerData::cachedPlayerData, nullptr);
    EXPECT_FALSE(PlayerData::Unicode().has_value());
    Alert()->ConfirmButtonClicked();
    ASSERT_TRUE(RunUntil(MainShown, 60));
    EXPECT_FALSE(PlayerData::Unicode().value_or("").empty());
    EXPECT_GT(PlayerData::instance().cloudConfig.serverTime, 0);
}

// A session in which nothing asks for a whole save still reaches the device: the play clock and
// the last server time seen are written when the application quits or loses focus and whenever
// the uploader uploads, so the next start never goes back. Rows: how the session ends, the least
// play clock the next start resumes from.
TEST_F(EntryTest, PlayQuitRestartNothingGoesBack) {
    enum class End { Quit, FocusLostThenKilled, KilledAfterAnUpload };
    struct Case {
        const char* what;
        End end;
        double playSeconds;
        double resumesFrom;  // at least this much of the play clock comes back
    } cases[] = {
        {"the application quits", End::Quit, 60, 60},
        {"focus lost, then the process is killed", End::FocusLostThenKilled, 60, 60},
        {"killed some time after the periodic upload", End::KilledAfterAnUpload, 200, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(std::filesystem::path(dir) / "prefs");
        // Closing and reopening makes the preferences start again from the emptied folder, so a
        // row cannot resume from the save of the row before.
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dir + "/prefs");
        Certify();
        Launch();
        ASSERT_TRUE(RunUntil(MainShown, 60));
        // This is the play clock, the value that must survive the restart, not the runtime's own
        // time used in the first test.
        double shownAt = Core::runTime;
        RunUntil([] { return false; }, c.playSeconds, 0.1f);
        double played = Core::runTime;
        // Makes sure the play clock really advanced: after 60 seconds of frames it must be at
        // least 59 further on. Without that the resume check would mean little.
        ASSERT_GE(played, shownAt + c.playSeconds - 1);
        // The third row matches neither condition, so only what the periodic upload wrote is left.
        // That is why it may lose some time: about 200 seconds played, at least 180 resumed.
        if (c.end == End::Quit) runtime->Quit();
        if (c.end == End::FocusLostThenKilled) runtime->SetApplicationFocus(false);
        Quit();  // the process ends here, without anything else

        Launch();
        ASSERT_TRUE(RunUntil(MainShown, 60));
        EXPECT_TRUE(log->Contains("使用本地数据222"));
        // A lower bound and not an equality, because the clock may already be running again by the
        // time the main screen shows.
        EXPECT_GE(Core::runTime, c.resumesFrom) << "played to " << played;
        Quit();
    }
}

TEST_F(EntryTest, UnreadableLoginReplyOffersANewLogin) {
    Certify();
    // Only the first login reply is spoiled, so the login started by the confirm button succeeds.
    AddFault("Login", kitchen_server::FaultType::GarbageJson, 1);
    Launch();
    ASSERT_TRUE(RunUntil([] { return AlertTitled("提示"); }, 10));
    EXPECT_TRUE(log->Contains("初始化解析错误"));
    ASSERT_TRUE(Visible(Alert()->btn_confirm));
    Alert()->ConfirmButtonClicked();
    ASSERT_TRUE(RunUntil(MainShown, 60));
    // One game root only: the first one went with the retry.
    int roots = 0;
    // Adds 1 for an object that carries a GameEntry and 0 otherwise; a root left over from the
    // failed login would make the sum 2.
    runtime->ForEachObject([&](engine::GameObject* g) { roots += g->GetComponent<GameEntry>() != nullptr; }, true);
    EXPECT_EQ(roots, 1);
}
